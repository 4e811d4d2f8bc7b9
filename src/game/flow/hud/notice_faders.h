#pragma once

#include "engine/engine.h"

namespace orvenfold {

class CameraCollisionFollow;
class EnvironmentSettingsPanel;
class FollowCameraRig;
class GUIText;
class GUITexture;

/// The base of the zones that bring a text or a picture up for a few seconds. Showings that overlap run side by side.
class NoticeFader : public MonoBehaviour {
    REFLECT(NoticeFader, MonoBehaviour)

protected:
    NoticeFader() = default;

    /// Writes before it steps, so it begins exactly on `from` and stops short of `to`.
    Routine Fade(float from, float to, float duration);
    /// Its fades run on this component, whoever hosts it.
    Routine FadeInHoldAndOut(float inSeconds, float outSeconds);

private:
    virtual void WriteAlpha(float alpha) = 0;
};

/// Shows a message when the player enters.
class MessageTextFader : public NoticeFader {
public:
    std::string messageString;
    Ref<GUIText> messageLabel;

    void ClearLabel() { WriteAlpha(0); }
    /// With its sound. It does not enable the label, which an earlier showing has left disabled.
    Routine ShowMessageRoutine();
    Routine FadeLabel(float from, float to, float duration) { return Fade(from, to, duration); }
    Routine OnPlayerEnterRoutine(Ref<Collider> other);

    REFLECT(MessageTextFader, NoticeFader, messageString, messageLabel, ClearLabel, ShowMessageRoutine)

private:
    void Start() { ClearLabel(); }
    Routine OnTriggerEnter(const Ref<Collider>& other) { return OnPlayerEnterRoutine(other); }

    void WriteAlpha(float alpha) override;
    Routine ShowMessage(float fadeSeconds);
};

/// Brings up a label and its shadow when something arrives, and takes them and itself away when the player follows.
class MessageTextFader2 : public NoticeFader {
public:
    Ref<GUIText> shadowLabel;  // follows the message label's alpha
    Ref<GUIText> messageLabel;
    Ref<EnvironmentSettingsPanel> environmentPanel;  // sends a close camera back, when the player enters
    Ref<CameraCollisionFollow> checkedComponent;     // whose distance tells whether the camera is close
    float arrivalDelay = 0;                          // seconds
    Ref<FollowCameraRig> adjustedComponent;          // optional; gets its usual follow speed when the player enters
    Ref<GameObject> arrivalObject1, arrivalObject2;  // optional; shown on the arrival
    Ref<GameObject> hiddenObject;                    // optional; hidden on the arrival, and when the player enters

    void ClearLabels() { WriteAlpha(0); }
    /// With its sound. It does not enable the labels.
    Routine ShowMessageRoutine();
    Routine FadeLabels(float from, float to, float duration) { return Fade(from, to, duration); }
    Routine OnTaggedEnterRoutine(Ref<Collider> other);
    Routine OnPlayerTriggerRoutine(Ref<Collider> other);

    REFLECT(MessageTextFader2, NoticeFader, shadowLabel, messageLabel, environmentPanel, checkedComponent, arrivalDelay,
            adjustedComponent, arrivalObject1, arrivalObject2, hiddenObject, ClearLabels, ShowMessageRoutine)

private:
    void Start() { ClearLabels(); }
    void OnTriggerEnter(const Ref<Collider>& other);

    void WriteAlpha(float alpha) override;
    Routine DisableLabelsLater();
};

/// Slowly shows and hides a picture when the player enters.
class FadeOnTagTrigger : public NoticeFader {
public:
    Ref<GUITexture> overlayPicture;

    void ClearPicture() { WriteAlpha(0); }
    Routine PictureSequence();
    Routine FadePicture(float from, float to, float duration) { return Fade(from, to, duration); }
    void OnPlayerEnter(const Ref<Collider>& other);

    REFLECT(FadeOnTagTrigger, NoticeFader, overlayPicture, ClearPicture, PictureSequence)

private:
    void Start() { ClearPicture(); }
    void OnTriggerEnter(const Ref<Collider>& other) { OnPlayerEnter(other); }

    void WriteAlpha(float alpha) override;
};

}  // namespace orvenfold
