// A label of wrapped text that changes with every event, made so that a new
// text costs one layout of its own and nothing of the window's: the text is
// broken into lines once for the label's width and painted from those lines.
// A QLabel asks every layout of the window to be laid out again on each new
// text, and a wrapping one lays out a whole text document for every width the
// layouts ask about. This one asks the layouts again only when it needs more
// height than any text before it at this width: its height does not shrink back
// for a shorter text, so the widgets below it keep their places. It paints its
// own background, so its group box is not painted again under it; its text is
// copied with the context menu's Copy; a screen reader reads it as static text.
// Where it takes the focus (a screen reader's way back to it), the view's
// focus ring marks it.
// With a fixed count of lines its height never changes with the text at all:
// it is as many lines high as the room gives it, at least the least asked
// for and, where its size policy does not let it grow, at most the most; a text that needs more
// lines ends the last one with "…" and is shown whole as its tool tip.
#pragma once

#include <QFrame>
#include <QStringList>
#include <QTextLayout>

class WrappedLabel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit WrappedLabel(QWidget *parent = nullptr);

    const QString &text() const { return text_; }
    void setText(const QString &text);
    void clear() { setText({}); }
    // At least this many lines high, whatever the text: the widgets below keep
    // their places from the first text on.
    void setMinimumLines(int lines);
    // As tall as most lines whatever the text, or as least where the room is
    // short; 0: as tall as the text.
    void setFixedLineCount(int most, int least = 0);
    // As tall as the tallest of texts at the label's width, whatever its own
    // text, so that the texts it will show (each step's, say) never change its
    // height; none: as before. Where the room gives it that height no text of
    // them is cut, whatever the fixed count of lines.
    void reserveRoomFor(const QStringList &texts);
    // Whether the text shown is cut short of its end.
    bool isCut() const;
    // The lines shown whole at the height the label has, with a fixed count.
    int shownLineCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The text broken into lines at the label's width, made again only when
    // the text, the width or the font has changed; its height.
    int laidOut() const;
    // The height of so many lines of text.
    int linesHigh(int lines) const;
    // The tallest of the reserved texts at the width laid out for.
    int reservedHeight() const;

    QString text_;
    mutable QTextLayout layout_;
    mutable bool valid_ = false;
    mutable int laidOutWidth_ = -1;
    mutable int height_ = 0;
    mutable int tallest_ = 0; // at laidOutWidth_
    QStringList reserved_;
    mutable int reservedHeight_ = -1; // at laidOutWidth_; -1: not measured
    int minimumLines_ = 1;
    int fixedLines_ = 0;
    int leastFixedLines_ = 0;
};
