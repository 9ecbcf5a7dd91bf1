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
// With a fixed count of lines its height never changes at all: a text that
// needs more lines ends the last one with "…" and is shown whole as its tool
// tip.
#pragma once

#include <QFrame>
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
    // As tall as this many lines whatever the text; 0: as tall as the text.
    void setFixedLineCount(int lines);
    // Whether the text shown is cut short of its end.
    bool isCut() const;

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

    QString text_;
    mutable QTextLayout layout_;
    mutable bool valid_ = false;
    mutable int laidOutWidth_ = -1;
    mutable int height_ = 0;
    mutable int tallest_ = 0; // at laidOutWidth_
    int fixedLines_ = 0;
};
