/*
 * Gives scene objects small pieces of data through reflected fields; two of the types also answer
 * a question about their field, without changing it.
 */
#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// A set of names.
class StringMatchFlag2 : public MonoBehaviour {
public:
    List<std::string> names;

    bool Contains(const std::string& name) const { return names.Contains(name); }

    REFLECT(StringMatchFlag2, MonoBehaviour, names, Contains)
};

/// An amount, which it gives in whole units.
class SmallFieldScript5 : public MonoBehaviour {
public:
    // Must not be 0, since `ScaledValue` divides by it.
    static constexpr int unit = 750;

    int value = 0;

    // Integer division drops the remainder towards zero: 1600 gives 2, 749 gives 0, and -800 gives
    // -1. `value` itself keeps the full amount.
    int ScaledValue() const { return value / unit; }

    REFLECT(SmallFieldScript5, MonoBehaviour, value, ScaledValue)
};

// Markers for scenes. They do nothing.

class SmallFieldScript9 : public MonoBehaviour {
public:
    float value = 10;

    REFLECT(SmallFieldScript9, MonoBehaviour, value)
};

class BlankComponent8 : public MonoBehaviour {
public:
    Ref<GameObject> reference;

    REFLECT(BlankComponent8, MonoBehaviour, reference)
};

class BlankComponent : public MonoBehaviour {
    REFLECT(BlankComponent, MonoBehaviour)
};

class BlankComponent2 : public MonoBehaviour {
    REFLECT(BlankComponent2, MonoBehaviour)
};

class BlankComponent7 : public MonoBehaviour {
    REFLECT(BlankComponent7, MonoBehaviour)
};

class BlankComponent10 : public MonoBehaviour {
    REFLECT(BlankComponent10, MonoBehaviour)
};

class BlankComponent13 : public MonoBehaviour {
    REFLECT(BlankComponent13, MonoBehaviour)
};

}  // namespace orvenfold
