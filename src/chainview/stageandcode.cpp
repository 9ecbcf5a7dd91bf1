#include "chainview/stageandcode.h"

#include "chainview/stage.h"

#include <QEvent>
#include <algorithm>

StageAndCode::StageAndCode(Stage *stage, QWidget *codeAndFrames, QWidget *parent)
    : QSplitter(Qt::Vertical, parent), stage_(stage), codeAndFrames_(codeAndFrames)
{
    addWidget(stage_);
    addWidget(codeAndFrames_);
    setStretchFactor(1, 1);
    setCollapsible(0, false);
    setCollapsible(1, false);
}

QSize StageAndCode::minimumSizeHint() const
{
    return stage_->minimumSizeHint();
}

void StageAndCode::resizeEvent(QResizeEvent *event)
{
    QSplitter::resizeEvent(event);
    share();
}

bool StageAndCode::event(QEvent *event)
{
    const bool done = QSplitter::event(event);
    // The stage asks for more room (a larger font, a longer text, the guess):
    // the code and the frames give it.
    if (event->type() == QEvent::LayoutRequest)
        share();
    return done;
}

void StageAndCode::share()
{
    const int stageLeast = stage_->leastHeight(width());
    const int codeLeast = codeAndFrames_->minimumSizeHint().height();
    // Folded away, the code and the frames leave no handle either.
    const bool room = height() >= stageLeast + handleWidth() + codeLeast;
    if (room == codeAndFrames_->isHidden())
        codeAndFrames_->setVisible(room);
    if (!room)
        return;
    const int shared = height() - handleWidth();
    const QList<int> shares = sizes();
    if (shares.at(0) >= stageLeast && shares.at(1) >= codeLeast)
        return; // as the user or the last resize left them
    const int stage = std::clamp(stage_->sizeHint().height(), stageLeast, shared - codeLeast);
    setSizes({stage, shared - stage});
}
