// How the scene director leads the player through a level: the marker, the rings with their lines, and the count.

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "game/environment/scene_director.h"
#include "game/player/cameras/smooth_look_at.h"

namespace orvenfold {
namespace {

constexpr float strayFactor = 1.3f;  // of a ring's radius; a player farther out has turned back
constexpr float textFadeSeconds = 0.5f;
constexpr float lineObjectSeconds = 3;

}  // namespace

void SceneDirector::StartGuidance() {
    // Needs FindActors to have run, since both calls below read the target.
    ringOrigin = ringOriginObject->transform();
    lineText = &*textPanel->GetComponent<Text>();  // followed at once: a panel without a text ends the start here
    setUpRings();
    placeMarker();
}

void SceneDirector::Update() {
    // Runs ahead of the counting, which may move the marker on to the nearest collectible in the
    // same frame. In the other order that move would be lost.
    marker->SetPosition(markedPlace()->position());
    distance = Vector3::Distance(player->position(), target->position());
    // Without lines there are no rings, and FollowRings would index an empty list.
    if (!thresholds.empty()) FollowRings();

    // When collecting, reaching the target does not finish the level; only a full count does.
    if (collectMode) {
        CountCollectibles();
    } else if (distance < minimumDistance) {
        StartCoroutine(FinishLevel());
    }
}

void SceneDirector::placeMarker() {
    if (markerObject) marker->SetPosition(markedPlace()->position());
    if (pointer) pointer->target = markerObject ? marker : markedPlace();
}

// ---- Rings and lines

void SceneDirector::setUpRings() {
    distance = Vector3::Distance(ringOriginObject->transform()->position(), target->position());
    lineCount = static_cast<float>(lines.size());
    ringSpacing = distance / lineCount;
    maximumDistance = distance * strayFactor;

    thresholds = List<float>(lines.size());
    for (int i = 0; i < thresholds.size(); ++i) {
        // With 100 metres and four lines the spacing is 25 and the radii are 100, 75, 50 and 25.
        // Tight rings take off a further 0, 12.5, 16.7 and 18.75, which after rounding down gives
        // 100, 62, 33 and 6.
        const float inset = static_cast<float>(i) * ringSpacing;
        const float tightening = tightRings ? inset / static_cast<float>(i + 1) : 0;
        thresholds[i] = Mathf::Floor(distance - inset - tightening);
    }

    if (ringHiddenObject2) ringHiddenObject2->SetActive(false);
    if (ringHiddenObject1) ringHiddenObject1->SetActive(false);
}

void SceneDirector::FollowRings() {
    // Moves on by at most one ring a frame and never back, so a player who turns round does not
    // get earlier lines again. The last ring has no successor and stays.
    if (distance < thresholds[ringIndex] - ringSpacing && ringIndex < thresholds.size() - 1) {
        ++ringIndex;
        lineShown = false;
        ringArmed = true;
    }
    if (!ringArmed) return;

    const float outer = thresholds[ringIndex];
    const float inner = outer - ringSpacing;
    // Starts the routine in every frame spent inside the ring; its own check of `lineShown` turns
    // the repeats away.
    if (inner < distance && distance < outer) StartCoroutine(ShowLine());

    // For a ring from 75 in to 50 with a factor of 0.2, the line hides below 50 + 15 = 65 metres,
    // or beyond 75 * 1.3 = 97.5 when the rings are not tight.
    hideDistance = Mathf::Max(inner + hideFactor * outer, minimumDistance);
    maximumDistance = tightRings ? ringSpacing + outer : outer * strayFactor;
    if ((distance < hideDistance && !keepLineWhenClose) || distance > maximumDistance) {
        // Disarming lasts until the next ring begins, so coming back into this one does not show
        // its line again.
        ringArmed = false;
        hideLine();
    }
}

Routine SceneDirector::ShowLine() {
    if (lineShown || !ringArmed) co_return;
    lineText->text.clear();
    // Set before the empty line is dealt with, so that an empty line also counts as shown and is
    // not tried again in each frame.
    lineShown = true;
    textPanel->SetActive(false);
    if (lines[ringIndex].empty()) co_return;

    lineText->text = lines[ringIndex];
    textPanel->SetActive(true);
    StartCoroutine(TextFadeIn(textFadeSeconds));
    if (lineObjects.empty() || !lineObjects[ringIndex]) co_return;

    if (ringIndex > 0) ShowLineObject(ringIndex - 1, false);
    ShowLineObject(ringIndex, true);
    co_await WaitForSeconds(lineObjectSeconds);
    ShowLineObject(ringIndex, false);  // on purpose the ring that the player is in by now
}

void SceneDirector::ShowLineObject(int index, bool shown) {
    if (lineObjects[index]) lineObjects[index]->SetActive(shown);
}

void SceneDirector::hideLine() {
    // Cleared before the fade starts, because a fade out runs only while this is false. It also
    // ends a fade in that is still running.
    lineShown = false;
    if (textGroup->alpha > 0) StartCoroutine(TextFadeOut(textFadeSeconds));
}

Routine SceneDirector::FadeText(bool shown, float seconds) {
    const float goal = shown ? 1 : 0;
    for (float elapsed = 0; elapsed < seconds && lineShown == shown;) {
        // Time is added before the alpha is written, so the last pass reaches the goal: at 0.1
        // seconds a frame, a fade in of 0.5 writes 0.2, 0.4, 0.6, 0.8 and 1.
        elapsed += Time::deltaTime();
        textGroup->alpha = Mathf::Lerp(1 - goal, goal, elapsed / seconds);
        co_await NextFrame();
    }
}

// ---- Collecting

void SceneDirector::CountCollectibles() {
    int active = 0;
    // An empty reference counts as inactive. With five items of which two are active, the count is
    // 3 / 5 when collected means inactive, and 2 / 5 otherwise.
    for (const Ref<GameObject>& item : collectibles) active += item && item->activeInHierarchy();
    if (guideToNearest) MarkNearestCollectible();

    const int collected = countDeactivated ? collectibles.size() - active : active;
    countText->text = Format("{} / {}", collected, collectibles.size());
    // An empty list gives 0 / 0 and is complete at once.
    if (collected < collectibles.size()) return;

    if (startSound) startSound->Play();  // on purpose in every frame from now on
    StartCoroutine(FinishLevel());
}

void SceneDirector::MarkNearestCollectible() {
    Ref<Transform> nearest;
    float least = Mathf::Infinity;
    for (const Ref<GameObject>& item : collectibles) {
        // Skips what is already collected: with `countDeactivated` the items still to be found are
        // the active ones, and without it the inactive ones.
        if (!item || item->activeInHierarchy() != countDeactivated) continue;
        // Squared lengths put the items in the same order as true ones, without a square root.
        // They are measured from the placed object.
        const float away = (item->transform()->position() - placedObject->transform()->position()).sqrMagnitude();
        if (away < least) {
            least = away;
            nearest = item->transform();
        }
    }
    if (markerObject && nearest) marker->SetPosition(nearest->position());
}

}  // namespace orvenfold
