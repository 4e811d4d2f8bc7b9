/*
 * Turns the words of a script command into a `Command`, a function that does the work later when
 * it is given `Hands`. `ReadCommand` finds the reader for the command's name in a table, and that
 * reader takes the remaining words in the order of the syntax. Mistakes in the words thus show
 * while reading, and failures of the game while playing. The functions capture by value what was
 * read, because they outlive the reader that made them.
 */
#include "app/script/commands.h"

#include "app/script/hands.h"
#include "app/script/words.h"
#include "engine/scene/game_object.h"

namespace orvenfold {
namespace {

constexpr Finger tappingFinger = -51;  // not one that a script can number
constexpr float tapSeconds = 0.05f;
constexpr float dragSeconds = 0.3f;
constexpr float waitLimit = 30;   // seconds
constexpr float walkLimit = 120;  // seconds
constexpr float walkRadius = 1;   // metres

// Reads an optional part such as "in 0.5". Once the keyword is there a number must follow it;
// without the keyword the default holds.
float Option(Words& words, std::string_view keyword, float otherwise) {
    return words.Accept(keyword) ? words.TakeAmount(Format("a number after '{}'", keyword)) : otherwise;
}

Finger ReadFinger(Words& words) { return ToInt(words.TakeAmount("a finger's number")); }
KeyCode ReadKey(Words& words) { return KeyNamed(words.Take("a key")); }

/// Reports something and runs the frame that sees it.
Command Report(std::function<void()> report) {
    return [report = std::move(report)](Hands& hands) {
        report();
        hands.WaitFrames(1);
    };
}

// Takes three forms: "wait until" with a condition, "wait 5 frames", and "wait 0.5" for seconds.
// The number comes before its unit, so it is read first and made a whole number only for frames.
Command ReadWait(Words& words) {
    if (words.Accept("until")) {
        const Condition condition = ReadCondition(words);
        const float limit = Option(words, "within", waitLimit);
        return [=](Hands& hands) { hands.WaitUntil(condition, limit); };
    }
    const float amount = words.TakeAmount("a time or 'until'");
    if (words.Accept("frames") || words.Accept("frame")) return [=](Hands& hands) { hands.WaitFrames(ToInt(amount)); };
    return [=](Hands& hands) { hands.Wait(amount); };
}

Command ReadExpect(Words& words) {
    // The condition is read now but tested once, when the command is played. Unlike "wait until"
    // it gives the game no time to get there, and the failure tells what was seen instead.
    return [condition = ReadCondition(words)](Hands&) {
        if (const Finding finding = condition(); !finding) throw ScriptFailure(finding.seen);
    };
}

// Serves both `tap` and `hold`; a tap is a hold of 0.05 seconds.
Command Hold(Place place, float seconds) {
    return [=](Hands& hands) {
        hands.Touch(tappingFinger, place);
        hands.Wait(seconds);
        hands.Lift(tappingFinger);
    };
}

Command ReadTap(Words& words) { return Hold(Place::Read(words), tapSeconds); }

Command ReadHold(Words& words) {
    const Place place = Place::Read(words);
    words.Require("for");
    return Hold(place, words.TakeAmount("a time"));
}

Command ReadDrag(Words& words) {
    // Each part is read in a statement of its own, which keeps the reading in the order of the
    // words.
    const Place from = Place::Read(words);
    words.Require("to");
    const Place to = Place::Read(words);
    const float seconds = Option(words, "in", dragSeconds);
    return [=](Hands& hands) {
        hands.Touch(tappingFinger, from);
        hands.Move(tappingFinger, to, seconds);
        hands.Lift(tappingFinger);
    };
}

Command ReadTouch(Words& words) {
    const Finger finger = ReadFinger(words);
    words.Require("on");
    return [finger, place = Place::Read(words)](Hands& hands) { hands.Touch(finger, place); };
}

Command ReadMove(Words& words) {
    const Finger finger = ReadFinger(words);
    words.Require("to");
    const Place place = Place::Read(words);
    // Without "in" the move takes 0 seconds, whereas a drag takes 0.3.
    const float seconds = Option(words, "in", 0);
    return [=](Hands& hands) { hands.Move(finger, place, seconds); };
}

Command ReadLift(Words& words) {
    return [finger = ReadFinger(words)](Hands& hands) { hands.Lift(finger); };
}

Command ReadPress(Words& words) {
    const KeyCode key = ReadKey(words);
    const float seconds = Option(words, "for", tapSeconds);
    return [=](Hands& hands) {
        InputFeed::KeyDown(key);
        // The wait lets frames run while the key is down; without it the press and release would
        // fall together.
        hands.Wait(seconds);
        InputFeed::KeyUp(key);
        hands.WaitFrames(2);  // so that the finger which the key stands for is gone too
    };
}

Command ReadKeyDown(Words& words) {
    return Report([key = ReadKey(words)] { InputFeed::KeyDown(key); });
}

Command ReadKeyUp(Words& words) {
    return Report([key = ReadKey(words)] { InputFeed::KeyUp(key); });
}

Command ReadType(Words& words) {
    return Report([text = words.Take("a text")] { InputFeed::Type(text); });
}

Command ReadScroll(Words& words) {
    return Report([notches = words.TakeNumber("a number of notches")] { InputFeed::Scroll(notches); });
}

Command ReadTilt(Words& words) {
    // Braces evaluate from left to right, so x, y and z are taken in the script's order. The
    // arguments of an ordinary call would not promise that.
    const Vector3 acceleration{words.TakeNumber("x"), words.TakeNumber("y"), words.TakeNumber("z")};
    return Report([=] { InputFeed::SetAcceleration(acceleration); });
}

Command ReadStick(Words& words) {
    const Vector2 direction{words.TakeNumber("x"), words.TakeNumber("y")};
    words.Require("for");
    const float seconds = words.TakeAmount("a time");
    // Only a push longer than 1 is shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0) stays a
    // gentle push.
    return [=](Hands& hands) { hands.PushStick(Vector2::ClampMagnitude(direction, 1), seconds); };
}

/// An object is followed as it moves, and remembered where it was once it is gone.
std::function<Vector3()> Follow(const std::string& name) {
    // Runs when the walk begins, not when the script is read, so the object may appear during
    // play. It is looked up once, and an object that is missing by then fails the script.
    const Ref<GameObject> object = FindObject(name);
    if (!object) throw ScriptFailure(Format("there is no object '{}'", name));
    return [object, last = object->transform()->position()]() mutable {
        // The assignment both stores the position and gives it back, so `last` is always the
        // latest one seen.
        return object ? last = object->transform()->position() : last;
    };
}

Command ReadWalk(Words& words) {
    words.Require("to");
    // A number here means a point, so "walk to 10 20" leads to (10, 0, 20); any other word is
    // taken as an object's name.
    const std::optional<float> x = words.AcceptNumber();
    const Vector3 point = x ? Vector3(*x, 0, words.TakeNumber("z")) : Vector3::zero;
    const std::string name = x ? "" : words.Take("an object, or x and z");
    // The optional parts are looked for once each, in the order radius, until, within, so a script
    // must keep to that order.
    const float radius = Option(words, "radius", walkRadius);
    // Null stands for a walk without a condition.
    const Condition until = words.Accept("until") ? ReadCondition(words) : nullptr;
    const float limit = Option(words, "within", walkLimit);
    // `x` is tested for being there, not for its value, so 0 is a proper coordinate. The lambda
    // for a fixed point becomes the same function type that `Follow` gives.
    return [=](Hands& hands) { hands.Walk(x ? [=] { return point; } : Follow(name), radius, until, limit); };
}

Command ReadScreenshot(Words& words) {
    return [name = words.Take("a name")](Hands& hands) { hands.TakeScreenshot(name); };
}

// A reader can be reached from a script only through its entry here.
constexpr std::pair<std::string_view, Command (*)(Words&)> commands[] = {
    {"drag", ReadDrag},       {"expect", ReadExpect}, {"hold", ReadHold},
    {"keydown", ReadKeyDown}, {"keyup", ReadKeyUp},   {"lift", ReadLift},
    {"move", ReadMove},       {"press", ReadPress},   {"screenshot", ReadScreenshot},
    {"scroll", ReadScroll},   {"stick", ReadStick},   {"tap", ReadTap},
    {"tilt", ReadTilt},       {"touch", ReadTouch},   {"type", ReadType},
    {"wait", ReadWait},       {"walk", ReadWalk},
};

}  // namespace

// The reader chosen by name goes on with the same `Words`, so it finds the command's arguments
// next.
Command ReadCommand(Words& words) { return words.Choose("command", commands)(words); }

}  // namespace orvenfold
