#include "replay/linereader.h"

#include <QByteArray>
#include <QCoreApplication>

namespace
{

struct LineReaderWords {
    Q_DECLARE_TR_FUNCTIONS(LineReader)
};

} // namespace

LineReader::LineReader(QFileDevice &file, const QString &name) : file_(file), name_(name) {}

LineReader::Result LineReader::read(QString *line)
{
    // Room for one byte over the limit besides "\r\n" (and readLine()'s
    // closing zero): a line that fills it without ending is too long, and
    // nothing more of it is read.
    buffer_.resize(maxLineBytes + 4);
    const qint64 got = file_.readLine(buffer_.data(), buffer_.size());
    if (got <= 0) // a line has at least its end or one character
        return file_.error() == QFileDevice::NoError ? Result::End : Result::Failed;
    bytesRead_ += got;
    QByteArrayView bytes(buffer_.constData(), got);
    if (bytes.endsWith('\n')) {
        bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
    }
    if (bytes.size() > maxLineBytes)
        return Result::TooLong;
    *line = QString::fromUtf8(bytes);
    return Result::Line;
}

QString LineReader::cannotRead(const QString &name, const QString &reason)
{
    return LineReaderWords::tr("cannot read %1: %2").arg(name, reason);
}

QString LineReader::tooLongMessage(const QString &where)
{
    return LineReaderWords::tr("%1: longer than %2 bytes, the longest line taken")
        .arg(where, QString::number(maxLineBytes));
}
