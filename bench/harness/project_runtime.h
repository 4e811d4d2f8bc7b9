#pragma once

#include "engine/platform/project_folder.h"
#include "engine/scene/runtime.h"

namespace orvenfold {

/// A runtime's options that find the project's content, as the game's do, with any further folders searched after it.
inline RuntimeOptions ProjectRuntimeOptions(std::vector<std::string> moreFolders = {}) {
    RuntimeOptions options;
    options.contentFolders = {(ProjectFolder() / "content").string()};
    options.contentFolders.insert(options.contentFolders.end(), moreFolders.begin(), moreFolders.end());
    return options;
}

}  // namespace orvenfold
