#include "chainview/steppingcontrols.h"

#include "chainview/readingsdrawing.h"
#include "chainview/stepcursor.h"
#include "chainview/wrappedlabel.h"
#include "recorder/tracelines.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShortcutEvent>
#include <QSlider>
#include <QTimer>

namespace
{

// Milliseconds a moment stays when playing: slow, normal, fast.
constexpr int playIntervals[] = {1600, 800, 300};
// The least width of the caption's column beside the drawing, in characters.
constexpr int textColumnCharacters = 24;

} // namespace

SteppingControls::SteppingControls(StepCursor &cursor, QWidget *parent)
    : QWidget(parent), cursor_(cursor), drawing_(new ReadingsDrawing(this)),
      textColumn_(new QWidget(this)), caption_(new WrappedLabel(textColumn_)),
      middle_(new QBoxLayout(QBoxLayout::TopToBottom)), buttonRow_(new QHBoxLayout),
      speedRow_(new QHBoxLayout), back_(new QPushButton(tr("&Back"), this)),
      forward_(new QPushButton(tr("&Forward"), this)), slider_(new QSlider(Qt::Horizontal, this)),
      play_(new QPushButton(tr("&Play"), this)), speed_(new QComboBox(this)),
      over_(new QPushButton(tr("Step &over"), this)), out_(new QPushButton(tr("Step ou&t"), this)),
      timer_(new QTimer(this)), speedLabel_(new QLabel(tr("Spee&d:"), this))
{
    // Opaque: its buttons and slider change with every event, and the group
    // box around it need not be painted again under them.
    setAutoFillBackground(true);
    // Reachable from the keyboard, so a screen reader can read it again.
    caption_->setFocusPolicy(Qt::TabFocus);
    // Room for the longer steps from the start: the buttons keep their place.
    caption_->setMinimumLines(2);
    back_->setAccessibleName(tr("Back one step"));
    forward_->setAccessibleName(tr("Forward one step"));
    slider_->setAccessibleName(tr("Step shown"));
    play_->setAccessibleName(tr("Play the steps"));
    speed_->setAccessibleName(tr("Speed of playing"));
    speed_->addItems({tr("Slow"), tr("Normal"), tr("Fast")});
    speed_->setCurrentIndex(1);
    play_->setToolTip(tr("Walks the steps to the end of the event (Space on the slider)"));
    over_->setToolTip(tr("To the step after the run this write sets off (F10)"));
    out_->setToolTip(tr("To the step after the run around this step ends (Shift+F11)"));
    back_->setObjectName(QStringLiteral("back"));
    forward_->setObjectName(QStringLiteral("forward"));
    slider_->setObjectName(QStringLiteral("step"));
    play_->setObjectName(QStringLiteral("play"));
    speed_->setObjectName(QStringLiteral("speed"));
    over_->setObjectName(QStringLiteral("stepOver"));
    out_->setObjectName(QStringLiteral("stepOut"));
    caption_->setObjectName(QStringLiteral("caption"));
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setAutoFillBackground(true); // it moves with every event; the panel stays
    // Long enough to show where the step stands among the rest.
    slider_->setMinimumWidth(fontMetrics().averageCharWidth() * 20);
    slider_->installEventFilter(this);

    // The readings and what the step was, side by side or one above the
    // other (arrange()), then the buttons in two rows.
    auto *text = new QVBoxLayout(textColumn_);
    text->setContentsMargins(0, 0, 0, 0);
    text->addWidget(caption_);
    text->addStretch(1);
    middle_->addWidget(drawing_, 0, Qt::AlignLeft | Qt::AlignTop);
    middle_->addWidget(textColumn_, 1);
    buttonRow_->addWidget(back_);
    buttonRow_->addWidget(slider_, 1);
    buttonRow_->addWidget(forward_);
    buttonRow_->addWidget(play_);
    static_cast<QLabel *>(speedLabel_)->setBuddy(speed_);
    speedRow_->addWidget(speedLabel_);
    speedRow_->addWidget(speed_);
    speedRow_->addStretch(1);
    speedRow_->addWidget(over_);
    speedRow_->addWidget(out_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(middle_);
    layout->addLayout(buttonRow_);
    layout->addLayout(speedRow_);

    const QList<QWidget *> order = tabStops();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // Function keys: the same in every language, no access key to clash with;
    // a key held down steps once.
    auto *overKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    auto *outKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F11), this);
    for (QShortcut *key : {overKey, outKey}) {
        key->setContext(Qt::WindowShortcut);
        key->setAutoRepeat(false);
    }
    // Each press of an access key one step, however fast they come.
    for (QPushButton *button : {back_, forward_, play_, over_, out_})
        button->installEventFilter(this);

    connect(back_, &QPushButton::clicked, this,
            [this] { cursor_.setStepNumber(cursor_.stepNumber() - 1); });
    connect(forward_, &QPushButton::clicked, this,
            [this] { cursor_.setStepNumber(cursor_.stepNumber() + 1); });
    connect(slider_, &QSlider::valueChanged, &cursor_, &StepCursor::setStepNumber);
    connect(over_, &QPushButton::clicked, &cursor_, &StepCursor::stepOver);
    connect(out_, &QPushButton::clicked, &cursor_, &StepCursor::stepOut);
    connect(overKey, &QShortcut::activated, over_, &QPushButton::click);
    connect(outKey, &QShortcut::activated, out_, &QPushButton::click);
    connect(play_, &QPushButton::clicked, this, &SteppingControls::togglePlay);
    connect(timer_, &QTimer::timeout, this, &SteppingControls::playOn);
    connect(speed_, &QComboBox::currentIndexChanged, this,
            [this](int speed) { timer_->setInterval(playIntervals[speed]); });
    timer_->setInterval(playIntervals[1]);
    // A new event stops the playing; the caption's room is the new event's.
    connect(&cursor_, &StepCursor::eventChanged, this, [this] {
        timer_->stop();
        reserveCaptions();
    });
    connect(&cursor_, &StepCursor::moved, this, &SteppingControls::show);
    reserveCaptions();
    show();
}

