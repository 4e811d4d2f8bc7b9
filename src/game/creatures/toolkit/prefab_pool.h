#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "game/common/spent_particles.h"

// Copies made ahead of play, so that attacks place their effects and projectiles without creating objects.
namespace orvenfold {

/// The parent of the copies of every pool.
inline constexpr std::string_view prefabPoolRootName = "Pooled Copies";

/// A fixed number of copies of a prefab. A copy is free while it is inactive, and whoever takes one switches it on; so
/// a copy that its user never switches off stays in use. The pool never destroys its copies.
class PrefabPool {
public:
    List<Ref<GameObject>> objects;  // the copies, named after the prefab and their place: P0, P1, ...
    int cursor = 0;                 // where the next search begins
    std::string name;               // the prefab's

    PrefabPool() = default;
    /// Makes `count` inactive copies under the common parent.
    PrefabPool(const Ref<GameObject>& prefab, int count);

    /// An inactive copy, for the caller to place and switch on. When all are in use, warns and takes back the copy just
    /// before the one where the search began.
    Ref<GameObject> get();
    /// Puts a copy back under the common parent, switched off.
    static void recycle(const Ref<GameObject>& object);
    /// Forgets every copy; they stay in the scene.
    void clear() { objects.Fill(nullptr); }

    RECORD(PrefabPool, objects, cursor, name)
};

/// Switches its object off, or destroys it, once its particles (its children's included) have died out. This is how a
/// pooled effect becomes free again.
class ParticleAutoDestroy : public SpentParticleRemover {
public:
    bool onlyDeactivate = false;  // switch the object off instead of destroying it

    REFLECT(ParticleAutoDestroy, SpentParticleRemover, onlyDeactivate)

private:
    void OnEnable() { StartCoroutine(removeWhenSpent()); }
    bool onlyDeactivates() const override { return onlyDeactivate; }
};

}  // namespace orvenfold
