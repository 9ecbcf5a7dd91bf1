/*
 * Turns the window's readings and ValueRecord into a ViewState value, prints and hashes that
 * value, and writes one back. StateReader looks up the colour check boxes by name once, in its
 * constructor. capture() then reads EdBit, both radio groups, the cached boxes and the record with
 * no further search. captureState() is a one-off StateReader. restoreState() writes the same
 * fields back while the edit box and both groups have their signals blocked.
 */
#include "form/viewstate.h"

#include "controls/checkbox.h"
#include "controls/edit.h"
#include "controls/radiogroup.h"
#include "form/menue.h"
#include "util/printabletext.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <limits>

QString colourItemName(int index)
{
    // An index outside 0..3, such as -1 from a group with no item chosen, prints as "none".
    if (index < 0 || index > 3)
        return QStringLiteral("none");
    const std::string_view name = ColourNames[static_cast<std::size_t>(index)];
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString booleanItemName(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("False");
    case 1:
        return QStringLiteral("True");
    default:
        return QStringLiteral("none");
    }
}

QString tickedNames(std::uint8_t ticked)
{
    QStringList names;
    for (int i = 0; i < colourCount; ++i) {
        // Bit i stands for colour i, so ticked = 0b0101 gives "rot,blau".
        if (ticked & (1u << i))
            names << colourItemName(i).toLower();
    }
    return names.isEmpty() ? QStringLiteral("none") : names.join(u',');
}

QString kindName(std::uint8_t kind)
{
    switch (kind) {
    case vkBits:
        return QStringLiteral("vkBits");
    case vkBoolean:
        return QStringLiteral("vkBoolean");
    case vkColour:
        return QStringLiteral("vkColour");
    case vkColourSet:
        return QStringLiteral("vkColourSet");
    default:
        // A kind outside the four enumerators prints as its number instead of failing.
        return QString::number(kind);
    }
}

QString ViewState::toString() const
{
    return QStringLiteral("text=\"%1\" Boolean=%2 enumeration=%3 ticked=%4 Kind=%5 Payload=%6")
        .arg(printableText(text, std::numeric_limits<qsizetype>::max()), booleanItemName(boolean),
             colourItemName(colour), tickedNames(ticked), kindName(kind), QString::number(payload));
}

size_t qHash(const ViewState &state, size_t seed) noexcept
{
    // Hashes exactly the six fields the defaulted operator== compares, so equal states hash equal.
    return qHashMulti(seed, state.text, state.boolean, state.colour, state.ticked, state.kind,
                      state.payload);
}

ViewState captureState(const TVRekord &window)
{
    return StateReader(window).capture();
}

StateReader::StateReader(const TVRekord &window) : window_(window)
{
    // A colour whose box the form lacks keeps nullptr here; capture() skips it and colourOrdinal()
    // never matches it.
    for (int i = 0; i < colourCount; ++i)
        boxes_.at(std::size_t(i)) = window.ownColourBox(i);
}

int StateReader::colourOrdinal(const QObject &control) const
{
    const auto box = std::find(boxes_.cbegin(), boxes_.cend(), &control);
    // The index into boxes_ is the colour ordinal, because the constructor filled the slots by
    // ordinal.
    return box == boxes_.cend() ? -1 : int(box - boxes_.cbegin());
}

ViewState StateReader::capture() const
{
    ViewState state;
    state.text = window_.EdBit()->text();
    state.boolean = window_.RaGrBoolean()->itemIndex();
    state.colour = window_.RaGrType()->itemIndex();
    for (int i = 0; i < colourCount; ++i) {
        if (const CheckBox *b = colourBox(i); b && b->isChecked())
            state.ticked = static_cast<std::uint8_t>(state.ticked | (1u << i));
    }
    state.kind = ValueRecord.Kind;
    state.payload = ValueRecord.Payload;
    return state;
}

void restoreState(TVRekord &window, const ViewState &state)
{
    // The blockers last until the function returns, so the setters below reach no handler bound to
    // these controls' signals.
    const QSignalBlocker noChange(window.EdBit());
    const QSignalBlocker noTypeClick(window.RaGrType());
    const QSignalBlocker noBooleanClick(window.RaGrBoolean());
    window.EdBit()->setText(state.text);
    window.RaGrType()->setItemIndex(state.colour);
    window.RaGrBoolean()->setItemIndex(state.boolean);
    for (int i = 0; i < colourCount; ++i) {
        if (CheckBox *b = window.ownColourBox(i))
            b->QCheckBox::setChecked(state.ticked & (1u << i)); // Qt's own setter is silent
    }
    // The record is set directly, since no handler runs to derive it from the controls.
    ValueRecord.Kind = static_cast<TValueKind>(state.kind);
    ValueRecord.Payload = state.payload;
}
