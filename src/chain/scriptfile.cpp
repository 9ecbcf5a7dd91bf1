/*
 * Builds a replay script as plain text: comment lines heading it, then per event a blank line, its
 * script words, or a comment where no handler ran, and its trace as comment lines.
 */
#include "chain/scriptfile.h"

#include "chain/scriptwords.h"
#include "chain/tracelines.h"

#include <QCoreApplication>

namespace
{

// Gives tr() the ScriptFile context for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ScriptFile)
};

} // namespace

QString scriptHeading(int dropped, int count)
{
    QString text =
        QStringLiteral("# ") +
        Words::tr("Events saved from the chain view of varianter Record, since the "
                  "start or the last reset.") +
        QStringLiteral("\n# ") +
        Words::tr("Replay them with: %1").arg(QLatin1String("varianter-trace --file FILE")) + u'\n';
    // With dropped 3 and count 4 the note names events 4 to 7 and 3 dropped.
    if (dropped > 0)
        text += QStringLiteral("# ") +
                Words::tr("Only events %1 to %2: the %3 before them were dropped from the chain "
                          "view, so a replay from the start state may end elsewhere.")
                    .arg(dropped + 1)
                    .arg(dropped + count)
                    .arg(dropped) +
                u'\n';
    return text;
}

QString scriptEvent(int number, const ChainEvent &event)
{
    const QString words = eventWords(event);
    QString text = QStringLiteral("\n");
    text += words.isEmpty()
                ? QStringLiteral("# ") + Words::tr("(event %1 ran no handler)").arg(number)
                : words;
    text += u'\n';
    for (const TraceLine &line : traceLines(event))
        text += QStringLiteral("#") + line.indentation() + line.text() + u'\n';
    return text;
}
