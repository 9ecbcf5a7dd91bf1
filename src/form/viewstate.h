// The whole state of the window's readings, captured and restored as a value.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

class CheckBox;
class QObject;
class TVRekord;

struct ViewState {
    QString text;             // EdBit
    int boolean = 0;          // RaGrBoolean item index
    int colour = 0;           // RaGrType item index, -1 for none
    std::uint8_t ticked = 0;  // bit i: the check box of colour i is ticked
    std::uint8_t kind = 0;    // ValueRecord.Kind
    std::uint8_t payload = 0; // ValueRecord.Payload

    bool operator==(const ViewState &) const = default;

    // One line: text, Boolean, enumeration, ticked boxes, Kind, Payload.
    QString toString() const;
};

size_t qHash(const ViewState &state, size_t seed = 0) noexcept;

ViewState captureState(const TVRekord &window);

// Captures the window's readings again and again, its check boxes looked up by
// name once, not on every capture: for an observer that captures after every
// step of a chain.
class StateReader
{
public:
    explicit StateReader(const TVRekord &window);

    ViewState capture() const;
    const CheckBox *colourBox(int ordinal) const { return boxes_.at(std::size_t(ordinal)); }
    // The ordinal of the colour whose check box control is; -1 for any other
    // control.
    int colourOrdinal(const QObject &control) const;

private:
    const TVRekord &window_;
    std::array<const CheckBox *, 4> boxes_{};
};

// Puts the controls and ValueRecord into state without running any handler.
void restoreState(TVRekord &window, const ViewState &state);

// Names for printing.
QString colourItemName(int index);        // "Rot".."Lila", "none" for -1
QString booleanItemName(int index);       // "False", "True"
QString tickedNames(std::uint8_t ticked); // "rot,gelb" or "none"
QString kindName(std::uint8_t kind);      // "vkBits".."vkColourSet"
