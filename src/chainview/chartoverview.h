// The whole run of an event small, under the region of the chart that the
// chart's room shows around the step (Present mode): each run a thin bar at
// the height of its nesting in its handler's colour, the region shown framed,
// the current step a line across. A click or a drag goes to the step there.
#pragma once

#include <QWidget>

class ChartArea;

class ChartOverview : public QWidget
{
    Q_OBJECT

public:
    explicit ChartOverview(ChartArea &area);

    // Its height for the chart's font: a few pixels a depth.
    int preferredHeight() const;

signals:
    void stepClicked(int step);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The column's width and the left of the columns, in the strip.
    double columnWidth() const;
    double depthHeight() const;
    void pick(double x);

    ChartArea &area_;
};
