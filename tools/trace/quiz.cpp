#include "quiz.h"

#include "linereader.h"
#include "toolfailure.h"

Quiz::Quiz(LineReader &in, QTextStream &out, bool echo) : in_(in), out_(out), echo_(echo) {}

void Quiz::ask(const QString &indent)
{
    ++asked_;
    out_ << indent << "Your guess, the text after this event: ";
    out_.flush();
    QString line;
    switch (in_.read(&line)) {
    case LineReader::Result::Line:
        break;
    case LineReader::Result::End:
        line.clear();
        break;
    case LineReader::Result::TooLong:
        throw ToolFailure{ToolFailure::BadInput,
                          LineReader::tooLongMessage(QStringLiteral("guess %1").arg(asked_))};
    case LineReader::Result::Failed:
        throw ToolFailure{ToolFailure::BadInput, in_.failureMessage()};
    }
    line = line.trimmed();
    if (echo_)
        out_ << line << '\n';
    if (line.isEmpty()) {
        hasGuess_ = false;
        return;
    }
    if (line.size() >= 2 && line.startsWith(u'"') && line.endsWith(u'"'))
        line = line.mid(1, line.size() - 2);
    guess_ = line;
    hasGuess_ = true;
    ++guessed_;
}

void Quiz::check(const QString &indent, const QString &actualText)
{
    if (!hasGuess_) {
        out_ << indent << "No guess; the text is \"" << actualText << "\".\n";
        return;
    }
    const bool isRight = guess_ == actualText;
    if (isRight)
        ++right_;
    out_ << indent << "You guessed \"" << guess_ << "\": "
         << (isRight ? QStringLiteral("right.")
                     : QStringLiteral("wrong, it is \"%1\".").arg(actualText))
         << '\n';
    hasGuess_ = false;
}

void Quiz::printScore()
{
    out_ << "Score: " << right_ << " of " << asked_ << " right";
    if (guessed_ < asked_)
        out_ << " (" << asked_ - guessed_ << " without a guess)";
    out_ << ".\n";
}
