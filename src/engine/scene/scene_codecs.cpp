/*
 * Translates maths values, curves, member references and wired calls between memory and content
 * nodes. Many types are a fixed-length list of numbers, handled by `ReadParts` and `WriteParts`; a
 * few are maps. Several `Read`s accept more spellings than `Write` produces, so a value may come
 * back to a file spelled differently. The reference codecs leave the object's path to the `Reader`
 * and `Writer` and deal with the member name themselves.
 */
#include "engine/scene/scene_codecs.h"

#include <charconv>

#include "engine/core/quoting.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace orvenfold {
namespace {

// The comma fold runs from left to right, so the arguments' order is the order in the file. A
// type's `Read` and `Write` have to list them alike.
template <class... Parts>
void ReadParts(const Node& node, Reader& reader, Parts&... parts) {
    auto item = detail::ReadItems(node, sizeof...(parts)).begin();
    (reader.Read(parts, *item++), ...);
}

template <class... Parts>
Node WriteParts(const Writer& writer, const Parts&... parts) {
    Node node = Node::Sequence();
    (node.Add(writer.Write(parts)), ...);
    return node;
}

// Takes `#rrggbb` or `#rrggbbaa`. `#80c0ff` becomes the digits 80c0ffff, and the shifts pick out
// 128, 192, 255 and an opaque alpha of 255.
Color32 ReadHexColor(const Node& node) {
    std::string digits = node.text.starts_with('#') ? node.text.substr(1) : "";
    if (digits.size() == 6) digits += "ff";
    uint32_t bits = 0;
    const char* const end = digits.data() + digits.size();
    // Text without `#` has left no digits and fails on the length. `from_chars` stops at the first
    // character that is not hex, so the pointer test catches those; eight digits just fill 32
    // bits.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        node.Fail(Format("expected a colour such as \"#80c0ff\" or [0.5, 0.75, 1], found {}", Quoted(node.text)));
    }
    const auto byte = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

/// Keys that give no tangents are joined by straight lines.
std::vector<Keyframe> ReadKeys(const Node& node, Reader& reader) {
    const std::vector<Node>& items = node.AsSequence();
    std::vector<Keyframe> keys(items.size());
    const auto isStraight = [&](size_t i) { return items[i].AsSequence().size() == 2; };
    for (size_t i = 0; i < keys.size(); ++i) {
        Keyframe& key = keys[i];
        isStraight(i) ? ReadParts(items[i], reader, key.time, key.value)
                      : ReadParts(items[i], reader, key.time, key.value, key.inTangent, key.outTangent);
        // Two keys at the same time have no slope between them, and the division would be by zero;
        // this pair sets no tangents.
        if (i == 0 || key.time == keys[i - 1].time) continue;
        // Keys [0, 1] and [2, 5] give (5 - 1) / (2 - 0) = 2, as the way out of the first and into
        // the second. A key that spells out its tangents keeps them, even next to a straight one.
        const float slope = (key.value - keys[i - 1].value) / (key.time - keys[i - 1].time);
        if (isStraight(i - 1)) keys[i - 1].outTangent = slope;
        if (isStraight(i)) key.inTangent = slope;
    }
    return keys;
}

/// Reads "path:Class.member" and gives the member's name.
template <class T>
std::string ReadMember(Ref<T>& target, const Node& node, Reader& reader) {
    // In `/Door:Light.power` the dot is sought after the colon, so dots in the path, as in
    // `../Door`, do not count. The owner becomes `/Door:Light` and the member `power`. Without a
    // colon the search starts at `npos` and finds nothing, which fails below.
    const size_t colon = node.AsText().find(':');
    const size_t dot = node.text.find('.', colon);
    if (dot == std::string::npos) node.Fail(Format("expected path:Class.member, found {}", Quoted(node.text)));
    Node owner = node;
    owner.text.resize(dot);
    reader.Read(target, owner);
    return node.text.substr(dot + 1);
}

Node WriteMember(Object* target, std::string_view member, const Writer& writer) {
    Node node = writer.WriteReference(target);
    if (node.isNull()) return node;
    // For a game object the class is spelled out here, as `ReadMember` needs a colon before the
    // member's dot.
    node.text += Format("{}.{}", ObjectAs<GameObject>(target) ? ":GameObject" : "", member);
    return node;
}

Node WriteArgument(const Value& argument, const Writer& writer) {
    switch (argument.kind()) {
        case Value::Kind::Bool: return writer.Write(argument.As<bool>());
        case Value::Kind::Number: return writer.Write(argument.As<double>());
        case Value::Kind::Text: return writer.Write(argument.As<std::string>());
        case Value::Kind::Handle: return writer.Write(argument.As<Ref<Object>>());
        default: return {};
    }
}

}  // namespace

void Codec<Vector2>::Read(Vector2& v, const Node& node, Reader& reader) { ReadParts(node, reader, v.x, v.y); }
Node Codec<Vector2>::Write(const Vector2& v, const Writer& writer) { return WriteParts(writer, v.x, v.y); }

