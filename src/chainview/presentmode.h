// Present mode (F11), the lesson's room: the chain view fills its screen in
// the desktop's full-screen way and shows the stage alone, drawn for the back
// row of a classroom. Its sizes are measured in pixels of the picture, from the
// screen's width: on a 1366 pixels wide screen the caption, the why line, the
// drawing of the readings, the code and the frames have capitals 24 pixels
// high and the chart's labels 16, on any other screen as much of its width
// (34 and 22 on 1920 pixels), whatever the zoom. Size makes all of it larger
// still, never smaller.
//
// The stage keeps every part it shows whole: the chart follows the step at
// its labels' size with the whole run small beside it, and where the code and
// the frames find no room below the picture, a key (F6) puts the stage's
// picture (the chart and the drawing) away for them, and back. The drawing of
// the readings takes clicks and keys for the main window, which the full
// screen hides; Reset, Undo reset and a script's Next are at hand in the bar
// at the top, with the line that says which step of the script comes next:
// the very buttons and line of the page Events, lent for the time.
#pragma once

#include <QObject>
#include <QRect>

class ChartArea;
class QBoxLayout;
class CodePane;
class FramesPane;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class Stage;
class StageAndCode;

class PresentMode : public QObject
{
    Q_OBJECT

public:
    // The parts whose size it sets; the bar and the button are made as
    // children of view, for the view to place.
    struct Parts {
        QWidget &view;
        Stage &stage;
        StageAndCode &stageAndCode;
        ChartArea &chart;
        CodePane &code;
        FramesPane &frames;
    };
    explicit PresentMode(const Parts &parts);

    // The button that turns it on and off; the bar shown while it is on.
    QPushButton *toggle() const { return toggle_; }
    QWidget *bar() const { return bar_; }
    // Where Tab goes in the bar, in order, before what it borrows.
    QList<QWidget *> tabStops() const;
    // Widgets of another page shown in the bar, in this order, while Present
    // mode is on; each goes back to its place when it ends.
    void borrow(const QList<QWidget *> &widgets);

    bool presenting() const { return presenting_; }
    // Its sizes, on top of the legible one; one of sizes().
    static const QList<double> &sizes();
    double size() const { return size_; }
    // What the stage shows: its picture, or the code and the frames in its
    // place where they find no room below it.
    bool pictureShown() const;

    // The capitals' height of the stage's text and of the chart's labels,
    // in pixels of the picture, at the size and on the screen shown.
    double textCapHeight() const;
    double labelCapHeight() const;

public slots:
    // On: the view fills its screen and shows the stage alone; off: back
    // where it was, as it was.
    void setPresenting(bool on);
    void setSize(double size);
    // The picture put away for the code and the frames, or back.
    void showPicture(bool shown);

signals:
    // Before the view fills its screen, and after it is back.
    void presentingChanged(bool on);

private:
    QWidget *buildBar();
    // The fonts of the parts for the screen and the size; as the view's
    // without Present mode.
    void applySizes();
    void applyCodeSize();
    // The code page is crowded: the code and the frames a little smaller.
    void shrinkCode();
    void showPage();
    // The borrowed widgets into the bar, or back home.
    void lend(bool toBar);
    // The screen's width, in the view's pixels, against a 1366 pixel screen's.
    double screenScale() const;

    Parts parts_;
    QPushButton *toggle_;
    QWidget *bar_ = nullptr;
    QLabel *sizeLabel_ = nullptr;
    QComboBox *sizeBox_ = nullptr;
    QPushButton *page_ = nullptr;
    struct Borrowed {
        QWidget *widget;
        QBoxLayout *home; // the layout it came from, and its place there
        int index;
        int stretch;
    };
    QList<Borrowed> borrowed_;
    bool presenting_ = false;
    double size_ = 1;
    // The code's and the frames' size: the stage's, or less where the code
    // page holds them whole only so; never less than the size of 1×.
    double codeSize_ = 1;
    QRect normalGeometry_; // before Present mode
};
