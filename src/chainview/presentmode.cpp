#include "chainview/presentmode.h"

#include "chainview/chartarea.h"
#include "chainview/chartview.h"
#include "chainview/codepane.h"
#include "chainview/codestyle.h"
#include "chainview/framespane.h"
#include "chainview/stage.h"
#include "chainview/stageandcode.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <cmath>

namespace
{

// What the back row of a classroom reads on a 1366 pixels wide picture 2 m
// wide, from 10 m: the capitals' height in pixels of the stage's text and of
// the chart's labels.
constexpr double referenceWidth = 1366;
constexpr double textCaps = 24;
constexpr double labelCaps = 16;

// font in the pixel size whose capitals are caps high at least.
QFont withCapitals(QFont font, double caps)
{
    font.setPixelSize(100);
    const QFontMetricsF hundred(font);
    const double perPixel =
        (hundred.capHeight() > 0 ? hundred.capHeight() : hundred.ascent() * 0.7) / 100;
    int pixels = std::max(1, int(std::ceil(caps / perPixel)) - 1);
    font.setPixelSize(pixels);
    while (QFontMetricsF(font).capHeight() < caps && pixels < 1000)
        font.setPixelSize(++pixels);
    return font;
}

} // namespace

PresentMode::PresentMode(const Parts &parts)
    : QObject(&parts.view), parts_(parts), toggle_(new QPushButton(tr("Present"), &parts.view))
{
    bar_ = buildBar();
    toggle_->setObjectName(QStringLiteral("present"));
    toggle_->setCheckable(true);
    toggle_->setToolTip(tr("The stage alone, filling the screen, for the class (F11; F11 again "
                           "returns)"));
    bar_->hide();
    connect(toggle_, &QPushButton::clicked, this, &PresentMode::setPresenting);
    // Once the layout that found it crowded is done.
    connect(&parts_.stageAndCode, &StageAndCode::codeCrowded, this, &PresentMode::shrinkCode,
            Qt::QueuedConnection);

    const auto key = [this](const QKeySequence &sequence, auto slot) {
        auto *shortcut = new QShortcut(sequence, &parts_.view);
        shortcut->setAutoRepeat(false); // a key held down acts once
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::Key_F11), [this] { setPresenting(!presenting_); });
    key(QKeySequence(Qt::Key_F6), [this] {
        if (presenting_)
            showPicture(!parts_.stage.pictureShown());
    });
}

QWidget *PresentMode::buildBar()
{
    auto *bar = new QWidget(&parts_.view);
    bar->setObjectName(QStringLiteral("presentBar"));
    sizeLabel_ = new QLabel(tr("Si&ze:"), bar);
    sizeBox_ = new QComboBox(bar);
    sizeBox_->setObjectName(QStringLiteral("magnification"));
    sizeBox_->setAccessibleName(tr("Size of the stage"));
    sizeBox_->setToolTip(tr("How large the stage is drawn for the class: 1× is read from the "
                            "back of a classroom"));
    for (const double factor : sizes())
        sizeBox_->addItem(tr("%1×").arg(QLocale().toString(factor)), factor);
    sizeLabel_->setBuddy(sizeBox_);
    connect(sizeBox_, &QComboBox::activated, this,
            [this](int index) { setSize(sizeBox_->itemData(index).toDouble()); });

    page_ = new QPushButton(bar);
    page_->setObjectName(QStringLiteral("stagePage"));
    connect(page_, &QPushButton::clicked, this,
            [this] { showPicture(!parts_.stage.pictureShown()); });
    showPage();

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(sizeLabel_);
    row->addWidget(sizeBox_);
    row->addWidget(page_);
    row->addSpacing(page_->fontMetrics().averageCharWidth() * 2);
    return bar;
}

const QList<double> &PresentMode::sizes()
{
    // Larger still, every part stays whole on a screen of 16:9.
    static const QList<double> factors{1, 1.1, 1.2};
    return factors;
}

QList<QWidget *> PresentMode::tabStops() const
{
    return {sizeBox_, page_};
}

namespace
{

// The box layout below layout that holds widget, and its place there.
QBoxLayout *holding(QLayout *layout, const QWidget *widget, int &index)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget) {
            index = i;
            return qobject_cast<QBoxLayout *>(layout);
        }
        if (QBoxLayout *found = holding(item->layout(), widget, index))
            return found;
    }
    return nullptr;
}

} // namespace

void PresentMode::borrow(const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets)
        borrowed_ << Borrowed{widget, nullptr, 0, 0};
}

