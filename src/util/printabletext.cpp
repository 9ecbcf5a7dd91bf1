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

bool shownAsItself(char32_t c)
{
    if (QChar::isSurrogate(c))
        return false; // one without its partner
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format: // among them the ones that reverse the text's direction
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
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
        if (shownAsItself(c))
            shown += text.sliced(start, i + 1 - start);
        else
            shown += escaped(c);
    }
    return shown;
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
