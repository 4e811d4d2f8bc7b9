#pragma once

#include <optional>

#include "engine/engine.h"

namespace orvenfold {

struct KitGenericBase {};

/// A list setting that can be missing, which is not the same as being empty.
template <class T>
struct KitGeneric : KitGenericBase {
    std::optional<List<T>> Items;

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
