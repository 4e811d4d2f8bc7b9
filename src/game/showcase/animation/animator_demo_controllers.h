#pragma once

#include <string_view>

#include "engine/engine.h"
#include "engine/input/key_code.h"

namespace orvenfold {

class Animator;

/// Sets its animator's parameters from the keyboard, and turns the character on the spot. The parameters are the
/// floats Forward and Sideways, the bools Action, TurnLeft and TurnRight, and the int Mode.
class AnimatorDemoControllerBase : public MonoBehaviour {
public:
    Ref<Animator> animator;

    void endAction();

    REFLECT(AnimatorDemoControllerBase, MonoBehaviour, animator, endAction)

protected:
    AnimatorDemoControllerBase() = default;

private:
    void Start();
    void Update();
    virtual bool MayTurn() const { return true; }

    void TurnWhileHeld(KeyCode key, Vector3 axis, std::string_view parameter);
    void ToggleMode(int mode);
};

/// Lists its keys on the screen, and turns only in the ordinary mode.
class AnimatorDemoController : public AnimatorDemoControllerBase {
    void OnGUI();
    bool MayTurn() const override;

    REFLECT(AnimatorDemoController, AnimatorDemoControllerBase)
};

class AnimatorDemoController2 : public AnimatorDemoControllerBase {
    REFLECT(AnimatorDemoController2, AnimatorDemoControllerBase)
};

}  // namespace orvenfold
