#pragma once

#include <optional>

#include "engine/engine.h"

namespace orvenfold {

struct KitGenericBase {};

/// A list setting that can be missing, which is not the same as being empty. One that a scene or prefab file builds
/// holds a list, empty where the file names none; only one made in code starts without.
template <class T>
struct KitGeneric : KitGenericBase {
    std::optional<List<T>> Items;

    // Read from a file, or on a component that a file builds, a wrapper gets its list.
    void completeAfterLoad(const Node&) { completeAfterBuild(); }
    void completeAfterBuild() {
        if (!Items) Items.emplace();
    }

    RECORD(KitGeneric, Items)
};

using KitGameObjectList = KitGeneric<Ref<GameObject>>;
using KitTransformList = KitGeneric<Ref<Transform>>;
using KitComponentList = KitGeneric<Ref<Component>>;
using KitTextList = KitGeneric<std::string>;
using KitIntList = KitGeneric<int>;
using KitFloatList = KitGeneric<float>;
using KitVector2List = KitGeneric<Vector2>;
using KitVector3List = KitGeneric<Vector3>;

}  // namespace orvenfold
