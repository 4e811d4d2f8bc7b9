/*
 * Scales the avatar and retunes its movement, animation and camera to suit. GrowAvatar and
 * ShrinkAvatar read the size back from the body's scale, take one step and pass the result to
 * SetAvatarSize, which derives the rest from it. The mini form is a separate path: it scales the
 * body directly, swaps in jumping values of its own and puts the old ones back on leaving.
 */
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {

namespace {

constexpr float smallestSize = 0.3f;
constexpr float largestSize = 16;
constexpr float smallStep = 0.1f;

constexpr float highestStepOffset = 2;  // metres
constexpr float boomPerSize = -4;
constexpr float smallDistanceCap = -2, normalDistanceCap = -5;
constexpr float miniRigHeightOffset = -0.5f;

struct Jumping {
    float speed, lift, gravityFactor;

    void GiveTo(AvatarMovementController& walker) const {
        walker.jumpSpeed = speed;
        walker.jumpLift = lift;
        walker.gravityFactor = gravityFactor;
    }
};

constexpr Jumping miniJumping{.speed = 24, .lift = 1, .gravityFactor = 4};

/// How a body of some size moves.
struct Build {
    Jumping jumping;
    float animatorSpeed, speedFactor;
};

/// The three ranges do not meet at size 1, on purpose.
Build BuildOf(float size, float minAnimatorSpeed) {
    // At 0.5 the jump speed is 26, the lift 1 and the speed factor about 0.67. At 2 they are 50, 1
    // and 1.32. At 16 the animator would slow to 0.47 but for the minimum, 0.5 by default.
    if (size < 1) return {{12 * size + 20, 2 * size, 4}, 1.5f, 1.33f * size};
    // An exact comparison, which the stepping methods can rely on because of ToTenths.
    if (size == 1) return {{40, 2, 6}, 1, 1};
    return {{10 * (size - 1) + 40, 0.5f * size, 2 * size + 6},
            Mathf::Max(1 - 0.033f * size, minAnimatorSpeed),
            0.66f * size};
}

/// Keeps sums of tenths from missing 1.
float ToTenths(float size) { return Mathf::Round(size * 10) / 10; }

}  // namespace

void PlayerAvatarController::SetAvatarSize(float size) {
    avatarBody->transform()->SetLocalScale(Vector3::one * size);
    // The inverse cancels the body's scale: 0.5 there gives 2 here.
    counterScaledObject->transform()->SetLocalScale(Vector3::one / size);
    sizeListener.Call(size);
    characterController->stepOffset = Mathf::Min(size, highestStepOffset);
    cameraBoom->distance = boomPerSize * size;

    const Build build = BuildOf(size, minAnimatorSpeed);
    const bool small = size < 1;
    build.jumping.GiveTo(*walker);
    walker->animator->speed = build.animatorSpeed;
    cameraRig->heightOffset = small ? smallRigHeightOffset : 0;
    fullSizeObject->SetActive(!small);
    // A small size raises the cap to at least -2, and size 1 lowers it to at most -5. Larger sizes
    // leave it alone.
    if (small) cameraBoom->distanceCap = Mathf::Max(cameraBoom->distanceCap, smallDistanceCap);
    if (size == 1) cameraBoom->distanceCap = Mathf::Min(cameraBoom->distanceCap, normalDistanceCap);
    walker->animationFactor = 2 / size;
    walker->sizeSpeedFactor = sizeSpeedFactor = build.speedFactor;
}

void PlayerAvatarController::GrowAvatar() {
    const float size = ToTenths(avatarBody->transform()->localScale().x);
    // From 1 this goes up to 2, while ShrinkAvatar goes from 1 down to 0.9.
    if (size < largestSize) SetAvatarSize(ToTenths(size + (size >= 1 ? 1 : smallStep)));
}

void PlayerAvatarController::ShrinkAvatar() {
    const float size = ToTenths(avatarBody->transform()->localScale().x);
    if (size > smallestSize) SetAvatarSize(ToTenths(size - (size > 1 ? 1 : smallStep)));
}

void PlayerAvatarController::ToggleMiniForm() {
    miniForm = !miniForm;
    avatarBody->transform()->SetLocalScale(Vector3::one * (miniForm ? miniScale : 1));
    if (miniForm) {
        // Saved before the mini values overwrite them, since leaving the form restores from here.
        savedJumpLift = walker->jumpLift;
        savedGravityFactor = walker->gravityFactor;
        savedJumpSpeed = walker->jumpSpeed;
        miniJumping.GiveTo(*walker);
        // These two outlast the mini form, on purpose.
        walker->animationFactor = miniAnimationFactor;
        walker->sizeSpeedFactor = sizeSpeedFactor;
    } else {
        Jumping{savedJumpSpeed, savedJumpLift, savedGravityFactor}.GiveTo(*walker);
    }
    cameraRig->heightOffset = miniForm ? miniRigHeightOffset : 0;
}

}  // namespace orvenfold
