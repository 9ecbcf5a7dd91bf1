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

void StageAndCode::present(bool on)
{
    presenting_ = on;
    // The code's lines and the frames' locals are long: each the whole width.
    if (auto *splitter = qobject_cast<QSplitter *>(codeAndFrames_)) {
        splitter->setOrientation(on ? Qt::Vertical : Qt::Horizontal);
        splitter->setStretchFactor(0, on ? 0 : 3);
        splitter->setStretchFactor(1, on ? 1 : 2);
        if (!on) {
            const int whole = splitter->width();
            splitter->setSizes({whole * 3 / 5, whole - whole * 3 / 5});
        }
    }
    share();
}

void StageAndCode::share()
{
    const int codeLeast = codeAndFrames_->minimumSizeHint().height();
    // Presenting without the picture, the code and the frames are what the
    // stage shows: they have their room, the stage what is left.
    const bool codePage = presenting_ && !stage_->pictureShown();
    const int stageLeast =
        codePage ? stage_->presentingSize(Stage::mostGone).height() : stage_->leastHeight(width());
    // Folded away, the code and the frames leave no handle either.
    const bool room = codePage || height() >= stageLeast + handleWidth() + codeLeast;
    if (room == codeAndFrames_->isHidden())
        codeAndFrames_->setVisible(room);
    if (!room)
        return;
    const int shared = height() - handleWidth();
    if (presenting_) {
        // The stage keeps as many of its parts as the code leaves room for.
        const int stage = codePage ? std::max(stageLeast, shared - codeLeast) : stageLeast;
        if (codePage && stage < stage_->presentingSize(Stage::mostGone - 1).height())
            emit codeCrowded();
        setSizes({stage, shared - stage});
        // The code as high as the marked statement with a line or two around
        // it needs, the frames the rest: the innermost runs with their locals.
        if (auto *splitter = qobject_cast<QSplitter *>(codeAndFrames_);
            splitter && splitter->count() == 2) {
            QWidget *code = splitter->widget(0);
            const int whole = shared - stage - splitter->handleWidth();
            const int least =
                code->minimumSizeHint().height() + 2 * code->fontMetrics().lineSpacing();
            const int first =
                std::clamp(least, code->minimumSizeHint().height(),
                           std::max(code->minimumSizeHint().height(),
                                    whole - splitter->widget(1)->minimumSizeHint().height()));
            splitter->setSizes({first, whole - first});
        }
        return;
    }
    const QList<int> shares = sizes();
    if (shares.at(0) >= stageLeast && shares.at(1) >= codeLeast)
        return; // as the user or the last resize left them
    const int stage = std::clamp(stage_->sizeHint().height(), stageLeast, shared - codeLeast);
    setSizes({stage, shared - stage});
}
