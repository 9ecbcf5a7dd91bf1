// A selectable label of wrapped text that changes with every event, made so
// that a new text costs little besides its own painting: its height is
// measured once for each text and width, with a plain text layout (a
// selectable QLabel lays out a whole text document every time a layout asks);
// it does not shrink back for a shorter text, so the widgets below it keep
// their places; and it paints its own background, so its group box is not
// painted again under it.
#pragma once

#include <QLabel>

class WrappedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The text's height broken into lines of this width, kept for the last
    // few widths until the text changes.
    int textHeight(int width) const;

    struct Height {
        int width;
        int height;
    };
    mutable bool measured_ = false; // false again when the font changes
    mutable QString measuredText_;
    mutable QList<Height> heights_;
    mutable int tallest_ = 0; // the tallest text at tallestWidth_
    mutable int tallestWidth_ = -1;
};
