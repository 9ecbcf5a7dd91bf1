/*
 * A group box whose heading, form and four mark lines take turns in one place. wait() shows only
 * the heading, and ask() fills the form from the readings before the event and shows it. guess()
 * reads the form back into ExpectedReadings, and mark() writes one line per verdict, hides the
 * form and announces the result. The button and Enter in the bit text both emit checkRequested;
 * the owner then calls guess() and mark() in that order.
 */
#include "chainview/guesspanel.h"

#include "chainview/wrappedlabel.h"
#include "form/menue.h"
#include "util/printabletext.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// As many characters as the main window's bit box takes.
constexpr int bitTextLength = 4;

// Selects the item of index in an exclusive row, or none for an index outside
// it: an exclusive group unchecks its last item only while not exclusive.
void select(const QList<QRadioButton *> &items, int index)
{
    // Precondition: items is not empty and all of them share one button group, the group of the
    // first item.
    QButtonGroup *group = items.first()->group();
    group->setExclusive(false);
    for (int i = 0; i < items.size(); ++i)
        items.at(i)->setChecked(i == index);
    group->setExclusive(true);
}

int selected(const QList<QRadioButton *> &items)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->isChecked())
            return i;
    }
    // -1 when no item is checked, e.g. after select() with an index outside the row.
    return -1;
}

} // namespace

