#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace orvenfold {

using SavedValue = std::variant<int, float>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// The text of the file that `PlayerPrefs` keeps. The count comes last, so a file that was cut short is recognised.
///
///     values:
///       - ["highest level", int, 3]
///     count: 1
std::string WriteSavedValues(const SavedValues& values);
/// Raises `ContentError` for a damaged text.
SavedValues ReadSavedValues(std::string_view text, std::string_view fileName);

}  // namespace orvenfold
