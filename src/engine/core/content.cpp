/*
 * Finds and reads files by their names within a list of folders. `Locate` decides which file a
 * name means and refuses names that lead outside; `ReadFile` builds on it, and `ReadYaml` on that,
 * adding a cache of parsed files. `ListFiles` goes through the folders itself and merges what they
 * hold.
 */
#include "engine/core/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/quoting.h"
#include "engine/core/text.h"

namespace orvenfold {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void RefuseName(std::string_view name) {
    throw ContentError(Format("{} leads outside the content folder", Quoted(name)));
}

// Both paths are resolved through symbolic links before they are compared. A file outside gives a
// relative path that starts with `..`; a path that cannot be resolved gives an empty one and
// counts as outside.
bool Holds(const fs::path& folder, const fs::path& file) {
    std::error_code error;
    const fs::path inside = fs::canonical(file, error).lexically_relative(fs::canonical(folder, error));
    return !inside.empty() && *inside.begin() != "..";
}

}  // namespace

std::optional<std::string> Content::Locate(std::string_view name) const {
    const fs::path relative(name);
    // Only a whole path element `..` is refused, so `a..b` is a valid name. An absolute name would
    // replace the folder when the two are joined, and a null character would cut the name short in
    // system calls.
    if (relative.is_absolute() || name.find('\0') != name.npos || std::ranges::count(relative, "..") > 0) {
        RefuseName(name);
    }
    // The first folder that has the file wins, so an earlier folder can override files of a later
    // one.
    for (const fs::path folder : folders) {
        const fs::path file = folder / relative;
        if (std::error_code error; !fs::is_regular_file(file, error)) continue;
        if (!Holds(folder, file)) RefuseName(name);  // a symbolic link
        return file.string();
    }
    return std::nullopt;
}

std::string Content::ReadFile(std::string_view name) const {
    const std::optional<std::string> path = Locate(name);
    if (!path) throw ContentError(Format("{}: no such file in the content folder", Shortened(name)));
    std::optional<std::string> bytes = ReadWholeFile(*path);
    if (!bytes) throw ContentError(Format("{}: the file cannot be read", Shortened(name)));
    return std::move(*bytes);
}

std::shared_ptr<const Node> Content::ReadYaml(std::string_view name) {
    // The cache goes by the name as given, and later changes on disk are not seen until
    // `ForgetParsedFiles` is called. A file that fails to parse is not entered, so the next call
    // tries again.
    if (const auto known = parsed_.find(name); known != parsed_.end()) return known->second;
    auto file = std::make_shared<const Node>(Node::Parse(ReadFile(name), name));
    parsed_.emplace(name, file);
    return file;
}

std::vector<std::string> Content::ListFiles(std::string_view subFolder, std::string_view extension) const {
    // The set sorts the names and merges a file that several folders hold into one entry.
    std::set<std::string> names;
    for (const fs::path folder : folders) {
        const fs::path top = folder / subFolder;
        std::error_code error;
        for (const fs::path& file : fs::recursive_directory_iterator(top, error)) {
            // The extension includes its dot. Under the sub-folder `materials`,
            // `materials/trees/bark.yaml` is listed as `trees/bark`.
            if (file.extension() == extension) names.insert(file.lexically_relative(top).replace_extension());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    if (std::error_code error; !fs::is_regular_file(path, error)) return std::nullopt;
    // Binary mode keeps line endings as they are on disk. An empty file gives an empty string, not
    // `nullopt`.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace orvenfold
