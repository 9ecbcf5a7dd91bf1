#include "recorder/handlersource.h"

#include <QFile>
#include <QRegularExpression>

namespace
{

QString readBuiltIn()
{
    // Built in by the recorder's CMakeLists.txt from src/form/menue.cpp.
    QFile file(QStringLiteral(":/varianter/menue.cpp"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// From the "void TVRekord::Name(" line to the first brace at the start of a
// line after it.
SourceSpan findBody(const QStringList &lines, Handler handler)
{
    const QString start =
        QStringLiteral("void TVRekord::%1(").arg(QLatin1String(handlerName(handler)));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (!lines.at(n).startsWith(start))
            continue;
        for (qsizetype end = n + 1; end < lines.size(); ++end) {
            if (lines.at(end).startsWith(u'}'))
                return {int(n + 1), int(end + 1)};
        }
        return {};
    }
    return {};
}

bool startsBlockClose(const QString &trimmed)
{
    return trimmed.startsWith(u'}');
}

} // namespace

HandlerSource::HandlerSource(const QString &text) : text_(text)
{
    lines_ = text_.split(u'\n');
    if (!lines_.isEmpty() && lines_.constLast().isEmpty())
        lines_.removeLast(); // the file's last line end
    for (const Handler handler : allHandlers)
        bodies_.at(static_cast<std::size_t>(handler)) = findBody(lines_, handler);
    static const QRegularExpression hook(
        QStringLiteral(R"(^\s*trace(Local|Record)\(.*\);\s*(//.*)?$)"));
    for (const QString &line : std::as_const(lines_))
        hooks_ << hook.match(line).hasMatch();
}

const HandlerSource &HandlerSource::builtIn()
{
    static const HandlerSource source(readBuiltIn());
    return source;
}

QString HandlerSource::fileName()
{
    return QStringLiteral("src/form/menue.cpp");
}

QString HandlerSource::line(int number) const
{
    if (number < 1 || number > lineCount())
        return {};
    return lines_.at(number - 1);
}

int HandlerSource::indentation(int line) const
{
    const QString text = this->line(line);
    int blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ')
        ++blanks;
    return blanks;
}

SourceSpan HandlerSource::body(Handler handler) const
{
    return bodies_.at(static_cast<std::size_t>(handler));
}

std::optional<Handler> HandlerSource::handlerAt(int line) const
{
    for (const Handler handler : allHandlers) {
        if (body(handler).contains(line))
            return handler;
    }
    return std::nullopt;
}

bool HandlerSource::onlyForRecorder(int line) const
{
    return line >= 1 && line <= lineCount() && hooks_.at(line - 1);
}

int HandlerSource::openingOf(int line) const
{
    // Formatted code: the block's first line is the nearest one above at the
    // closing brace's indentation.
    const int depth = indentation(line);
    for (int n = line - 1; n >= 1; --n) {
        const QString trimmed = this->line(n).trimmed();
        if (!trimmed.isEmpty() && indentation(n) == depth && !startsBlockClose(trimmed))
            return n;
        if (!trimmed.isEmpty() && indentation(n) < depth)
            return n + 1;
    }
    return line;
}

SourceSpan HandlerSource::statementAt(int line) const
{
    if (!onlyForRecorder(line))
        return {line, line};
    int above = line - 1;
    while (above >= 1 && (onlyForRecorder(above) || this->line(above).trimmed().isEmpty()))
        --above;
    if (above < 1)
        return {line, line};
    const QString trimmed = this->line(above).trimmed();
    if (trimmed == QLatin1String("}"))
        return {openingOf(above), above};
    // A statement broken over lines: back to the line it starts on.
    int first = above;
    while (first > 1 && indentation(first) > indentation(first - 1) &&
           !this->line(first - 1).trimmed().endsWith(u'{') &&
           !this->line(first - 1).trimmed().endsWith(u';'))
        --first;
    return {first, above};
}

QString HandlerSource::statementText(const SourceSpan &span) const
{
    // A block by its first line.
    if (!span.isEmpty() && span.last > span.first && line(span.first).trimmed().endsWith(u'{'))
        return line(span.first).trimmed() + QStringLiteral(" … }");
    QStringList parts;
    for (int n = span.first; n <= span.last && !span.isEmpty(); ++n) {
        if (!onlyForRecorder(n))
            parts << line(n).trimmed();
    }
    return parts.join(u' ');
}

int HandlerSource::callOf(Handler callee, int after, const SourceSpan &within) const
{
    const QString call = QLatin1String(handlerName(callee)) + u'(';
    for (int n = std::max(after + 1, within.first + 1); n <= within.last; ++n) {
        const QString trimmed = line(n).trimmed();
        if (trimmed.startsWith(call) || trimmed.contains(u' ' + call))
            return n;
    }
    return 0;
}

Condition HandlerSource::conditionAt(int line) const
{
    const std::optional<Handler> handler = handlerAt(line);
    if (!handler)
        return {};
    const SourceSpan inside = body(*handler);
    // The nearest line above at a lesser indentation opens the block around
    // line, or is an if whose one statement it is.
    const int depth = indentation(line);
    int head = 0;
    for (int n = line - 1; n > inside.first; --n) {
        const QString trimmed = this->line(n).trimmed();
        if (!trimmed.isEmpty() && indentation(n) < depth) {
            head = n;
            break;
        }
    }
    if (head == 0)
        return {};
    QString trimmed = this->line(head).trimmed();
    bool holds = true;
    int ifLine = head;
    if (trimmed.startsWith(QLatin1String("} else {"))) {
        holds = false;
        ifLine = openingOf(head);
        trimmed = this->line(ifLine).trimmed();
    }
    if (!trimmed.startsWith(QLatin1String("if (")))
        return {};
    // The condition: from "if (" to its closing parenthesis.
    int open = 0;
    const int from = 4;
    int to = from;
    for (; to < trimmed.size(); ++to) {
        if (trimmed.at(to) == u'(') {
            ++open;
        } else if (trimmed.at(to) == u')') {
            if (open == 0)
                break;
            --open;
        }
    }
    // The branch: the lines below the head at a deeper indentation.
    int last = head;
    while (last + 1 <= inside.last &&
           (this->line(last + 1).trimmed().isEmpty() || indentation(last + 1) > indentation(head)))
        ++last;
    return {trimmed.mid(from, to - from), holds, {head + 1, last}};
}

QStringList namesIn(const QString &code)
{
    QStringList names;
    const auto isStart = [](QChar c) { return c.isLetter() || c == u'_'; };
    const auto isPart = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    for (qsizetype i = 0; i < code.size();) {
        const QChar c = code.at(i);
        if (c == u'"' || c == u'\'') {
            // A quoted character or string names nothing.
            for (++i; i < code.size() && code.at(i) != c; ++i) {
                if (code.at(i) == u'\\')
                    ++i;
            }
            ++i;
        } else if (isStart(c)) {
            const qsizetype start = i;
            while (i < code.size() && isPart(code.at(i)))
                ++i;
            // A member after "." or "->" is no name of its own.
            const QChar before = start > 0 ? code.at(start - 1) : QChar();
            const QString name = code.sliced(start, i - start);
            if (before != u'.' && before != u'>' && !names.contains(name))
                names << name;
        } else if (isPart(c)) {
            while (i < code.size() && isPart(code.at(i))) // a number, 0x1b
                ++i;
        } else {
            ++i;
        }
    }
    return names;
}
