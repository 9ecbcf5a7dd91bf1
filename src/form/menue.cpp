#include "form/menue.h"

#include "form/formfont.h"
#include "form/handlerhooks.h"
#include "transform/transform.h"
#include "ui_menue.h"

#include <string>

TValueRecord ValueRecord{vkBits, 0};
TVRekord *VRekord = nullptr;

namespace
{

// Where the form places the window's outer top-left corner.
constexpr QPoint designedPosition{487, 414};

// As QString::toStdString() (UTF-8), without the intermediate byte array on the
// heap for the short ASCII texts the bit box holds.
std::string toStdString(const QString &text)
{
    std::string s(static_cast<std::size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80)
            return text.toStdString();
        s[static_cast<std::size_t>(i)] = static_cast<char>(c);
    }
    return s;
}

} // namespace

TVRekord::TVRekord(QWidget *parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TVRekord>()), components_(this)
{
    // Handlers reach the window through VRekord at any time, so it is set
    // before the first control exists.
    VRekord = this;
    setFont(formFont()); // before the controls, which take it over
    // The form binds the handlers last, after every initial value is in place,
    // so no handler runs while the window is built.
    ui_->setupUi(this);
    components_.fill(); // the form has made them all
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    move(designedPosition);
    EdBit()->setFocus(Qt::OtherFocusReason);
}

TVRekord::~TVRekord()
{
    // Nothing reaches a window that is gone through VRekord.
    if (VRekord == this)
        VRekord = nullptr;
}

Edit *TVRekord::EdBit() const
{
    return ui_->EdBit;
}

RadioGroup *TVRekord::RaGrType() const
{
    return ui_->RaGrType;
}

RadioGroup *TVRekord::RaGrBoolean() const
{
    return ui_->RaGrBoolean;
}

QWidget *TVRekord::findComponent(QStringView name) const
{
    return components_.find(name);
}

namespace
{

// A component name spelled out at compile time, so that a lookup by name does
// not build its string on the heap each time.
struct ComponentName {
    std::array<char16_t, 16> letters{};
    qsizetype size = 0;

    QStringView view() const { return QStringView(letters.data(), size); }
};

constexpr ComponentName spellColourBoxName(std::string_view colour)
{
    ComponentName name;
    for (const char c : std::string_view("CkBox"))
        name.letters.at(static_cast<std::size_t>(name.size++)) = static_cast<char16_t>(c);
    for (const char c : colour)
        name.letters.at(static_cast<std::size_t>(name.size++)) = static_cast<char16_t>(c);
    return name;
}

constexpr std::array<ComponentName, ColourNames.size()> colourBoxNames{
    spellColourBoxName(ColourNames[0]), spellColourBoxName(ColourNames[1]),
    spellColourBoxName(ColourNames[2]), spellColourBoxName(ColourNames[3])};

} // namespace

QString colourBoxName(int ordinal)
{
    return colourBoxNames.at(static_cast<std::size_t>(ordinal)).view().toString();
}

CheckBox *TVRekord::ownColourBox(int ordinal) const
{
    const QStringView name = colourBoxNames.at(static_cast<std::size_t>(ordinal)).view();
    return qobject_cast<CheckBox *>(findComponent(name));
}

CheckBox *TVRekord::colourBox(int ordinal) const
{
    return VRekord ? VRekord->ownColourBox(ordinal) : nullptr;
}

// The handlers. The chain view shows this file to the pupils as it stands and
// marks in it the statement each step of a chain comes from, so the file
// keeps these rules, and a test holds it to them:
//  - each handler begins with the line that marks its run for the chain
//    view, and no other line here is there for the chain view alone;
//  - a control is set through its own setter, ValueRecord through its fields,
//    and a local the pupils should follow is declared `Watched<Type> name`:
//    each tells the chain view where it happened.
// Each step reads the controls and the record as the nested runs started by
// the previous steps left them.

