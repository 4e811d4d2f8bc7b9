/*
 * Keeps ready-made, inactive copies of effect prefabs and hands them out round-robin. Awake
 * registers the pool globally, Start fills it, and the static operations reach it through
 * instance(), so they need a pool that has awoken. Two maps under the same prefab id hold the
 * copies and the turn, and their entries are made and erased together.
 */
#include "game/showcase/effects/effect_pool.h"

#include "game/showcase/effects/effect_lifetimes.h"

namespace orvenfold {
namespace {

struct RegisteredPool {
    Ref<EffectPool> pool;
};

Ref<GameObject> MakeReusableCopy(const Ref<GameObject>& prefab) {
    Ref<GameObject> copy = Instantiate(prefab);
    copy->SetActive(false);
    // The copy is inactive by now, so the search has to include inactive objects.
    for (const auto& remover : copy->GetComponentsInChildren<ParticleAutoDestruct>(true))
        remover->deactivateOnly = true;
    // A fader that destroyed its object would leave a dead reference in the pool.
    for (const auto& fader : copy->GetComponentsInChildren<LightIntensityFader>(true)) fader->destroyWhenDone = false;
    return copy;
}

std::string NoPoolText(std::string_view action, const Ref<GameObject>& prefab) {
    return Format("there is no pool to {}: {} (id {})", action, prefab->name(), prefab.id());
}

}  // namespace

REGISTER(EffectPool)

const Ref<EffectPool>& EffectPool::instance() { return Global<RegisteredPool>().pool; }

void EffectPool::createPool(const Ref<GameObject>& prefab, int count) {
    const Ref<EffectPool> owner = instance();
    const int64_t id = prefab->GetInstanceID();
    // A second call for the same prefab keeps the current turn and only lengthens the list.
    if (!owner->pools.contains(id)) {
        owner->pools[id];
        owner->nextIndex[id] = 0;
    }
    for (int i = 0; i < count; ++i) {
        Ref<GameObject> copy = MakeReusableCopy(prefab);
        owner->pools[id].Add(copy);
    }
}

Ref<GameObject> EffectPool::spawn(const Ref<GameObject>& prefab, bool activate) {
    const Ref<EffectPool> owner = instance();
    const int64_t id = prefab->GetInstanceID();
    const auto next = owner->nextIndex.find(id);
    if (next == owner->nextIndex.end()) {
        Debug::LogError(NoPoolText("spawn from", prefab));
        return nullptr;
    }
    const int i = next->second;
    // Steps on before the copy is returned: three copies go out as 0, 1, 2, 0.
    if (++next->second >= owner->pools[id].size()) next->second = 0;
    Ref<GameObject> copy = owner->pools[id][i];
    if (activate) copy->SetActive(true);
    return copy;
}

void EffectPool::destroyPool(const Ref<GameObject>& prefab) {
    const Ref<EffectPool> owner = instance();
    const int64_t id = prefab->GetInstanceID();
    const auto pool = owner->pools.find(id);
    if (pool == owner->pools.end()) {
        Debug::LogWarning(NoPoolText("destroy", prefab));
        return;
    }
    List<Ref<GameObject>>& copies = pool->second;
    // `copies` refers into the map, so the entry may be erased only after this loop.
    while (!copies.empty()) {
        const Ref<GameObject> copy = copies[copies.size() - 1];
        copies.RemoveAt(copies.size() - 1);
        Destroy(copy);
    }
    owner->pools.erase(id);
    owner->nextIndex.erase(id);
}

void EffectPool::Awake() {
    if (instance()) Debug::LogWarning("there is an effect pool already; this one takes its place", this);
    Global<RegisteredPool>().pool = this;
}

void EffectPool::Start() {
    ready = false;
    for (int i = 0; i < poolPrefabs.size(); ++i) createPool(poolPrefabs[i], copiesPerPrefab[i]);
    // Set last, so isReady() holds only once every listed prefab has its copies.
    ready = true;
}

}  // namespace orvenfold
