/*
 * A trigger zone greets the player with two lines of text, a sound and a creature's animation, and
 * takes the greeting back when the player leaves. Entry and exit mirror each other around `shown`,
 * which blocks a repeated entry and also tells a running fade whether it is still wanted. Start
 * must have found the texts and the walker before the first entry.
 */
#include "game/creatures/greeting_zone.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "game/common/canvas_fade.h"
#include "game/common/clip_set_holder.h"
#include "game/common/random_entry.h"
#include "game/common/tags.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {
namespace {

constexpr float fadeSeconds = 0.5f;

}  // namespace

REGISTER(GreetingZone)

void GreetingZone::Start() {
    if (creatureAnimation) defaultClip = creatureAnimation->clip;
    playerObject = GameObject::FindGameObjectWithTag(playerTag);
    if (!hideWhileInside) hideWhileInside = GameObject::FindGameObjectWithTag(greetingHideTag);
    text1 = panel1->GetComponent<Text>();
    text2 = panel2->GetComponent<Text>();
    walker = playerObject->GetComponent<AvatarMovementController>();
    greetSound = GetComponent<AudioSource>();
}

void GreetingZone::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other->CompareTag(playerTag) || shown) return;
    text1->text.clear();
    text2->text.clear();
    shown = true;
    panel1->SetActive(false);  // so that whatever plays on its activation starts over
    text1->text = greetLine1;
    text2->text = greetLine2;
    if (!silent && greetSound) greetSound->Play();
    if (showOnEnter && !secondPanel) showOnEnter->SetActive(true);
    panel1->SetActive(true);
    panel2->SetActive(secondPanel);
    if (slowPlayer) walker->slowA = true;
    if (hideWhileInside) hideWhileInside->SetActive(false);
    if (creatureAnimation) creatureAnimation->CrossFade(greetClip->name);
    PlayFromSoundSet();
    if (enableInside) enableInside->SetEnabled(true);
    StartCoroutine(fadeIn(fadeSeconds));
}

void GreetingZone::PlayFromSoundSet() {
    if (!soundSet || !(useFirstSoundSet || useSecondSoundSet)) return;
    // When both flags are set the first set wins. The clip replaces the one on the same source
    // that the greeting may just have started.
    greetSound->SetClip(RandomEntry(useFirstSoundSet ? soundSet->firstSet : soundSet->secondSet));
    greetSound->Play();
}

void GreetingZone::OnTriggerExit(const Ref<Collider>& other) {
    if (!other->CompareTag(playerTag)) return;
    // Must change before the fade out starts: it ends a fade in that is still running and makes
    // the new one wanted.
    shown = false;
    walker->slowA = false;
    if (showOnEnter) showOnEnter->SetActive(false);
    if (hideWhileInside) hideWhileInside->SetActive(true);
    if (creatureAnimation) creatureAnimation->CrossFade(defaultClip->name);
    if (enableInside) enableInside->SetEnabled(false);
    StartCoroutine(fadeOut(fadeSeconds));
}

// Puts back what the zone changed outside itself, in case it is switched off with the player still
// inside. Both references are tested because this can run before Start has found them.
void GreetingZone::OnDisable() {
    if (hideWhileInside) hideWhileInside->SetActive(true);
    if (walker) walker->slowA = false;
}

Routine GreetingZone::Fade(bool in, float duration) {
    // Entering makes `shown` true, which is what a fade in waits on, and leaving makes it false,
    // which is what a fade out waits on. So two opposite fades never both count as wanted, and
    // they do not fight over the group's alpha.
    const std::function<bool()> stillWanted = [this, in] { return shown == in; };
    co_await FadeCanvasGroupWhile(fadeGroup, in ? 0 : 1, in ? 1 : 0, duration, stillWanted);
}

}  // namespace orvenfold
