// Asks before each event what the text will become and scores the guesses.
#pragma once

#include "form/viewstate.h"

#include <QString>
#include <QTextStream>

class LineReader;

class Quiz
{
public:
    // Guesses come from in, one per line; echo repeats each guess after the
    // prompt, for when in is no terminal that shows the typing.
    Quiz(LineReader &in, QTextStream &out, bool echo);

    // Prompts for a guess and reads it. An empty line (or the end of the
    // input) is no guess; "" (two quotes) is the empty text. A guess that
    // cannot be read, or is too long, throws a ToolFailure.
    void ask(const QString &indent);
    // Compares the last guess with the text the event left.
    void check(const QString &indent, const ViewState &after);
    void printScore();

private:
    LineReader &in_;
    QTextStream &out_;
    bool echo_;
    bool hasGuess_ = false;
    QString guess_;
    int asked_ = 0;
    int guessed_ = 0;
    int right_ = 0;
};
