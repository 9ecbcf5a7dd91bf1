/*
 * Builds the text of a saved script: two comment lines of heading, then for each event a blank
 * line, its script words or a numbered note when no handler ran, and its trace lines, each behind
 * a hash sign so a replay reads them as comments.
 */
#include "recorder/scriptfile.h"

#include "recorder/scriptwords.h"
#include "recorder/tracelines.h"

#include <QCoreApplication>

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(ScriptFile)
};

} // namespace

QString scriptText(const QList<ChainEvent> &events)
{
    QString text =
        QStringLiteral("# ") +
        Words::tr("Events saved from the chain view of varianter Record, since the "
                  "start or the last reset.") +
        QStringLiteral("\n# ") +
        Words::tr("Replay them with: %1").arg(QLatin1String("varianter-trace --file FILE")) + u'\n';
    for (int i = 0; i < events.size(); ++i) {
        const ChainEvent &event = events.at(i);
        const QString words = eventWords(event);
        text += u'\n';
        // Event numbers count from 1, so the third event (i = 2) with no words reads "# (event 3
        // ran no handler)".
        text += words.isEmpty()
                    ? QStringLiteral("# ") + Words::tr("(event %1 ran no handler)").arg(i + 1)
                    : words;
        text += u'\n';
        for (const TraceLine &line : traceLines(event))
            text += QStringLiteral("#") + line.indentation() + line.text() + u'\n';
    }
    return text;
}
