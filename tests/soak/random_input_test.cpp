// Plays every scene with random fingers, keys and button presses, through stretches of paused time and stalled frames,
// and watches for crashes, hangs, positions that are not numbers and errors in the log. A hang is the test's timeout.

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>

#include "app/controls.h"
#include "app/keyboard_fingers.h"
#include "engine/core/content.h"
#include "engine/input/axes.h"
#include "engine/input/input_feed.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/project_folder.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/immediate/gui_context.h"
#include "engine/ui/overlay/gui_texture.h"
#include "engine/ui/paint/painter.h"
#include "soak/soak.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

constexpr float frameSeconds = Runtime::fixedFrameSeconds;
constexpr float stallSeconds = 0.5f;
constexpr int framesBetweenChecks = 6;
// Input may lead elsewhere, and is followed there; after this long the scene under test is started again, as a
// player would relaunch it, so that it gets most of its time.
constexpr float secondsAway = 20;

// Keys that components read by code rather than through the project's axes or the on-screen controls.
constexpr KeyCode keysReadByCode[] = {
    KeyCode::Alpha1,      KeyCode::Alpha2,     KeyCode::Alpha3,    KeyCode::Delete,     KeyCode::Escape,
    KeyCode::F1,          KeyCode::F2,         KeyCode::F3,        KeyCode::F4,         KeyCode::F5,
    KeyCode::F6,          KeyCode::G,          KeyCode::H,         KeyCode::M,          KeyCode::N,
    KeyCode::Q,           KeyCode::E,          KeyCode::Return,    KeyCode::Minus,      KeyCode::Plus,
    KeyCode::KeypadMinus, KeyCode::KeypadPlus, KeyCode::LeftShift, KeyCode::RightShift,
};

// ORVENFOLD_SOAK_TRACE=1 prints each thing as it is done, to follow a replay.
const bool isTraced = std::getenv("ORVENFOLD_SOAK_TRACE") != nullptr;

bool IsWorld(std::string_view scene) { return scene.starts_with("worlds/"); }

std::vector<std::string> SceneFiles() {
    Content content;
    content.folders = {ProjectFolder() / "content"};
    return content.ListFiles("scenes", ".yaml");
}

// Fixed for each scene, so that a failure can be played again; ORVENFOLD_SOAK_SEED puts another in its place.
int SeedFor(std::string_view scene) {
    if (const char* seed = std::getenv("ORVENFOLD_SOAK_SEED")) return std::atoi(seed);
    std::uint32_t hash = 2166136261u;
    for (const char c : scene) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash & 0x7fffffff);
}

/// Something that can be tapped now, and its middle in pixels.
struct Target {
    std::string name;
    Vector2 middle;
};

std::vector<Target> TappableTargets() {
    std::vector<Target> targets;
    for (const ShownGraphic& shown : Global<Canvases>().LayOut()) {
        if (!shown.takesPointers) continue;
        const Ref<GameObject> object = shown.graphic->gameObject();
        const Ref<Selectable> control = object->GetComponent<Selectable>();
        const bool listens = control ? control->IsInteractable()
                                     : object->GetComponentInParent<IPointerDownHandler>() ||
                                           object->GetComponentInParent<IPointerClickHandler>();
        if (!listens) continue;
        const Rect bounds = TransformedBounds(shown.graphic->transform()->localToWorldMatrix(), shown.rect);
        targets.push_back({object->DebugName(), bounds.center()});
    }
    for (const Ref<GUITexture>& texture : FindObjectsOfType<GUITexture>()) {
        if (texture->enabled()) targets.push_back({texture->DebugName(), texture->GetScreenRect().center()});
    }
    for (const GuiContext::Caption& caption : Global<GuiContext>().captions()) {
        if (caption.isControl) targets.push_back({caption.text, caption.center});
    }
    return targets;
}

/// The keys that something in the game listens to.
std::vector<KeyCode> MappedKeys(const Controls& controls) {
    std::set<KeyCode> keys(std::begin(keysReadByCode), std::end(keysReadByCode));
    const auto add = [&](const List<KeyCode>& list) { keys.insert(list.items().begin(), list.items().end()); };
    for (const List<KeyCode>* list :
         {&controls.stick.up, &controls.stick.down, &controls.stick.left, &controls.stick.right}) {
        add(*list);
    }
    for (const ButtonControl& button : controls.buttons) add(button.keys);
    for (const auto& [name, axis] : Global<Axes>().axes) {
        add(axis.positive);
        add(axis.negative);
    }
    keys.erase(KeyCode::Mouse0);  // a touch is that button already
    return {keys.begin(), keys.end()};
}

/// A finger on its way from one point to another.
struct Stroke {
    Finger finger;
    Vector2 from, to;
    int frames;  // until it lifts
    int step = 0;
};

