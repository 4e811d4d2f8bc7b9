/*
 * Specialises `Codec` for maths types, member references and events, so that fields of these types
 * can be read, written and copied. Code that uses one has to include this first, as a
 * specialisation must be declared ahead of its first use. An event is no more than its list of
 * `WiredCall`s here, and their codec resolves the targets.
 */
#pragma once

// The spelling of the maths types, member references and events in content files.

#include "engine/core/codecs.h"
#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/scene/member_ref.h"

namespace orvenfold {

ORVENFOLD_DECLARE_CODEC(Vector2)
ORVENFOLD_DECLARE_CODEC(Vector3)
ORVENFOLD_DECLARE_CODEC(Vector4)
ORVENFOLD_DECLARE_CODEC(Quaternion)
ORVENFOLD_DECLARE_CODEC(Matrix4x4)
ORVENFOLD_DECLARE_CODEC(Color)
ORVENFOLD_DECLARE_CODEC(Color32)
ORVENFOLD_DECLARE_CODEC(Rect)
ORVENFOLD_DECLARE_CODEC(RectOffset)
ORVENFOLD_DECLARE_CODEC(Bounds)
ORVENFOLD_DECLARE_CODEC(Plane)
ORVENFOLD_DECLARE_CODEC(LayerMask)
ORVENFOLD_DECLARE_CODEC(Keyframe)
ORVENFOLD_DECLARE_CODEC(AnimationCurve)

template <>
struct Codec<MemberRef> {
    static void Read(MemberRef& reference, const Node& node, Reader& reader);
    static Node Write(const MemberRef& reference, const Writer& writer);
    static void Copy(MemberRef& to, const MemberRef& from, Copier& copier);
};

template <>
struct Codec<WiredCall> {
    static void Read(WiredCall& call, const Node& node, Reader& reader);
    static Node Write(const WiredCall& call, const Writer& writer);
    static void Copy(WiredCall& to, const WiredCall& from, Copier& copier);
};

/// A list of calls, or a single one.
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(Event<Args...>& event, const Node& node, Reader& reader) {
        // One call may stand without a list, as text or as a `call` and `with` map; it becomes a
        // list of one.
        const bool isSingle = node.isScalar() || node.isMap();
        event.wired = isSingle ? List<WiredCall>{reader.Read<WiredCall>(node)} : reader.Read<List<WiredCall>>(node);
    }
    static Node Write(const Event<Args...>& event, const Writer& writer) { return writer.Write(event.wired); }
    // Just the wired calls are carried over; whatever else the event holds stays as it is in `to`.
    static void Copy(Event<Args...>& to, const Event<Args...>& from, Copier& copier) {
        copier.Copy(to.wired, from.wired);
    }
};

}  // namespace orvenfold