void PresentMode::lend(bool toBar)
{
    auto *row = static_cast<QBoxLayout *>(bar_->layout());
    if (toBar) {
        for (Borrowed &borrowed : borrowed_) {
            QWidget *home = borrowed.widget->parentWidget();
            borrowed.home =
                holding(home ? home->layout() : nullptr, borrowed.widget, borrowed.index);
            borrowed.stretch = borrowed.home ? borrowed.home->stretch(borrowed.index) : 0;
            // The last, a line of text, takes the bar's room.
            row->addWidget(borrowed.widget, &borrowed == &borrowed_.last() ? 1 : 0);
        }
        return;
    }
    // Back in the order they left, each at its old place.
    for (Borrowed &borrowed : borrowed_) {
        if (borrowed.home)
            borrowed.home->insertWidget(borrowed.index, borrowed.widget, borrowed.stretch);
    }
}

bool PresentMode::pictureShown() const
{
    return parts_.stage.pictureShown();
}

double PresentMode::screenScale() const
{
    const QScreen *screen = parts_.view.screen();
    return screen ? screen->geometry().width() / referenceWidth : 1;
}

double PresentMode::textCapHeight() const
{
    return QFontMetricsF(parts_.stage.font()).capHeight() * parts_.view.devicePixelRatio();
}

double PresentMode::labelCapHeight() const
{
    const ChartView &chart = *parts_.chart.chart();
    return QFontMetricsF(chart.font()).capHeight() * chart.scale() * parts_.view.devicePixelRatio();
}

void PresentMode::setPresenting(bool on)
{
    toggle_->setChecked(on);
    if (on == presenting_)
        return;
    presenting_ = on;
    QWidget &view = parts_.view;
    if (on) {
        normalGeometry_ = view.geometry();
        emit presentingChanged(true);
        lend(true);
        bar_->show();
        parts_.stage.present(true);
        parts_.stageAndCode.present(true);
        parts_.chart.followStep(true);
        parts_.code.wrapLines(true);
        parts_.frames.wrapRows(true);
        applySizes();
        showPage();
        // The whole screen also where no window manager makes it so; set
        // later, a geometry would end the full-screen state.
        if (view.screen())
            view.setGeometry(view.screen()->geometry());
        view.showFullScreen();
        view.activateWindow();
    } else {
        bar_->hide();
        lend(false);
        parts_.stage.showPicture(true);
        parts_.chart.followStep(false);
        parts_.code.wrapLines(false);
        parts_.frames.wrapRows(false);
        parts_.stage.present(false);
        parts_.stageAndCode.present(false);
        applySizes();
        view.showNormal();
        view.setGeometry(normalGeometry_);
        emit presentingChanged(false);
    }
}

void PresentMode::setSize(double size)
{
    size_ = size;
    const int index = sizeBox_->findData(size);
    if (index >= 0)
        sizeBox_->setCurrentIndex(index);
    if (presenting_)
        applySizes();
}

void PresentMode::showPicture(bool shown)
{
    parts_.stage.showPicture(shown);
    showPage();
    codeSize_ = size_; // as large as the rest again, where the page holds it
    applyCodeSize();
}

void PresentMode::shrinkCode()
{
    if (!presenting_ || parts_.stage.pictureShown() || codeSize_ <= 1)
        return;
    codeSize_ = std::max(1.0, codeSize_ - 0.05);
    applyCodeSize();
}

void PresentMode::applyCodeSize()
{
    if (!presenting_)
        return;
    const QFont code =
        withCapitals(codeFont(parts_.view.font()), textCaps * screenScale() * codeSize_);
    parts_.code.setFont(code);
    parts_.frames.setFont(code);
}

void PresentMode::showPage()
{
    const bool picture = parts_.stage.pictureShown();
    // No access key: every letter of these is taken; F6 is theirs.
    page_->setText(picture ? tr("Code and frames (F6)") : tr("Picture (F6)"));
    page_->setToolTip(picture ? tr("The code and the frames in place of the chart and the "
                                   "readings, where they find no room below them (F6)")
                              : tr("The chart and the readings again (F6)"));
}

void PresentMode::applySizes()
{
    ChartView &chart = *parts_.chart.chart();
    const QFont base = parts_.view.font();
    if (!presenting_) {
        // Each as the view's own again: the stage and the chart follow it.
        parts_.stage.setFont(QFont());
        chart.setFont(QFont());
        parts_.code.setFont(codeFont(base));
        parts_.frames.setFont(codeFont(base));
        return;
    }
    // In the view's pixels, from the screen's width in them: the zoom makes
    // both pixels of the picture alike.
    const double scale = screenScale() * size_;
    parts_.stage.setFont(withCapitals(base, textCaps * scale));
    chart.setFont(withCapitals(base, labelCaps * scale));
    chart.zoomTo(1);
    codeSize_ = size_;
    applyCodeSize();
}
