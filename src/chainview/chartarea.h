// The chart's room on the stage: the chart fills it, whole, until it is
// zoomed in (Ctrl+wheel on it, or zoomIn()); then it scrolls, and the current
// step is kept in view wherever the cursor goes. fit() shows it whole again.
#pragma once

#include <QScrollArea>

class ChartView;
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

    QSize minimumSizeHint() const override;

private:
    ChartView *chart_;
};