QString SteppingControls::caption() const
{
    return caption_->text();
}

bool SteppingControls::playing() const
{
    return timer_->isActive();
}

void SteppingControls::togglePlay()
{
    if (timer_->isActive()) {
        timer_->stop();
    } else if (cursor_.hasEvent()) {
        if (cursor_.atEnd()) // from the start again
            cursor_.setStepNumber(0);
        timer_->start();
    }
    show();
}

void SteppingControls::playOn()
{
    cursor_.setStepNumber(cursor_.stepNumber() + 1);
    if (cursor_.atEnd()) {
        timer_->stop();
        show();
    }
}

bool SteppingControls::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == slider_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        togglePlay();
        return true;
    }
    // A button's access key clicks it after a tenth of a second, and presses
    // that come meanwhile are lost in that one click: clicked at once instead.
    if (event->type() == QEvent::Shortcut) {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
            if (button->isEnabled())
                button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SteppingControls::placeBesideCaption(QWidget *line)
{
    line_ = line;
    // The line takes the room below the caption that the readings leave.
    auto *text = static_cast<QBoxLayout *>(textColumn_->layout());
    text->insertWidget(1, line, 1);
    text->setStretch(text->count() - 1, 0);
    setTabOrder(caption_, line);
    setTabOrder(line, back_);
}

QList<QWidget *> SteppingControls::tabStops() const
{
    QList<QWidget *> stops{caption_};
    if (line_)
        stops << line_;
    // As they sit: left to right, then the row below.
    return stops << back_ << slider_ << forward_ << play_ << speed_ << over_ << out_;
}

int SteppingControls::sideBySideWidth() const
{
    return drawing_->minimumSizeHint().width() + middle_->spacing() +
           fontMetrics().averageCharWidth() * textColumnCharacters;
}

void SteppingControls::arrange(bool sideBySide)
{
    if (sideBySide == sideBySide_)
        return;
    sideBySide_ = sideBySide;
    middle_->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    textColumn_->setMinimumWidth(
        sideBySide ? fontMetrics().averageCharWidth() * textColumnCharacters : 0);
}

QSize SteppingControls::leastSize(bool sideBySide) const
{
    const QSize drawing = drawing_->minimumSizeHint();
    const QSize text = textColumn_->layout()->minimumSize();
    const QSize buttons = buttonRow_->minimumSize();
    const QSize speed = speedRowShown_ ? speedRow_->minimumSize() : QSize();
    const int spacing = layout()->spacing();
    const int rows = buttons.height() + (speedRowShown_ ? spacing + speed.height() : 0);
    const int widestRow = std::max(buttons.width(), speed.width());
    if (sideBySide)
        return {std::max(widestRow, sideBySideWidth()),
                std::max(drawing.height(), text.height()) + spacing + rows};
    return {std::max({widestRow, drawing.width(), text.width()}),
            drawing.height() + middle_->spacing() + text.height() + spacing + rows};
}

QSize SteppingControls::leastSizeWithoutDrawing(bool speedRow, bool buttonRow, bool caption) const
{
    // From the labels at the width they have: the column's layout may not
    // have heard yet of a width that changed their height.
    QSize text = caption ? caption_->minimumSizeHint() : QSize();
    if (line_) {
        const QSize line = line_->minimumSizeHint();
        text = {std::max(text.width(), line.width()),
                text.height() + (caption ? textColumn_->layout()->spacing() : 0) + line.height()};
    }
    // Each row's least size, also while it is hidden: its buttons and the
    // speed whole, the slider as short as it may be.
    const auto rowOf = [this](const QList<QWidget *> &parts, int spacing) {
        QSize row(spacing * int(parts.size() - 1), 0);
        for (const QWidget *part : parts) {
            const QSize least = part == slider_ ? part->minimumSizeHint() : part->sizeHint();
            row = {row.width() + least.width(), std::max(row.height(), least.height())};
        }
        return row;
    };
    const QSize buttons =
        buttonRow ? rowOf({back_, slider_, forward_, play_}, buttonRow_->spacing()) : QSize();
    const QSize speed =
        speedRow ? rowOf({speedLabel_, speed_, over_, out_}, speedRow_->spacing()) : QSize();
    const int spacing = layout()->spacing();
    return {std::max({text.width(), buttons.width(), speed.width()}),
            text.height() + (buttonRow ? spacing + buttons.height() : 0) +
                (speedRow ? spacing + speed.height() : 0)};
}

ReadingsDrawing *SteppingControls::lendDrawing()
{
    if (!drawingLent_) {
        drawingLent_ = true;
        middle_->removeWidget(drawing_);
    }
    return drawing_;
}

void SteppingControls::takeBackDrawing()
{
    if (!drawingLent_)
        return;
    drawingLent_ = false;
    drawing_->setParent(this);
    middle_->insertWidget(0, drawing_, 0, Qt::AlignLeft | Qt::AlignTop);
    drawing_->show();
}

void SteppingControls::showSpeedRow(bool shown)
{
    if (shown == speedRowShown_)
        return;
    speedRowShown_ = shown;
    for (QWidget *part : {speedLabel_, static_cast<QWidget *>(speed_),
                          static_cast<QWidget *>(over_), static_cast<QWidget *>(out_)})
        part->setVisible(shown);
}

void SteppingControls::showButtonRow(bool shown)
{
    if (shown == buttonRowShown_)
        return;
    buttonRowShown_ = shown;
    for (QWidget *part : {static_cast<QWidget *>(back_), static_cast<QWidget *>(slider_),
                          static_cast<QWidget *>(forward_), static_cast<QWidget *>(play_)})
        part->setVisible(shown);
}

void SteppingControls::showCaption(bool shown)
{
    caption_->setVisible(shown);
}

void SteppingControls::reserveCaptionRoom(bool reserve)
{
    captionReserved_ = reserve;
    // Reserved, it is as high as the longest caption needs, one line or more.
    caption_->setMinimumLines(reserve ? 1 : 2);
    reserveCaptions();
}

void SteppingControls::reserveCaptions()
{
    caption_->reserveRoomFor(captionReserved_ ? captions() : QStringList());
}

QStringList SteppingControls::captions() const
{
    QStringList all;
    if (!cursor_.hasEvent())
        return all;
    for (int number = 0; number <= cursor_.lastStepNumber(); ++number)
        all << captionAt(number);
    return all;
}

void SteppingControls::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        slider_->setMinimumWidth(fontMetrics().averageCharWidth() * 20);
        if (sideBySide_)
            textColumn_->setMinimumWidth(fontMetrics().averageCharWidth() * textColumnCharacters);
    }
}

