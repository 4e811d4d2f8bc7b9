/*
 * Ties together the display, the runtime, the keyboard and the log for one run. Setting up
 * redirects the log, so that errors are counted as they are printed; Finish writes the requested
 * outputs and turns that count into success or failure. display_ is null in a headless run, so its
 * uses are guarded.
 */
#include "app/session.h"

#include <fstream>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/display.h"
#include "engine/render/picture.h"
#include "engine/scene/scene_loader.h"

namespace orvenfold {
namespace {

std::unique_ptr<Display> OpenDisplay(const Options& options) {
    if (options.runtime.headless) return nullptr;
    return std::make_unique<Display>(Display::Options{
        .width = options.runtime.width, .height = options.runtime.height, .windowed = !options.isUnattended()});
}

// Not through `File`, which would replace a link such as /dev/stdout.
void WriteDump(const std::string& path) {
    // Flushed before the test, because a failed write may show only once the buffer is emptied.
    if (!(std::ofstream(path) << DumpScene()).flush()) throw ScriptError(Format("{} cannot be written", path));
}

}  // namespace

Session::Session(const Options& options, Console& console)
    : options_(options),
      display_(OpenDisplay(options)),
      runtime_(std::in_place, options.runtime),
      controls_(Controls::Load()),
      keyboard_(controls_) {
    SendLogTo(console);
    if (display_) display_->Attach();
}

Session::~Session() = default;

void Session::SendLogTo(Console& console) {
    // Begins at the log's own count, so errors from before the sink was set are not lost.
    errors_ = Global<Log>().errorCount();
    // Keeps `this` and a reference to console, so both must live as long as the sink is called.
    Global<Log>().sink = [this, &console](Severity severity, const std::string& line) {
        errors_ += severity == Severity::Error;
        console.Print(line, severity);
    };
}

void Session::LoadFirstScene(const std::string& suggested) {
    const std::string& named = options_.scene.empty() ? suggested : options_.scene;
    SceneLoader& loader = Global<SceneLoader>();
    if (named.empty() && loader.sceneCount() == 0) {
        throw ContentError("project.yaml lists no scenes; name one with --scene");
    }
    const std::string scene = named.empty() ? loader.NameAt(0) : named;
    const bool loaded = scene.ends_with(".yaml") ? loader.LoadFileNow(scene) : loader.LoadNow(scene);
    if (!loaded) throw ContentError("there is no scene to start with");
}

void Session::RunFrame(float realSeconds) {
    keyboard_.Update();
    runtime_->RunFrame(realSeconds);
}

void Session::RunUnseenFrame() {
    // An awaited picture needs the display attached, so that frame runs as usual.
    if (!display_ || Picture::isAwaited()) return RunFrame();
    display_->Detach();
    RunFrame();
    display_->Attach();
}

bool Session::Finish() {
    // Picture and dump come before the reset, which takes the running game away.
    if (!options_.screenshot.empty()) Picture::Save(options_.screenshot);
    if (!options_.dump.empty()) Guard(nullptr, [this] { WriteDump(options_.dump); });
    runtime_.reset();
    // Read after the reset, so errors logged while the runtime shuts down count too.
    return errors_ == 0;
}

}  // namespace orvenfold