/// Makes up a player's input, one frame at a time, from a seed.
class RandomPlayer {
public:
    RandomPlayer(int seed, std::vector<KeyCode> keys) : random_(seed), keys_(std::move(keys)) {}

    /// Feeds the input of the coming frame, and gives its length in seconds.
    float NextFrame() {
        MoveFingers();
        ReleaseKeys();
        UpdatePause();
        if (strokes_.empty() && Chance(1.0f / 15)) TapTarget();
        if (strokes_.empty() && Chance(1.0f / 20)) StartStroke();
        if (Chance(1.0f / 15)) PressKey();
        if (Chance(1.0f / 300)) Tilt();
        if (Chance(1.0f / 200)) Scroll();
        if (pausedFrames_ == 0 && Time::timeScale() == 1 && Chance(1.0f / 1000)) Pause();
        const float seconds = Chance(1.0f / 120) ? stallSeconds : frameSeconds;
        if (seconds == stallSeconds) Note(Format("a frame of {} s", stallSeconds));
        played_ += seconds;
        return seconds;
    }

    float played() const { return played_; }

    /// Lets go of everything, as when the game starts again.
    void Forget() {
        strokes_.clear();
        held_.clear();
        pausedFrames_ = 0;
    }

    void Note(const std::string& what) {
        history_.push_back(Format("{:8.3f} s: {}", played_, what));
        if (isTraced) std::fprintf(stderr, "%s\n", history_.back().c_str());
        if (history_.size() > 30) history_.pop_front();
    }

    /// The last things done, oldest first.
    std::string History() const {
        std::string text;
        for (const std::string& line : history_) text += line + "\n";
        return text;
    }

private:
    bool Chance(float probability) { return random_.value() < probability; }
    int Between(int from, int to) { return random_.Range(from, to + 1); }
    Vector2 SomewhereOnScreen() {
        const float x = random_.Range(0.0f, Screen::size().x - 1);
        const float y = random_.Range(0.0f, Screen::size().y - 1);
        return {x, y};
    }

    void StartStroke() {
        const bool twoFingers = Chance(0.25f);
        for (Finger finger = 0; finger < (twoFingers ? 2 : 1); ++finger) {
            const Vector2 from = SomewhereOnScreen();
            // Half stay where they land: taps and holds.
            const Vector2 to = Chance(0.5f) ? from : SomewhereOnScreen();
            const int frames = Chance(0.3f) ? 1 : Between(2, 120);
            strokes_.push_back({finger, from, to, frames});
            InputFeed::FingerDown(finger, from);
            Note(Format("finger {} down at ({:.0f}, {:.0f}), up at ({:.0f}, {:.0f}) after {} frames", finger, from.x,
                        from.y, to.x, to.y, frames));
        }
    }

    void TapTarget() {
        const std::vector<Target> targets = TappableTargets();
        if (targets.empty()) return;
        const Target& target = targets[random_.Range(0, static_cast<int>(targets.size()))];
        strokes_.push_back({0, target.middle, target.middle, 1});
        InputFeed::FingerDown(0, target.middle);
        Note(Format("tap on {}", target.name));
    }

    void MoveFingers() {
        std::erase_if(strokes_, [this](Stroke& stroke) {
            if (++stroke.step >= stroke.frames) {
                InputFeed::FingerUp(stroke.finger);
                return true;
            }
            if (Chance(1.0f / 500)) {  // as when the window loses the focus
                InputFeed::FingerCancel(stroke.finger);
                Note(Format("finger {} cancelled", stroke.finger));
                return true;
            }
            InputFeed::FingerMove(
                stroke.finger, Vector2::Lerp(stroke.from, stroke.to, static_cast<float>(stroke.step) / stroke.frames));
            return false;
        });
    }

    void PressKey() {
        const KeyCode key = keys_[random_.Range(0, static_cast<int>(keys_.size()))];
        if (held_.contains(key)) return;
        const int frames = Chance(0.5f) ? 1 : Between(2, 90);
        held_[key] = frames;
        InputFeed::KeyDown(key);
        Note(Format("key {} for {} frames", EnumName(key), frames));
    }

    void ReleaseKeys() {
        for (auto held = held_.begin(); held != held_.end();) {
            if (--held->second > 0) {
                ++held;
                continue;
            }
            InputFeed::KeyUp(held->first);
            held = held_.erase(held);
        }
    }

    void Tilt() {
        const Vector3 acceleration = Chance(0.3f) ? Vector3{0, 0, -1} : random_.insideUnitSphere() * 1.5f;
        InputFeed::SetAcceleration(acceleration);
        Note(Format("tilt ({:.2f}, {:.2f}, {:.2f})", acceleration.x, acceleration.y, acceleration.z));
    }

