#pragma once

#include <string>
#include <string_view>

namespace orvenfold {

/// The UTF-8 text with the capital letters of the Latin (full-width ones too), Greek, Cyrillic, Armenian and Georgian
/// alphabets in their small form, as the class library lower-cases a text. Letters of the rarer scripts, and bytes
/// that are no UTF-8, stay as they are.
std::string LowerCaseLetters(std::string_view text);

}  // namespace orvenfold
