/*
 * Moves a character by the input axes and casts one spell of a list while the cast button is held.
 * Each frame walks first, then lets the keys change the selection, and only then casts, so that
 * the cast goes to the newly selected spell. The list must not be empty, as the selected entry is
 * used without a check from Start on.
 */
#include "game/lightning/demos/spell_demo_controller.h"

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/event_system.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/controls/button.h"
#include "game/common/input_names.h"
#include "game/lightning/demos/demo_behaviours.h"
#include "game/lightning/spells/spell_base.h"

namespace orvenfold {
namespace {

constexpr std::string_view armName = "Arm";
constexpr std::string_view handName = "Hand";
constexpr std::string_view castButtonName = "Cast";
constexpr float shoveSpeed = 5;  // metres a second

/// Labels and plain images let the pointer through, and so do the other controls, which are images too.
bool IsPointerBlocked() {
    const List<Ref<GameObject>> under = EventSystem::RaycastAll(Input::mousePosition().xy());
    return std::any_of(under.begin(), under.end(), [](const Ref<GameObject>& object) {
        // Buttons are tested first, since one that has an image of its own would otherwise pass as
        // a plain image. With nothing under the pointer the answer is no.
        return object->GetComponent<Button>() || !(object->GetComponent<Text>() || object->GetComponent<Image>());
    });
}

Vector3 DirectionToPointer(const SpellBase& spell) {
    const Ray ray = Camera::main()->ScreenPointToRay(Input::mousePosition());
    RaycastHit hit;
    const bool hits = Physics::Raycast(ray, hit, spell.MaxDistance, spell.CollisionMask);
    const Vector3 aim = hits ? hit.point : ray.GetPoint(spell.MaxDistance);
    // The direction is taken from the spell's start and not from the camera, so that it leads to
    // the point under the pointer even though the two lie apart.
    return (aim - spell.SpellStart->transform()->position()).normalized();
}

}  // namespace

REGISTER(SpellDemoController)

void SpellDemoController::Start() {
    castPoint = transform()->Find(armName)->Find(handName)->gameObject();
    showSelectedSpell();
}

void SpellDemoController::Update() {
    if (LeaveOnEscape()) return;
    Walk();
    SelectByKeys();
    CastOrStop(*spells[spellIndex]);
}

void SpellDemoController::OnCollisionEnter(const Collision& collision) {
    for (const ContactPoint& contact : collision.contacts) {
        const Ref<Rigidbody> body = contact.otherCollider->GetComponent<Rigidbody>();
        if (body) body->velocity += transform()->forward() * shoveSpeed;
    }
}

void SpellDemoController::showSelectedSpell() const {
    spellLabel->text = spells[spellIndex]->name();
    spells[spellIndex]->ActivateSpell();
}

void SpellDemoController::changeSpell(int step) {
    // The old spell has to be stopped and deactivated before the index moves, because the index is
    // what leads to it.
    spells[spellIndex]->StopSpell();
    spells[spellIndex]->DeactivateSpell();
    spellIndex += step;
    // The wrap fits steps of one: with 4 spells, -1 becomes 3 and 4 becomes 0.
    if (spellIndex < 0) {
        spellIndex = static_cast<int>(spells.size()) - 1;
    } else if (spellIndex >= static_cast<int>(spells.size())) {
        spellIndex = 0;
    }
    showSelectedSpell();
}

void SpellDemoController::Walk() const {
    CharacterController& controller = *GetComponent<CharacterController>();
    transform()->Rotate(0, Input::GetAxis(horizontalAxisName) * turnSpeed, 0);
    const float speed = moveSpeed * Input::GetAxis(verticalAxisName);
    controller.SimpleMove(transform()->forward() * speed);
}

void SpellDemoController::SelectByKeys() {
    if (Input::GetKeyDown(KeyCode::Plus) || Input::GetKeyDown(KeyCode::KeypadPlus)) {
        nextSpell();
    } else if (Input::GetKeyDown(KeyCode::Minus) || Input::GetKeyDown(KeyCode::KeypadMinus)) {
        previousSpell();
    }
}

void SpellDemoController::CastOrStop(SpellBase& spell) {
    const bool pointing = Input::GetMouseButton(0);
    // Buttons block a pointer cast only as it begins: once aiming is set, passing over one does
    // not break it off. This branch runs on each frame without a cast, so StopSpell is called
    // again and again.
    if (!Input::GetButton(castButtonName) || (!aiming && pointing && IsPointerBlocked())) {
        aiming = false;
        return spell.StopSpell();
    }
    // The start has to be moved before the direction is worked out, as DirectionToPointer measures
    // from it. A start with a Rigidbody is left where it is.
    if (spell.SpellStart && !spell.SpellStart->GetComponent<Rigidbody>()) {
        spell.SpellStart->transform()->SetPosition(castPoint->transform()->position());
    }
    aiming = pointing;
    spell.Direction = aiming ? DirectionToPointer(spell) : transform()->forward();
    spell.CastSpell();
}

}  // namespace orvenfold
