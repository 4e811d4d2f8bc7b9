#pragma once

#include "game/player/cameras/camera_sequence_director.h"

namespace orvenfold {

/// Tweens each of some objects from a start point to an end point as it starts. Entry i of every list is mover i's.
class TweenCameraMove : public MonoBehaviour {
public:
    List<Ref<GameObject>> movers;
    List<Ref<Transform>> startPoints, endPoints;
    List<float> durations;  // seconds
    List<ShotEaseCurve> eases;
    List<float> delays;  // seconds

    void StartMoves();

    REFLECT(TweenCameraMove, MonoBehaviour, movers, startPoints, endPoints, durations, eases, delays, StartMoves)

private:
    void Start() { StartMoves(); }
};

}  // namespace orvenfold
