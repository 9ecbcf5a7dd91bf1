// The program's own source of the handlers (the built-in src/form/menue.cpp),
// the whole file as it stands, each line with its number, and the statement
// that made the step shown marked and scrolled into view. It follows the step
// cursor; a run picked in the frames shows the statement that run stands at.
// Monospace, marked in the palette's selection colours; a screen reader hears
// the marked line whenever the step changes.
#pragma once

#include "recorder/frames.h"

#include <QPlainTextEdit>
#include <optional>

class StepCursor;

class CodePane : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodePane(QWidget *parent = nullptr);

    // Shows the innermost run at the cursor's step from now on.
    void follow(const StepCursor &cursor);

    // The statement the frame stands at, marked.
    void showFrame(const Frame &frame);
    // No handler: before the event, or nothing chosen; nothing is marked.
    void showNothing();

    // The handler of the frame shown, and the lines of the file marked.
    std::optional<Handler> handler() const { return handler_; }
    SourceSpan marked() const { return marked_; }
    // "Line 212: box->setChecked(false);", as a screen reader is told.
    QString markedText() const;
    // Where the marked statement's first line and the lines before and after
    // it are drawn in the viewport now; none without a marked statement.
    QList<QRect> markedWithNeighbours() const;

    // Long lines broken at the pane's width, so that no statement is cut
    // (Present mode); or each line whole, the pane scrolling sideways.
    void wrapLines(bool on);

    // Room for a few lines around the marked one, even where the window scrolls.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The marked statement in the middle of the pane, without the caret.
    void centreMarked();
    void mark(const SourceSpan &span);
    void placeCaret();
    void announce();

    std::optional<Handler> handler_;
    SourceSpan marked_; // the file's lines, which are the blocks of the same numbers
};
