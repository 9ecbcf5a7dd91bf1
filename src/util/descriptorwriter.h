// Writing into an open file descriptor with the system's reason for a failure:
// Qt's own files call a short write "Unknown error".
#pragma once

#include <QIODevice>
#include <atomic>

// How far a write on another thread has come, and how it is stopped there:
// a wait for a reader that takes nothing gives up once cancelled is set.
struct WriteProgress {
    std::atomic<qint64> size{-1}; // the bytes to write; -1 while not known
    std::atomic<qint64> written{0};
    std::atomic<bool> cancelled{false};
};

class DescriptorWriter : public QIODevice
{
public:
    // Writes into fd, which stays open and the caller's. After limit bytes
    // (-1: none) every write fails as on a full disk. progress, if given,
    // follows the bytes written and can cancel a wait.
    explicit DescriptorWriter(int fd, qint64 limit = -1, WriteProgress *progress = nullptr);

    // The errno of the first failed write, 0 while none has failed; the
    // device's errorString() is the system's text for it.
    int error() const { return error_; }

protected:
    qint64 readData(char *data, qint64 size) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    int fd_;
    qint64 limit_;
    WriteProgress *progress_;
    int error_ = 0;
    qint64 written_ = 0;
};
