/*
 * Turns a C++ source text into numbered lines and a token list without comments or preprocessor
 * lines, then finds each handler's definition and parses its body into a tree of statements. The
 * tree lives in one flat vector, and each statement refers to its children by index. The
 * constructor runs tokensOf first and then readBodies. readBodies calls parseStatement
 * recursively, which fills statements_ and records each handler's top block in bodies_. The line
 * queries (handlerAt, statementAt, conditionAt, callOf) walk from a handler's block inwards
 * through the children whose spans hold a line, while localDeclaredAt and valueMadeAt scan one
 * line's tokens directly.
 */
#include "recorder/handlersource.h"

#include <QFile>

// A piece of the code: a word, a number, a quoted string or character, or
// punctuation; comments and preprocessor lines are no tokens.
struct HandlerSource::Token {
    // Only Quoted tokens can span lines, so for them lastLine may exceed line.
    enum class Kind { Word, Number, Quoted, Punctuation };
    Kind kind = Kind::Punctuation;
    // Half-open: end is one past the token's last character, as tokensOf sets it from the scan
    // position after the token.
    qsizetype begin = 0; // offsets into the text
    qsizetype end = 0;
    int line = 0; // where it begins, from 1
    // The line counter once the token is passed; readBodies and parseStatement use it to end a
    // statement's span.
    int lastLine = 0;
};

// A statement of a handler's body, as the language nests them.
struct HandlerSource::Statement {
    enum class Kind { Simple, Block, If, Loop };
    Kind kind = Kind::Simple;
    // Every statement gets a span from its first token's line to its last token's lastLine.
    SourceSpan span;        // all its lines
    // For a Simple statement parseStatement sets head to the whole span, so line lookups stop
    // there.
    SourceSpan head;        // an if's or a loop's head up to its closing parenthesis
    QString condition;      // an if's condition as written
    // Indices into statements_; an if holds one or two, a loop one.
    std::vector<int> inner; // a block's statements; an if's then and else; a loop's body
    // Indices into tokens_; textOf and callOf read the statement's code through them.
    std::size_t firstToken = 0;
    std::size_t lastToken = 0; // included
};

