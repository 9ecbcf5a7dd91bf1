// The handlers' source as the program was built from it: src/form/menue.cpp,
// built in as a resource, so that what the chain view and varianter-trace show
// is the code that runs. The recorded line numbers index into it; a handler's
// body is found by its "void TVRekord::Name(" line, and the lines that only
// tell the recorder something (traceLocal, traceRecord) are told apart.
#pragma once

#include "form/handlertrace.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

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

    // menue.cpp as it was compiled into this program.
    static const HandlerSource &builtIn();
    // Its path in the project, as a reader finds it.
    static QString fileName();

    const QString &text() const { return text_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The line without its end; empty outside the file.
    QString line(int number) const;

    // From the "void TVRekord::Name(" line to the brace that closes the body.
    SourceSpan body(Handler handler) const;
    // The handler whose body holds line.
    std::optional<Handler> handlerAt(int line) const;

    // A line that only tells an observer something: a traceLocal() or
    // traceRecord() hook. A reader of the handler may skip it.
    bool onlyForRecorder(int line) const;
    // What a recorded line stands for: the line itself, or for a hook the
    // statement it follows (a whole block where that ends in a brace).
    SourceSpan statementAt(int line) const;
    // The statement's text, its lines joined and trimmed; a block's first
    // line with " … }".
    QString statementText(const SourceSpan &span) const;
    // The first line after after, within body, that calls callee; 0 for none.
    int callOf(Handler callee, int after, const SourceSpan &within) const;
    // The innermost if or else around line within its handler's body.
    Condition conditionAt(int line) const;

private:
    int indentation(int line) const;
    // The line of the brace that opens the block closed at line (a "}" first).
    int openingOf(int line) const;

    QString text_;
    QStringList lines_;
    std::array<SourceSpan, allHandlers.size()> bodies_; // found once
    QList<bool> hooks_;                                 // by line, from 0
};

// The identifiers a piece of code names, each once, in order: "c", "t", "size".
QStringList namesIn(const QString &code);