void Codec<Vector3>::Read(Vector3& v, const Node& node, Reader& reader) { ReadParts(node, reader, v.x, v.y, v.z); }
Node Codec<Vector3>::Write(const Vector3& v, const Writer& writer) { return WriteParts(writer, v.x, v.y, v.z); }

void Codec<Vector4>::Read(Vector4& v, const Node& node, Reader& reader) { ReadParts(node, reader, v.x, v.y, v.z, v.w); }
Node Codec<Vector4>::Write(const Vector4& v, const Writer& writer) { return WriteParts(writer, v.x, v.y, v.z, v.w); }

// Four numbers are x, y, z and w as they stand; three are angles for `Quaternion::Euler`. `Write`
// uses the four, so a rotation does not pass through angles on its way to a file and back.
void Codec<Quaternion>::Read(Quaternion& q, const Node& node, Reader& reader) {
    if (node.AsSequence().size() == 4) return ReadParts(node, reader, q.x, q.y, q.z, q.w);
    q = Quaternion::Euler(reader.Read<Vector3>(node));
}
Node Codec<Quaternion>::Write(const Quaternion& q, const Writer& writer) {
    return WriteParts(writer, q.x, q.y, q.z, q.w);
}

void Codec<Matrix4x4>::Read(Matrix4x4& matrix, const Node& node, Reader& reader) {
    std::ranges::copy(reader.Read<std::array<float, 16>>(node), matrix.m);
}
Node Codec<Matrix4x4>::Write(const Matrix4x4& matrix, const Writer& writer) {
    return detail::WriteItems(matrix.m, writer);
}

// Text is hex; a list of three leaves the alpha of `Color::black` in place.
void Codec<Color>::Read(Color& color, const Node& node, Reader& reader) {
    color = node.isScalar() ? Color(ReadHexColor(node)) : Color::black;
    if (node.isScalar()) return;
    if (node.AsSequence().size() == 3) return ReadParts(node, reader, color.r, color.g, color.b);
    ReadParts(node, reader, color.r, color.g, color.b, color.a);
}
Node Codec<Color>::Write(const Color& color, const Writer& writer) { return writer.Write(Vector4(color)); }

void Codec<Color32>::Read(Color32& color, const Node& node, Reader& reader) {
    color = node.isScalar() ? ReadHexColor(node) : Color32(reader.Read<Color>(node));
}
Node Codec<Color32>::Write(const Color32& color, const Writer& writer) {
    return writer.Write(Format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a));
}

void Codec<Rect>::Read(Rect& rect, const Node& node, Reader& reader) {
    ReadParts(node, reader, rect.x, rect.y, rect.width, rect.height);
}
Node Codec<Rect>::Write(const Rect& rect, const Writer& writer) {
    return WriteParts(writer, rect.x, rect.y, rect.width, rect.height);
}

void Codec<RectOffset>::Read(RectOffset& border, const Node& node, Reader& reader) {
    ReadParts(node, reader, border.left, border.right, border.top, border.bottom);
}
Node Codec<RectOffset>::Write(const RectOffset& border, const Writer& writer) {
    return WriteParts(writer, border.left, border.right, border.top, border.bottom);
}

void Codec<Bounds>::Read(Bounds& bounds, const Node& node, Reader& reader) {
    node.AllowKeys({"center", "size"});
    if (const Node* const center = node.Find("center")) reader.Read(bounds.center, *center);
    bounds.SetSize(reader.Read<Vector3>(node.Require("size")));
}
Node Codec<Bounds>::Write(const Bounds& bounds, const Writer& writer) {
    Node node = Node::Map();
    node.Add("center", writer.Write(bounds.center));
    node.Add("size", writer.Write(bounds.size()));
    return node;
}

// The normal is kept as written, so that a plane read back is the plane that was written.
void Codec<Plane>::Read(Plane& plane, const Node& node, Reader& reader) {
    node.AllowKeys({"normal", "distance"});
    reader.Read(plane.normal, node.Require("normal"));
    if (const Node* const distance = node.Find("distance")) reader.Read(plane.distance, *distance);
}
Node Codec<Plane>::Write(const Plane& plane, const Writer& writer) {
    Node node = Node::Map();
    node.Add("normal", writer.Write(plane.normal));
    node.Add("distance", writer.Write(plane.distance));
    return node;
}

// A number is the bit mask itself; a list names layers, and layers 0 and 3 give 1 | 8 = 9.
// Clearing first keeps old bits out, and an empty list means no layer.
void Codec<LayerMask>::Read(LayerMask& mask, const Node& node, Reader& reader) {
    if (node.isScalar()) return reader.Read(mask.value, node);
    mask = 0;
    for (const Node& layer : node.AsSequence()) mask.value |= 1 << ReadLayer(layer);
}
Node Codec<LayerMask>::Write(const LayerMask& mask, const Writer& writer) { return writer.Write(mask.value); }

