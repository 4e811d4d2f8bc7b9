#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/asset.h"
#include "engine/core/serial.h"

namespace orvenfold {

class GameObject;

/// Assets and prefabs by their path under the content folder, without an extension. Each is read once.
class Resources {
public:
    /// An asset, a prefab (`GameObject`) or a component of a prefab's root. A missing or damaged asset logs one error
    /// and gives its class's placeholder; such a prefab logs an error and gives an unset handle.
    template <class T>
    static Ref<T> Load(std::string_view name) {
        return Load(name, RefKind::Of<T>()).template As<T>();
    }
    /// Forgets the assets that nothing else holds.
    static void UnloadUnusedAssets();

    // What the readers of content files call.
    static Ref<Asset> LoadAsset(const ClassInfo& info, std::string_view name, std::string_view wantedBy);
    static Ref<Asset> ReadAsset(const ClassInfo& info, const Node& node, Reader& reader);
    /// Raises `ContentError`.
    static Ref<GameObject> LoadPrefab(std::string_view name, const Node& wantedBy);
    /// Empty unless `root` is the root of a prefab.
    static std::string_view PrefabName(const GameObject& root);

private:
    static Ref<Object> Load(std::string_view name, const RefKind& kind);
    static Ref<Asset> ReadAssetFile(const ClassInfo& info, const std::string& name);
    static Ref<Asset> CreateAsset(const ClassInfo& info);

    std::map<std::pair<std::string, std::string_view>, Ref<Asset>> assets_;  // by name and class
    std::map<std::string, Ref<GameObject>, std::less<>> prefabs_;
};

}  // namespace orvenfold
