/*
 * Turns the command line into `Options`, or into an exit status when the program should stop at
 * once. The defaults are filled in first, `DeclareOptions` ties each option to a member, and the
 * parse overwrites what was given. Whatever depends on several options together is checked or
 * derived afterwards.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <random>

#include "engine/core/text.h"
#include "engine/platform/project_folder.h"
#include "engine/platform/screen.h"

namespace orvenfold {
namespace {

namespace fs = std::filesystem;

constexpr int badUsage = 2;

fs::path DefaultDataFolder() {
    // A variable that is not set gives an empty path, since a path cannot be made from null.
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    const fs::path shared = variable("XDG_DATA_HOME");
    // An unset or relative `XDG_DATA_HOME` is passed over. With `HOME` at /home/player the result
    // is then /home/player/.local/share/orvenfold.
    return (shared.is_absolute() ? shared : variable("HOME") / ".local/share") / "orvenfold";
}

void ReadSize(const std::string& text, RuntimeOptions& runtime) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        // Anything but two parts counts as 0 pixels, so "1280", "1280x720x3" and "0x720" all end
        // in the same complaint.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > Screen::largestSide) {
            throw CLI::ValidationError("--size", Format("'{}' is no size such as 1280x720", text));
        }
        return pixels;
    };
    runtime.width = side(0);
    runtime.height = side(1);
}

// The declared options refer to members of `options`, which must therefore stay in place until the
// parse is over.
void DeclareOptions(CLI::App& app, Options& options) {
    RuntimeOptions& runtime = options.runtime;
    app.add_option("--scene", options.scene, "Start with this scene")->option_text("NAME|FILE");
    app.add_option("--script", options.script, "Play an input script on the fixed clock")->option_text("NAME|FILE");
    app.add_option("--frames", options.frames, "Run this many frames on the fixed clock")
        ->check(CLI::Range(0, INT_MAX))
        ->option_text("N");
    app.add_option("--seed", runtime.seed, "Seed the random numbers")->option_text("N");
    CLI::Option* const headless = app.add_flag("--headless", runtime.headless, "Use no graphics and no sound device");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, runtime); }, "The picture's size in pixels")
        ->option_text("WxH");
    // A headless run has no graphics to take a picture with, so the two together are refused.
    app.add_option("--screenshot", options.screenshot, "Write the last frame as PNG")
        ->excludes(headless)
        ->option_text("FILE");
    app.add_option("--dump", options.dump, "Write the scene as it is at the end")->option_text("FILE");
    // The help shows the default folder, which must be filled in before this call.
    app.add_option("--data", runtime.dataFolder, Format("Saved values and pictures ({})", runtime.dataFolder))
        ->option_text("DIR");
    // Folders given here replace the default. Each `--content` takes one value, so several need
    // the option repeated, and a word that follows is not swallowed.
    app.add_option("--content", runtime.contentFolders, "The content folder; several are searched in order")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false)
        ->option_text("DIR");
    app.add_flag("--list-scenes", options.listScenes, "Print the scenes' names");
    app.add_flag("--list-components", options.listComponents, "Print the component classes' names");
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options{.runtime = {.contentFolders = {ProjectFolder() / "content"},
                                .dataFolder = DefaultDataFolder(),
                                .headless = false}};
    CLI::App app("Orvenfold, a game of exploration. Without options it plays in a window.", "orvenfold");
    DeclareOptions(app, options);
    try {
        app.parse(argc, argv);
        // Listing ends by itself, so it may be headless without a length.
        if (options.runtime.headless && !options.isUnattended() && !options.listScenes && !options.listComponents) {
            throw CLI::ValidationError("--headless", "it would never end without --frames or --script");
        }
        if (options.runtime.dataFolder.empty()) throw CLI::ValidationError("--data", "the folder needs a name");
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as an exception too, with exit code 0. Every other code
        // becomes 2.
        return app.exit(error) == 0 ? 0 : badUsage;
    }

    // Made absolute now, so a later change of the working folder does not move it.
    options.runtime.dataFolder = fs::absolute(options.runtime.dataFolder);
    options.runtime.simulatedClock = options.isUnattended();
    // Unattended runs keep the seed they have, so that they can be repeated; other runs draw a
    // random one unless `--seed` was given, even if with the default's value.
    if (!options.isUnattended() && app.count("--seed") == 0)
        options.runtime.seed = static_cast<int>(std::random_device()());
    return options;
}

}  // namespace orvenfold
