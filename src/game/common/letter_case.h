#pragma once

#include <string>
#include <string_view>

namespace orvenfold {

/// The UTF-8 text with every capital letter of the Latin, Greek, Cyrillic and Armenian alphabets (and the full-width
/// Latin ones) in its small form, as the class library lower-cases a text. Bytes that are no UTF-8 stay as they are.
std::string LowerCaseLetters(std::string_view text);

}  // namespace orvenfold
