// What the pupils watch, arranged for the room it has: the chart of the
// selected event and, beside it or below it, the stepping with its drawing of
// the readings, the caption and the line saying why. Below it the stepping
// goes side by side or one above the other as its width allows; the chart
// goes beside it where that leaves the chart more room than below. The chart
// takes the room that is left, and draws itself whole in it; below the chart
// what room it does not need goes under the stepping.
//
// Presenting (Present mode) it has one arrangement, for the back of the room:
// the chart and the drawing of the readings side by side on top, the caption,
// the line saying why and the stepping's buttons across the whole width under
// them. Where the room is short the parts of least importance leave, in this
// order: the row of the speed and Step over and out (their keys still work),
// the drawing's Kind and Payload, its check boxes. Nothing is cut: what stays
// has the room it needs. The picture (the chart and the drawing) may be put
// away, for the code and the frames below the stage to have the room; then
// the row of Back, Forward and Play leaves after the speed's where it must,
// and last the caption (the slider's place and the keys still say the step).
#pragma once

#include <QWidget>

class ChartView;
class QBoxLayout;
class QHBoxLayout;
class SteppingControls;

class Stage : public QWidget
{
    Q_OBJECT

public:
    // chart: the chart's side, holding view (with the guess and what stands
    // for the chart while a guess is pending); stepping: the stepping's side,
    // holding steps.
    Stage(QWidget *chart, ChartView *view, QWidget *stepping, SteppingControls *steps,
          QWidget *parent = nullptr);

    enum class Arrangement {
        ChartBeside,     // the chart left of the stepping, one above the other
        ChartAbove,      // the chart above the stepping, side by side
        ChartAboveNarrow // the chart above the stepping, one above the other
    };
    // Laid out so; resizing chooses again (best()).
    void arrange(Arrangement arrangement);
    Arrangement arrangement() const { return arrangement_; }
    // The arrangement in which the chart is drawn largest in size, of those
    // whose parts fit.
    Arrangement best(QSize size) const;
    // The least size that shows every part unscrolled, so arranged.
    QSize leastSize(Arrangement arrangement) const;

    // Present mode's arrangement, or the one that fits again.
    void present(bool on);
    bool presenting() const { return presenting_; }
    // The chart and the drawing shown, or put away.
    void showPicture(bool shown);
    bool pictureShown() const { return pictureShown_; }
    // Presenting: how many parts have left for lack of room, 0 to
    // mostGone: with the picture the speed's row, Kind and Payload, the
    // check boxes; without it the speed's row, the buttons' row, the caption.
    int partsGone() const { return gone_; }
    static constexpr int mostGone = 3;
    // Presenting: the least size with so many parts gone.
    QSize presentingSize(int gone) const;

    // The least of all arrangements': smaller, it chooses the one that fits.
    QSize minimumSizeHint() const override;
    // The least height of the arrangements that fit into width; the least
    // of all where none does.
    int leastHeight(int width) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rearrange();
    void showDrawing();
    // Presenting: as few parts gone as the height allows.
    void leaveFor(int height);
    void setGone(int gone);
    // The room the chart has in a stage of size, so arranged.
    QSize chartRoom(Arrangement arrangement, QSize size) const;
    // The stepping's side, with what stands above the stepping.
    QSize steppingSize(Arrangement arrangement) const;
    // Above the stepping the chart is no higher than it is drawn, so that the
    // stepping stays right under it.
    void fitChartSide();

    QWidget *chart_;
    ChartView *view_;
    QWidget *stepping_;
    SteppingControls *steps_;
    QBoxLayout *layout_;
    QHBoxLayout *row_; // the chart, and the drawing beside it while presenting
    Arrangement arrangement_ = Arrangement::ChartAbove;
    bool presenting_ = false;
    bool pictureShown_ = true;
    int gone_ = 0;
};
