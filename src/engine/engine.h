#pragma once

// What nearly every component needs: values, handles, objects, time, coroutines and registration. Services (physics,
// drawing, UI, sound, ...) have headers of their own.

#include "engine/core/global.h"
#include "engine/core/grid.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/scene/member_ref.h"
#include "engine/scene/mono_behaviour.h"
#include "engine/scene/register.h"
#include "engine/scene/resources.h"
