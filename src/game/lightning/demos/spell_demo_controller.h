#pragma once

#include "engine/engine.h"

namespace orvenfold {

class SpellBase;
class Text;

/// Walks a character controller about and casts the selected spell while the cast button is held: at the pointer, or
/// straight ahead for a key. Spells start at its grandchild "Arm/Hand".
class SpellDemoController : public MonoBehaviour {
public:
    Ref<Text> spellLabel;
    float moveSpeed = 3;  // metres a second
    float turnSpeed = 3;  // degrees a frame
    List<Ref<SpellBase>> spells;
    int spellIndex = 0;

    void nextSpell() { changeSpell(+1); }
    void previousSpell() { changeSpell(-1); }

private:
    void Start();
    void Update();
    void OnCollisionEnter(const Collision& collision);

    void showSelectedSpell() const;
    void changeSpell(int step);
    void Walk() const;
    void SelectByKeys();
    void CastOrStop(SpellBase& spell);

    bool aiming = false;  // the present cast follows the pointer
    Ref<GameObject> castPoint;

    REFLECT(SpellDemoController, MonoBehaviour, spellLabel, moveSpeed, turnSpeed, spells, spellIndex, aiming, castPoint,
            nextSpell, previousSpell)
};

}  // namespace orvenfold
