#pragma once

#include "engine/engine.h"

namespace orvenfold {

class MeshFilter;
class Renderer;

/// Animates its object as a flip book of meshes, on a tick of its own and only while a camera sees it.
class MeshFrameAnimator : public MonoBehaviour {
public:
    Ref<Transform> frameSource;  // each child holds one frame's mesh
    float frameRate = 1;         // frames a second
    float frameRateJitter = 0;   // either way
    float tickInterval = 0.05f;  // seconds
    bool loop = true;            // otherwise it hides after playing once; ping-pong play never ends
    bool pingPong = false;

    // Variety
    bool randomStartFrame = true;
    bool randomRotationX = false, randomRotationY = false, randomRotationZ = false;
    bool rejitterOnLoop = false, rerotateOnLoop = false;
    bool staggerStart = true;  // without it, the scene must call `beginAnimation`
    Vector2 startDelayRange;   // seconds before the renderer is switched on

    // State
    List<Ref<MeshFilter>> frames;
    Ref<Transform> builtFrom;
    Ref<MeshFilter> meshFilter;
    Ref<Renderer> meshRenderer;
    int frameCount = 0;
    float frame = 0;
    float currentRate = 0;
    float startDelay = 0, elapsed = 0;  // seconds
    bool playingForward = false;

    void beginAnimation();
    void tick();
    void rebuildIfSourceChanged();
    void buildFrames();
    void randomiseRate();
    void randomiseRotation();

    REFLECT(MeshFrameAnimator, MonoBehaviour, frameSource, frameRate, frameRateJitter, tickInterval, loop, pingPong,
            randomStartFrame, randomRotationX, randomRotationY, randomRotationZ, rejitterOnLoop, rerotateOnLoop,
            staggerStart, startDelayRange, frames, builtFrom, meshFilter, meshRenderer, frameCount, frame, currentRate,
            startDelay, elapsed, playingForward, beginAnimation, tick, rebuildIfSourceChanged, buildFrames,
            randomiseRate, randomiseRotation)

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
