#pragma once
#include "data/RecordSet.h"

#include <optional>
#include <utility>

namespace data {

// What a read of the bank gives: the value read, or nothing when the bank
// refused the read (locked past the wait, damaged, unreadable; the user has
// been told). A refusal is never an empty answer: a count of 0, an empty
// text, list or set of rows is read, a refusal is not, and the value can only
// be taken after asking which it is. Made with no value, a read is a
// refusal; taking the value of a refusal is a mistake of ours, and stops the
// program in every build rather than giving an empty answer.
[[noreturn]] void refusalTaken();

template <class T>
class [[nodiscard]] Read {
public:
    Read() = default;
    Read(T value) : value_(std::move(value)) {}
    bool refused() const { return !value_.has_value(); }
    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return checked(); }
    T& operator*() { return const_cast<T&>(checked()); }
    const T* operator->() const { return &checked(); }
    T* operator->() { return &const_cast<T&>(checked()); }

private:
    const T& checked() const
    {
        if (!value_)
            refusalTaken();
        return *value_;
    }
    std::optional<T> value_;
};

// A read of rows: the record set the select gave (its rows, none when there
// are none), or a refusal. The set is shared with whoever keeps it (a
// window's drill set, say) through set().
template <>
class [[nodiscard]] Read<RecordSet> {
public:
    Read() = default;
    // A set, or a refusal when there is none.
    explicit Read(RecordSetPtr set) : set_(std::move(set)) {}
    bool refused() const { return !set_; }
    explicit operator bool() const { return set_ != nullptr; }
    RecordSet& operator*() const { return *set(); }
    RecordSet* operator->() const { return set().get(); }
    // The set itself, for a window to keep.
    const RecordSetPtr& set() const
    {
        if (!set_)
            refusalTaken();
        return set_;
    }

private:
    RecordSetPtr set_;
};

} // namespace data
