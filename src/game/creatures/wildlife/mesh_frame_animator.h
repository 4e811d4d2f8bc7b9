#pragma once

#include "engine/engine.h"

namespace orvenfold {

class MeshFilter;
class Renderer;

/// Animates its object as a flip book of meshes, on a tick of its own and only while a camera sees it.
class MeshFrameAnimator : public MonoBehaviour {
public:
    List<Ref<MeshFilter>> frames;  // built at start
    Ref<Transform> builtFrom;
    Ref<Transform> frameSource;  // each child holds one frame's mesh
    float frameRate = 1;         // frames a second
    float frameRateJitter = 0;   // either way
    bool rejitterOnLoop = false;
    float currentRate = 0;
    float frame = 0;
    int frameCount = 0;
    Ref<MeshFilter> meshFilter;
    Ref<Renderer> meshRenderer;
    float tickInterval = 0.05f;  // seconds
    bool randomRotationX = false, randomRotationY = false, randomRotationZ = false;
    bool randomStartFrame = true;
    bool rerotateOnLoop = false;
    bool loop = true;  // otherwise it hides after playing once; ping-pong play never ends
    bool pingPong = false;
    bool staggerStart = true;           // without it, the scene must call `beginAnimation`
    Vector2 startDelayRange;            // seconds before the renderer is switched on
    float startDelay = 0, elapsed = 0;  // seconds
    bool playingForward = false;
    float stepScale = 0;  // seconds of the tick that the frame step covers

    void beginAnimation();
    void randomiseRotation();
    void randomiseRate();
    void buildFrames();
    void rebuildIfSourceChanged();
    void tick();

    REFLECT(MeshFrameAnimator, MonoBehaviour, frames, builtFrom, frameSource, frameRate, frameRateJitter,
            rejitterOnLoop, currentRate, frame, frameCount, meshFilter, meshRenderer, tickInterval, randomRotationX,
            randomRotationY, randomRotationZ, randomStartFrame, rerotateOnLoop, loop, pingPong, staggerStart,
            startDelayRange, startDelay, elapsed, playingForward, stepScale, beginAnimation, randomiseRotation,
            randomiseRate, buildFrames, rebuildIfSourceChanged, tick)

private:
    void Start();
    void findRenderer();
    void advanceAndShow();
    // Each tells whether it reached an end.
    bool stepForward(float step);
    bool stepPingPong(float step);
    void onLoopEnd();
    float RandomFrame() const;
    void ShowFrame();
};

}  // namespace orvenfold
