// The runs active at the step shown, innermost first, as a debugger's call
// stack: each run's handler (the box a shared handler answers), the line of
// the source it stands at, and below it its local variables as they are at
// that step. A local that is an old copy of a reading which has changed since
// is marked in words and in bold. It follows the step cursor; picking a run
// asks for its code. Monospace; a screen reader hears the innermost run
// whenever the step changes.
#pragma once

#include "recorder/frames.h"

#include <QTreeWidget>

class StepCursor;

class FramesPane : public QTreeWidget
{
    Q_OBJECT

public:
    explicit FramesPane(QWidget *parent = nullptr);

    // Shows the runs active at the cursor's step from now on.
    void follow(const StepCursor &cursor);
    void setFrames(const QList<Frame> &frames);

    const QList<Frame> &frames() const { return frames_; }
    // The innermost run in a line, as a screen reader is told.
    QString innermostText() const;

    // Rows broken into lines at the pane's width, so that no local is cut
    // (Present mode); or each row one line, the pane scrolling sideways.
    void wrapRows(bool on);
    // With rows broken into lines, at least as high as the innermost run
    // with its locals at any step of the cursor's event, whichever it shows:
    // no step changes its height (Present mode); or as before.
    void reserveRoom(bool reserve);
    // The same for event.
    void reserveRoomFor(const ChainEvent &event);

    // Room for the innermost run and its locals, even where the window scrolls.
    QSize minimumSizeHint() const override;

    // The role that tells an old copy's row.
    static constexpr int staleRole = Qt::UserRole + 1;

signals:
    // The user picked this run, or a local of it.
    void frameChosen(const Frame &frame);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void announce();
    QFont boldFont() const;
    // text in lines as wide as a row at depth has room for, in font.
    QString wrapped(const QString &text, const QFont &font, int depth) const;
    // The height of the innermost run's rows, broken into lines.
    int innermostHeight(const Frame &frame) const;

    void reserveForEvent();

    const StepCursor *cursor_ = nullptr;
    bool reserved_ = false;
    QList<Frame> frames_;
    bool wrapping_ = false;
    mutable int wrappedWidth_ = -1; // the width the rows were broken for
    QList<Frame> innermost_;        // of each step of the event reserved for, once each
};
