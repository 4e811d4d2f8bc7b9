#include "game/creatures/toolkit/prefab_pool.h"

namespace orvenfold {
namespace {

struct PoolRoot {
    Ref<Transform> transform;
};

/// Made with the first pool, and again after a scene has taken it away.
Ref<Transform> Root() {
    Ref<Transform>& root = Global<PoolRoot>().transform;
    if (!root) root = GameObject::Create(prefabPoolRootName)->transform();
    return root;
}

}  // namespace

REGISTER(ParticleAutoDestroy)

PrefabPool::PrefabPool(const Ref<GameObject>& prefab, int count) {
    const Ref<Transform> root = Root();
    name = prefab->name();
    objects.Resize(count);
    for (int i = 0; i < count; ++i) {
        const Ref<GameObject> copy = Instantiate(prefab);
        copy->SetActive(false);
        copy->SetName(Format("{}{}", name, i));
        copy->transform()->SetParent(root);
        objects[i] = copy;
    }
}

Ref<GameObject> PrefabPool::get() {
    const int count = objects.size();
    Ref<GameObject> copy;
    for (int looked = 0; looked < count; ++looked) {
        copy = objects[cursor];
        cursor = (cursor + 1) % count;
        if (!copy->activeSelf()) return copy;
    }
    // The search went once round and ended on the copy just before the one where it began. A pool without copies
    // warns too, and then fails to take back a copy that is not there.
    Debug::LogWarning(Format("The pool of {} has no free copy among its {}; it takes one back", name, count),
                      copy.get());
    recycle(copy);
    cursor = (cursor + 1) % count;
    return copy;
}

void PrefabPool::recycle(const Ref<GameObject>& object) {
    const Ref<Transform> copy = object->transform();
    // Only a pool's making makes the parent; once a scene has taken it away, a copy given back goes to the top.
    if (const Ref<Transform>& root = Global<PoolRoot>().transform; copy->parent() != root) copy->SetParent(root);
    object->SetActive(false);
}

}  // namespace orvenfold
