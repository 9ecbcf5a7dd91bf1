// The mark of the keyboard's place in the chain view, for the back of a
// classroom: a ring around the widget with the focus, whichever it is (the
// chart, a label, a button, the speed, the slider, a list), at least 3 pixels
// wide and wider with larger text, in a colour that stands out by 3:1 from
// the window and from the fields in light and dark palettes alike. It lies
// over the view, follows the widget wherever layouts move it, takes no clicks
// and is gone while the focus is in another window.
#pragma once

#include <QPointer>
#include <QWidget>

// The ring's colour on palette: its highlight, darkened or lightened until it
// stands out by 3:1 from the window and the base colour.
QColor focusRingColour(const QPalette &palette);
// The ring's width for widget: 3 pixels, more with a larger font.
int focusRingWidth(const QWidget &widget);

class FocusRing : public QWidget
{
    Q_OBJECT

public:
    // Marks the focus among view's widgets from now on.
    explicit FocusRing(QWidget &view);

    // The widget marked, or none.
    QWidget *marked() const { return marked_; }
    int ringWidth() const { return width_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *now);
    void place();
    void watch(QWidget *widget, bool on);

    QWidget &view_;
    QPointer<QWidget> marked_;
    int width_ = 3;
};
