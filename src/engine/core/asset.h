#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/class_info.h"

namespace orvenfold {

/// Data that scenes share: meshes, materials, textures, clips. An asset lives as long as a `Ref` to it does, which can
/// be longer than the runtime, so its destructor must not use a `Global`.
///
/// A field names an asset by its path under the content folder (`materials/bark`) or spells it in place as a map. By
/// default the file is that path plus ".yaml", and either form sets the listed fields and then calls `Loaded`. A class
/// changes that by declaring any of these; the first two report a fault by raising `ContentError`:
///
///     static Ref<Texture> LoadAsset(const std::string& name);            // other file types, built-in names
///     static Ref<Texture> ReadAsset(const Node& node, Reader& reader);   // a YAML form of its own
///     static Ref<Texture> Placeholder();                                 // stands in for a missing or damaged file
class Asset : public Object {
public:
    std::string name;

    std::string DebugName() const override;

    /// The name or map that it was read from; null for an asset made at run time.
    const Node* source() const { return source_.get(); }

    REFLECT(Asset, Object)

protected:
    Asset() = default;
    Asset(const Asset& other) : Object(other), name(other.name) {}

    /// The listed fields have been read from `node`.
    virtual void Loaded([[maybe_unused]] const Node& node) {}

private:
    friend class Resources;
    template <class T, class... Args>
    friend Ref<T> New(Args&&... args);

    void HandToRefs(const ClassInfo& info);
    int handleCount() const { return static_cast<int>(anchor_->holders) - 1; }

    std::shared_ptr<const Node> source_;
};

/// Makes an asset at run time: `New<Mesh>()`, `New<Material>(*other)`.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    static_assert(ReflectedClass<T> && std::is_base_of_v<Asset, T>);
    T* const asset = new T(std::forward<Args>(args)...);
    asset->Asset::HandToRefs(T::StaticClass());
    return asset;
}

}  // namespace orvenfold