void TVRekord::EdBitChange()
{
    const HandlerRun run(Handler::EdBitChange, EdBit());
    const Watched<QString> s = CleanBitText(EdBit());
    EdBit()->setText(s); // a cleaned character makes this run us again, nested
    UpdateViewsFromBits();
}

QString TVRekord::CleanBitText(Edit *edit)
{
    const QString text = edit->text();
    QString s;
    s.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'0' || c == u'1') {
            s += c;
            continue;
        }
        // A character outside the basic plane counts once, not per half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        s += u'0';
        edit->selectAll();
    }
    return s;
}

void TVRekord::UpdateViewsFromBits()
{
    const HandlerRun run(Handler::UpdateViewsFromBits, EdBit());

    ValueRecord.Kind = vkBits;
    const Watched<std::uint8_t> v = BitTextToByte(toStdString(EdBit()->text()));
    ValueRecord.Payload = v;

    if (v < 4) {
        ValueRecord.Kind = vkColour; // Payload keeps v as a colour ordinal
        RaGrType()->setItemIndex(v);
    } else {
        ValueRecord.Kind = vkColour;
        ValueRecord.Payload = 4; // no colour
        RaGrType()->setItemIndex(-1);
    }

    // Decided on Payload as the runs nested in the step above left it.
    if (ValueRecord.Payload == 0) {
        ValueRecord.Kind = vkBoolean;
        ValueRecord.Payload = 0;
        RaGrBoolean()->setItemIndex(0);
    } else {
        ValueRecord.Kind = vkBoolean;
        ValueRecord.Payload = 1;
        RaGrBoolean()->setItemIndex(1);
    }

    // From here on the local copy of the text decides, not the edit box.
    Watched<std::string> t = toStdString(EdBit()->text());
    while (t.size() < 4)
        t = "0" + t;

    ValueRecord.Kind = vkColourSet;
    ValueRecord.Payload = 0;
    for (const Watched<int> i : {0, 1, 2, 3}) {
        const Watched<char> c = t[t.size() - 1 - static_cast<std::size_t>(i)];
        CheckBox *box = colourBox(i);
        if (!box)
            continue;
        if (c == '0') {
            box->setChecked(false);
        } else {
            box->setChecked(true);
            ValueRecord.Kind = vkColourSet;
            ValueRecord.Payload = static_cast<std::uint8_t>(ValueRecord.Payload | colourBit(i));
        }
    }
}

void TVRekord::RaGrBooleanClick()
{
    const HandlerRun run(Handler::RaGrBooleanClick, EdBit());
    ValueRecord.Kind = vkBoolean;
    ValueRecord.Payload = RaGrBoolean()->itemIndex() != 0 ? 1 : 0;
    EdBit()->setText(ByteToBitText(static_cast<std::uint8_t>(RaGrBoolean()->itemIndex())));
}

void TVRekord::RaGrTypeClick()
{
    const HandlerRun run(Handler::RaGrTypeClick, EdBit());
    ValueRecord.Kind = vkColour;
    ValueRecord.Payload = static_cast<std::uint8_t>(RaGrType()->itemIndex());
    EdBit()->setText(ByteToBitText(ValueRecord.Payload));
}

void TVRekord::CkBoxGelbClick()
{
    const HandlerRun run(Handler::CkBoxGelbClick, EdBit());
    ValueRecord.Kind = vkColourSet;
    ValueRecord.Payload = 0;
    for (const int i : {0, 1, 2, 3}) {
        const CheckBox *box = colourBox(i);
        if (box && box->isChecked())
            ValueRecord.Payload = static_cast<std::uint8_t>(ValueRecord.Payload | colourBit(i));
    }
    Watched<std::string> digits; // member 0 first
    for (const int j : {0, 1, 2, 3})
        digits += (ValueRecord.Payload & colourBit(j)) ? '1' : '0';
    EdBit()->setText(ReverseAndTrim(digits));
}
