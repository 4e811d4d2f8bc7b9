#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/serial.h"
#include "engine/scene/game_object.h"

namespace orvenfold {

/// Makes inert objects from a scene or prefab file, in two passes so that references can point anywhere: first all
/// objects and components, then their fields. A fault raises `ContentError`, and what was not released is destroyed.
class SceneBuilder final : public Reader {
public:
    /// `neighbours` are the live roots that paths may reach besides the new ones.
    explicit SceneBuilder(std::vector<GameObject*> neighbours = {}) : reachable_(std::move(neighbours)) {}
    ~SceneBuilder() override;

    /// The nodes must last until `ReadFields` has run.
    GameObject& AddRoot(const Node& description);
    GameObject& AddPrefabRoot(std::string_view prefab, const Node& wantedBy);
    void ReadFields();
    /// Hands the new roots to the caller.
    std::vector<GameObject*> Release() { return std::exchange(roots_, {}); }

private:
    /// A component's fields in one file, and what `$` means there.
    struct Setting {
        Component* component;
        const Node* fields;
        GameObject* prefabRoot;
    };

    GameObject& NewObject(GameObject* parent);
    void Describe(GameObject& object, const Node& description, GameObject* prefabRoot);
    void ExpandPrefab(GameObject& object, std::string_view prefab, const Node& wantedBy);
    void DescribeComponents(GameObject& object, const Node& list, GameObject* prefabRoot);
    void DropReplacedPaths(const Component& component, const Node& newFields);
    void DescribeChildren(GameObject& object, const Node& list, GameObject* prefabRoot);
    static void AddRequired(GameObject& object, size_t index);
    static void FinishLoading(const GameObject& object);

    Ref<Object> FindGameObject(std::string_view path, const Node& node) override;
    std::string DescribeOwner() const override;

    std::vector<GameObject*> roots_, reachable_;
    std::vector<Setting> settings_;
    const Setting* current_ = nullptr;
    std::vector<std::shared_ptr<const Node>> files_;
    std::vector<std::string> openPrefabs_;
};

}  // namespace orvenfold
