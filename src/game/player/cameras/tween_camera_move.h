#pragma once

#include "game/player/cameras/camera_sequence_director.h"

namespace orvenfold {

/// Tweens each of some objects from a start point to an end point as it starts. Entry i of every list is mover i's.
class TweenCameraMove : public MonoBehaviour {
public:
    List<Ref<GameObject>> movers;
    List<Ref<Transform>> startPoints, endPoints;
    List<float> durations, delays;  // seconds
    List<ShotEaseCurve> eases;

    void StartMoves();

    REFLECT(TweenCameraMove, MonoBehaviour, movers, startPoints, endPoints, durations, delays, eases, StartMoves)

private:
    void Start() { StartMoves(); }
};

}  // namespace orvenfold
