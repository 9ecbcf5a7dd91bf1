// The chart's room on the stage: the chart fills it, whole, until it is
// zoomed in (Ctrl+wheel on it, or zoomIn()); then it scrolls, and the current
// step is kept in view wherever the cursor goes. fit() shows it whole again.
//
// Following the step (Present mode), the chart is drawn at its own size, so
// that its labels are as large as its font, and the room shows the region
// around the current step: its column a third of the way across, the bar
// that runs there at the top with its callers below it, as many as there is
// room for. The region glides to the next step rather than jumping. A strip
// along the room's bottom shows the whole run small, with the region shown
// and the step marked; a click there goes to that step.
#pragma once

#include <QScrollArea>

class ChartOverview;
class ChartView;
class QVariantAnimation;
class StepCursor;

class ChartArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit ChartArea(QWidget *parent = nullptr);

    ChartView *chart() const { return chart_; }
    // Marks the cursor's step on the chart from now on, kept in view.
    void follow(const StepCursor &cursor);

    void zoomIn();
    void zoomOut();
    void fit();
    // Scrolls, where the chart is larger than its room, until the column of
    // the current step is in view; before the event, to the chart's start.
    void showCurrentStep();

    // The region around the step and the strip of the whole run, or the
    // chart fitted as before.
    void followStep(bool on);
    bool followsStep() const { return follows_; }
    // Where the strip of the whole run lies in the area.
    QRect overviewRect() const;
    // What of the chart the room shows, in the chart's widget.
    QRect shownRect() const;

    QSize minimumSizeHint() const override;

signals:
    // The user picked this step on the strip of the whole run.
    void stepClicked(int step);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    // Where the scroll bars go to show the region around the current step.
    QPoint regionFor(int step) const;
    void glideTo(const QPoint &to);
    void placeOverview();

    ChartView *chart_;
    ChartOverview *overview_;
    QVariantAnimation *glide_;
    bool follows_ = false;
};
