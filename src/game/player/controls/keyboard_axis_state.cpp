/*
 * Turns held keys into speeds that build up and die away, and moves the object by them. Each frame
 * first works out how far a value may change, then reads the keys, then lets idle values sink
 * towards zero, and last moves by what is left. Reading a key stamps the current time, and a value
 * sinks only once the clock has passed its stamp, so the keys must be read first. A separate
 * repeating call measures the speed from the positions.
 */
#include "game/player/controls/keyboard_axis_state.h"

#include "engine/input/input.h"

namespace orvenfold {
namespace {

constexpr std::string_view forwardKey = "w", backwardKey = "s", rightKey = "d", leftKey = "a";
constexpr std::string_view upKey = "e", downKey = "q", auxPlusKey = "z";
constexpr std::string_view speedReadingMethod = "UpdateSpeedReadout";

constexpr float buildUpRate = 25, auxBuildUpRate = 4;  // a real second
constexpr int holdForwardAtZero = 2;
constexpr float auxSnapRange = 0.2f, auxSnapDelay = 0.2f;

/// While the key is held, steps the value on unless it has reached the limit. Tells whether the key is held.
bool Raise(std::string_view key, float& value, float step, float limit) {
    if (!Input::GetKey(key)) return false;
    // The check comes before the step, so the value can pass the limit by less than one step.
    if (value < limit) value += step;
    return true;
}

bool Lower(std::string_view key, float& value, float step, float limit) {
    if (!Input::GetKey(key)) return false;
    if (value > -limit) value -= step;
    return true;
}

void DieAway(float& value, float step, float keyTime) {
    if (Time::time() > keyTime) value = Mathf::MoveTowards(value, 0, step);
}

/// In whole centimetres, for a sixtieth of a second.
float MetresPerTick(float value) { return Mathf::Round(value / 25 * 100) / 100; }

}  // namespace

void KeyboardAxisState::Start() {
    forwardValue = sideValue = 0;
    InvokeRepeating(speedReadingMethod, 0, 0.1f);
}

void KeyboardAxisState::Update() {
    MeasureSteps();
    MeasureAttitude();
    ReadKeys();
    LetSpeedsDieAway();
    Fly();
}

void KeyboardAxisState::MeasureSteps() {
    const auto stepAt = [](float rate) {
        // Dividing by the time scale undoes slow motion: at scale 0.5 a frame of 0.01 game seconds
        // is 0.02 real ones, a step of 0.5 at rate 25. At scale 0 the division would be 0 / 0.
        return Time::timeScale() == 0 ? 0 : Time::deltaTime() * rate / Time::timeScale();
    };
    forwardStep = sideStep = liftStep = stepAt(buildUpRate);
    auxStep = stepAt(auxBuildUpRate);
}

void KeyboardAxisState::MeasureAttitude() {
    const Vector3 angles = transform()->eulerAngles();
    // The arguments are swapped against the other two, which flips the sign: a z of 350 gives a
    // roll of 10, but an x of 350 a pitch of -10.
    rollAngle = Mathf::DeltaAngle(angles.z, 0);
    pitchAngle = Mathf::DeltaAngle(0, angles.x);
    headingAngle = Mathf::DeltaAngle(0, angles.y);
}

void KeyboardAxisState::ReadKeys() {
    const float now = Time::time();
    bool steered = Raise(forwardKey, forwardValue, forwardStep, forwardLimit);
    // Alone among the keys, this one does not count as held at its limit.
    if (forwardValue > -forwardLimit) steered |= Lower(backwardKey, forwardValue, forwardStep, forwardLimit);
    steered |= Raise(rightKey, sideValue, sideStep, sideLimit);
    steered |= Lower(leftKey, sideValue, sideStep, sideLimit);
    // Both stamps are set together, so holding W alone also keeps the sideways speed from dying
    // away.
    if (steered) forwardSideKeyTime = sideForwardKeyTime = now;

    if (Raise(upKey, liftValue, liftStep, liftLimit)) liftKeyTime = now;
    if (Lower(downKey, liftValue, liftStep, liftLimit)) liftKeyTime = now;
    if (Raise(auxPlusKey, auxValue, auxStep, auxLimit)) auxKeyTime = now;
    if (Lower(upKey, auxValue, auxStep, auxLimit)) auxKeyTime = now;
}

void KeyboardAxisState::LetSpeedsDieAway() {
    DieAway(forwardValue, forwardStep / 2, forwardSideKeyTime);
    if (resetMode == holdForwardAtZero) forwardValue = 0;
    DieAway(sideValue, sideStep / 2, sideForwardKeyTime);
    DieAway(liftValue, liftStep / 2, liftKeyTime);
    DieAway(auxValue, auxStep, auxKeyTime);
    if (Mathf::Abs(auxValue) < auxSnapRange && Time::time() > auxKeyTime + auxSnapDelay) auxValue = 0;
}

void KeyboardAxisState::Fly() {
    const Vector3 perTick{MetresPerTick(sideValue), MetresPerTick(liftValue), MetresPerTick(forwardValue)};
    if (perTick != Vector3::zero) transform()->Translate(perTick * Time::deltaTime() * 60);
}

void KeyboardAxisState::UpdateSpeedReadout() {
    const Vector3 position = transform()->position();
    // Rounded to whole metres first: 6.3 metres in a tenth of a second count as 6, which gives 6 *
    // 10 * 3.6 = 216.
    speedReadout = Mathf::Round(Vector3::Distance(lastPosition, position)) * 10 * 3.6f;
    lastPosition = position;
}

REGISTER(KeyboardAxisState)

}  // namespace orvenfold
