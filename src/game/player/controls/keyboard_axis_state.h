#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Flies its object with the keyboard: W and S, D and A, E and Q build up speed along its own axes, and the speed dies
/// away when they are let go. A value of 25 is 60 metres a second.
class KeyboardAxisState : public MonoBehaviour {
public:
    float forwardValue = 0, forwardLimit = 40;
    float sideValue = 0, sideLimit = 40;
    float liftValue = 0, liftLimit = 30;
    float auxValue = 0, auxLimit = 12;  // moves nothing; Z raises it, and E lowers it as well as lifting

    // State
    float liftStep = 0, forwardStep = 0, sideStep = 0, auxStep = 0;  // this frame's
    float forwardSideKeyTime = 0, sideForwardKeyTime = 0, liftKeyTime = 0,
          auxKeyTime = 0;  // game time of the last press

    int resetMode = 0;  // 2 holds `forwardValue` at 0

    // For display
    float headingAngle = 0, rollAngle = 0, pitchAngle = 0;  // degrees in (-180, 180]
    Vector3 lastPosition;    // at the last speed reading; the first is taken from the world's origin
    float speedReadout = 0;  // kilometres an hour, in steps of 36

    void ClearAuxKeyTime() { auxKeyTime = 0; }
    void UpdateSpeedReadout();

    REFLECT(KeyboardAxisState, MonoBehaviour, forwardValue, forwardLimit, sideValue, sideLimit, liftValue, liftLimit,
            auxValue, auxLimit, liftStep, forwardStep, sideStep, auxStep, forwardSideKeyTime, sideForwardKeyTime,
            liftKeyTime, auxKeyTime, resetMode, headingAngle, rollAngle, pitchAngle, lastPosition, speedReadout,
            ClearAuxKeyTime, UpdateSpeedReadout)

private:
    void Start();
    void Update();

    void MeasureSteps();
    void MeasureAttitude();
    void ReadKeys();
    void LetSpeedsDieAway();
    void Fly();
};

}  // namespace orvenfold
