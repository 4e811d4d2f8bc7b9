/*
 * Puts each mover at its start point before tweening it to its end point, so that it already waits
 * there during its delay.
 */
#include "game/player/cameras/tween_camera_move.h"

#include "kits/tween/tween_component.h"

namespace orvenfold {

void TweenCameraMove::StartMoves() {
    for (int i = 0; i < movers.size(); ++i) {
        movers[i]->transform()->SetPosition(startPoints[i]->position());
        TweenComponent::TweenPositionTo(
            movers[i], {.xyz = endPoints[i]->position(), .time = durations[i], .delay = delays[i], .ease = eases[i]});
    }
}

REGISTER(TweenCameraMove)

}  // namespace orvenfold