GuessPanel::GuessPanel(QWidget *parent)
    : QGroupBox(tr("Your guess"), parent), heading_(new WrappedLabel(this)),
      form_(new QWidget(this)), text_(new QLineEdit(form_)),
      check_(new QPushButton(tr("C&heck my guess"), form_))
{
    heading_->setObjectName(QStringLiteral("guessHeading"));
    // Reachable from the keyboard, so a screen reader can read it again.
    heading_->setFocusPolicy(Qt::TabFocus);
    text_->setObjectName(QStringLiteral("guessText"));
    text_->setMaxLength(bitTextLength);
    text_->setAccessibleName(tr("Bit text after the event"));
    check_->setObjectName(QStringLiteral("checkGuess"));
    check_->setToolTip(tr("Marks each reading right or wrong and shows the chain"));

    // Each row gets its own button group, owned by the panel. An item's accessible name joins the
    // reading and the caption, and its object name is "guess" followed by the caption.
    const auto radioRow = [this](QList<QRadioButton *> &items, const QStringList &captions,
                                 const QString &reading) {
        auto *row = new QHBoxLayout;
        auto *group = new QButtonGroup(this);
        for (const QString &caption : captions) {
            auto *item = new QRadioButton(caption, form_);
            item->setAccessibleName(tr("%1: %2").arg(reading, caption));
            item->setObjectName(QStringLiteral("guess") + caption);
            group->addButton(item);
            row->addWidget(item);
            items << item;
        }
        row->addStretch(1);
        return row;
    };
    QStringList colourCaptions;
    for (int i = 0; i < colourCount; ++i)
        colourCaptions << colourItemName(i);
    auto *booleanRow = radioRow(booleans_, {booleanItemName(0), booleanItemName(1)}, tr("Boolean"));
    auto *colourRow = radioRow(colours_, colourCaptions, tr("Enumeration"));
    // No colour: the enumeration after an edit whose value is 4 or more.
    auto *noColour = new QRadioButton(tr("none"), form_);
    noColour->setAccessibleName(tr("%1: %2").arg(tr("Enumeration"), tr("none")));
    noColour->setObjectName(QStringLiteral("guessNoColour"));
    // "none" joins the colours' group so it excludes them. Inserted at colourCount, it goes after
    // the last colour and before the stretch. Appended last, its index in colours_ is colourCount,
    // which ask() and guess() use to stand for colour -1.
    colours_.first()->group()->addButton(noColour);
    colourRow->insertWidget(colourCount, noColour);
    colours_ << noColour;
    auto *boxRow = new QHBoxLayout;
    // Box i stands for bit colourBit(i) of the ticked readings, in ask() and guess() alike.
    for (int i = 0; i < colourCount; ++i) {
        auto *box = new QCheckBox(colourItemName(i).toLower(), form_);
        box->setAccessibleName(tr("%1: %2").arg(tr("Ticked"), colourItemName(i).toLower()));
        box->setObjectName(QStringLiteral("guessBox") + colourItemName(i));
        boxRow->addWidget(box);
        boxes_ << box;
    }
    boxRow->addStretch(1);

    auto *textLabel = new QLabel(tr("B&it text:"), form_);
    textLabel->setBuddy(text_);
    auto *formLayout = new QFormLayout(form_);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addRow(textLabel, text_);
    formLayout->addRow(tr("Boolean:"), booleanRow);
    formLayout->addRow(tr("Enumeration:"), colourRow);
    formLayout->addRow(tr("Ticked boxes:"), boxRow);
    // Under the fields, where a narrow view still shows it.
    formLayout->addRow(QString(), check_);
    formLayout->setAlignment(check_, Qt::AlignLeft);
    // Sized once here; changeEvent() sizes it again when the font changes.
    fitTextBox();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(form_);
    // mark() picks a label by static_cast<int>(verdict.reading), so a label's place in this list
    // is what ties it to its reading.
    for (const char *name : {"markText", "markBoolean", "markColour", "markTicked"}) {
        auto *mark = new WrappedLabel(this); // written once a guess is checked
        mark->setObjectName(QLatin1String(name));
        mark->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(mark);
        marks_ << mark;
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    connect(check_, &QPushButton::clicked, this, &GuessPanel::checkRequested);
    connect(text_, &QLineEdit::returnPressed, this, &GuessPanel::checkRequested);
    // The panel starts in the waiting state, with its form hidden.
    wait();
}

void GuessPanel::wait()
{
    heading_->setText(tr("Guess first is on: the chain of the next event in the main window "
                         "stays hidden until you have guessed the readings it ends with."));
    // Hiding form_ hides every field and the check button with it.
    form_->hide();
    for (WrappedLabel *mark : marks_) {
        mark->clear();
        mark->hide();
    }
    announce(heading_);
}

// The last marks are hidden, not cleared; marks() skips hidden labels, so they no longer count.
void GuessPanel::ask(const QString &words, const ViewState &before)
{
    words_ = words;
    heading_->setText(tr("What will the readings be after: %1?").arg(words));
    text_->setText(before.text);
    select(booleans_, before.boolean);
    // A colour below 0 selects the "none" item: colour -1 selects colours_[colourCount].
    select(colours_, before.colour < 0 ? colourCount : before.colour);
    for (int i = 0; i < colourCount; ++i)
        boxes_.at(i)->setChecked(before.ticked & colourBit(i));
    for (WrappedLabel *mark : marks_)
        mark->hide();
    form_->show();
    announce(heading_);
}

bool GuessPanel::asking() const
{
    // isHidden() tracks only form_'s own hide(), so the answer holds even while the panel or its
    // window is not shown.
    return !form_->isHidden();
}

ExpectedReadings GuessPanel::guess() const
{
    ExpectedReadings guess;
    guess.text = text_->text();
    guess.boolean = selected(booleans_);
    const int colour = selected(colours_);
    // Both the "none" item and an empty selection give -1 here.
    guess.colour = colour == colourCount ? -1 : colour;
    std::uint8_t ticked = 0;
    for (int i = 0; i < colourCount; ++i) {
        if (boxes_.at(i)->isChecked())
            ticked = static_cast<std::uint8_t>(ticked | colourBit(i));
    }
    guess.ticked = ticked;
    return guess;
}

void GuessPanel::mark(const QList<ReadingVerdict> &verdicts, const ExpectedReadings &guess,
                      const ViewState &after)
{
    const auto colourName = [](int index) {
        return index < 0 ? tr("none") : colourItemName(index);
    };
    const auto boxNames = [](std::uint8_t ticked) {
        QStringList names;
        for (int i = 0; i < colourCount; ++i) {
            if (ticked & colourBit(i))
                names << colourItemName(i).toLower();
        }
        return names.isEmpty() ? tr("none") : names.join(QStringLiteral(", "));
    };

    using Reading = ReadingVerdict::Reading;
    int right = 0;
    // All lines are hidden first, so a reading with no verdict shows no line.
    for (WrappedLabel *mark : marks_)
        mark->hide();
    for (const ReadingVerdict &verdict : verdicts) {
        QString name;
        QString said;
        QString is;
        switch (verdict.reading) {
        case Reading::Text:
            name = tr("Bit text");
            // An absent guessed value reads as empty text, -1 or no boxes, which print as an empty
            // quote, the Boolean name for -1, or "none".
            said = quotedEscapedText(guess.text.value_or(QString()));
            is = quotedEscapedText(after.text);
            break;
        case Reading::Boolean:
            name = tr("Boolean");
            said = booleanItemName(guess.boolean.value_or(-1));
            is = booleanItemName(after.boolean);
            break;
        case Reading::Colour:
            name = tr("Enumeration");
            said = colourName(guess.colour.value_or(-1));
            is = colourName(after.colour);
            break;
        case Reading::Ticked:
            name = tr("Ticked boxes");
            said = boxNames(guess.ticked.value_or(0));
            is = boxNames(after.ticked);
            break;
        }
        WrappedLabel *mark = marks_.at(static_cast<int>(verdict.reading));
        mark->setText(verdict.right
                          ? tr("%1: you said %2, it is %3 — right ✓").arg(name, said, is)
                          : tr("%1: you said %2, it is %3 — wrong ✗").arg(name, said, is));
        mark->setAccessibleName(mark->text());
        mark->show();
        right += verdict.right ? 1 : 0;
    }
    // E.g. three of four right gives "Your guess for <words>: 3 of 4 readings right"; "all N" is
    // used only when allRight() holds.
    heading_->setText(allRight(verdicts) ? tr("Your guess for %1: all %2 readings right ✓")
                                               .arg(words_, QString::number(verdicts.size()))
                                         : tr("Your guess for %1: %2 of %3 readings right")
                                               .arg(words_, QString::number(right),
                                                    QString::number(verdicts.size())));
    // The focus leaves the form before it goes, for the result.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        heading_->setFocus(Qt::OtherFocusReason);
    form_->hide();
    announce(heading_);
    for (WrappedLabel *mark : marks_) {
        // Announced after the heading, in marks_ order, and only the lines this call wrote.
        if (!mark->isHidden())
            announce(mark);
    }
}

QString GuessPanel::heading() const
{
    return heading_->text();
}

QStringList GuessPanel::marks() const
{
    QStringList lines;
    for (const WrappedLabel *mark : marks_) {
        if (!mark->isHidden())
            lines << mark->text();
    }
    return lines;
}

QList<QWidget *> GuessPanel::tabStops() const
{
    // Lists every control whether shown or not, in the same order as the layout: heading, text,
    // Booleans, colours with "none" last, boxes, button, marks.
    QList<QWidget *> stops{heading_, text_};
    for (QRadioButton *item : booleans_)
        stops << item;
    for (QRadioButton *item : colours_)
        stops << item;
    for (QCheckBox *box : boxes_)
        stops << box;
    stops << check_;
    for (WrappedLabel *mark : marks_)
        stops << mark;
    return stops;
}

void GuessPanel::changeEvent(QEvent *event)
{
    // The box width depends on the font's digit width, so it is computed again.
    if (event->type() == QEvent::FontChange)
        fitTextBox();
    QGroupBox::changeEvent(event);
}

void GuessPanel::fitTextBox()
{
    // The bit box's width, not the row's: the radio rows set the panel's.
    text_->setMaximumWidth(text_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8 +
                           text_->contentsMargins().left() + text_->contentsMargins().right() + 12);
}

void GuessPanel::announce(WrappedLabel *label)
{
    // The accessible name is set to the new text before NameChanged is sent, so a screen reader
    // reads the current text.
    label->setAccessibleName(label->text());
    QAccessibleEvent said(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&said);
}
