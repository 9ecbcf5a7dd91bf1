// What the pupils watch, arranged for the room it has: the chart of the
// selected event and, beside it or below it, the stepping with its drawing of
// the readings, the caption and the line saying why. Below it the stepping
// goes side by side or one above the other as its width allows; the chart
// goes beside it where that leaves the chart more room than below. The chart
// takes the room that is left, and draws itself whole in it; below the chart
// what room it does not need goes under the stepping.
#pragma once

#include <QWidget>

class ChartView;
class QBoxLayout;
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

    // The least of all arrangements': smaller, it chooses the one that fits.
    QSize minimumSizeHint() const override;
    // The least height of the arrangements that fit into width; the least
    // of all where none does.
    int leastHeight(int width) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void rearrange();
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
    Arrangement arrangement_ = Arrangement::ChartAbove;
};
