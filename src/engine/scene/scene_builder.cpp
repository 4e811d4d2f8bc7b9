/*
 * Turns parsed scene and prefab descriptions into inert object trees. `Describe` lays one
 * description over an object and recurses through prefabs and children; it attaches components at
 * once but merely queues their field nodes in `settings_`. `ReadFields` later works through that
 * queue in order, so what the user of a prefab sets is read after, and over, what the prefab sets.
 * The queue holds plain pointers into nodes: `files_` keeps those of prefabs alive, the caller
 * those given to `AddRoot`.
 */
#include "engine/scene/scene_builder.h"

#include "engine/core/content.h"
#include "engine/core/global.h"
#include "engine/core/quoting.h"
#include "engine/core/text.h"
#include "engine/scene/layers.h"
#include "engine/scene/references.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_codecs.h"

namespace orvenfold {
namespace {

const ClassInfo& ComponentClass(std::string_view name, const Node& node) {
    const auto isPlaceable = [](const ClassInfo* info) { return info && info->messages && info->construct; };
    if (const ClassInfo* const info = ClassInfo::Find(name); isPlaceable(info)) return *info;
    std::vector<std::string_view> names;
    for (const ClassInfo* const info : ClassInfo::All()) {
        if (isPlaceable(info)) names.push_back(info->name);
    }
    node.Fail(UnknownName("component", name, names));
}

// A prefab is named by its path without the extension: `prefabs/Gate` is read from
// `prefabs/Gate.yaml`. A fault in that file is raised again at `wantedBy`, the place that asked
// for the prefab.
std::shared_ptr<const Node> ReadPrefabFile(std::string_view prefab, const Node& wantedBy) {
    Content& content = Global<Content>();
    const std::string fileName = Format("{}.yaml", prefab);
    try {
        if (content.Exists(fileName)) return content.ReadYaml(fileName);
    } catch (const ContentError& error) {
        wantedBy.Fail(error.what());
    }
    std::vector<std::string> known = content.ListFiles("prefabs", ".yaml");
    for (std::string& name : known) name.insert(0, "prefabs/");
    wantedBy.Fail(UnknownName("prefab", prefab, {known.begin(), known.end()}));
}

// Keys that are absent change nothing, which lets a prefab's pose show through where its user
// gives none. A single number as scale counts for all three axes: 2 gives (2, 2, 2).
void DescribePose(Transform& transform, const Node& description, Reader& reader) {
    if (const Node* const node = description.Find("position")) transform.SetLocalPosition(reader.Read<Vector3>(*node));
    if (const Node* const node = description.Find("rotation")) {
        transform.SetLocalRotation(reader.Read<Quaternion>(*node));
    }
    if (const Node* const node = description.Find("scale")) {
        transform.SetLocalScale(node->isScalar() ? Vector3::one * node->AsFloat() : reader.Read<Vector3>(*node));
    }
}

}  // namespace

SceneBuilder::~SceneBuilder() {
    // Empty after `Release`, so this destroys just the roots of a build that was given up, such as
    // when an exception passes through.
    for (GameObject* const root : roots_) Global<Scene>().DestroyNow(*root);
}

GameObject& SceneBuilder::AddRoot(const Node& description) {
    GameObject& root = NewObject(nullptr);
    Describe(root, description, nullptr);
    return root;
}

GameObject& SceneBuilder::AddPrefabRoot(std::string_view prefab, const Node& wantedBy) {
    GameObject& root = NewObject(nullptr);
    ExpandPrefab(root, prefab, wantedBy);
    return root;
}

GameObject& SceneBuilder::NewObject(GameObject* parent) {
    GameObject& object = Global<Scene>().CreateInert("GameObject", parent ? parent->transform().get() : nullptr);
    if (!parent) roots_.push_back(&object);
    return object;
}

/// Lays a description over what the object already is.
void SceneBuilder::Describe(GameObject& object, const Node& description, GameObject* prefabRoot) {
    const RecursionGuard depth;
    description.AllowKeys(
        {"name", "prefab", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
    if (const Node* const prefab = description.Find("prefab")) {
        ExpandPrefab(object, prefab->AsText(), *prefab);
        // In a scene file, `$` in the rest of this description means the prefab instance just
        // made. Inside a prefab file it keeps meaning the root of that outer prefab, which
        // `openPrefabs_` still holds.
        if (openPrefabs_.empty()) prefabRoot = &object;
    }
    if (const Node* const node = description.Find("name")) object.SetName(node->AsText());
    if (const Node* const node = description.Find("tag")) object.SetTag(node->AsText());
    if (const Node* const node = description.Find("layer")) object.SetLayer(ReadLayer(*node));
    if (const Node* const node = description.Find("active")) object.SetActive(node->AsBool());
    DescribePose(*object.transform(), description, *this);
    if (const Node* const node = description.Find("components")) DescribeComponents(object, *node, prefabRoot);
    if (const Node* const node = description.Find("children")) DescribeChildren(object, *node, prefabRoot);
}

void SceneBuilder::ExpandPrefab(GameObject& object, std::string_view prefab, const Node& wantedBy) {
    // `openPrefabs_` is the chain of prefabs being expanded right now. A inside B inside A fails
    // here, while the same prefab used twice side by side passes, as the first use has been popped
    // by then.
    if (std::ranges::count(openPrefabs_, prefab) > 0)
        wantedBy.Fail(Format("the prefab {} contains itself", Quoted(prefab)));
    const Node& description = *files_.emplace_back(ReadPrefabFile(prefab, wantedBy));
    // The default name is the last part of the path: `prefabs/doors/Gate` gives `Gate`. Without a
    // slash, `npos + 1` wraps to 0 and the whole name is kept.
    object.SetName(prefab.substr(prefab.rfind('/') + 1));
    openPrefabs_.emplace_back(prefab);
    Describe(object, description, &object);
    openPrefabs_.pop_back();
}

/// The first mention of a class means the prefab's first component of that class, and so on; further ones are new.
void SceneBuilder::DescribeComponents(GameObject& object, const Node& list, GameObject* prefabRoot) {
    // A copy from before the list is applied, so components that the list adds are not matched by
    // its later entries.
    std::vector<Component*> inherited = object.components_;
    for (const Node& item : list.AsSequence()) {
        if (!item.isScalar() && item.AsMap().size() != 1) item.Fail("expected one component: `- Class: {settings}`");
        const Node* const fields = item.isScalar() ? nullptr : &item.items.front();
        const ClassInfo& info = ComponentClass(fields ? fields->key : item.text, item);

        const auto match = std::ranges::find(inherited, &info, [](Component* old) { return &old->classInfo(); });
        const bool isNew = match == inherited.end();
        Component& component = isNew ? object.Attach(*static_cast<Component*>(info.Create())) : **match;
        if (!isNew) inherited.erase(match);
        // Has to run before the new fields are queued, or it would find their own paths replaced
        // by themselves and drop them.
        if (fields && !isNew) DropReplacedPaths(component, *fields);
        if (fields) settings_.push_back({&component, fields, prefabRoot});
    }
    // Runs after the whole list, so a requirement listed further down is found instead of added
    // twice. The vector grows during the loop, hence the index and the fresh size each time.
    for (size_t i = 0; i < object.components_.size(); ++i) AddRequired(object, i);
}

/// A prefab's path into the scene need not lead anywhere once its user has replaced it.
void SceneBuilder::DropReplacedPaths(const Component& component, const Node& newFields) {
    const auto isReplaced = [&](const Node& field) {
        return field.text.starts_with('/') && std::ranges::count(newFields.items, field.key, &Node::key) > 0;
    };
    for (Setting& setting : settings_) {
        if (setting.component != &component || std::ranges::none_of(setting.fields->items, isReplaced)) continue;
        // The parsed nodes are const, so the shorter list is a copy, and `files_` keeps it alive
        // for `ReadFields`.
        const auto rest = std::make_shared<Node>(*setting.fields);
        std::erase_if(rest->items, isReplaced);
        setting.fields = files_.emplace_back(rest).get();
    }
}

/// Puts what the component at `index` requires in front of it.
void SceneBuilder::AddRequired(GameObject& object, size_t index) {
    std::vector<Component*>& components = object.components_;
    for (const ClassInfo* const required : components[index]->classInfo().required) {
        if (object.GetComponent(required->name)) continue;
        object.Attach(*static_cast<Component*>(required->Create()));
        // The new component is last and moves to `index`: with B at index 1 requiring R, [A, B, C,
        // R] becomes [A, R, B, C]. R then gets its own requirements in front of it.
        std::rotate(components.begin() + static_cast<ptrdiff_t>(index), components.end() - 1, components.end());
        AddRequired(object, index);
    }
}

/// A child with the name of one of the prefab's, or with a path to one, changes that one. Others are new.
void SceneBuilder::DescribeChildren(GameObject& object, const Node& list, GameObject* prefabRoot) {
    const List<Ref<Transform>> inherited = object.transform()->children();
    for (const Node& description : list.AsSequence()) {
        const Node* const name = inherited.empty() ? nullptr : description.Find("name");
        const auto isNamed = [&](const Ref<Transform>& child) { return child->name() == name->text; };
        const bool isOverride =
            name && (name->AsText().find('/') != std::string::npos || std::ranges::any_of(inherited.items(), isNamed));
        GameObject& child = isOverride ? FollowPath(&object, {}, name->text, *name) : NewObject(&object);
        const std::string ownName = child.name();
        Describe(child, description, prefabRoot);
        // The name was the way to find the child. Without this, one found through `Arm/Hand` would
        // end up being called `Arm/Hand`.
        if (isOverride) child.SetName(ownName);
    }
}

// Call once, after all roots have been added: the queue is not emptied, and a second run would
// read it again.
void SceneBuilder::ReadFields() {
    reachable_.insert(reachable_.begin(), roots_.begin(), roots_.end());
    for (const Setting& setting : settings_) {
        current_ = &setting;
        Reader::ReadFields(*setting.component, *setting.fields);
    }
    current_ = nullptr;
    for (GameObject* const root : roots_) {
        for (GameObject* const object : root->Subtree(true)) FinishLoading(*object);
    }
}

/// Once the files have set what they name, on every component that they built.
void SceneBuilder::FinishLoading(const GameObject& object) {
    for (Component* const component : object.components_) {
        for (const Field& field : component->classInfo().fields) {
            if (field.type->loaded) field.type->loaded(field.address(static_cast<Object*>(component)));
        }
    }
}

// The first character picks the start: `/` the reachable roots, `.` the object of the component
// being read, `$` the root of its prefab, where `$/Arm` is followed as `/Arm` from there. Other
// paths go to the base reader.
Ref<Object> SceneBuilder::FindGameObject(std::string_view path, const Node& node) {
    if (path.starts_with('/')) return &FollowPath(nullptr, reachable_, path, node);
    if (path.starts_with('.') && current_)
        return &FollowPath(&*current_->component->gameObject(), reachable_, path, node);
    if (!path.starts_with('$')) return Reader::FindGameObject(path, node);
    if (!current_ || !current_->prefabRoot) node.Fail("'$' is a prefab's root, and this is not in a prefab");
    return &FollowPath(current_->prefabRoot, reachable_, path.substr(1), node);
}

std::string SceneBuilder::DescribeOwner() const { return current_ ? current_->component->DebugName() : ""; }

}  // namespace orvenfold
