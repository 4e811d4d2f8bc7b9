// How content files spell references: `path`, `path:Class` or `path:Class#2`.

#include "engine/scene/references.h"

#include "engine/core/global.h"
#include "engine/core/quoting.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

namespace orvenfold {
namespace {

struct Numbered {
    std::string_view name;
    int number = 1;
};

// Splits at the last `#`: "Door#2" gives "Door" and 2, and "#3" gives an empty name and 3. If no
// number follows the mark, the whole text is the name and the number stays 1. The name is a view
// into `text`, which must outlive it.
Numbered SplitNumber(std::string_view text) {
    const size_t mark = text.rfind('#');
    const std::optional<int> number = mark == text.npos ? std::nullopt : ParseInt(text.substr(mark + 1));
    return number ? Numbered{text.substr(0, mark), *number} : Numbered{text};
}

std::string JoinNumber(std::string_view name, int number) {
    // The number 1 is left out, except after an empty name: "#1" must be written in full, since
    // `FollowPath` skips an empty step.
    return number == 1 && !name.empty() ? std::string(name) : Format("{}#{}", name, number);
}

std::vector<GameObject*> ChildrenOf(const GameObject& parent) {
    std::vector<GameObject*> children;
    for (const Ref<Transform>& child : parent.transform()->children()) children.push_back(&*child->gameObject());
    return children;
}

GameObject& PickByStep(std::span<GameObject* const> candidates, std::string_view step, const Node& node) {
    auto [name, number] = SplitNumber(step);
    std::vector<std::string_view> names;
    for (GameObject* const candidate : candidates) {
        // The count goes down only on a match, as `&&` tests the name first. For "Door#2" the
        // first Door takes it from 2 to 1 and the second to 0, which picks it. A number of 0
        // starts below the target and so ends in the failure below.
        if ((name.empty() || candidate->name() == name) && --number == 0) return *candidate;
        names.push_back(candidate->name());
    }
    node.Fail(Format("{} leads to an {}", Quoted(node.text), UnknownName("object", step, names)));
}

Object& PickByClass(GameObject& object, std::string_view spelling, const Node& node) {
    auto [className, number] = SplitNumber(spelling);
    // The object itself can be named by its class too, and a number after that is ignored.
    if (className == GameObject::StaticClass().name) return object;
    const ClassInfo* const info = ClassInfo::Find(className);
    std::vector<std::string_view> present;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        // Derived classes count as matches, so `PathTo` for components has to number them the same
        // way. An unknown class leaves `info` null, matches nothing and fails with the list of
        // what is present.
        if (info && component->classInfo().IsA(*info) && --number == 0) return *component;
        present.push_back(component->classInfo().name);
    }
    node.Fail(Format("{} has an {}", Quoted(object.name()), UnknownName("component", spelling, present)));
}

std::string StepTo(const Transform& place, const Transform* firstSibling) {
    const std::string& name = place.name();
    // `/`, `:` and `#` would be taken for separators, and "." and ".." for moves, so an object
    // with such a name is written by position alone.
    const bool isSpellable = !name.empty() && name.find_first_of("/:#") == name.npos && name != "." && name != "..";
    int number = 1;
    // Counts earlier siblings just as `PickByStep` does on reading: the second Door becomes
    // "Door#2", while a third child named "A/B" becomes "#3" because every sibling counts. The
    // loop ends only at `place`, which must therefore be in the chain that `firstSibling` begins.
    for (const Transform* sibling = firstSibling; sibling != &place; sibling = sibling->nextSibling()) {
        if (!isSpellable || sibling->name() == name) ++number;
    }
    return JoinNumber(isSpellable ? name : "", number);
}

/// Empty for an object inside a prefab, which no path reaches.
std::string PathTo(const GameObject& object) {
    if (object.isInert()) return std::string(Resources::PrefabName(object));
    std::string path;
    for (Ref<Transform> place = object.transform(); place; place = place->parent()) {
        // Roots have no parent to ask, so their sibling chain starts at the scene's first root.
        const Transform* const first = place->parent() ? place->parent()->firstChild() : Global<Scene>().firstRoot();
        // Built from the object upwards, so each step goes in front: "/Sails" becomes
        // "/Mill/Sails".
        path.insert(0, '/' + StepTo(*place, first));
    }
    return path;
}

std::string PathTo(const Component& component) {
    const std::string path = PathTo(*component.gameObject());
    int number = 1;
    for (const Ref<Component>& other : component.GetComponents<Component>()) {
        if (other == &component) break;
        // An earlier component of a derived class counts as well. If one derived from this class
        // stands before it, this one is number 2, as `PickByClass` would count it.
        if (other->classInfo().IsA(component.classInfo())) ++number;
    }
    // An empty path stays empty, so that the class name alone is not written as a reference.
    return path.empty() ? path : Format("{}:{}", path, JoinNumber(component.classInfo().name, number));
}

}  // namespace