void SteppingControls::show()
{
    const int number = cursor_.stepNumber();
    const int last = cursor_.lastStepNumber();
    drawing_->setReadings(cursor_.moment().state, cursor_.moment().written);
    caption_->setText(cursor_.hasEvent() ? captionAt(number) : QString());
    {
        const QSignalBlocker quiet(slider_);
        slider_->setRange(0, last);
        slider_->setValue(number);
    }
    const bool more = cursor_.hasEvent() && !cursor_.atEnd();
    back_->setEnabled(number > 0);
    forward_->setEnabled(more);
    slider_->setEnabled(last > 0);
    over_->setEnabled(more);
    out_->setEnabled(more);
    play_->setEnabled(last > 0);
    play_->setText(playing() ? tr("&Pause") : tr("&Play"));
    // Said when the step changes, not only when the caption is read again.
    QAccessibleEvent said(caption_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&said);
}

QString SteppingControls::captionAt(int number) const
{
    const Moment &moment = cursor_.momentAt(number);
    QString what;
    if (moment.stepIndex < 0) {
        what = tr("before the event");
    } else {
        const QString line = traceLine(cursor_.event().steps.at(moment.stepIndex)).text();
        // The first step shows the user's change too.
        what = number == 1 && !moment.written.isEmpty()
                   ? tr("the user changes %1; %2").arg(moment.written, line)
                   : line;
    }
    return tr("Step %1 of %2: %3")
        .arg(QString::number(number), QString::number(cursor_.lastStepNumber()), what);
}
