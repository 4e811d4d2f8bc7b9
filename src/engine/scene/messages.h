#pragma once

#include "engine/core/ref.h"

namespace orvenfold {

class Collider;
class Component;
class GameObject;
class RenderTexture;
struct Collision;
struct ControllerColliderHit;

/// The engine's messages, with their arguments. A component receives one by declaring an operation of that name: not
/// virtual, of any access, with or without the arguments, returning `void` or a `Routine` (which is then started).
/// A class costs nothing for the messages that it does not declare.
// clang-format off
#define ORVENFOLD_MESSAGES(X)                                                                      \
    X(Awake)      /* at first activation, even when disabled */                                    \
    X(OnEnable)                                                                                    \
    X(Start)      /* once, before the first Update, when enabled and active */                     \
    X(OnDisable)                                                                                   \
    X(OnDestroy)  /* only after an Awake */                                                        \
    X(FixedUpdate)                                                                                 \
    X(Update)                                                                                      \
    X(LateUpdate)                                                                                  \
    X(OnGUI)                                                                                       \
    X(OnTriggerEnter, const Ref<Collider>&)                                                        \
    X(OnTriggerStay, const Ref<Collider>&)                                                         \
    X(OnTriggerExit, const Ref<Collider>&)                                                         \
    X(OnCollisionEnter, const Collision&)                                                          \
    X(OnCollisionStay, const Collision&)                                                           \
    X(OnCollisionExit, const Collision&)                                                           \
    X(OnControllerColliderHit, const ControllerColliderHit&)                                       \
    X(OnParticleCollision, const Ref<GameObject>&)                                                 \
    X(OnMouseDown)                                                                                 \
    X(OnMouseDrag)                                                                                 \
    X(OnMouseUp)                                                                                   \
    X(OnBecameVisible)                                                                             \
    X(OnBecameInvisible)                                                                           \
    X(OnPreCull)                                                                                   \
    X(OnWillRenderObject)                                                                          \
    X(OnPreRender)                                                                                 \
    X(OnPostRender)                                                                                \
    X(OnRenderImage, const Ref<RenderTexture>&, const Ref<RenderTexture>&)                         \
    X(OnLevelWasLoaded, int)                                                                       \
    X(OnApplicationPause, bool)                                                                    \
    X(OnApplicationQuit)
// clang-format on

template <class... Args>
using Handler = void (*)(Component&, Args...);

/// A class's handler for each message; null where it has none.
struct Messages {
#define ORVENFOLD_HANDLER(name, ...) Handler<__VA_ARGS__> name = nullptr;
    ORVENFOLD_MESSAGES(ORVENFOLD_HANDLER)
#undef ORVENFOLD_HANDLER
};

/// Names a message: `&Messages::OnTriggerEnter`.
template <class... Args>
using Message = Handler<Args...> Messages::*;

/// Who among an object's components gets a message.
enum class Audience {
    Running,  ///< Those that are enabled and have started.
    Awake,    ///< Disabled ones too.
};

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

}  // namespace orvenfold
