// The chart of the selected event in the chain view: it follows the one step
// cursor and moves it when a column or bar is clicked or the arrow keys are
// pressed. It scales with its font, so with the zoom, and takes its colours
// from its palette.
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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The user picked this step with the mouse or the keys.
    void stepClicked(int step);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void describe();

    ChainEvent event_;
    ChartLayout layout_;
    int current_ = -1;
    // The chart drawn for the font and palette, made when first needed.
    const ChartPicture &picture() const;
    mutable std::unique_ptr<ChartPicture> picture_;
};
