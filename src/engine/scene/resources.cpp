/*
 * Reads assets and prefabs on demand, keeps them by name, and decides between scenes which of them
 * go. A request passes through Reader, which resolves names by way of LoadAsset and LoadPrefab.
 * While something is read, its key lies on the reading_ stack, so that Want can note which prefab
 * is needed by whom. UnloadBetweenScenes later follows these needs from the new scene's wishes and
 * the remaining assets.
 */
#include "engine/scene/resources.h"

#include "engine/core/content.h"
#include "engine/core/global.h"
#include "engine/core/quoting.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"

namespace orvenfold {
namespace {

/// How an asset is known among the readers of prefabs.
std::string AssetKey(std::string_view className, std::string_view name) { return Format("{} {}", className, name); }

}  // namespace

Ref<Object> Resources::Load(std::string_view name, const RefKind& kind) {
    Node request = Node::Scalar(std::string(name));
    request.key = "Resources::Load";
    Ref<Object> found;
    Guard(nullptr, [&] { found = Reader().ReadReference(request, kind); });
    return found;
}

Ref<Asset> Resources::LoadAsset(const ClassInfo& info, std::string_view name, std::string_view wantedBy) {
    const RecursionGuard depth;
    auto& assets = Global<Resources>().assets_;
    const std::pair key(std::string(name), info.name);
    // An entry whose asset has since been destroyed does not count; the asset is read again and
    // the entry overwritten.
    if (const auto known = assets.find(key); known != assets.end() && !known->second.wasDestroyed()) {
        return known->second;
    }

    Ref<Asset> asset;
    try {
        // Ends with the try block, so the key is off the stack before a placeholder is made, also
        // when reading throws.
        const Reading reading(AssetKey(info.name, name));
        asset = ReadAssetFile(info, key.first);
    } catch (const ContentError& error) {
        Debug::LogError(Format("{} (the {} {}, wanted by {})", error.what(), info.name, Quoted(name), wantedBy));
        // The substitute is stored under the key like a real asset, so further requests find it
        // instead of reading the broken file again.
        asset = info.placeholder ? info.placeholder() : info.construct ? CreateAsset(info) : nullptr;
    }
    if (asset) {
        // Takes the last part of the path: "meshes/box" gives "box". Without a slash rfind returns
        // npos, which wraps to 0 with the 1 added, and the whole name is used.
        if (asset->name.empty()) asset->name = name.substr(name.rfind('/') + 1);
        // Replaces the node that ReadAsset kept, so an asset from a file is recorded by its path
        // and not by its content.
        asset->source_ = std::make_shared<const Node>(Node::Scalar(key.first));
    }
    return assets[key] = asset;
}

Ref<Asset> Resources::ReadAssetFile(const ClassInfo& info, const std::string& name) {
    if (info.loadAsset) return info.loadAsset(name);
    Reader reader;
    return ReadAsset(info, *Global<Content>().ReadYaml(name + ".yaml"), reader);
}

Ref<Asset> Resources::ReadAsset(const ClassInfo& info, const Node& node, Reader& reader) {
    Ref<Asset> asset;
    if (info.readAsset) {
        asset = info.readAsset(node, reader);
    } else {
        if (!info.construct) node.Fail(Format("a {} cannot be spelled out", info.name));
        asset = CreateAsset(info);
        reader.ReadFields(*asset, node);
        asset->Loaded(node);
    }
    // A source that readAsset has already set is left alone.
    if (asset && !asset->source_) asset->source_ = std::make_shared<const Node>(node);
    return asset;
}

Ref<Asset> Resources::CreateAsset(const ClassInfo& info) {
    auto* const asset = static_cast<Asset*>(info.Create());
    asset->HandToRefs(info);
    return asset;
}

Ref<GameObject> Resources::LoadPrefab(std::string_view name, const Node& wantedBy) {
    const RecursionGuard depth;
    Resources& resources = Global<Resources>();
    // Comes before the look into the cache: a prefab left from the old scene must be noted as
    // wanted again, or it would be destroyed as unwanted.
    resources.Want(name);
    // The reference survives nested loads, since a std::map does not move its elements. After a
    // failure the entry stays but is unset, so the next request tries again.
    Ref<GameObject>& prefab = resources.prefabs_[std::string(name)];
    if (prefab) return prefab;

    // It is known before its fields are read, since they may point back at it. If they fail, the builder destroys it.
    const Reading reading{std::string(name)};
    SceneBuilder builder;
    prefab = &builder.AddPrefabRoot(name, wantedBy);
    builder.ReadFields();
    builder.Release();
    return prefab;
}

void Resources::Want(std::string_view prefab) {
    if (reading_.empty()) {
        wanted_.emplace(prefab);
    } else if (reading_.back() != prefab) {
        // If "prefabs/gun" is being read and names "prefabs/spark", the latter joins the needs of
        // "prefabs/gun". A prefab that names itself is not its own need.
        needs_[reading_.back()].emplace(prefab);
    }
}

std::vector<std::string> Resources::HeldNames() {
    const Resources& resources = Global<Resources>();
    std::vector<std::string> names;
    for (const auto& [key, unused] : resources.assets_) names.push_back(AssetKey(key.second, key.first));
    for (const auto& [name, unused] : resources.prefabs_) names.push_back(AssetKey("GameObject", name));
    return names;
}

void Resources::BeginScene() { Global<Resources>().wanted_.clear(); }

void Resources::UnloadBetweenScenes() {
    // Destroyed prefabs may have held the last handles of assets, and assets that go may have been
    // the reason to keep a prefab. Each further round has removed at least one prefab entry, so
    // the loop ends.
    do {
        UnloadUnusedAssets();
    } while (ForgetUnwantedPrefabs());
}

bool Resources::ForgetUnwantedPrefabs() {
    Resources& resources = Global<Resources>();
    std::set<std::string, std::less<>> kept;
    // Walks the needs from the wanted prefabs and the held assets; both kinds of key share the
    // list. With a wanted, a needing b, and a, b and c loaded, a and b are kept and c goes. The
    // test against kept ends cycles.
    std::vector<std::string> open(resources.wanted_.begin(), resources.wanted_.end());
    for (const auto& [key, unused] : resources.assets_) open.push_back(AssetKey(key.second, key.first));
    while (!open.empty()) {
        std::string prefab = std::move(open.back());
        open.pop_back();
        if (const auto needs = resources.needs_.find(prefab); needs != resources.needs_.end()) {
            for (const std::string& other : needs->second) {
                if (!kept.contains(other)) open.push_back(other);
            }
        }
        kept.insert(std::move(prefab));
    }
    const size_t before = resources.prefabs_.size();
    for (auto entry = resources.prefabs_.begin(); entry != resources.prefabs_.end();) {
        if (kept.contains(entry->first)) {
            ++entry;
            continue;
        }
        if (entry->second) Global<Scene>().DestroyNow(*entry->second);
        resources.needs_.erase(entry->first);
        entry = resources.prefabs_.erase(entry);
    }
    // Also drops the needs of assets that are no longer held, since their keys were not among the
    // starting points.
    std::erase_if(resources.needs_, [&](const auto& entry) { return !kept.contains(entry.first); });
    if (resources.prefabs_.size() == before) return false;
    // Deletes the objects now, so that their handles to assets are gone when the caller next looks
    // for unused ones.
    Global<Scene>().FreeDestroyed();
    return true;
}

std::string_view Resources::PrefabName(const GameObject& root) {
    for (const auto& [name, prefab] : Global<Resources>().prefabs_) {
        if (prefab == &root) return name;
    }
    return {};
}

void Resources::UnloadUnusedAssets() {
    auto& assets = Global<Resources>().assets_;
    // An asset that goes may have held the last other handle of another.
    for (bool forgotSome = true; forgotSome;) {
        // One asset can be known by several classes ("Texture" and "Texture2D"), and so have several entries.
        std::map<const Asset*, int> entries;
        for (const auto& [key, asset] : assets) ++entries[asset.get()];
        const auto isUnused = [&](const auto& entry) {
            // Unused means that the map's own entries are the sole handles. An asset with two
            // entries and a handle count of 2 loses the first in this pass; the count is then 1
            // against a noted 2, so the second goes in the next pass, which counts entries afresh.
            return !entry.second || entry.second->handleCount() == entries[entry.second.get()];
        };
        forgotSome = std::erase_if(assets, isUnused) > 0;
    }
    Global<Content>().ForgetParsedFiles();
}

}  // namespace orvenfold
