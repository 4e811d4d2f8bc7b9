/*
 * Switches emission, behaviours and objects through references that each component holds. Some act
 * once in Start; the zone components act in pairs, with Left undoing flags that Entered set. The
 * marker alone works each frame, searching its candidates afresh, so it follows changes in their
 * position or active state.
 */
#include "game/scene_behaviours/hooks/toggles.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/player/avatar/player_avatar_controller.h"

namespace orvenfold {

REGISTER(ParticleEmissionOn, ParticleEmissionOff, TagParticleEmission, ParticleTagTrigger, GuiTextRevealer,
         EnableIfExists, NearestCandidateMarker, PlaceAtTarget)

void ParticleEmissionOn::Start() { system->enableEmission = emit; }

void ParticleEmissionOff::Start() { system->enableEmission = !keepEmitting; }

void TagParticleEmission::SetEmission(bool on) const {
    for (const Ref<ParticleSystem>& system : systems) system->enableEmission = on;
}

void ParticleTagTrigger::Entered() {
    avatar->groundReference = gameObject();
    avatar->dustFollowsModelHeight = true;
    surfaceHeight = transform()->position().y;
    avatar->dustUnderModel = true;
    zoneLoop->loop = true;
    zoneLoop->Play();
    entryEffect->Stop();
    // Stopping ends emission but leaves live particles in the air; clearing removes those too.
    entryEffect->Clear();
}

void ParticleTagTrigger::Left() {
    avatar->dustUnderModel = false;
    avatar->dustFollowsModelHeight = false;
    // The effect is not stopped, so it plays its current cycle to the end and then does not
    // repeat.
    zoneLoop->loop = false;
    entryEffect->Play();
}

void GuiTextRevealer::Start() {
    GetComponent<GUIText>()->SetEnabled(true);
    // Removes this component alone; the object and its text stay.
    Destroy(this);
}

void EnableIfExists::Start() {
    if (behaviour) behaviour->SetEnabled(!disable);
}

void NearestCandidateMarker::Start() {
    if (!marker) return;
    markerTransform = marker->transform();
    marker->SetActive(true);
}

void NearestCandidateMarker::Update() {
    Ref<Transform> nearest;
    // Any finite distance beats this, so the first candidate in the wanted state is taken.
    float least = Mathf::Infinity;
    for (const Ref<GameObject>& candidate : candidates) {
        if (!candidate) continue;
        const float distance = (candidate->transform()->position() - origin->transform()->position()).sqrMagnitude();
        // Squared distances order candidates as true ones do: 3 and 4 metres compare as 9 and 16.
        // On a tie the earlier candidate stays.
        if (distance < least && candidate->activeInHierarchy() == pickActive) {
            least = distance;
            nearest = candidate->transform();
        }
        // After each candidate, so a marker that is itself the origin or a candidate moves on as the search goes.
        if (marker && nearest && (moveMarker || altTarget)) {
            (moveMarker ? markerTransform : altTarget)->SetPosition(nearest->position());
        }
    }
}

void PlaceAtTarget::Start() {
    // The lists are paired by index, so `anchors` needs an entry, if only an empty one, for every
    // object.
    for (int i = 0; i < objects.size(); ++i) {
        if (!anchors[i]) continue;
        objects[i]->SetActive(activeState);
        objects[i]->transform()->SetPosition(anchors[i]->transform()->position());
    }
}

}  // namespace orvenfold
