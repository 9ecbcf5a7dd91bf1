// How far work on another thread has come, shown only once it takes more than
// a moment: a lesson that opens or saves at once shows no dialog.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <functional>

class QWidget;

class DelayedProgress : public QObject
{
    Q_OBJECT

public:
    // How far it has come: done of size units, size -1 while not known.
    struct State {
        qint64 done = 0;
        qint64 size = -1;
    };

    // The dialog is modal to window, titled as it, and named objectName.
    DelayedProgress(QWidget &window, const QString &objectName, QObject *parent);

    // From now on state is asked ten times a second; after 300 ms a dialog
    // shows label and a bar (a busy one while the size is not known) and
    // offers Cancel.
    void start(const QString &label, std::function<State()> state);
    // The dialog closes; the next start() makes a new one.
    void stop();

signals:
    // Cancel was pressed; the dialog is closed already.
    void canceled();

private:
    void show();

    QWidget &window_;
    QString objectName_;
    QString label_;
    std::function<State()> state_;
    QTimer poll_;
    QElapsedTimer sinceStart_;
    QPointer<QProgressDialog> dialog_; // the window may have deleted it first
};
