// Clicks OK in every message box that appears and keeps what they said, so a
// test can go on past a modal box.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class MessageBoxCloser : public QObject
{
public:
    // watched: a window whose activation is noted while a box is up.
    explicit MessageBoxCloser(QWidget *watched = nullptr) : watched_(watched)
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // The box is activated asynchronously after it is shown; what was
            // active is read once it has been, or after a generous wait.
            if (!box->isActiveWindow() && ++waited_ < 50)
                return;
            waited_ = 0;
            texts << box->text();
            title = box->windowTitle();
            icon = box->icon();
            watchedActiveWhileShown = watched_ && watched_->isActiveWindow();
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start(10);
    }

    qsizetype shown() const { return texts.size(); }

    QStringList texts;
    QString title; // of the last box
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool watchedActiveWhileShown = false;

private:
    QPointer<QWidget> watched_;
    QTimer timer_;
    int waited_ = 0;
};
