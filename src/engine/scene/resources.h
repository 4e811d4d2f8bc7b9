#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/global.h"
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

    // What a scene that replaces another calls.
    /// From here on, the prefabs that are loaded are those that the new scene needs.
    static void BeginScene();
    /// Once the old scene is gone: forgets the assets that nothing holds, and destroys the prefabs that neither the new
    /// scene nor a remaining asset asked for, directly or through another prefab. Nothing may survive the load, since
    /// a handle does not keep a prefab.
    static void UnloadBetweenScenes();
    /// The assets and prefabs that are held now.
    /// What is held now, each as its class and name: "Mesh cube", "GameObject prefabs/spark".
    static std::vector<std::string> HeldNames();

private:
    static Ref<Object> Load(std::string_view name, const RefKind& kind);
    static Ref<Asset> ReadAssetFile(const ClassInfo& info, const std::string& name);
    static Ref<Asset> CreateAsset(const ClassInfo& info);

    /// Marks the asset or prefab that is being read, so that the prefabs that it asks for are known as its needs.
    struct Reading {
        explicit Reading(std::string key) { Global<Resources>().reading_.push_back(std::move(key)); }
        ~Reading() { Global<Resources>().reading_.pop_back(); }
        Reading(const Reading&) = delete;
    };

    /// A prefab has been asked for, by the scene or by what is being read.
    void Want(std::string_view prefab);
    /// True when it destroyed some.
    static bool ForgetUnwantedPrefabs();

    std::map<std::pair<std::string, std::string_view>, Ref<Asset>> assets_;  // by name and class
    std::map<std::string, Ref<GameObject>, std::less<>> prefabs_;
    std::set<std::string, std::less<>> wanted_;                        // since the scene began
    std::map<std::string, std::set<std::string>, std::less<>> needs_;  // the prefabs that an asset or prefab names
    std::vector<std::string> reading_;                                 // innermost last
};

}  // namespace orvenfold
