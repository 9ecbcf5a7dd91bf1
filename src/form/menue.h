// The main window: one byte of a variant record shown in four readings.
#pragma once

#include "form/componenttable.h"
#include "form/handlerhooks.h"

#include <QLatin1String>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

class CheckBox;
class Edit;
class RadioGroup;

namespace Ui
{
class TVRekord; // the form's controls, built from menue.ui
}

// Through which reading Payload was written last.
enum TValueKind : std::uint8_t {
    vkBits = 0,
    vkBoolean = 1,
    vkColour = 2,
    vkColourSet = 3,
};

// Colour ordinals; 4, one past the last, stands for "no colour" in Payload.
enum TColour : std::uint8_t {
    coRot = 0,
    coGelb = 1,
    coBlau = 2,
    coLila = 3,
};

// A set of colours, one byte: the colour of ordinal i is bit i.
using TColourSet = std::uint8_t;

constexpr TColourSet colourBit(int ordinal)
{
    return static_cast<TColourSet>(1u << ordinal);
}

// The variant record: one payload byte, read according to Kind. Each field
// reads as its value; an assignment to it tells an observer where it was made.
struct TValueRecord {
    RecordField<TValueKind> Kind;
    RecordField<std::uint8_t> Payload;
};
static_assert(sizeof(TValueRecord) == 2, "Kind and Payload are one byte each");

// Zero from load: Kind = vkBits, Payload = 0. Written only by the handlers.
extern TValueRecord ValueRecord;

// Colour names by ordinal; "CkBox" + name is the component name of the
// colour's check box.
inline constexpr std::array<std::string_view, 4> ColourNames{"Rot", "Gelb", "Blau", "Lila"};

// The colours, and with them the check boxes, counted.
inline constexpr int colourCount = static_cast<int>(ColourNames.size());

// The component names the form gives the controls that the handlers reach
// through the window's fields.
inline constexpr QLatin1String EdBitName("EdBit");
inline constexpr QLatin1String RaGrTypeName("RaGrType");
inline constexpr QLatin1String RaGrBooleanName("RaGrBoolean");

// "CkBox" + ColourNames[ordinal]: "CkBoxRot", ...
QString colourBoxName(int ordinal);

class TVRekord : public QWidget
{
    Q_OBJECT

public:
    explicit TVRekord(QWidget *parent = nullptr);
    ~TVRekord() override;

    // The owned control whose component name equals name, ASCII letters
    // compared without regard to case; nullptr when there is none.
    QWidget *findComponent(QStringView name) const;

    // The controls the handlers read and write, named as in the form.
    Edit *EdBit() const;
    RadioGroup *RaGrType() const;
    RadioGroup *RaGrBoolean() const;
    // This window's check box of the colour of this ordinal, looked up by its
    // component name "CkBox" + ColourNames[ordinal]; nullptr when there is none.
    CheckBox *ownColourBox(int ordinal) const;

public slots:
    void RaGrBooleanClick();
    void EdBitChange();
    void RaGrTypeClick();
    void CkBoxGelbClick();

private:
    // The check box as the handlers reach it: looked up on the window VRekord
    // points to, as the form does; nullptr when there is none or no window.
    CheckBox *colourBox(int ordinal) const;
    void UpdateViewsFromBits();
    QString CleanBitText(Edit *edit);

    std::unique_ptr<Ui::TVRekord> ui_;
    // What findComponent() looks in: not data of the window, only a faster
    // way to its controls by name.
    ComponentTable components_;
};

// The main window, set before its controls are built; cleared when that
// window goes.
extern TVRekord *VRekord;
