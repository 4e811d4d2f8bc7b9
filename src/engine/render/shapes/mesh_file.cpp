// How meshes are named and spelled in content files; docs/services/meshes.md describes it for authors.

#include "engine/core/content.h"
#include "engine/core/text.h"
#include "engine/render/mesh.h"
#include "engine/render/shapes/primitives.h"
#include "engine/render/shapes/shaped_mesh.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

// Lowers the enumerator's name but not the one given, so `cone` matches and `Cone` does not.
template <class Enum>
std::optional<Enum> FromLowerCase(std::string_view name) {
    for (const Enumerator& enumerator : Enumerators<Enum>()) {
        if (ToLower(enumerator.name) == name) return static_cast<Enum>(enumerator.value);
    }
    return std::nullopt;
}

// Nothing is returned after the failure, so this relies on Fail not coming back.
ShapeKind ReadKind(const Node& entry) {
    if (const auto kind = FromLowerCase<ShapeKind>(entry.key)) return *kind;
    std::vector<std::string> names;
    for (const Enumerator& enumerator : Enumerators<ShapeKind>()) names.push_back(ToLower(enumerator.name));
    entry.Fail(UnknownName("shape", entry.key, {names.begin(), names.end()}));
}

// Runs after the settings are read, since the limit on detail depends on the kind. The defaults
// lie within these ranges, so a value that fails was written in the entry, and Require can find
// its key to report the error there.
void Check(const MeshShape& shape, const Node& entry) {
    const auto requireWithin = [&](std::string_view key, int value, int least, int most) {
        if (value < least || value > most) entry.Require(key).Fail(Format("must be from {} to {}", least, most));
    };
    requireWithin("sides", shape.sides, 3, 128);
    requireWithin("around", shape.around, 1, 128);
    // Triangles grow by four with each subdivision, so 4 already gives 5120. A plane of 256 cells
    // has 131072.
    requireWithin("detail", shape.detail, 0, shape.kind == ShapeKind::Icosphere ? 4 : 256);
    if (shape.kind == ShapeKind::Lathe && shape.outline.size() < 2)
        entry.Fail("needs an outline of two points or more");
    // Zero points would pass the remainder test, hence the separate one. LooseTriangles drops a
    // remainder without a word, so it has to be caught here.
    if (shape.kind == ShapeKind::Triangles && (shape.points.empty() || shape.points.size() % 3 != 0)) {
        entry.Fail("needs points, three to each triangle");
    }
}

/// `{cone: {sides: 6}}`
MeshShape ReadShape(const Node& node, Reader& reader) {
    if (node.AsMap().size() != 1) node.Fail("expected one shape and its settings, such as {box: {size: [1, 2, 1]}}");
    const Node& entry = node.items.front();
    // The key names the kind and the value holds the settings. The record of MeshShape leaves
    // `kind` out, so reading the settings does not replace it.
    MeshShape shape{.kind = ReadKind(entry)};
    reader.Read(shape, entry);
    Check(shape, entry);
    return shape;
}

}  // namespace

Ref<Mesh> Mesh::LoadAsset(const std::string& name) {
    // Primitive names come before files, so `cube` gives the built-in cube even if there is a
    // cube.yaml.
    if (const auto type = FromLowerCase<PrimitiveType>(name)) return BuildPrimitive(*type);
    Reader reader;
    return ReadAsset(*Global<Content>().ReadYaml(name + ".yaml"), reader);
}

// Takes three forms, tried in this order: a map with `vertices` is a mesh stored field by field,
// one with `shapes` lists several shapes, and anything else must be a single shape.
Ref<Mesh> Mesh::ReadAsset(const Node& node, Reader& reader) {
    if (node.Find("vertices")) {
        Ref<Mesh> mesh = New<Mesh>();
        reader.ReadFields(*mesh, node);
        return mesh;
    }
    if (!node.Find("shapes")) return BuildMesh({ReadShape(node, reader)});
    node.AllowKeys({"shapes"});
    List<MeshShape> shapes;
    for (const Node& item : node.Require("shapes").AsSequence()) {
        shapes.Add(ReadShape(item, reader));
    }
    return BuildMesh(shapes);
}

// The other settings keep their defaults, which makes a box 1 m across about the origin.
Ref<Mesh> Mesh::Placeholder() { return BuildMesh({MeshShape{.color = Color::magenta}}); }

}  // namespace orvenfold
