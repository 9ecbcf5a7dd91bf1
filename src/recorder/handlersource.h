// The handlers' source as the program was built from it: src/form/menue.cpp,
// built in as a resource, so that what the chain view and varianter-trace show
// is the code that runs. The lines the handlers' hooks report index into it.
//
// It is read as C++, not by its layout: comments, strings and characters are
// told apart from the code, each handler's body is found by its definition
// and its braces, and within it every statement, if, else and loop by the
// language's own punctuation. Any file of handlers that keeps the rules
// ruleBreaks() checks can be read so.
#pragma once

#include "form/handlerobserver.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// Lines of the source, counted from 1, both ends included; empty when first is 0.
struct SourceSpan {
    int first = 0;
    int last = 0;

    bool isEmpty() const { return first <= 0 || last < first; }
    bool contains(int line) const { return !isEmpty() && line >= first && line <= last; }
};

// The statement an if or else decides on: the condition as written and
// whether it held for the branch a line lies in.
struct Condition {
    QString text; // "c == '0'"; empty where no if decides
    bool holds = true;
    SourceSpan branch; // the lines the condition guards
};

class HandlerSource
{
public:
    explicit HandlerSource(const QString &text);
    ~HandlerSource();
    HandlerSource(const HandlerSource &) = delete;
    HandlerSource &operator=(const HandlerSource &) = delete;

    // menue.cpp as it was compiled into this program.
    static const HandlerSource &builtIn();
    // Its path in the project, as a reader finds it.
    static QString fileName();

    const QString &text() const { return text_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The line without its end; empty outside the file.
    QString line(int number) const;

    // From the line of its definition, "void TVRekord::Name(" (or another
    // window class's), to the brace that closes the body.
    SourceSpan body(Handler handler) const;
    // The handler whose body holds line.
    std::optional<Handler> handlerAt(int line) const;

    // What a reported line stands for: the statement that holds it, or for a
    // line in the head of an if or a loop that head; the line itself outside
    // every handler.
    SourceSpan statementAt(int line) const;
    // The statement's text, its lines joined and trimmed; a block's first
    // line with " … }".
    QString statementText(const SourceSpan &span) const;
    // The first statement after after, within body, that calls callee; 0 for none.
    int callOf(Handler callee, int after, const SourceSpan &within) const;
    // The innermost if or else around line within its handler's body; none
    // where a loop is nearer than any if.
    Condition conditionAt(int line) const;

    // The name of the watched local (`Watched<Type> name`) declared on line;
    // empty where none is.
    QString localDeclaredAt(int line) const;
    // What the watched local name took its value from on line: the
    // expression of its declaration, or of an assignment to it there.
    QString valueMadeAt(int line, const QString &name) const;

    // Where the file breaks the rules the chain view reads it by, one
    // sentence each; empty when it keeps them all: each handler has a body
    // that begins with its run (`const HandlerRun run(Handler::Name, ...)`),
    // and no other line names what only an observer needs.
    QStringList ruleBreaks() const;

    struct Token;
    struct Statement;

private:
    void readBodies();
    int parseStatement(std::size_t &at);
    int statementHolding(int line) const;
    QString textOf(std::size_t first, std::size_t last) const;

    QString text_;
    QStringList lines_;
    std::vector<Token> tokens_; // the code's tokens, comments left out
    std::vector<Statement> statements_;
    std::array<int, allHandlers.size()> bodies_{}; // each handler's block; -1 for none
};

// The identifiers a piece of code names, each once, in order: "c", "t", "size".
QStringList namesIn(const QString &code);
