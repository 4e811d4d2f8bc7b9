/*
 * Plays the meshes under a source object's children as frames, by swapping the mesh on its own
 * filter. Start collects the frames and may schedule beginAnimation, which starts a tick that
 * queues itself again for as long as the component is enabled. Each tick moves a fractional frame
 * position, whose whole part picks the mesh, and handles the end of a pass.
 */
#include "game/creatures/wildlife/mesh_frame_animator.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace orvenfold {
namespace {

// Invoke finds methods by these names, so they must match the reflected ones.
constexpr std::string_view beginAnimationName = "beginAnimation";
constexpr std::string_view tickName = "tick";

/// Spreads the animators' ticks over the frames.
struct Stagger {
    float staggerOffset = 0;  // seconds
};

}  // namespace

REGISTER(MeshFrameAnimator)

void MeshFrameAnimator::Start() {
    rebuildIfSourceChanged();
    startDelay = Random::Range(startDelayRange.x, startDelayRange.y);
    float& offset = Global<Stagger>().staggerOffset;
    // Shared by all animators: each starts half a millisecond after the one before. At an interval
    // of 0.05 the offset returns to 0 after about a hundred of them.
    offset += 0.0005f;
    if (staggerStart) Invoke(beginAnimationName, tickInterval + offset);
    if (offset >= tickInterval) offset = 0;
    if (!meshRenderer) findRenderer();
}

void MeshFrameAnimator::findRenderer() { meshRenderer = GetComponent<Renderer>(); }

void MeshFrameAnimator::rebuildIfSourceChanged() {
    if (frameSource && frameSource != builtFrom) buildFrames();
}

void MeshFrameAnimator::buildFrames() {
    findRenderer();
    meshFilter = GetComponent<MeshFilter>();
    frameCount = frameSource->childCount();
    builtFrom = frameSource;
    frames.Clear();
    for (const Ref<Transform>& child : frameSource->children()) frames.Add(child->GetComponent<MeshFilter>());
    frame = RandomFrame();
    ShowFrame();
}

void MeshFrameAnimator::beginAnimation() {
    // Drops a tick still queued, or a second call would leave two chains running and double the
    // pace.
    CancelInvoke();
    frame = randomStartFrame ? RandomFrame() : 0;
    ShowFrame();
    // Must come before the first tick, which queues another only while enabled.
    SetEnabled(true);
    randomiseRate();
    Invoke(tickName, tickInterval);
    randomiseRotation();
}

void MeshFrameAnimator::randomiseRate() {
    currentRate =
        frameRateJitter > 0 ? Random::Range(frameRate - frameRateJitter, frameRate + frameRateJitter) : frameRate;
}

void MeshFrameAnimator::randomiseRotation() {
    const bool randomised[] = {randomRotationX, randomRotationY, randomRotationZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (!randomised[axis]) continue;
        Vector3 angles = transform()->localEulerAngles();
        angles[axis] = static_cast<float>(Random::Range(0, 360));
        transform()->SetLocalEulerAngles(angles);
    }
}

void MeshFrameAnimator::tick() {
    stepScale = tickInterval;
    // Counts ticks and not real time, and goes on while the object is out of sight.
    elapsed += tickInterval;
    if (elapsed > startDelay) {
        meshRenderer->SetEnabled(true);
        advanceAndShow();
    }
    // A pass that does not loop disables the component during the step above, which ends the chain
    // here and hides the mesh.
    if (enabled()) {
        Invoke(tickName, tickInterval);
    } else {
        meshRenderer->SetEnabled(false);
    }
}

void MeshFrameAnimator::advanceAndShow() {
    if (!meshRenderer->isVisible()) return;
    // At 10 frames a second and a tick of 0.05 this is half a frame, so each mesh stays for two
    // ticks.
    const float step = currentRate * stepScale;
    if (pingPong ? stepPingPong(step) : stepForward(step)) onLoopEnd();
    ShowFrame();
}

bool MeshFrameAnimator::stepForward(float step) {
    const float end = static_cast<float>(frameCount);
    frame += step;
    if (frame < end) return false;
    // With 8 frames, 8.3 becomes -0.3, which ShowFrame raises to mesh 0, while 9.5 restarts at 0.
    frame = frame > end + 1 ? 0 : end - frame;  // what it overshot by is played as a longer first frame
    if (!loop) SetEnabled(false);
    return true;
}

bool MeshFrameAnimator::stepPingPong(float step) {
    const float end = static_cast<float>(frameCount);
    frame += playingForward ? step : -step;
    if (frame > 0 && frame < end) return false;
    // The end that was reached sets the direction: with 8 frames, 8.2 goes to 7 and turns back,
    // and -0.2 goes to 0 and turns forward. Starting backward from 0 therefore turns round on the
    // first step.
    playingForward = frame <= 0;
    frame = playingForward ? 0 : end - 1;
    return true;
}

void MeshFrameAnimator::onLoopEnd() {
    if (rejitterOnLoop) randomiseRate();
    if (rerotateOnLoop) randomiseRotation();
}

float MeshFrameAnimator::RandomFrame() const {
    const float count = static_cast<float>(frameCount);
    // The cap keeps a random value of 1 from giving an index one past the last frame.
    return Mathf::Min(Mathf::Floor(count * Random::value()), count - 1);
}

// A wrap that lands exactly one past the end leaves the frame at -1, which shows the first frame.
void MeshFrameAnimator::ShowFrame() { meshFilter->SetSharedMesh(frames[Mathf::Max(ToInt(frame), 0)]->sharedMesh()); }

}  // namespace orvenfold
