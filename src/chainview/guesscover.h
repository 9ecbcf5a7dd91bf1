// Laid over the main window while a guess is pending, so that nothing on the
// screen tells how the event ended, also on a projector that mirrors the
// teacher's screen. A window of its own, kept over the main window's place as
// it moves: the main window itself is not touched.
#pragma once

#include <QPointer>
#include <QWidget>

class GuessCover : public QWidget
{
    Q_OBJECT

public:
    // Covers covered's inside, its title bar left free, while shown.
    explicit GuessCover(QWidget &covered);

    // Shown over the covered window, or hidden; it follows the window only
    // while shown.
    void cover(bool on);
    bool covering() const { return covering_; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    QWidget &covered_;
    bool covering_ = false;
    QPointer<QWidget> active_; // the window that had the keyboard when it came
};
