#include "recorder/scriptwords.h"

#include "menue.h"
#include "recorder/tracelines.h"

#include <QCoreApplication>

QString quotedWords(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return u'"' + escaped + u'"';
}

QString editWords(const QString &text)
{
    return QStringLiteral("edit ") + quotedWords(text);
}

QString tickWords(int ordinal, bool ticked)
{
    return (ticked ? QStringLiteral("tick ") : QStringLiteral("untick ")) +
           colourItemName(ordinal).toLower();
}

QString toggleWords(int ordinal)
{
    return QStringLiteral("toggle ") + colourItemName(ordinal).toLower();
}

QString clickWords(const QString &item)
{
    return QStringLiteral("click ") + item;
}

QString eventWords(const ChainEvent &event)
{
    const auto first =
        std::find_if(event.steps.cbegin(), event.steps.cend(),
                     [](const ChainStep &s) { return s.type == ChainStep::Type::RunBegins; });
    if (first == event.steps.cend())
        return {};
    // The readings as the user's action left them, before any handler wrote.
    const ViewState &acted = first->state;
    switch (first->handler) {
    case Handler::EdBitChange:
    case Handler::UpdateViewsFromBits:
        return editWords(acted.text);
    case Handler::RaGrTypeClick:
        return clickWords(colourItemName(acted.colour));
    case Handler::RaGrBooleanClick:
        return clickWords(booleanItemName(acted.boolean));
    case Handler::CkBoxGelbClick:
        for (int i = 0; i < colourCount; ++i) {
            const auto bit = static_cast<std::uint8_t>(1u << i);
            if ((acted.ticked ^ event.before.ticked) & bit)
                return tickWords(i, acted.ticked & bit);
        }
        break;
    }
    return {};
}

namespace
{

struct ScriptFileWords {
    Q_DECLARE_TR_FUNCTIONS(ScriptFile)
};

} // namespace

QString scriptText(const QList<ChainEvent> &events)
{
    QString text =
        QStringLiteral("# ") +
        ScriptFileWords::tr("Events saved from the chain view of varianter Record, since the "
                            "start or the last reset.") +
        QStringLiteral("\n# ") +
        ScriptFileWords::tr("Replay them with: %1")
            .arg(QLatin1String("varianter-trace --file FILE")) +
        u'\n';
    for (int i = 0; i < events.size(); ++i) {
        const ChainEvent &event = events.at(i);
        const QString words = eventWords(event);
        text += u'\n';
        text += words.isEmpty() ? QStringLiteral("# ") +
                                      ScriptFileWords::tr("(event %1 ran no handler)").arg(i + 1)
                                : words;
        text += u'\n';
        for (const TraceLine &line : traceLines(event))
            text += QStringLiteral("#") + line.indentation() + line.text() + u'\n';
    }
    return text;
}
