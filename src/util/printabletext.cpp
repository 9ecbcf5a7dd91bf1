#include "util/printabletext.h"

#include <QChar>
#include <limits>

namespace
{

QString escaped(char32_t c)
{
    switch (c) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\t':
        return QStringLiteral("\\t");
    case U'\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    if (c < 0x20 || (c >= 0x7f && c < 0xa0))
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
}

bool isCombiningMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Letters and symbols that show as nothing or as a plain space.
bool looksBlank(char32_t c)
{
    switch (c) {
    case 0x034f: // combining grapheme joiner
    case 0x115f: // Hangul fillers
    case 0x1160:
    case 0x3164:
    case 0xffa0:
    case 0x2800: // Braille pattern blank
        return true;
    default:
        return false;
    }
}

// after: the character before was shown as itself; a combining mark with no
// such character to sit on would sit on the quote or the escape before it.
bool shownAsItself(char32_t c, bool after)
{
    if (QChar::isSurrogate(c))
        return false; // one without its partner
    if (QChar::isNonCharacter(c) || looksBlank(c))
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format: // among them the ones that reverse the text's direction
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    case QChar::Separator_Space: // no-break, figure, thin, ideographic space ...
        return c == U' ';
    default:
        return after || !isCombiningMark(c);
    }
}

// What the Char production of XML 1.0 allows.
bool allowedInXml(char32_t c)
{
    return c == U'\t' || c == U'\n' || c == U'\r' || (c >= 0x20 && c <= 0xd7ff) ||
           (c >= 0xe000 && c <= 0xfffd) || (c >= 0x10000 && c <= 0x10ffff);
}

} // namespace

QString printableText(QStringView text, qsizetype maxCharacters)
{
    QString shown;
    qsizetype characters = 0;
    bool after = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (characters == maxCharacters) {
            shown += u'…';
            break;
        }
        ++characters;
        const qsizetype start = i;
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        after = shownAsItself(c, after);
        if (after)
            shown += text.sliced(start, i + 1 - start);
        else
            shown += escaped(c);
    }
    return shown;
}

QString escapedText(QStringView text)
{
    QString escaped = text.toString();
    escaped.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    // Every backslash of the text is doubled by now, so the escapes read back.
    return printableText(escaped, std::numeric_limits<qsizetype>::max());
}

QString quotedEscapedText(QStringView text)
{
    return u'"' + escapedText(text) + u'"';
}

QString quotedText(QStringView text)
{
    return QLatin1Char('"') + printableText(text, std::numeric_limits<qsizetype>::max()) +
           QLatin1Char('"');
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QString xmlSafeText(QStringView text)
{
    const QString printable = printableText(text, std::numeric_limits<qsizetype>::max());
    QString safe;
    safe.reserve(printable.size());
    for (qsizetype i = 0; i < printable.size(); ++i) {
        const qsizetype start = i;
        char32_t c = printable[i].unicode();
        if (printable[i].isHighSurrogate() && i + 1 < printable.size() &&
            printable[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(printable[i], printable[i + 1]);
            ++i;
        }
        if (allowedInXml(c))
            safe += QStringView(printable).sliced(start, i + 1 - start);
        else
            safe += escaped(c);
    }
    return safe;
}

QString shownFileName(const QString &fileName)
{
    return printableText(fileName, 200);
}
