// The stage above the code and the frames, the stage first: the code and the
// frames take the room the stage leaves, fold away where that is less than
// they need, and come back once there is room again. The user may move the
// handle between them, as far as each keeps its least size.
#pragma once

#include <QSplitter>

class Stage;

class StageAndCode : public QSplitter
{
    Q_OBJECT

public:
    StageAndCode(Stage *stage, QWidget *codeAndFrames, QWidget *parent = nullptr);

    // As small as the stage alone can be: the code and the frames fold away.
    QSize minimumSizeHint() const override;

    // Present mode: the stage as small as it can be with what it shows, the
    // code and the frames below it, one above the other, in all the rest.
    void present(bool on);

signals:
    // Presenting the code and the frames in the stage's place, the room
    // holds them whole only with the stage's caption gone: smaller code
    // would do.
    void codeCrowded();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void share();

    Stage *stage_;
    QWidget *codeAndFrames_;
    bool presenting_ = false;
};
