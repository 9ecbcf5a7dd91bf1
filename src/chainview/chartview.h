// The chart of the selected event in the chain view: it follows the one step
// cursor and moves it when a column or bar is clicked or the arrow keys are
// pressed. It is drawn from its font, so it grows with the zoom, and takes its
// colours from its palette. Fitted, as it starts, the whole chart fills the
// widget; zoomed in (Ctrl+wheel), it is larger by a factor and the widget as
// large, for a scroll area (ChartArea) to scroll. With the focus the view's
// focus ring marks what is seen of it.
#pragma once

#include "recorder/chainevent.h"
#include "recorder/chartlayout.h"

#include <QWidget>
#include <memory>

class ChartPicture;

class ChartView : public QWidget
{
    Q_OBJECT

public:
    explicit ChartView(QWidget *parent = nullptr);
    ~ChartView() override;

    // Shows event with the cursor after its last step.
    void setEvent(const ChainEvent &event);
    void clear();

    const ChartLayout &layout() const { return layout_; }
    // An index into ChainEvent::steps, -1 before the event, stepEnd() at its end.
    int currentStep() const { return current_; }
    void setCurrentStep(int step);
    // Where a column and a bar are drawn in the widget.
    QRectF columnRect(int column) const;
    QRectF barRect(int bar) const;

    // The whole chart in the widget, at most twice its natural size.
    bool fitted() const { return zoom_ <= 0; }
    // Times the natural size, as drawn now.
    double scale() const;
    // From the scale drawn now, larger or smaller by factor; fitted again
    // where that is no larger than fitting.
    void zoomBy(double factor);
    // factor times the natural size, unless that is no larger than fitting.
    void zoomTo(double factor);
    void fit();
    // The height of a line of its labels, as drawn now.
    double lineHeight() const;
    // Where a bar's label is drawn in the widget, and whether it is shortened.
    QRectF labelRect(int bar) const;
    bool labelShortened(int bar) const;

    // Where it scrolls, each bar seen named at the left edge of what is seen
    // of it, also where its label lies further left.
    void nameBarsSeen(bool on);

    // How high the chart is drawn fitted into this width, with room enough.
    int fittedHeight(int width) const;
    // Where the whole chart is drawn in the widget.
    QRectF pictureRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user picked this step with the mouse or the keys.
    void stepClicked(int step);
    void zoomed();
    // A new picture: another event, font or palette.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void describe();
    // Where the picture's top-left corner is drawn in the widget.
    QPointF origin() const;

    ChainEvent event_;
    ChartLayout layout_;
    int current_ = -1;
    double zoom_ = 0; // 0: fitted
    bool nameBarsSeen_ = false;
    // The chart drawn for the font and palette, made when first needed.
    const ChartPicture &picture() const;
    mutable std::unique_ptr<ChartPicture> picture_;
};
