/*
 * Returns the path that the macro ORVENFOLD_PROJECT_FOLDER held at compile time.
 */
#include "engine/platform/project_folder.h"

namespace orvenfold {

std::filesystem::path ProjectFolder() { return ORVENFOLD_PROJECT_FOLDER; }

}  // namespace orvenfold
