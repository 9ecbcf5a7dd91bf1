/*
 * Turns what the user did in an event into the words varianter-trace scripts use: quoted edit
 * texts and tick, untick, toggle and click lines. It also reads escapes back inside a quoted word.
 * eventWords finds the event's first RunBegins step and reads the user's action off that step's
 * state and the handler it started. scriptHeading and scriptEvent then wrap those words and the
 * trace lines into the comment-headed text that is saved.
 */
#include "recorder/scriptwords.h"

#include "form/menue.h"
#include "recorder/tracelines.h"
#include "util/printabletext.h"

#include <QCoreApplication>

namespace
{

// The value of hex digits, or -1 when there are none or one is no hex digit.
int hexValue(QStringView digits)
{
    // No digits at all count as no value rather than as 0.
    if (digits.isEmpty())
        return -1;
    int value = 0;
    for (const QChar c : digits) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c, 0, Qt::CaseInsensitive);
        if (digit < 0)
            return -1;
        // Example: "1f" gives 1 * 16 + 15 = 31; the u escape allows at most six digits, which
        // stays far inside int's range.
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

QString quotedWords(const QString &text)
{
    return quotedEscapedText(text);
}

qsizetype readEscape(QStringView rest, QString *text)
{
    if (rest.isEmpty())
        return 0;
    switch (rest.front().unicode()) {
    case u'"':
    case u'\\':
        *text += rest.front();
        return 1;
    case u'n':
        *text += u'\n';
        return 1;
    case u'r':
        *text += u'\r';
        return 1;
    case u't':
        *text += u'\t';
        return 1;
    case u'x':
        // Exactly two hex digits must follow x: "x41" adds the character with code 65 and takes
        // three characters of rest, while "x4" or "x4g" is no escape.
        if (rest.size() < 3 || hexValue(rest.sliced(1, 2)) < 0)
            return 0;
        *text += QChar(hexValue(rest.sliced(1, 2)));
        return 3;
    case u'u': {
        // indexOf finds the first closing brace anywhere in rest, and only indexes 3 to 8 pass, so
        // one to six digits lie between "u{" and "}"; "u{202e}" has close 6 and takes 7
        // characters.
        const qsizetype close = rest.indexOf(u'}');
        if (!rest.startsWith(u"u{") || close < 3 || close > 8)
            return 0;
        const int value = hexValue(rest.sliced(2, close - 2));
        if (value < 0 || value > 0x10ffff)
            return 0;
        // Values above 0xffff need two UTF-16 units, so they go through fromUcs4, while smaller
        // ones fit in a single QChar.
        if (const char32_t c = char32_t(value); value > 0xffff)
            *text += QString::fromUcs4(&c, 1);
        else
            *text += QChar(value); // a surrogate on its own, too
        return close + 1;
    }
    default:
        return 0;
    }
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
    // The first RunBegins step belongs to the run the user's action started; any later run is
    // started by a handler, not by the user.
    const auto first =
        std::find_if(event.steps.cbegin(), event.steps.cend(),
                     [](const ChainStep &s) { return s.type == ChainStep::Type::RunBegins; });
    if (first == event.steps.cend())
        return {};
    // The readings as the user's action left them, before any handler wrote.
    const ViewState &acted = first->state;
    switch (first->handler) {
    case Handler::EdBitChange:
    // An edit is given by the text the box holds, whichever of these two handlers answered it.
    case Handler::UpdateViewsFromBits:
        return editWords(acted.text);
    case Handler::RaGrTypeClick:
        return clickWords(colourItemName(acted.colour));
    case Handler::RaGrBooleanClick:
        return clickWords(booleanItemName(acted.boolean));
    case Handler::CkBoxGelbClick:
        // The lowest bit in which the ticks differ from the state before the event is the box the
        // user changed: before 0100 and after 0101 gives xor 0001, so tickWords(0, true).
        for (int i = 0; i < colourCount; ++i) {
            const auto bit = static_cast<std::uint8_t>(1u << i);
            if ((acted.ticked ^ event.before.ticked) & bit)
                return tickWords(i, acted.ticked & bit);
        }
        // A CkBoxGelbClick run with no tick changed falls through to empty words, as an event with
        // no run does.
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

QString scriptHeading(int dropped, int count)
{
    QString text =
        QStringLiteral("# ") +
        ScriptFileWords::tr("Events saved from the chain view of varianter Record, since the "
                            "start or the last reset: they start from the start state, as "
                            "after Reset.") +
        QStringLiteral("\n# ") +
        ScriptFileWords::tr("Replay them with: %1; step through them on the window with: %2")
            .arg(QLatin1String("varianter-trace --file FILE"),
                 QLatin1String("varianter --file FILE")) +
        u'\n';
    // Example: dropped 3 and count 5 says events 4 to 8, with the 3 before them dropped.
    if (dropped > 0)
        text += QStringLiteral("# ") +
                ScriptFileWords::tr("Only events %1 to %2: the %3 before them were dropped from "
                                    "the chain view, so a replay from the start state may end "
                                    "elsewhere.")
                    .arg(dropped + 1)
                    .arg(dropped + count)
                    .arg(dropped) +
                u'\n';
    return text;
}

QString scriptEvent(int number, const ChainEvent &event)
{
    const QString words = eventWords(event);
    // Every event starts with a blank line, which sets it apart from the heading and from the
    // event before.
    QString text = QStringLiteral("\n");
    text += words.isEmpty() ? QStringLiteral("# ") +
                                  ScriptFileWords::tr("(event %1 ran no handler)").arg(number)
                            : words;
    text += u'\n';
    // The hash keeps each trace line a comment on replay, and the indentation keeps the nesting of
    // runs readable.
    for (const TraceLine &line : traceLines(event))
        text += QStringLiteral("#") + line.indentation() + line.text() + u'\n';
    return text;
}
