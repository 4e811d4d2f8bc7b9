#include "engine/scene/resources.h"

#include "engine/core/content.h"
#include "engine/core/global.h"
#include "engine/core/quoting.h"
#include "engine/core/text.h"
#include "engine/scene/scene_builder.h"

namespace orvenfold {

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
    if (const auto known = assets.find(key); known != assets.end() && !known->second.wasDestroyed()) {
        return known->second;
    }

    Ref<Asset> asset;
    try {
        asset = ReadAssetFile(info, key.first);
    } catch (const ContentError& error) {
        Debug::LogError(Format("{} (the {} {}, wanted by {})", error.what(), info.name, Quoted(name), wantedBy));
        asset = info.placeholder ? info.placeholder() : info.construct ? CreateAsset(info) : nullptr;
    }
    if (asset) {
        if (asset->name.empty()) asset->name = name.substr(name.rfind('/') + 1);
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
    Ref<GameObject>& prefab = Global<Resources>().prefabs_[std::string(name)];
    if (prefab) return prefab;

    // It is known before its fields are read, since they may point back at it. If they fail, the builder destroys it.
    SceneBuilder builder;
    prefab = &builder.AddPrefabRoot(name, wantedBy);
    builder.ReadFields();
    builder.Release();
    return prefab;
}

std::string_view Resources::PrefabName(const GameObject& root) {
    for (const auto& [name, prefab] : Global<Resources>().prefabs_) {
        if (prefab == &root) return name;
    }
    return {};
}

void Resources::UnloadUnusedAssets() {
    auto& assets = Global<Resources>().assets_;
    const auto isUnused = [](const auto& entry) { return !entry.second || entry.second->HasOneHandle(); };
    // An asset that goes may have held the last other handle of another.
    while (std::erase_if(assets, isUnused) > 0) {
    }
    Global<Content>().ForgetParsedFiles();
}

}  // namespace orvenfold
