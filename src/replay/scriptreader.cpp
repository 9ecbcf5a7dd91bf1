#include "replay/scriptreader.h"

#include "util/fileopening.h"
#include "util/filewriter.h"

#include <QCoreApplication>

namespace
{

struct ScriptReaderWords {
    Q_DECLARE_TR_FUNCTIONS(ScriptReader)
};

// The descriptor of standard input, the same on every system.
constexpr int standardInput = 0;

} // namespace

// Places for a named file read as "lesson.txt:3". The open error is copied into error_, so the
// first nextLine() returns it.
ScriptReader::ScriptReader(const QString &fileName)
    : name_(shownFileName(fileName)), prefix_(name_ + u':'), lines_(file_, name_)
{
    // A FIFO with no program at its other end is waited for only so long.
    if (const QString reason = openForReading(file_, fileName); !reason.isEmpty())
        openError_ = LineReader::cannotRead(name_, reason);
    error_ = openError_;
}

ScriptReader::ScriptReader(StandardInput)
    : name_(ScriptReaderWords::tr("standard input")), prefix_(ScriptReaderWords::tr("line ")),
      lines_(file_, name_)
{
    if (!file_.open(standardInput, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        openError_ = LineReader::cannotRead(name_, file_.errorString());
    error_ = openError_;
}

qint64 ScriptReader::size() const
{
    // The result is -1 when the size is not known: the file did not open, or it is sequential, as
    // a pipe is.
    return file_.isOpen() && !file_.isSequential() ? file_.size() : -1;
}

ScriptReader::Item ScriptReader::next()
{
    for (;;) {
        if (Item item = nextLine(); item.kind != Item::Kind::None)
            return item;
    }
}

ScriptReader::Item ScriptReader::nextLine()
{
    Item item;
    if (!error_.isEmpty()) { // nothing is read after an error
        item.kind = Item::Kind::Error;
        item.error = error_;
        return item;
    }
    // The number is counted before the read, so at the end it is one past the last line: a marked
    // script of 3 lines without its end line is reported at place 3.
    item.line.line = ++number_;
    item.place = prefix_ + QString::number(number_);
    QString text;
    switch (lines_.read(&text)) {
    case LineReader::Result::End:
        if (!marked_ || endLine_ != 0) {
            item.kind = Item::Kind::End;
            return item;
        }
        error_ = ScriptReaderWords::tr("%1: the script stops before its last line \"%2\": the "
                                       "file is cut, written only in part")
                     .arg(prefix_ + QString::number(number_ - 1), QLatin1String(scriptEndLine));
        break;
    case LineReader::Result::TooLong:
        error_ = LineReader::tooLongMessage(item.place);
        break;
    case LineReader::Result::Failed:
        error_ = lines_.failureMessage();
        break;
    case LineReader::Result::Line:
        if (number_ == 1 && text.trimmed() == QLatin1String(scriptMarkLine))
            marked_ = true;
        // After the end line only blank lines are allowed, so even a comment or a second end line
        // is an error.
        if (marked_ && endLine_ != 0 && !text.trimmed().isEmpty()) {
            error_ = ScriptReaderWords::tr("%1: a line after the script's last line \"%2\" "
                                           "(line %3): the file holds more than one script")
                         .arg(item.place, QLatin1String(scriptEndLine), QString::number(endLine_));
        } else if (marked_ && text.trimmed() == QLatin1String(scriptEndLine)) {
            // The end line is no step, and it is recognised only in a marked script; in any other
            // script it is an ordinary comment.
            endLine_ = number_;
            item.kind = Item::Kind::None;
            return item;
        } else if (const ParsedLine parsed = parseScriptLine(text); !parsed.error.isEmpty()) {
            error_ = QStringLiteral("%1:%2: %3")
                         .arg(item.place, QString::number(parsed.column), parsed.error);
        } else if (parsed.step) {
            item.kind = Item::Kind::Step;
            item.line.step = *parsed.step;
            return item;
        } else {
            item.kind = Item::Kind::None;
            return item;
        }
        break;
    }
    // Every error branch breaks to here with error_ set, so later calls repeat the same error.
    item.kind = Item::Kind::Error;
    item.error = error_;
    return item;
}
