#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"

// What the world carousel and the stage picker have in common: numbered pages that wrap round.

namespace orvenfold {

inline constexpr std::string_view numberLabelPrefix = "~ ";
inline constexpr std::string_view numberLabelSuffix = " ~";

inline std::string NumberLabel(int page) { return Format("{}{}{}", numberLabelPrefix, page + 1LL, numberLabelSuffix); }
inline int PageAfter(int page, int pageCount) { return page < pageCount - 1 ? page + 1 : 0; }
inline int PageBefore(int page, int pageCount) { return page > 0 ? page - 1 : pageCount - 1; }

}  // namespace orvenfold
