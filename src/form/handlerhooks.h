// What the window's handlers hold for an observer (handlerobserver.h), so that
// their code reads as plain C++ and an observer still hears what they do:
//  - HandlerRun, the one line each handler has for it: its run's start and end;
//  - RecordField, the type of ValueRecord's fields: an assignment to one tells
//    where it was made;
//  - Watched, a local variable the pupils should follow: it tells each value it
//    takes and where.
// The control layer's setters tell of each setting themselves
// (controls/settinglistener.h). With no observer installed each hook costs one
// test of a pointer; the telling is out of line, in handlerobserver.cpp.
#pragma once

#include "form/handlerobserver.h"

#include <QString>
#include <concepts>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>

class QLineEdit;

// Told out of line, once somebody listens. A local's value reaches the
// observers as a C++ literal, escaped where a terminal would not show a
// character as itself.
void tellRecordAssigned(std::source_location where);
void tellLocal(std::source_location declared, std::source_location where, int value);
void tellLocal(std::source_location declared, std::source_location where, char value);
void tellLocal(std::source_location declared, std::source_location where, const std::string &value);
void tellLocal(std::source_location declared, std::source_location where, const QString &value);

// Marks one run of a handler for its lifetime.
class HandlerRun
{
public:
    // bitBox is read only when somebody listens; where is the run's start.
    HandlerRun(Handler handler, const QLineEdit *bitBox,
               std::source_location where = std::source_location::current());
    ~HandlerRun();

    HandlerRun(const HandlerRun &) = delete;
    HandlerRun &operator=(const HandlerRun &) = delete;

private:
    Handler handler_;
    const QLineEdit *bitBox_;
};

// The value on the right of an assignment, with the place of the assignment
// in the source: an assignment operator cannot take that place itself.
template <typename T> struct Assigned {
    template <typename From>
    requires std::convertible_to<From, T>
    Assigned(From &&from, std::source_location at = std::source_location::current())
        : value(std::forward<From>(from)), where(at)
    {
    }

    T value;
    std::source_location where;
};

// A field of the value record: read as its value, and an assignment to it
// tells the observers where it was made. As large as the value.
template <typename T> class RecordField
{
public:
    constexpr RecordField(T value = {}) noexcept : value_(value) {}
    constexpr RecordField(const RecordField &) noexcept = default;
    // A field is assigned a value, never another field: the assignment below
    // is the only one.
    RecordField &operator=(RecordField &) = delete;

    RecordField &operator=(Assigned<T> assigned)
    {
        value_ = assigned.value;
        if (ObserverScope::anyInstalled()) [[unlikely]]
            tellRecordAssigned(assigned.where);
        return *this;
    }

    constexpr operator T() const noexcept { return value_; }

private:
    T value_;
};

// A handler's local variable that the pupils should follow, declared where it
// is: `Watched<std::string> t = ...;`. It reads as its value; its declaration
// names it. Its declaration and every assignment (=, +=) tell the observers
// the value it takes and where. A number or a character is held; a string is
// one, so that it reads as one.
template <typename T> class Watched
{
public:
    Watched(T value, std::source_location declared = std::source_location::current())
        : value_(value), declared_(declared)
    {
        tell(declared);
    }
    Watched(const Watched &) = delete;
    Watched &operator=(Watched &) = delete;

    Watched &operator=(Assigned<T> assigned)
    {
        value_ = assigned.value;
        tell(assigned.where);
        return *this;
    }
    operator T() const noexcept { return value_; }

private:
    void tell(std::source_location where) const
    {
        if (ObserverScope::anyInstalled()) [[unlikely]]
            tellLocal(declared_, where, value_);
    }

    T value_;
    std::source_location declared_;
};

template <typename T>
requires std::is_class_v<T>
class Watched<T> : public T
{
public:
    Watched(std::source_location declared = std::source_location::current()) : declared_(declared)
    {
        tell(declared);
    }
    Watched(T value, std::source_location declared = std::source_location::current())
        : T(std::move(value)), declared_(declared)
    {
        tell(declared);
    }
    Watched(const Watched &) = delete;
    Watched &operator=(Watched &) = delete;

    Watched &operator=(Assigned<T> assigned)
    {
        T::operator=(std::move(assigned.value));
        tell(assigned.where);
        return *this;
    }
    Watched &operator+=(Assigned<T> more)
    {
        T::operator+=(more.value);
        tell(more.where);
        return *this;
    }
    Watched &operator+=(Assigned<typename T::value_type> more)
    {
        T::operator+=(more.value);
        tell(more.where);
        return *this;
    }

private:
    void tell(std::source_location where) const
    {
        if (ObserverScope::anyInstalled()) [[unlikely]]
            tellLocal(declared_, where, static_cast<const T &>(*this));
    }

    std::source_location declared_;
};
