#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"

namespace orvenfold {

/// A file that could not be read or written; the message names it and says why.
struct FileError : ScriptError {
    using ScriptError::ScriptError;
};

/// Files read and written whole. A failure raises a `FileError` that names the file and the cause.
class File {
public:
    /// False for a folder.
    static bool Exists(const std::filesystem::path& path);
    /// In bytes.
    static std::int64_t Length(const std::filesystem::path& path);
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);

    /// Makes the folder if need be. A kill or a failure at any moment leaves the old file or the new one, whole.
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    /// Where a write puts the new file until it takes the old one's place. One that a kill leaves behind is never
    /// read, and the next write of the file replaces it.
    static std::filesystem::path StagingPath(const std::filesystem::path& path);
};

}  // namespace orvenfold