GameObject& FollowPath(GameObject* start, std::span<GameObject* const> roots, std::string_view steps,
                       const Node& node) {
    // A null `place` means above the roots, where the next name is looked up among `roots`. From
    // Mill, "Sails/../Door" goes to Sails, back to Mill and on to its child Door.
    GameObject* place = start;
    for (const std::string_view step : Split(steps, '/')) {
        // A leading or doubled slash gives an empty step, which changes nothing; a path that
        // begins with "/" is therefore not moved to the roots here.
        if (step.empty() || step == ".") continue;
        if (step != "..") {
            place = place ? &PickByStep(ChildrenOf(*place), step, node) : &PickByStep(roots, step, node);
        } else if (place) {
            const Ref<Transform> parent = place->transform()->parent();
            place = parent ? parent->gameObject().get() : nullptr;
        } else {
            // Going up from above the roots ends the walk with `place` null, so the steps that
            // remain cannot turn the path into a valid one.
            break;
        }
    }
    if (!place) node.Fail(Format("{} leads to no object", Quoted(node.text)));
    return *place;
}

Ref<Object> Reader::FindGameObject(std::string_view path, const Node& node) {
    return Resources::LoadPrefab(path, node);
}

Ref<Object> Reader::ReadReference(const Node& node, const RefKind& kind) {
    if (node.isNull()) return nullptr;
    if (kind.info && kind.info->IsA(Asset::StaticClass())) {
        // An asset can be written out in place as a structured node, while a scalar names one to
        // load.
        if (!node.isScalar()) return Resources::ReadAsset(*kind.info, node, *this);
        const std::string owner = DescribeOwner();
        return Resources::LoadAsset(*kind.info, node.text,
                                    owner.empty() ? node.Place() : owner + " at " + node.Place());
    }

    const std::string_view text = node.AsText();
    const size_t colon = text.find(':');
    // Without a colon, `substr` takes the whole text as the path.
    GameObject& object = *FindGameObject(text.substr(0, colon), node).As<GameObject>();
    if (colon != text.npos) {
        Object& named = PickByClass(object, text.substr(colon + 1), node);
        // The class named after the colon may exist on the object and still not suit the place
        // that refers to it.
        if (!kind.accepts(named)) node.Fail(Format("{} is no {}", Quoted(text), TypeName(kind.type)));
        return &named;
    }
    // Without a class the object itself is preferred, then its first component that fits, in list
    // order.
    if (kind.accepts(object)) return &object;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (kind.accepts(*component)) return component;
    }
    node.Fail(Format("{} has no {}", Quoted(text), TypeName(kind.type)));
}

Node Writer::WriteReference(Object* object) const {
    if (!object) return {};
    if (const Asset* const asset = ObjectAs<Asset>(object)) return asset->source() ? *asset->source() : Node();
    const Component* const component = ObjectAs<Component>(object);
    // What is neither an asset nor a component must be a game object, since the cast is
    // dereferenced unchecked.
    const std::string path = component ? PathTo(*component) : PathTo(*ObjectAs<GameObject>(object));
    return path.empty() ? Node() : Node::Scalar(path);
}

}  // namespace orvenfold
