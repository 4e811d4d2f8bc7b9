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

    RECORD(KitGeneric, Items)
};

/// Read from a file, or on a component that a file builds, a wrapper gets its list.
template <ListedRecord T>
requires std::derived_from<T, KitGenericBase>
struct Codec<T> {
    static void Read(T& wrapper, const Node& node, Reader& reader) {
        reader.ReadFields(&wrapper, RecordInfo<T>(), node);
        Loaded(wrapper);
    }
    static Node Write(const T& wrapper, const Writer& writer) { return writer.WriteFields(&wrapper, RecordInfo<T>()); }
    static void Copy(T& to, const T& from, Copier& copier) { copier.CopyFields(&to, &from, RecordInfo<T>()); }
    static void Loaded(T& wrapper) {
        if (!wrapper.Items) wrapper.Items.emplace();
    }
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
