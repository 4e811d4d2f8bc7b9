/*
 * Holds a height and a distance that the menu handlers change, and writes them to the rig and the
 * boom. Every applied change ends in `ApplyOffset`; steps and typed values pass through
 * `ClampOffset` first. `MoveFarther` and `MoveCloser` read the distance back from `boomSource`,
 * because the boom may have altered it, while the height is kept only here.
 */
#include "game/player/cameras/camera_offset_presets.h"

#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"

namespace orvenfold {
namespace {

std::optional<float> FiniteNumber(const Value& value) {
    std::optional<float> number;
    if (value.kind() == Value::Kind::Text) number = ParseFloat(value.As<std::string>());
    if (value.kind() == Value::Kind::Number || value.kind() == Value::Kind::Bool) number = value.As<float>();
    // NaN must be stopped here: it fails every comparison, so `ClampOffset` would let it through.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

void CameraOffsetPresets::ApplyOffset() {
    rig->heightOffset = height;
    boom->distance = distance;
}

void CameraOffsetPresets::ClampOffset() {
    if (distance < minDistance) distance = minDistance;
    if (distance > maxDistance) distance = maxDistance;
    if (height > maxHeight) height = maxHeight;
    if (height < minHeight) height = minHeight;
}

void CameraOffsetPresets::Apply(float newHeight, float newDistance) {
    height = newHeight;
    distance = newDistance;
    ApplyOffset();
}

void CameraOffsetPresets::ApplyClamped(float newHeight, float newDistance) {
    height = newHeight;
    distance = newDistance;
    ClampOffset();
    ApplyOffset();
}

void CameraOffsetPresets::UseAvatarDefaults() { Apply(avatar->formCameraHeight, avatar->formCameraDistance); }

void CameraOffsetPresets::MoveFarther() {
    distance = boomSource->distance;
    // Farther is more negative: -7 becomes -8. At the limit nothing is applied, though `distance`
    // keeps the value just read.
    if (distance > minDistance) ApplyClamped(height, distance - 1);
}

void CameraOffsetPresets::MoveCloser() {
    distance = boomSource->distance;
    // A step may overshoot and is then clamped: with the limit at -2, -2.5 becomes -1.5, then -2.
    ApplyClamped(height, distance < maxDistance ? distance + 1 : distance);
}

void CameraOffsetPresets::SetDistance(float value) {
    distance = boomSource->distance;  // required here as in the steps, though the value replaces it
    ApplyClamped(height, value);
}

void CameraOffsetPresets::SetHeightValue(const Value& value) {
    if (const std::optional<float> number = FiniteNumber(value)) {
        height = *number;
        ClampOffset();
    }
}

void CameraOffsetPresets::SetDistanceValue(const Value& value) {
    // Also sends the rig any height that `SetHeightValue` has stored since the last applied
    // change.
    if (const std::optional<float> number = FiniteNumber(value)) ApplyClamped(height, *number);
}

REGISTER(CameraOffsetPresets)

}  // namespace orvenfold
