#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/ref.h"

namespace orvenfold {

/// The argument of a call by name, or a field read or written by name. Numbers, truth values and enumerations convert
/// into one another, and handles to any class that the object has; anything else must match exactly.
class Value {
public:
    enum class Kind { None, Bool, Number, Text, Handle, Other };

    Value() = default;
    template <class T>
    Value(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            kind_ = Kind::Bool, number_ = value;
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            kind_ = Kind::Number, number_ = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            kind_ = Kind::Text, text_ = value;
        } else if constexpr (std::is_base_of_v<RefBase, T>) {
            kind_ = Kind::Handle, handle_ = value.object();
        } else if constexpr (std::is_convertible_v<T, Object*>) {
            kind_ = Kind::Handle, handle_ = value;
        } else {
            kind_ = Kind::Other, other_ = value;
        }
    }

    Kind kind() const { return kind_; }

    /// Raises `InvalidCastError` when the value is no `T`.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            return static_cast<T>(Number(typeid(T)));
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(Integer(typeid(T)));
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            if (kind_ != Kind::Text) Refuse(typeid(T));
            return text_;
        } else if constexpr (std::is_base_of_v<RefBase, T>) {
            T handle = handle_.As<std::remove_pointer_t<decltype(T().get())>>();
            if (kind_ != Kind::Handle || (handle_ && !handle)) Refuse(typeid(T));
            return handle;
        } else {
            const T* const held = std::any_cast<T>(&other_);
            if (!held) Refuse(typeid(T));
            return *held;
        }
    }

private:
    double Number(const std::type_info& wanted) const;
    int Integer(const std::type_info& wanted) const;
    [[noreturn]] void Refuse(const std::type_info& wanted) const;

    Kind kind_ = Kind::None;
    double number_ = 0;
    std::string text_;
    Ref<Object> handle_;
    std::any other_;
};

}  // namespace orvenfold
