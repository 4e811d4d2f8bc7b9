#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// In list order. An entry that is not alive raises `NullReferenceError`, and the rest stay as they were.
inline void SetAllActive(const List<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) object->SetActive(active);
}

/// The same, passing over such entries.
inline void SetPresentActive(const List<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace orvenfold
