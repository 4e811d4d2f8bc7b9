#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Classes that scenes name and that do nothing.

// clang-format off
class EmptyScript    : public MonoBehaviour { REFLECT(EmptyScript,    MonoBehaviour) };
class EmptyScripts   : public MonoBehaviour { REFLECT(EmptyScripts,   MonoBehaviour) };
class EmptyScripts2  : public MonoBehaviour { REFLECT(EmptyScripts2,  MonoBehaviour) };
class EmptyScripts3  : public MonoBehaviour { REFLECT(EmptyScripts3,  MonoBehaviour) };
class EmptyScripts4  : public MonoBehaviour { REFLECT(EmptyScripts4,  MonoBehaviour) };
class PlainDataAsset : public Asset         { REFLECT(PlainDataAsset, Asset) };
// clang-format on

}  // namespace orvenfold
