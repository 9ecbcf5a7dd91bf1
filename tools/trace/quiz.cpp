/*
 * Runs the --predict quiz. ask reads one guess per event from a LineReader and prints the prompt
 * and, if wanted, the echo. check compares the guess with the text after the event, and printScore
 * reports the tally. Calls go ask, then check, for each event, with printScore at the end, and
 * hasGuess_ carries the guess from one call to the next.
 */
#include "trace/quiz.h"

#include "recorder/readingscheck.h"
#include "replay/linereader.h"
#include "trace/toolfailure.h"
#include "util/printabletext.h"

#include <QCoreApplication>
#include <limits>

namespace
{

struct QuizWords {
    Q_DECLARE_TR_FUNCTIONS(Quiz)
};

// A guess or text as the terminal shows it: escaped, as in the trace.
QString shown(const QString &text)
{
    // No length limit is passed, so the whole guess or text is shown, only escaped.
    return printableText(text, std::numeric_limits<qsizetype>::max());
}

} // namespace

// Holds references, so the reader and the stream must outlive the Quiz.
Quiz::Quiz(LineReader &in, QTextStream &out, bool echo) : in_(in), out_(out), echo_(echo) {}

void Quiz::ask(const QString &indent)
{
    // Every prompt counts as asked, even one answered with no guess.
    ++asked_;
    out_ << indent << QuizWords::tr("Your guess, the text after this event: ");
    out_.flush();
    QString line;
    // End of input is read as an empty line, that is, no guess; an overlong line or a read failure
    // throws ToolFailure as bad input.
    switch (in_.read(&line)) {
    case LineReader::Result::Line:
        break;
    case LineReader::Result::End:
        line.clear();
        break;
    case LineReader::Result::TooLong:
        throw ToolFailure{ToolFailure::BadInput,
                          LineReader::tooLongMessage(QuizWords::tr("guess %1").arg(asked_))};
    case LineReader::Result::Failed:
        throw ToolFailure{ToolFailure::BadInput, in_.failureMessage()};
    }
    line = line.trimmed();
    if (echo_)
        out_ << shown(line) << '\n';
    if (line.isEmpty()) {
        hasGuess_ = false;
        return;
    }
    // The quotes are removed after trimming, so "" is a real guess of the empty text, while an
    // empty line is no guess.
    if (line.size() >= 2 && line.startsWith(u'"') && line.endsWith(u'"'))
        line = line.mid(1, line.size() - 2);
    guess_ = line;
    hasGuess_ = true;
    ++guessed_;
}

void Quiz::check(const QString &indent, const ViewState &after)
{
    const QString &actualText = after.text;
    if (!hasGuess_) {
        out_ << indent << QuizWords::tr("No guess; the text is \"%1\".").arg(shown(actualText))
             << '\n';
        return;
    }
    ExpectedReadings expected;
    expected.text = guess_;
    // The expected readings carry only the text, so the text alone decides right or wrong.
    const bool isRight = allRight(checkReadings(expected, after));
    if (isRight)
        ++right_;
    out_ << indent
         << (isRight ? QuizWords::tr("You guessed \"%1\": right.").arg(shown(guess_))
                     : QuizWords::tr("You guessed \"%1\": wrong, it is \"%2\".")
                           .arg(shown(guess_), shown(actualText)))
         << '\n';
    // Cleared so that a check without a fresh ask reports no guess.
    hasGuess_ = false;
}

void Quiz::printScore()
{
    // Asked minus guessed is the number of prompts answered with no guess; for example, 5 asked
    // and 3 guessed prints "(2 without a guess)".
    if (guessed_ < asked_)
        out_ << QuizWords::tr("Score: %1 of %2 right (%3 without a guess).")
                    .arg(right_)
                    .arg(asked_)
                    .arg(asked_ - guessed_);
    else
        out_ << QuizWords::tr("Score: %1 of %2 right.").arg(right_).arg(asked_);
    out_ << '\n';
}
