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

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void share();

    Stage *stage_;
    QWidget *codeAndFrames_;
};
