/*
 * Starts and ends a run of the engine and fixes the order of work within a frame. The constructor
 * creates the globals in an order that their release depends on, then applies the project's
 * settings and creates the eager services. RunFrame drives clock, scheduler, stages and scene
 * through input, fixed steps, updates, drawing and, last, destruction and scene changes.
 */
#include "engine/scene/runtime.h"

#include <chrono>

#include "engine/core/content.h"
#include "engine/core/serial.h"
#include "engine/core/stage.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/settings.h"

namespace orvenfold {
namespace {

constexpr std::string_view projectFile = "project.yaml";

void UseSystemClock() {
    using Steady = std::chrono::steady_clock;
    Global<Clock>().realTimeSource = [start = Steady::now()] {
        return std::chrono::duration<double>(Steady::now() - start).count();
    };
}

void ReadProjectSettings() {
    Content& content = Global<Content>();
    if (!content.Exists(projectFile)) return;
    Reader reader;
    // Without the file the defaults stand. Install follows the reading, so an exception while
    // reading leaves the current settings untouched.
    PendingSettings(SettingsScope::Project, *content.ReadYaml(projectFile), reader).Install();
}

void Shutdown() {
    // The scene goes first, so that the last messages of its components still find the services.
    Global<Scene>().Clear();
    detail::ReleaseGlobals();
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) {
    detail::ReleaseGlobals();  // whatever was used without a runtime

    // The oldest globals go last, and the others need these to the end.
    Global<Log>();
    // Copied before contentFolders is moved out below, so options() still lists the folders.
    Global<RuntimeOptions>() = options;
    Global<Stages>();
    Global<Scene>();
    Global<Content>().folders = std::move(options.contentFolders);
    Random::SetSeed(options.seed);
    if (!options.simulatedClock) UseSystemClock();
    try {
        ReadProjectSettings();
        detail::CreateEagerGlobals();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the globals are released here.
        Shutdown();
        throw;
    }
}

Runtime::~Runtime() { Shutdown(); }

const RuntimeOptions& Runtime::options() { return Global<RuntimeOptions>(); }

void Runtime::RunFrame(float realSeconds) {
    Clock& clock = Global<Clock>();
    Stages& stages = Global<Stages>();
    Scene& scene = Global<Scene>();
    Scheduler& scheduler = Global<Scheduler>();

    clock.BeginFrame(realSeconds);
    scheduler.BeginFrame();
    stages.Run(Stage::Input);
    scene.RunStarts();  // so that nothing from an earlier frame meets a finger or a contact before its Start
    stages.Run(Stage::Pointers);

    // Runs no step, one or several, depending on the time that has passed.
    while (clock.NextFixedStep()) {
        scene.RunPhase(scene.phases().fixedUpdate, &Messages::FixedUpdate);
        stages.Run(Stage::Physics);
        scheduler.ResumeAfterFixedUpdate();
    }

    // Components that came in during input, pointers or physics get their Start before their first
    // Update.
    scene.RunStarts();
    scene.RunPhase(scene.phases().update, &Messages::Update);
    scheduler.RunInvokes();
    scheduler.ResumeDue();
    stages.Run(Stage::Animation);
    stages.Run(Stage::Navigation);
    scene.RunPhase(scene.phases().lateUpdate, &Messages::LateUpdate);
    stages.Run(Stage::Effects);

    stages.Run(Stage::Cameras);
    stages.Run(Stage::Canvas);
    stages.Run(Stage::Gui);
    scheduler.ResumeAtEndOfFrame();
    stages.Run(Stage::Present);

    // Destruction and scene requests wait until the picture is presented, so the handlers above do
    // not lose objects midway. Memory is freed after both.
    scene.RunDestructions();
    Global<SceneLoader>().RunRequests();
    scene.FreeDestroyed();
    stages.Run(Stage::FrameEnd);
}

}  // namespace orvenfold
