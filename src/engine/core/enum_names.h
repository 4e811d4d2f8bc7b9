#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvenfold {

/// The values from -1 up to this one, excluded, have their names found. Specialise it beside a larger enumeration.
template <class Enum>
inline constexpr int enumLimit = 48;

struct Enumerator {
    std::string_view name;
    int value;
};

namespace detail {

/// The compiler spells the named ones among `values` by their names, so enumerations need no list of their own.
template <auto... values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> ParseEnumerators(std::string_view spelling, int firstValue);
std::string_view EnumeratorName(const std::vector<Enumerator>& enumerators, int value);

}  // namespace detail

/// The named values of a scoped enumeration, in ascending order.
template <class Enum>
const std::vector<Enumerator>& Enumerators() {
    static const auto enumerators = []<int... i>(std::integer_sequence<int, i...>) {
        return detail::ParseEnumerators(detail::SpellValues<static_cast<Enum>(i - 1)...>(), -1);
    }
    (std::make_integer_sequence<int, enumLimit<Enum> + 1>());
    return enumerators;
}

/// Empty for a value that has no name.
template <class Enum>
std::string_view EnumName(Enum value) {
    return detail::EnumeratorName(Enumerators<Enum>(), static_cast<int>(value));
}

/// The value that `name` names, if any.
template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
    const std::vector<Enumerator>& enumerators = Enumerators<Enum>();
    const auto found = std::ranges::find(enumerators, name, &Enumerator::name);
    return found == enumerators.end() ? std::nullopt : std::optional(static_cast<Enum>(found->value));
}

}  // namespace orvenfold
