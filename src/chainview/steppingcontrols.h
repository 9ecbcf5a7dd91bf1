// Walks one event a step at a time, a step for each column of its chart: Back,
// Forward and a slider move the view's step cursor through its moments, Play
// walks them at a chosen speed, Step over and Step out skip nested runs; a
// drawing shows the readings at the cursor with the control just written
// marked, and a line says what the step was. It follows the cursor as every
// part does, and a new event stops the playing. Each press of an access key is
// one step, however fast they come.
#pragma once

#include "recorder/chainevent.h"

#include <QWidget>

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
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
    SteppingControls(StepCursor &cursor, QWidget *parent = nullptr);

    // A line the view keeps under the caption: the why line.
    void placeBesideCaption(QWidget *line);
    // The drawing beside the caption and that line, or above them.
    void arrange(bool sideBySide);
    bool sideBySide() const { return sideBySide_; }
    // The least width at which the drawing and the caption go side by side.
    int sideBySideWidth() const;
    // The least size in that arrangement, whichever is shown; without the
    // speed's row where it has left (showSpeedRow()).
    QSize leastSize(bool sideBySide) const;
    // The least size with the drawing lent and the caption and the line
    // under it across the whole width, with the speed's row, the buttons'
    // row and the caption or without them.
    QSize leastSizeWithoutDrawing(bool speedRow, bool buttonRow, bool caption) const;

    // The drawing placed elsewhere by the stage (Present mode), and back.
    ReadingsDrawing *lendDrawing();
    void takeBackDrawing();
    bool drawingLent() const { return drawingLent_; }
    // The row of the speed, Step over and Step out: the first to leave where
    // the room is short (their keys still work).
    void showSpeedRow(bool shown);
    bool speedRowShown() const { return speedRowShown_; }
    // The row of Back, the slider, Forward and Play: the next to leave.
    void showButtonRow(bool shown);
    bool buttonRowShown() const { return buttonRowShown_; }
    // The caption, the last to leave: the slider and the keys go on.
    void showCaption(bool shown);
    // The caption as tall as the longest caption of the event, so that no
    // step changes its height (Present mode); or as tall as it needs.
    void reserveCaptionRoom(bool reserve);
    // Every caption the event's steps show, in their order.
    QStringList captions() const;

    // Where Tab goes inside it, in order: the caption, the line under it, the
    // buttons, the slider and the speed as they sit.
    QList<QWidget *> tabStops() const;

    StepCursor &cursor() const { return cursor_; }
    const ReadingsDrawing &drawing() const { return *drawing_; }
    ReadingsDrawing &drawing() { return *drawing_; }
    QString caption() const;
    bool playing() const;

public slots:
    void togglePlay();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void show();
    void playOn();
    QString captionAt(int number) const;
    void reserveCaptions();

    StepCursor &cursor_;
    ReadingsDrawing *drawing_;
    QWidget *textColumn_; // the caption and the line under it
    WrappedLabel *caption_;
    QBoxLayout *middle_; // the drawing and the text column
    QHBoxLayout *buttonRow_;
    QHBoxLayout *speedRow_;
    QWidget *line_ = nullptr; // under the caption
    bool sideBySide_ = false;
    bool drawingLent_ = false;
    bool speedRowShown_ = true;
    bool buttonRowShown_ = true;
    bool captionReserved_ = false;
    QPushButton *back_;
    QPushButton *forward_;
    QSlider *slider_;
    QPushButton *play_;
    QComboBox *speed_;
    QPushButton *over_;
    QPushButton *out_;
    QTimer *timer_;
    QWidget *speedLabel_;
};
