#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace orvenfold {

/// `Format("{} of {:.1f}", 3, 4.0f)` gives "3 of 4.0". The pattern is checked at compile time.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// The number that the whole text spells, whatever the locale; blanks around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// "unknown field 'sped' (did you mean 'speed'?)", for a name that is none of `known`.
std::string UnknownName(std::string_view kind, std::string_view name, const std::vector<std::string_view>& known);

/// A C++ type's name as written in the source, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace orvenfold
