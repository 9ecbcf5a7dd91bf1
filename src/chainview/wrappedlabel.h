// A label of wrapped text that changes with every event, made so that a new
// text costs one layout of its own: the text is broken into lines once for the
// label's width and painted from those lines, where a selectable, wrapping
// QLabel lays out a whole text document on every change and again for every
// width each of the window's layouts asks about. Its height does not shrink
// back for a shorter text, so the widgets below it keep their places; it
// paints its own background, so its group box is not painted again under it;
// its text is copied with the context menu's Copy.
#pragma once

#include <QLabel>
#include <QTextLayout>

class WrappedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget *parent = nullptr);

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

    mutable QTextLayout layout_;
    mutable bool valid_ = false;
    mutable QString laidOutText_;
    mutable int laidOutWidth_ = -1;
    mutable int height_ = 0;
    mutable int tallest_ = 0; // at laidOutWidth_
};
