#pragma once

#include "engine/engine.h"

namespace orvenfold {

class SimpleWalker2;

/// An obstacle that gives way at an exact number of hits, and frees the walking creature that it held up.
class HitCounter : public MonoBehaviour {
public:
    int limit = 0;
    Ref<SimpleWalker2> flagHolder;  // optional
    Ref<Behaviour> behaviour;       // optional; switched on if the creature was locked
    int count = 0;

    void countHit();

    REFLECT(HitCounter, MonoBehaviour, limit, flagHolder, behaviour, count, countHit)
};

}  // namespace orvenfold
