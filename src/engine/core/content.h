#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace orvenfold {

/// The files of the content folder, by their names within it ("shaders/sky.glsl"). No name leads outside the folder.
class Content {
public:
    /// Searched in order.
    std::vector<std::string> folders;

    /// The file's path on disk, if it exists. Raises `ContentError` for a name that leads outside.
    std::optional<std::string> Locate(std::string_view name) const;
    bool Exists(std::string_view name) const { return Locate(name).has_value(); }
    /// The whole file. Raises `ContentError` when it is missing or unreadable.
    std::string ReadFile(std::string_view name) const;
    /// A YAML file, parsed once.
    std::shared_ptr<const Node> ReadYaml(std::string_view name);
    /// The names of the files with that extension under a sub-folder, relative to it, without the extension, sorted.
    std::vector<std::string> ListFiles(std::string_view subFolder, std::string_view extension) const;

    void ForgetParsedFiles() { parsed_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const Node>, std::less<>> parsed_;
};

/// The whole of a regular file anywhere on disk, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace orvenfold
