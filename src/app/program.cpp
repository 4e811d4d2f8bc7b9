/*
 * Carries the program from the command line to its exit status. `Run` chooses between listing
 * names, an unattended run and play in a window, which becomes a walkthrough off screen if no
 * display can be had. Playing means building a `Session`, loading its first scene, running frames
 * and calling `Finish`, whose result counts only for unattended runs. Standard exceptions that get
 * as far as `RunProgram` are printed and end in failure.
 */
#include "app/program.h"

#include "app/script/script.h"
#include "app/session.h"
#include "app/window_loop.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/display.h"
#include "engine/scene/component.h"

namespace orvenfold {
namespace {

namespace fs = std::filesystem;

constexpr const char* walkthrough = "walkthrough";
constexpr int drawnFrameInterval = 60;  // a script draws now and then, so that faults in drawing still show

void ListComponents() {
    for (const ClassInfo* const info : ClassInfo::All()) {
        if (info->construct && info->IsA(Component::StaticClass())) fmt::print("{}\n", info->name);
    }
}

void ListScenes(RuntimeOptions options) {
    // Names need no window. The options are a copy, so the caller's stay as they were.
    options.headless = true;
    const Runtime runtime(options);
    for (const std::string& name : SceneLoader::SceneNames()) fmt::print("{}\n", name);
}

void PlayScript(Session& session, const Options& options, const Script::Progress& showProgress) {
    // Loaded before the scene, because the script may say which scene comes first.
    const Script script = Script::Load(options.script);
    session.LoadFirstScene(script.scene());
    int frames = 0;
    // `Hands` calls this for each frame that it lets pass, so quitting and the frame limit can
    // stop a script in the middle of a command.
    Hands hands(session.controls().stick, [&] {
        if (Application::isQuitting()) throw ScriptFailure("the game has quit");
        // With `--frames 3` the calls see 0, 1 and 2, and the fourth throws. An unset limit equals
        // no number, so it never stops the script.
        if (frames++ == options.frames) throw ScriptFailure("--frames is used up");
        // The count has already gone up, so the 60th, 120th and 180th frames are drawn.
        frames % drawnFrameInterval == 0 ? session.RunFrame() : session.RunUnseenFrame();
    });
    Guard(nullptr, [&] { script.Play(hands, showProgress); });
    session.RunFrame();  // for --screenshot
}

bool RunUnattended(const Options& options, Console& console, const Script::Progress& showProgress = {}) {
    Session session(options, console);
    if (!options.script.empty()) {
        PlayScript(session, options, showProgress);
    } else {
        session.LoadFirstScene();
        // Without a script `frames` must be set, or the run would not be unattended. 0 runs no
        // frame at all.
        for (int frame = 0; frame < options.frames && !Application::isQuitting(); ++frame) session.RunFrame();
    }
    return session.Finish();
}

/// In a data folder of its own, so that it starts afresh and leaves the player's progress alone.
bool ShowWalkthrough(Options options, Console& console) {
    console.Print("There is no display for a window, so the walkthrough is played off screen.");
    const fs::path folder = fs::path(options.runtime.dataFolder) / walkthrough;
    // Drops the values saved by an earlier walkthrough. A file that is not there is no error.
    fs::remove(folder / PlayerPrefs::fileName);
    options.script = walkthrough;
    options.runtime.dataFolder = folder;
    options.runtime.simulatedClock = true;
    // Replaces the random seed of a start in a window, so each walkthrough draws the same numbers.
    options.runtime.seed = 0;

    const bool succeeded = RunUnattended(options, console, [&](float share, std::string_view chapter) {
        // The share is padded to three places, so 0.07 gives "  7%" and the chapter does not shift
        // as the number grows.
        console.ShowProgress(Format("{:3.0f}% {}", share * 100, chapter));
    });
    console.EndProgress();
    fmt::print("The pictures are in {}\n", (folder / Hands::screenshotFolder).string());
    return succeeded;
}

bool PlayInWindow(const Options& options, Console& console) {
    // An optional lets the session be built inside the `try` and live on after it.
    std::optional<Session> session;
    try {
        session.emplace(options, console);
    } catch (const DisplayError&) {
        // The walkthrough would ignore a scene, picture or dump that was asked for, so the error
        // goes on to the caller instead.
        if (!options.scene.empty() || !options.screenshot.empty() || !options.dump.empty()) throw;
        return ShowWalkthrough(options, console);
    }
    session->LoadFirstScene();
    RunWindowLoop(*session);
    session->Finish();
    return true;  // a player who closes the window has not failed, whatever was logged on the way
}

bool Run(const Options& options, Console& console) {
    // Both lists may be asked for at once, so neither returns early.
    if (options.listScenes) ListScenes(options.runtime);
    if (options.listComponents) ListComponents();
    if (options.listScenes || options.listComponents) return true;
    return options.isUnattended() ? RunUnattended(options, console) : PlayInWindow(options, console);
}

}  // namespace

int RunProgram(int argc, const char* const* argv) {
    const std::variant<Options, int> parsed = ParseOptions(argc, argv);
    if (const int* const status = std::get_if<int>(&parsed)) return *status;

    Console console;
    try {
        return Run(std::get<Options>(parsed), console) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        console.Print(error.what(), Severity::Error);
        return EXIT_FAILURE;
    }
}

}  // namespace orvenfold
