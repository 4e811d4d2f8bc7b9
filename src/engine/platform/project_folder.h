#pragma once

#include <filesystem>

namespace orvenfold {

/// The checkout that this program was built from, which holds content/ and tests/.
std::filesystem::path ProjectFolder();

}  // namespace orvenfold
