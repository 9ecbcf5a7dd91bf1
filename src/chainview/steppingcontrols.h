// Walks one event a step at a time, a step for each column of its chart: Back,
// Forward and a slider move the step cursor through its moments, Play walks
// them at a chosen speed, Step over and Step out skip nested runs; a drawing shows the readings at
// the cursor with the control just written marked, and a line says what the step was.
#pragma once

#include "recorder/chainevent.h"

#include <QWidget>

class QComboBox;
class QLabel;
class WrappedLabel;
class QPushButton;
class QSlider;
class QTimer;
class ReadingsDrawing;
class StepCursor;

class SteppingControls : public QWidget
{
    Q_OBJECT

public:
    explicit SteppingControls(QWidget *parent = nullptr);

    // Shows the moment after event's last write.
    void setEvent(const ChainEvent &event);
    // Shows start, the readings with no event.
    void clear(const ViewState &start = {});

    int position() const;
    int count() const;
    void setPosition(int position);
    // Goes to the last moment at or before the step with this index.
    void showStep(int step);

    StepCursor &cursor() const { return *cursor_; }
    const ReadingsDrawing &drawing() const { return *drawing_; }
    QString caption() const;
    bool playing() const;

public slots:
    void togglePlay();

signals:
    // The cursor moved to this step of the event (-1: none).
    void stepShown(int step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show();
    void playOn();
    QString captionOf() const;

    StepCursor *cursor_;
    ReadingsDrawing *drawing_;
    WrappedLabel *caption_;
    QPushButton *back_;
    QPushButton *forward_;
    QSlider *slider_;
    QPushButton *play_;
    QComboBox *speed_;
    QPushButton *over_;
    QPushButton *out_;
    QTimer *timer_;
};
