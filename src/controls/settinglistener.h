// Who hears the program set a control through the control's own setter
// (Edit::setText, RadioGroup::setItemIndex, CheckBox::setChecked), with the
// place in the source the setter was called from. The setter tells before it
// sets: the control may already hold the value, and then nothing runs.
//
// One listener at a time, installed by whoever observes the handlers; with
// nobody listening a setting costs one test of a pointer.
#pragma once

#include <source_location>

class CheckBox;
class Edit;
class QString;
class RadioGroup;

class SettingListener
{
public:
    virtual void setting(const Edit &box, const QString &text, std::source_location where) = 0;
    virtual void setting(const RadioGroup &group, int itemIndex, std::source_location where) = 0;
    virtual void setting(const CheckBox &box, bool checked, std::source_location where) = 0;

    // The listener installed; nullptr when nobody listens.
    static SettingListener *installed() noexcept { return installed_; }
    static void install(SettingListener *listener) noexcept { installed_ = listener; }

protected:
    ~SettingListener() = default;

private:
    static inline SettingListener *installed_ = nullptr;
};
