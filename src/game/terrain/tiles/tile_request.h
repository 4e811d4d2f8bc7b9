#pragma once

// The keywords by which a request names the parts of a tile that are read back or applied. One counts wherever it
// occurs in the text.

#include <string_view>

namespace orvenfold {

inline constexpr std::string_view sizeKeyword = "size";
inline constexpr std::string_view resolutionKeyword = "resolution";
inline constexpr std::string_view stepKeyword = "step";
inline constexpr std::string_view allKeyword = "all";  // the three above, and none of those below
inline constexpr std::string_view areaKeyword = "area";
inline constexpr std::string_view splatKeyword = "splat";
inline constexpr std::string_view treeKeyword = "tree";
inline constexpr std::string_view detailKeyword = "detail";

inline constexpr std::string_view wholeTileRequest = "all area splat tree detail";

constexpr bool AsksFor(std::string_view request, std::string_view keyword) {
    return request.find(keyword) != std::string_view::npos;
}

}  // namespace orvenfold