    void Scroll() {
        const float notches = static_cast<float>(Between(-3, 3));
        InputFeed::Scroll(notches);
        Note(Format("scroll {}", notches));
    }

    void Pause() {
        pausedFrames_ = Between(10, 240);
        Time::SetTimeScale(0);
        Note(Format("time scale 0 for {} frames", pausedFrames_));
    }

    void UpdatePause() {
        if (pausedFrames_ == 0) return;
        // The game may have set its own scale meanwhile, as a menu does; then it is the game's again.
        if (Time::timeScale() != 0) {
            pausedFrames_ = 0;
            return;
        }
        if (--pausedFrames_ == 0) Time::SetTimeScale(1);
    }

    RandomGenerator random_;
    std::vector<KeyCode> keys_;
    std::vector<Stroke> strokes_;
    std::map<KeyCode, int> held_;  // with the frames until it is let go
    int pausedFrames_ = 0;
    float played_ = 0;
    std::deque<std::string> history_;
};

class RandomInput : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    RandomInput() : EngineTest([](RuntimeOptions& options) { options.seed = SeedFor(GetParam()); }) {}

    /// Starts the scene under test, with the keyboard's stand-in fingers of a fresh program.
    void Begin() {
        LoadScene(GetParam());
        keyboard_.emplace(Controls::Load());
    }

    void RunFrame(float seconds) {
        keyboard_->Update();
        RunFrames(1, seconds);
    }

    /// Fails with the first object that has gone astray.
    bool PositionsAreNumbers() {
        for (const Ref<Transform>& transform : FindObjectsOfType<Transform>(true)) {
            if (transform->position().IsFinite()) continue;
            const Vector3 at = transform->position();
            ADD_FAILURE() << transform->DebugName() << " is at " << Format("({}, {}, {})", at.x, at.y, at.z);
            return false;
        }
        return true;
    }

    std::optional<KeyboardFingers> keyboard_;
};

TEST_P(RandomInput, NeverCrashesHangsOrGoesAstray) {
    const std::string& scene = GetParam();
    const int seed = SeedFor(scene);
    std::fprintf(stderr, "%s: seed %d\n", scene.c_str(), seed);  // before a crash can hide it
    SCOPED_TRACE(Format("scene {}, seed {}: ORVENFOLD_SOAK_SEED={}{} plays it again", scene, seed, seed,
                        IsLongSoak() ? " ORVENFOLD_SOAK=long" : ""));

    const float length = IsWorld(scene) ? SoakLength(3.0f, 600.0f) : SoakLength(1.5f, 60.0f);
    Begin();
    RandomPlayer player(seed, MappedKeys(Controls::Load()));
    std::vector<std::string> unexpected;
    std::string beforeFirstError;
    std::string shown = scene;
    // Each error with where it came, which for the errors of a runtime's end is the scene that it ended in.
    const auto collectErrors = [&](std::string_view where) {
        for (const std::string& error : TakeErrors()) {
            if (unexpected.empty()) beforeFirstError = player.History();
            unexpected.push_back(Format("{:.3f} s, {}: {}", player.played(), where, error));
        }
    };
    float away = 0;
    for (int frame = 1; player.played() < length; ++frame) {
        const float seconds = player.NextFrame();
        RunFrame(seconds);
        const std::string loaded = Global<SceneLoader>().loadedName();
        if (loaded != std::exchange(shown, loaded)) player.Note(Format("{} is loaded", loaded));
        away = loaded == scene ? 0 : away + seconds;
        if (frame % framesBetweenChecks == 0 || seconds != frameSeconds) {
            if (!PositionsAreNumbers()) {
                ADD_FAILURE() << "after " << player.played() << " s, in " << loaded << ", having done:\n"
                              << player.History();
                break;
            }
            collectErrors("in " + loaded);
        }
        if (Application::isQuitting()) {
            player.Note("the game quit, and is started again");
            player.Forget();
            collectErrors("in " + loaded);
            EndRuntime();
            collectErrors(Format("as the game ended in {}", loaded));
            Restart();
            Begin();
            away = 0;
        } else if (away > secondsAway) {
            player.Note(Format("back to {}", scene));
            LoadScene(scene);
            away = 0;
        }
    }
    collectErrors("in " + shown);
    // What the components log as they go is this case's too, and is reported with its seed and history.
    EndRuntime();
    collectErrors(Format("as the game ended in {}", shown));
    EXPECT_THAT(unexpected, testing::IsEmpty()) << "having done, before the first:\n" << beforeFirstError;
}

std::string TestName(const testing::TestParamInfo<std::string>& test) {
    std::string name = test.param;
    std::ranges::replace(name, '/', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Content, RandomInput, testing::ValuesIn(SceneFiles()), TestName);

}  // namespace
}  // namespace orvenfold
