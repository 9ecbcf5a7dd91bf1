// Walks one event a write at a time: Back, Forward and a slider move through
// its moments, a drawing shows the readings at each with the control just
// written marked, and a line says what the step was.
#pragma once

#include "recorder/chainevent.h"
#include "recorder/steppoints.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class ReadingsDrawing;

class StepThrough : public QWidget
{
    Q_OBJECT

public:
    explicit StepThrough(QWidget *parent = nullptr);

    // Shows the moment after event's last write.
    void setEvent(const ChainEvent &event);
    void clear();

    int position() const;
    int count() const { return static_cast<int>(points_.size()); }
    void setPosition(int position);
    // Goes to the last moment at or before the step with this index.
    void showStep(int step);

    const ReadingsDrawing &drawing() const { return *drawing_; }

signals:
    // The moment shown now belongs to this step of the event (-1: none).
    void stepShown(int step);

private:
    void showPosition(int position);
    QString caption(const StepPoint &point) const;

    ChainEvent event_;
    QList<StepPoint> points_;
    ReadingsDrawing *drawing_;
    QLabel *caption_;
    QPushButton *back_;
    QPushButton *forward_;
    QSlider *slider_;
};
