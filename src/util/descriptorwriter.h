// Writing into an open file descriptor with the system's reason for a failure:
// Qt's own files call a short write "Unknown error".
#pragma once

#include <QIODevice>

class DescriptorWriter : public QIODevice
{
public:
    // Writes into fd, which stays open and the caller's. After limit bytes
    // (-1: none) every write fails as on a full disk.
    explicit DescriptorWriter(int fd, qint64 limit = -1);

    // The errno of the first failed write, 0 while none has failed; the
    // device's errorString() is the system's text for it.
    int error() const { return error_; }

protected:
    qint64 readData(char *data, qint64 size) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    int fd_;
    qint64 limit_;
    int error_ = 0;
    qint64 written_ = 0;
};
