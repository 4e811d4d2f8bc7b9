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
    for (const auto& remover : copy->GetComponentsInChildren<ParticleAutoDestruct>(true))
        remover->deactivateOnly = true;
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
    owner->pools.try_emplace(id);
    for (int i = 0; i < count; ++i) {
        Ref<GameObject> copy = MakeReusableCopy(prefab);
        owner->pools[id].copies.Add(copy);
    }
}

Ref<GameObject> EffectPool::spawn(const Ref<GameObject>& prefab, bool activate) {
    Pool* const pool = instance()->FindPool(prefab);
    if (!pool) {
        Debug::LogError(NoPoolText("spawn from", prefab));
        return nullptr;
    }
    Ref<GameObject> copy = pool->copies[pool->nextIndex];
    pool->nextIndex = (pool->nextIndex + 1) % pool->copies.size();
    if (activate) copy->SetActive(true);
    return copy;
}

void EffectPool::destroyPool(const Ref<GameObject>& prefab) {
    const Pool* const pool = instance()->FindPool(prefab);
    if (!pool) {
        Debug::LogWarning(NoPoolText("destroy", prefab));
        return;
    }
    for (int i = pool->copies.size() - 1; i >= 0; --i) Destroy(pool->copies[i]);
    instance()->pools.erase(prefab->GetInstanceID());
}

void EffectPool::Awake() {
    if (instance()) Debug::LogWarning("there is an effect pool already; this one takes its place", this);
    Global<RegisteredPool>().pool = this;
}

void EffectPool::Start() {
    ready = false;
    for (int i = 0; i < poolPrefabs.size(); ++i) createPool(poolPrefabs[i], copiesPerPrefab[i]);
    ready = true;
}

EffectPool::Pool* EffectPool::FindPool(const Ref<GameObject>& prefab) {
    const auto found = pools.find(prefab->GetInstanceID());
    return found == pools.end() ? nullptr : &found->second;
}

}  // namespace orvenfold
