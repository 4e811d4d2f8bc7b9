/*
 * Holds a small scene and its controls as YAML text, shared by the tests of the program and of
 * scripts, so that both press the same buttons and look for the same sign.
 */
#pragma once

namespace orvenfold {

/// A scene with a camera, a stick, and a button that shows a sign and one that hides it.
constexpr const char* buttonScene = R"(
objects:
  - name: Camera
    tag: MainCamera
    rotation: [30, 130, 0]
    components: [{Camera: {clearFlags: SolidColor, backgroundColor: [0, 0, 1, 1]}}]
  - name: Thumbstick
  - name: Hud
    components: [{Canvas: {referenceResolution: [960, 540]}}]
    children:
      - name: Sign
        active: false
        components:
          - RectTransform: {sizeDelta: [400, 200]}
          - Button: {label: Well met, color: [1, 0, 0, 1]}
      - name: Jump Button
        components:
          - RectTransform: {anchor: BottomRight, sizeDelta: [240, 135]}
          - Button: {onClick: {call: "../Sign:GameObject.SetActive", with: true}}
      - name: Action Button
        components:
          - RectTransform: {anchor: TopRight, sizeDelta: [240, 135]}
          - Button: {onClick: {call: "../Sign:GameObject.SetActive", with: false}}
)";

// Space lists an absent object first, so the lookup has to go on to the Jump Button. The stick's
// reach of 0.1 is 96 pixels on a screen 960 wide, the length by which StickWalker divides.
constexpr const char* buttonControls = R"(
stick: {objects: [Thumbstick], at: [0.25, 0.5], reach: 0.1, moves: Player, up: [W], right: [D]}
buttons: [{keys: [Space], objects: [Missing, Jump Button]}]
)";

}  // namespace orvenfold
