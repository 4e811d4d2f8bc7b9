#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text/text_style.h"

namespace orvenfold {

class MeshFilter;
class MeshRenderer;

/// Text in the scene, in its object's x-y plane and read from -z. Changes show in the same frame.
class TextMesh final : public Behaviour, public Lettering {
public:
    using Required = Classes<MeshFilter, MeshRenderer>;

    std::string text;
    Color color = Color::white;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    float characterSize = 1;  // a unit of `fontSize` is a tenth of this, in metres

    REFLECT(TextMesh, (Behaviour, Lettering), text, color, anchor, characterSize)

private:
    friend class TextMeshes;

    /// All that the mesh is made from.
    struct Recipe {
        std::string text;
        Lettering lettering;
        Color color;
        TextAnchor anchor;
        float characterSize;

        bool operator==(const Recipe&) const = default;
    };

    void OnEnable();
    void OnDisable();
    void RebuildIfChanged();

    std::optional<Recipe> built_;
};

}  // namespace orvenfold
