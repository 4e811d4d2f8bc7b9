#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/engine.h"

namespace orvenfold {

/// Copies of effects, made ahead and handed out in turn. A copy that has played out is deactivated, not destroyed.
/// The class-wide operations act on the pool that awoke last.
class EffectPool : public MonoBehaviour {
public:
    List<Ref<GameObject>> poolPrefabs;
    List<int> copiesPerPrefab;  // one for each of `poolPrefabs`
    bool hideCopies = false;    // only stored: there is no hierarchy view to hide them from

    bool ready = false;

    static const Ref<EffectPool>& instance();
    /// Adds to the prefab's pool if it has one already.
    static void createPool(const Ref<GameObject>& prefab, int count);
    /// The next copy in turn, even one that is still playing. Without a pool, logs an error and gives nothing.
    static Ref<GameObject> spawn(const Ref<GameObject>& prefab, bool activate);
    static void destroyPool(const Ref<GameObject>& prefab);
    static bool isReady() { return instance()->ready; }

    REFLECT(EffectPool, MonoBehaviour, poolPrefabs, copiesPerPrefab, hideCopies, ready)

private:
    void Awake();
    void Start();

    // By the prefab's instance id, so that two references to one prefab share a pool. Each copy starts with none.
    std::unordered_map<int64_t, List<Ref<GameObject>>> pools;
    std::unordered_map<int64_t, int> nextIndex;  // the copy to hand out next
};

}  // namespace orvenfold