namespace
{

using Token = HandlerSource::Token;

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Punctuation of two characters that reads as one; "<<" and ">>" stay two,
// so that a template's angle brackets always pair.
bool isPair(QStringView two)
{
    static const QStringList pairs{"::", "->", "==", "!=", "<=", ">=", "&&", "||", "++",
                                   "--", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^="};
    return pairs.contains(two);
}

// Scans once from left to right. The position i only moves through advance or plain steps, so line
// always equals 1 plus the line ends before i.
std::vector<Token> tokensOf(const QString &text)
{
    std::vector<Token> tokens;
    int line = 1;
    bool lineStart = true; // nothing but blanks before, on this line
    const qsizetype size = text.size();
    qsizetype i = 0;
    // Moves to end, counting the line ends passed.
    const auto advance = [&](qsizetype end) {
        // Tokens, block comments and directives can cross line ends, so every jump past them goes
        // through here to keep line right.
        for (; i < end && i < size; ++i) {
            if (text.at(i) == u'\n')
                ++line;
        }
    };
    while (i < size) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Only a '#' that is the first non-blank of its line starts a directive. The scan stops at
        // a line end not preceded by a backslash, so "#define A \" with its next line is skipped
        // as one.
        if (lineStart && c == u'#') { // to the line's end, continued lines too
            qsizetype end = i;
            while (end < size && !(text.at(end) == u'\n' && text.at(end - 1) != u'\\'))
                ++end;
            advance(end);
            continue;
        }
        lineStart = false;
        // Stops on the line end without taking it, so the branch above counts the line and sets
        // lineStart for a directive on the next line.
        if (text.mid(i, 2) == QLatin1String("//")) {
            const qsizetype end = text.indexOf(u'\n', i);
            i = end < 0 ? size : end;
            continue;
        }
        // An unterminated block comment swallows the rest of the text.
        if (text.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            advance(end < 0 ? size : end + 2);
            continue;
        }
        Token token;
        token.begin = i;
        token.line = line;
        // Steps over an escaped character two at a time, so in "a\"b" the inner quote does not end
        // the string. A quote left open stops at its line's end. The end+1 takes in the closing
        // quote.
        if (c == u'"' || c == u'\'') {
            token.kind = Token::Kind::Quoted;
            qsizetype end = i + 1;
            while (end < size && text.at(end) != c && text.at(end) != u'\n')
                end += text.at(end) == u'\\' ? 2 : 1;
            advance(std::min(end + 1, size));
        } else if (isWordStart(c)) {
            token.kind = Token::Kind::Word;
            qsizetype end = i + 1;
            while (end < size && isWordPart(text.at(end)))
                ++end;
            // A raw string: R"( ... )".
            if (end < size && text.at(end) == u'"' && text.mid(i, end - i).endsWith(u'R')) {
                // For R"xy( ... )xy" the delimiter is the text between the quote and '(', so the
                // closing sequence is )xy" and any ')' or '"' inside the string is passed over. A
                // raw string that is never closed runs to the text's end.
                const qsizetype open = text.indexOf(u'(', end);
                const QString close =
                    u')' + text.mid(end + 1, open - end - 1) + u'"'; // ")delimiter\""
                const qsizetype stop = open < 0 ? -1 : text.indexOf(close, open);
                token.kind = Token::Kind::Quoted;
                end = stop < 0 ? size : stop + close.size();
            }
            advance(end);
        } else if (c.isDigit()) {
            // A number takes letters, digits and dots, as in 0x1bu or 3.5f. A quote inside it
            // counts only when a word character follows, so 1'000 stays one token while '0' after
            // a number still starts a character.
            token.kind = Token::Kind::Number;
            qsizetype end = i + 1;
            while (end < size &&
                   (isWordPart(text.at(end)) || text.at(end) == u'.' ||
                    (text.at(end) == u'\'' && end + 1 < size && isWordPart(text.at(end + 1)))))
                ++end;
            advance(end);
        } else {
            // "->" becomes one token, but ">>" becomes two '>' tokens, which lets localDeclaredAt
            // count angle brackets one by one.
            token.kind = Token::Kind::Punctuation;
            advance(i + (i + 1 < size && isPair(QStringView(text).mid(i, 2)) ? 2 : 1));
        }
        token.end = i;
        token.lastLine = line;
        tokens.push_back(token);
    }
    return tokens;
}

QString readBuiltIn()
{
    // Built in by the recorder's CMakeLists.txt from src/form/menue.cpp.
    QFile file(QStringLiteral(":/varianter/menue.cpp"));
    // A resource that cannot be opened yields an empty text, and then a source with no lines, no
    // tokens and no bodies, which ruleBreaks reports handler by handler.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

HandlerSource::HandlerSource(const QString &text) : text_(text)
{
    // Lines must be split from the whole text, not from tokens, because line() and statementText
    // return comments too.
    lines_ = text_.split(u'\n');
    // "a\nb\n" splits into "a", "b", "": dropping the empty piece makes lineCount 2, matching the
    // editor's count.
    if (!lines_.isEmpty() && lines_.constLast().isEmpty())
        lines_.removeLast(); // the file's last line end
    tokens_ = tokensOf(text_);
    // Filled before readBodies, so a handler whose definition is never found keeps -1 and body()
    // gives an empty span.
    bodies_.fill(-1);
    readBodies();
}

HandlerSource::~HandlerSource() = default;

const HandlerSource &HandlerSource::builtIn()
{
    // A function-local static: the resource is read and parsed once, on the first call, and shared
    // afterwards.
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

QString HandlerSource::textOf(std::size_t first, std::size_t last) const
{
    // A reversed or out-of-range pair gives an empty string; for example valueMadeAt passes a
    // reversed pair when nothing follows the '='.
    if (first > last || last >= tokens_.size())
        return {};
    const qsizetype begin = tokens_.at(first).begin;
    // Slices the raw text between the tokens, so comments inside the range stay in, and
    // simplified() folds every run of blanks and line ends into one space.
    return text_.mid(begin, tokens_.at(last).end - begin).simplified();
}

// Each handler's definition, "Window::Name(...) {" in whatever window class,
// and its body.
void HandlerSource::readBodies()
{
    // Compares a token's exact text; past the last token it answers false instead of indexing out
    // of range.
    const auto is = [this](std::size_t at, QLatin1String word) {
        return at < tokens_.size() &&
               QStringView(text_).mid(tokens_.at(at).begin,
                                      tokens_.at(at).end - tokens_.at(at).begin) == word;
    };
    // Looks for the shape Word :: Word ( at at, at+1, at+2 and at+3, as in "X::Name(".
    for (std::size_t at = 0; at + 3 < tokens_.size(); ++at) {
        if (tokens_.at(at).kind != Token::Kind::Word || !is(at + 1, QLatin1String("::")) ||
            !is(at + 3, QLatin1String("(")))
            continue;
        // A definition whose name is no handler is still parsed below, so its statements enter
        // statements_ (which callOf scans) without a slot in bodies_.
        const auto handler = std::find_if(allHandlers.begin(), allHandlers.end(), [&](Handler h) {
            return is(at + 2, QLatin1String(handlerName(h)));
        });
        // Past the parameters and any qualifier to the body's brace; a
        // declaration ends at its semicolon instead.
        std::size_t next = at + 3;
        // Counts from the '(' at at+3, so parentheses inside the parameters, such as a default
        // "f()", do not end the search early.
        int depth = 0;
        for (; next < tokens_.size(); ++next) {
            if (is(next, QLatin1String("(")))
                ++depth;
            else if (is(next, QLatin1String(")")) && --depth == 0)
                break;
        }
        // Passes whatever stands between ')' and the body, such as "const" or "noexcept"; the
        // first '{' or ';' decides between definition and declaration.
        while (next < tokens_.size() && !is(next, QLatin1String("{")) &&
               !is(next, QLatin1String(";")))
            ++next;
        if (!is(next, QLatin1String("{")))
            continue;
        // parseStatement leaves next one past the body's closing brace.
        const int block = parseStatement(next);
        // The definition's first line, where "void" stands.
        statements_.at(std::size_t(block)).span.first = tokens_.at(at > 0 ? at - 1 : at).line;
        // A later definition with the same handler name overwrites the earlier one's slot.
        if (handler != allHandlers.end())
            bodies_.at(std::size_t(*handler)) = block;
        // The loop's ++at resumes right after the body, so "A::B(" calls inside the body are never
        // taken for definitions.
        at = next - 1;
    }
}

// The statement that begins at at; at ends past it. The index of the statement.
int HandlerSource::parseStatement(std::size_t &at)
{
    // Returns an empty view past the last token, so a lookahead such as the else check at a file's
    // end compares unequal.
    const auto word = [this](std::size_t i) {
        return i < tokens_.size() ? QStringView(text_).mid(tokens_.at(i).begin,
                                                           tokens_.at(i).end - tokens_.at(i).begin)
                                  : QStringView();
    };
    // The token after the parenthesis that closes the one at open.
    const auto pastParentheses = [&](std::size_t open) {
        // Gives tokens_.size() when the parentheses never close, and callers then clamp with
        // std::min.
        int depth = 0;
        std::size_t i = open;
        for (; i < tokens_.size(); ++i) {
            if (word(i) == u"(")
                ++depth;
            else if (word(i) == u")" && --depth == 0)
                return i + 1;
        }
        return i;
    };
    Statement statement;
    statement.firstToken = at;
    // The slot is taken before recursing, so a parent's index is lower than its children's and
    // statements_ runs in source order. Because children may grow the vector, the statement is
    // built in a local and moved in at the end.
    const int index = static_cast<int>(statements_.size());
    statements_.emplace_back();
    // Past the end an empty statement with zero spans is stored, which contains no line.
    if (at >= tokens_.size()) {
        statements_.back() = statement;
        return index;
    }
    const QStringView first = word(at);
    // Stops on the block's own '}', which becomes lastToken; the common tail then steps past it.
    if (first == u"{") {
        statement.kind = Statement::Kind::Block;
        ++at;
        while (at < tokens_.size() && word(at) != u"}")
            statement.inner.push_back(parseStatement(at));
    } else if (first == u"if") {
        statement.kind = Statement::Kind::If;
        // Expects "(" right after "if". For "if (c == '0') x();" close is the ")" and condition is
        // "c == '0'".
        const std::size_t open = at + 1;
        const std::size_t close = pastParentheses(open) - 1;
        statement.condition = textOf(open + 1, close - 1);
        statement.head = {tokens_.at(at).line,
                          tokens_.at(std::min(close, tokens_.size() - 1)).line};
        at = close + 1;
        statement.inner.push_back(parseStatement(at));
        // A nested if parses first and takes any else that directly follows it, so an else binds
        // to the nearest if.
        if (word(at) == u"else") {
            ++at;
            statement.inner.push_back(parseStatement(at));
        }
        // The then and else branches left at one past themselves; stepping back puts at on the
        // if's last token, as the shared tail below expects.
        --at; // on the last token of the statement
    } else if (first == u"for" || first == u"while" || first == u"switch") {
        // A switch is treated as a loop, so conditionAt forgets any outer if inside one.
        statement.kind = Statement::Kind::Loop;
        const std::size_t close = pastParentheses(at + 1) - 1;
        statement.head = {tokens_.at(at).line,
                          tokens_.at(std::min(close, tokens_.size() - 1)).line};
        at = close + 1;
        statement.inner.push_back(parseStatement(at));
        --at;
    } else {
        // To the semicolon outside every bracket.
        int depth = 0;
        // Ends at a ';' outside all brackets, or at a closing bracket with no opener of its own.
        // In "{ x = 1 }" the statement stops before the '}', which is left to the enclosing block;
        // the max keeps lastToken from falling before firstToken.
        for (; at < tokens_.size(); ++at) {
            const QStringView w = word(at);
            if (w == u"(" || w == u"[" || w == u"{") {
                ++depth;
            } else if ((w == u")" || w == u"]" || w == u"}") && --depth < 0) {
                // A block's end before any semicolon: it belongs to the block.
                at = std::max(at, statement.firstToken + 1) - 1;
                break;
            } else if (w == u";" && depth == 0) {
                break;
            }
        }
    }
    // Keeps a statement that ran off the end on the last token, so the span below can be read.
    at = std::min(at, tokens_.size() - 1);
    statement.lastToken = at;
    statement.span = {tokens_.at(statement.firstToken).line, tokens_.at(at).lastLine};
    if (statement.kind == Statement::Kind::Simple)
        statement.head = statement.span;
    // Every statement leaves at one past its last token, the contract the callers in the if, loop
    // and block cases rely on.
    ++at;
    statements_.at(std::size_t(index)) = std::move(statement);
    return index;
}

SourceSpan HandlerSource::body(Handler handler) const
{
    // The handler's value indexes bodies_, whose size is allHandlers.size().
    const int block = bodies_.at(static_cast<std::size_t>(handler));
    return block < 0 ? SourceSpan{} : statements_.at(std::size_t(block)).span;
}

std::optional<Handler> HandlerSource::handlerAt(int line) const
{
    // Checks handlers in allHandlers order and returns the first body that holds the line.
    for (const Handler handler : allHandlers) {
        if (body(handler).contains(line))
            return handler;
    }
    return std::nullopt;
}

// The innermost statement of a handler whose span holds line; -1 for none.
int HandlerSource::statementHolding(int line) const
{
    const std::optional<Handler> handler = handlerAt(line);
    if (!handler)
        return -1;
    // Starts at the handler's outer block; each pass moves to the child whose span holds the line.
    int at = bodies_.at(static_cast<std::size_t>(*handler));
    // The walk stops at a statement with no child holding the line, such as a simple statement or
    // a brace line, or at an if or loop whose head holds it. For "if (a &&\n b)" both head lines
    // give the if itself.
    for (;;) {
        const Statement &statement = statements_.at(std::size_t(at));
        const auto inner = std::find_if(statement.inner.begin(), statement.inner.end(), [&](int i) {
            return statements_.at(std::size_t(i)).span.contains(line);
        });
        // The head of an if or a loop stands for itself, before its body.
        if (inner == statement.inner.end() || statement.head.contains(line))
            return at;
        at = *inner;
    }
}

SourceSpan HandlerSource::statementAt(int line) const
{
    const int at = statementHolding(line);
    if (at < 0)
        return {line, line};
    const Statement &statement = statements_.at(std::size_t(at));
    // A Block result, and an if whose line is in neither head nor branch (an "else" alone on its
    // line), map to the single line. A simple statement returns its whole span, so one reported
    // line of a call wrapped over three lines gives all three.
    if (statement.kind == Statement::Kind::Block || !statement.head.contains(line))
        return {line, line}; // a brace
    return statement.head;
}

QString HandlerSource::statementText(const SourceSpan &span) const
{
    // A block by its first line.
    if (!span.isEmpty() && span.last > span.first && line(span.first).trimmed().endsWith(u'{'))
        return line(span.first).trimmed() + QStringLiteral(" … }");
    // A multi-line span whose first line ends in '{' is shown as a block, for example "void X::f()
    // { … }". Otherwise the trimmed lines are joined with single spaces, and an empty span gives
    // an empty string.
    QStringList parts;
    for (int n = span.first; n <= span.last && !span.isEmpty(); ++n)
        parts << line(n).trimmed();
    return parts.join(u' ');
}

int HandlerSource::callOf(Handler callee, int after, const SourceSpan &within) const
{
    const QLatin1String name(handlerName(callee));
    // statements_ is in source order, so the first simple statement past after and inside within
    // that matches is the earliest one.
    for (const Statement &statement : statements_) {
        if (statement.kind != Statement::Kind::Simple || statement.span.first <= after ||
            !within.contains(statement.span.first))
            continue;
        // Any word spelled like the callee and followed by "(" counts, member calls such as
        // "w.Name(" included.
        for (std::size_t i = statement.firstToken; i + 1 <= statement.lastToken; ++i) {
            const Token &token = tokens_.at(i);
            const Token &next = tokens_.at(i + 1);
            if (token.kind == Token::Kind::Word &&
                QStringView(text_).mid(token.begin, token.end - token.begin) == name &&
                QStringView(text_).mid(next.begin, next.end - next.begin) == u"(")
                return statement.span.first;
        }
    }
    // 0 can stand for none because real lines count from 1.
    return 0;
}

Condition HandlerSource::conditionAt(int line) const
{
    const std::optional<Handler> handler = handlerAt(line);
    if (!handler)
        return {};
    // From the body inwards, the last if or loop around line decides.
    Condition condition;
    int at = bodies_.at(static_cast<std::size_t>(*handler));
    for (;;) {
        const Statement &statement = statements_.at(std::size_t(at));
        // A line in an if's head keeps the condition of the ifs around it, not its own.
        if (statement.head.contains(line))
            break;
        const auto inner = std::find_if(statement.inner.begin(), statement.inner.end(), [&](int i) {
            return statements_.at(std::size_t(i)).span.contains(line);
        });
        if (inner == statement.inner.end())
            break;
        const Statement &branch = statements_.at(std::size_t(*inner));
        // A loop or switch between the line and an outer if clears that if's condition; an if
        // further inside sets a new one.
        if (statement.kind == Statement::Kind::Loop) {
            // Block statements pass through unchanged, so only the nearest enclosing if or loop
            // counts.
            condition = {};
        } else if (statement.kind == Statement::Kind::If) {
            condition.text = statement.condition;
            // The then-branch is always inner's first entry, so holds is false only for a line in
            // the else-branch.
            condition.holds = inner == statement.inner.begin();
            // A block's statements, or the one statement.
            condition.branch = branch.span;
            if (branch.kind == Statement::Kind::Block && !branch.inner.empty())
                condition.branch = {statements_.at(std::size_t(branch.inner.front())).span.first,
                                    statements_.at(std::size_t(branch.inner.back())).span.last};
        }
        at = *inner;
    }
    return condition;
}

QString HandlerSource::localDeclaredAt(int line) const
{
    const auto word = [this](std::size_t i) {
        return QStringView(text_).mid(tokens_.at(i).begin, tokens_.at(i).end - tokens_.at(i).begin);
    };
    // Only the first "Watched <" on the line counts. "Watched<QString> c = t;" gives "c", and
    // "Watched<std::vector<int>> v" closes correctly because ">>" is two tokens.
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        if (tokens_.at(i).line != line || word(i) != u"Watched" || i + 1 >= tokens_.size() ||
            word(i + 1) != u"<")
            continue;
        int depth = 0;
        for (std::size_t j = i + 1; j < tokens_.size(); ++j) {
            if (word(j) == u"<") {
                ++depth;
            } else if (word(j) == u">" && --depth == 0) {
                if (j + 1 < tokens_.size() && tokens_.at(j + 1).kind == Token::Kind::Word)
                    return word(j + 1).toString();
                // A non-word after the closing '>', such as '&' in "Watched<int>& r", gives an
                // empty result.
                return {};
            }
        }
    }
    return {};
}

QString HandlerSource::valueMadeAt(int line, const QString &name) const
{
    const auto word = [this](std::size_t i) {
        return QStringView(text_).mid(tokens_.at(i).begin, tokens_.at(i).end - tokens_.at(i).begin);
    };
    for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
        const Token &token = tokens_.at(i);
        // The name must be followed directly by an assignment operator. "==" is a single token and
        // is not in the list, so a comparison "n == 3" never matches.
        if (token.line != line || token.kind != Token::Kind::Word || word(i) != name)
            continue;
        const QStringView next = word(i + 1);
        static const QStringList assignments{"=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^="};
        if (!assignments.contains(next))
            continue;
        // To the end of the declaration or assignment: a semicolon, or the
        // parenthesis that closes a loop's head.
        int depth = 0;
        std::size_t last = i + 2;
        // A comma inside brackets does not end the value. "n = a + f(b, c);" gives "a + f(b, c)".
        // In "for (int i = 0; ...)" the value is "0", and in "int a = 1, b = 2" asking for a gives
        // "1".
        for (; last < tokens_.size(); ++last) {
            const QStringView w = word(last);
            if (w == u"(" || w == u"[" || w == u"{")
                ++depth;
            else if ((w == u")" || w == u"]" || w == u"}") && --depth < 0)
                break;
            else if ((w == u";" || w == u",") && depth == 0)
                break;
        }
        // last itself is the stop token and is left out.
        return textOf(i + 2, last - 1);
    }
    return {};
}

QStringList HandlerSource::ruleBreaks() const
{
    QStringList breaks;
    // The first check: each handler needs a body whose first statement, in whitespace-folded text,
    // starts with its run.
    for (const Handler handler : allHandlers) {
        const QString name = QLatin1String(handlerName(handler));
        const int block = bodies_.at(static_cast<std::size_t>(handler));
        if (block < 0) {
            breaks << QStringLiteral("%1 has no body").arg(name);
            continue;
        }
        const Statement &body = statements_.at(std::size_t(block));
        // Because textOf folds blanks, a run declaration split over several lines still matches,
        // but spacing inside the expected text such as "run (" does not.
        const QString run = QStringLiteral("const HandlerRun run(Handler::%1,").arg(name);
        if (body.inner.empty() ||
            !textOf(statements_.at(std::size_t(body.inner.front())).firstToken,
                    statements_.at(std::size_t(body.inner.front())).lastToken)
                 .startsWith(run))
            breaks << QStringLiteral("%1 does not begin with \"%2 ...\"").arg(name, run);
    }
    // What only an observer needs: the run each handler begins with and the
    // header that declares it, nothing else.
    static const QStringList observerNames{
        "HandlerRun",         "ObserverScope",   "HandlerObserver", "tellLocal",
        "tellRecordAssigned", "SettingListener", "handlerobserver"};
    // The lines where each found body's first statement begins; only these may name observer
    // words.
    QList<int> runs;
    for (const int block : bodies_) {
        if (block >= 0 && !statements_.at(std::size_t(block)).inner.empty())
            runs << statements_.at(std::size_t(statements_.at(std::size_t(block)).inner.front()))
                        .span.first;
    }
    for (int n = 1; n <= lineCount(); ++n) {
        const QString text = line(n);
        // Plain substring tests on the raw line, so a word inside a string literal or a longer
        // name also counts, and an include of form/handlerobserver.h is reported through
        // "handlerobserver".
        const bool names = std::any_of(observerNames.begin(), observerNames.end(),
                                       [&](const QString &word) { return text.contains(word); });
        // The handlerhooks include is allowed only at the line's very start, while comments may be
        // indented.
        const bool allowed = runs.contains(n) ||
                             text.startsWith(QLatin1String("#include \"form/handlerhooks.h\"")) ||
                             text.trimmed().startsWith(QLatin1String("//"));
        if (names && !allowed)
            breaks << QStringLiteral("line %1 is there for an observer alone: %2")
                          .arg(n)
                          .arg(text.trimmed());
    }
    return breaks;
}

QStringList namesIn(const QString &code)
{
    // Keywords are not filtered out: "if (n > f(x))" gives "if", "n" and "f", and "x" only if it
    // is not directly after the '>'.
    QStringList names;
    const auto isStart = [](QChar c) { return c.isLetter() || c == u'_'; };
    const auto isPart = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    for (qsizetype i = 0; i < code.size();) {
        const QChar c = code.at(i);
        if (c == u'"' || c == u'\'') {
            // A quoted character or string names nothing.
            for (++i; i < code.size() && code.at(i) != c; ++i) {
                // Skips the escaped character, so "a\"b" ends at its real closing quote.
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
