/*
 * Writes the live scene out as YAML with the two keys that SceneLoader::Activate accepts,
 * "settings" and "objects". DumpScene starts at the scene's first root. DumpObjects then walks
 * siblings in a loop and children by recursion, nesting each child list inside its parent's node.
 * One Writer is handed down through all of it to turn values into nodes.
 */
#include "engine/core/global.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_codecs.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/settings.h"

namespace orvenfold {
namespace {

Node DumpSettings(const Writer& writer) {
    Node settings = Node::Map();
    for (const SettingsRecord& record : SettingsRecord::In(SettingsScope::Scene)) {
        // The fields of all records land side by side in one map, since PendingSettings looks
        // every field name up in a single map.
        for (Node& entry : writer.WriteFields(record.current(), record.info()).items) settings.Add(std::move(entry));
    }
    return settings;
}

Node DumpComponents(const GameObject& object, const Writer& writer) {
    Node list = Node::Sequence();
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        // The transform is left out here because DumpObjects writes it as position, rotation and
        // scale.
        if (component == object.transform()) continue;
        Node item = Node::Map();
        item.Add(component->classInfo().name, writer.WriteFields(component.object(), component->classInfo()));
        list.Add(std::move(item));
    }
    return list;
}

/// `first` and its later siblings.
Node DumpObjects(const Transform* first, const Writer& writer) {
    // Held for the whole call. Only children recurse, so the depth is that of the hierarchy,
    // however many siblings there are.
    const RecursionGuard depth;
    Node list = Node::Sequence();
    for (const Transform* place = first; place; place = place->nextSibling()) {
        const GameObject& object = *place->gameObject();
        Node node = Node::Map();
        node.Add("name", Node::Scalar(object.name()));
        // Active state, tag and layer are written only where they differ from true, untagged and
        // 0, which keeps plain objects short.
        if (!object.activeSelf()) node.Add("active", writer.Write(false));
        if (!object.CompareTag(GameObject::untagged)) node.Add("tag", Node::Scalar(object.tag()));
        if (object.layer() != 0) node.Add("layer", writer.Write(object.layer()));
        node.Add("position", writer.Write(place->localPosition()));
        node.Add("rotation", writer.Write(place->localEulerAngles()));
        node.Add("scale", writer.Write(place->localScale()));
        if (Node components = DumpComponents(object, writer); !components.items.empty()) {
            node.Add("components", std::move(components));
        }
        if (place->firstChild()) node.Add("children", DumpObjects(place->firstChild(), writer));
        list.Add(std::move(node));
    }
    return list;
}

}  // namespace

std::string DumpScene() {
    const Writer writer;
    Node file = Node::Map();
    file.Add("settings", DumpSettings(writer));
    file.Add("objects", DumpObjects(Global<Scene>().firstRoot(), writer));
    return file.ToYaml();
}

}  // namespace orvenfold
