#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/commands.h"
#include "app/script/hands.h"

namespace orvenfold {

/// A text of input, waits and expectations that plays the game as a player would. docs/scripts.md has its language.
class Script {
public:
    /// Told before each line what share of the lines is done, and the last `chapter`.
    using Progress = std::function<void(float share, std::string_view chapter)>;

    /// Raises `ContentError` with the file and line of the first fault.
    Script(std::string_view text, std::string_view fileName);
    /// A file on disk, or scripts/NAME.txt of the content.
    static Script Load(const std::string& nameOrFile);

    /// Where it asks to start; empty for the game's first scene.
    const std::string& scene() const { return scene_; }

    /// Raises `ScriptFailure` with the file and line of the first step that fails.
    void Play(Hands& hands, const Progress& showProgress = {}) const;

private:
    struct Step {
        std::string source;  // file, line and text
        std::string chapter;
        Command command;
    };

    std::string scene_;
    std::vector<Step> steps_;
};

}  // namespace orvenfold