// All four numbers are needed here. The short form with two belongs to `ReadKeys`, which knows the
// neighbours that a slope is taken from.
void Codec<Keyframe>::Read(Keyframe& key, const Node& node, Reader& reader) {
    ReadParts(node, reader, key.time, key.value, key.inTangent, key.outTangent);
}
Node Codec<Keyframe>::Write(const Keyframe& key, const Writer& writer) {
    return WriteParts(writer, key.time, key.value, key.inTangent, key.outTangent);
}

void Codec<AnimationCurve>::Read(AnimationCurve& curve, const Node& node, Reader& reader) {
    // This is a new curve, so modes that the file leaves out are the constructor's, not those
    // `curve` had before.
    curve = AnimationCurve(ReadKeys(node.isMap() ? node.Require("keys") : node, reader));
    if (!node.isMap()) return;
    node.AllowKeys({"keys", "preWrapMode", "postWrapMode"});
    if (const Node* const mode = node.Find("preWrapMode")) reader.Read(curve.preWrapMode, *mode);
    if (const Node* const mode = node.Find("postWrapMode")) reader.Read(curve.postWrapMode, *mode);
}
Node Codec<AnimationCurve>::Write(const AnimationCurve& curve, const Writer& writer) {
    Node keys = Node::Sequence();
    for (const Keyframe& key : curve.keys()) {
        keys.Add(WriteParts(writer, key.time, key.value, key.inTangent, key.outTangent));
    }
    // The bare list carries no modes and reads back with the constructor's, so this short form
    // relies on those being `ClampForever`.
    if (curve.preWrapMode == WrapMode::ClampForever && curve.postWrapMode == WrapMode::ClampForever) return keys;
    Node node = Node::Map();
    node.Add("keys", std::move(keys));
    node.Add("preWrapMode", writer.Write(curve.preWrapMode));
    node.Add("postWrapMode", writer.Write(curve.postWrapMode));
    return node;
}

void Codec<MemberRef>::Read(MemberRef& reference, const Node& node, Reader& reader) {
    reference = {};
    if (node.isNull()) return;
    // The target is found first, as its class decides which members exist. Fields and operations
    // both count.
    reference.member = ReadMember(reference.target, node, reader);
    const ClassInfo& info = reference.target->classInfo();
    if (info.FindField(reference.member) || info.FindOperation(reference.member)) return;
    std::vector<std::string_view> names = info.FieldNames();
    std::ranges::copy(info.OperationNames(), std::back_inserter(names));
    node.Fail(UnknownName(Format("{} member", info.name), reference.member, names));
}

Node Codec<MemberRef>::Write(const MemberRef& reference, const Writer& writer) {
    return WriteMember(reference.target.get(), reference.member, writer);
}

void Codec<MemberRef>::Copy(MemberRef& to, const MemberRef& from, Copier& copier) {
    copier.Copy(to.target, from.target);
    to.member = from.member;
}

void Codec<WiredCall>::Read(WiredCall& call, const Node& node, Reader& reader) {
    call = {};
    if (node.isNull()) return;
    if (node.isMap()) node.AllowKeys({"call", "with"});
    // Either the whole node or its `call` entry; a wrong operation is reported there, a wrong
    // argument at `with`.
    const Node& name = node.isMap() ? node.Require("call") : node;
    call.operation = ReadMember(call.target, name, reader);

    const ClassInfo& info = call.target->classInfo();
    const Operation* const operation = info.FindOperation(call.operation);
    if (!operation) name.Fail(UnknownName(Format("{} operation", info.name), call.operation, info.OperationNames()));
    if (const Node* const argument = node.isMap() ? node.Find("with") : nullptr) {
        // The operation reads its own argument, which settles the type. Having no `readArgument`
        // means that `with` is not allowed.
        if (!operation->readArgument) argument->Fail(Format("{} takes no such argument", call.operation));
        call.argument = operation->readArgument(*argument, reader);
    }
}

Node Codec<WiredCall>::Write(const WiredCall& call, const Writer& writer) {
    Node name = WriteMember(call.target.get(), call.operation, writer);
    // Without a target the argument is dropped too. A call without an argument is written as plain
    // text, the form that `Read` takes without a map.
    if (name.isNull() || call.argument.kind() == Value::Kind::None) return name;
    Node node = Node::Map();
    node.Add("call", std::move(name));
    node.Add("with", WriteArgument(call.argument, writer));
    return node;
}

void Codec<WiredCall>::Copy(WiredCall& to, const WiredCall& from, Copier& copier) {
    // Assignment comes first, for the operation and plain arguments. Done last, it would put back
    // the original's target. An object passed as argument is replaced by its twin as well.
    to = from;
    copier.Copy(to.target, from.target);
    if (from.argument.kind() == Value::Kind::Handle)
        to.argument = Copier::TwinOf(from.argument.As<Ref<Object>>().get());
}

}  // namespace orvenfold
