/*
 * Writes shader properties, textures and shaders to the materials of renderers. The small
 * components each change one property, while the shader swapper walks the whole scene at its
 * start. It sends each pair of shaders and each renderer through a single helper object, which
 * remembers the copies made so far and logs a summary at the end.
 */
#include "game/scene_behaviours/appearance/material_setters.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace orvenfold {

REGISTER(TextureTiling, RandomMainTextureSetter, MaterialFloatSetter, MaterialFloatSetter2, MobileShaderSwapper)

namespace {

/// One pass of the shader swapper.
class ShaderSwap {
public:
    void Apply(const ShaderPair& pair, Renderer& renderer) {
        const List<Ref<Material>> shared = renderer.sharedMaterials();
        List<Ref<Material>> own;
        for (int slot = 0; slot < shared.size(); ++slot) {
            // An empty slot is the scene's mistake: the null reference ends the pass there.
            if (shared[slot]->shader != pair.fromShader) continue;
            // Fetched at the first match only, so a renderer without one keeps its shared
            // materials and is not written to. The comparison and the lookup go on using `shared`.
            if (own.empty()) own = renderer.materials();
            own[slot] = ReplacementOf(shared[slot], pair.toShader);
            Debug::Log(Format("replacing {} material {} with {}", renderer.name(), slot, own[slot]->name));
            ++replacedSlots_;
        }
        // `own` is a local list, so the new materials reach the renderer only when the list is
        // handed back.
        if (!own.empty()) renderer.SetMaterials(own);
    }

    void Report() const {
        Debug::Log(Format("{} material slots replaced", replacedSlots_));
        Debug::Log(Format("{} materials made", replacements_.size()));
        for (int i = 0; i < sources_.size(); ++i) {
            Debug::Log(Format("{} ({}) replaced with {} ({})", sources_[i]->name, sources_[i]->shader->name,
                              replacements_[i]->name, replacements_[i]->shader->name));
        }
    }

private:
    // Gives the copy made for `source`, making it at the first request. Slots that share a source
    // thus share its copy too, and `shader` counts only when the copy is made.
    Ref<Material> ReplacementOf(const Ref<Material>& source, const Ref<Shader>& shader) {
        if (!sources_.Contains(source)) {
            sources_.Add(source);
            replacements_.Add(Instantiate(source))->shader = shader;
        }
        return replacements_[sources_.IndexOf(source)];
    }

    // Parallel lists: the copy of `sources_[i]` is `replacements_[i]`, so both must grow together.
    List<Ref<Material>> sources_, replacements_;
    int replacedSlots_ = 0;
};

}  // namespace

// A negative scale runs the texture backwards: u = 0.25 reads at -0.25, which a repeating texture
// shows as 0.75.
void TextureTiling::Start() { GetComponent<Renderer>()->material()->SetMainTextureScale({-1, -1}); }

void RandomMainTextureSetter::Start() {
    chosenIndex = Random::Range(0, textures.size());
    GetComponent<Renderer>()->material()->SetMainTexture(textures[chosenIndex]);
}

void MaterialFloatSetter::Start() {
    for (const Ref<Renderer>& renderer : renderers) renderer->material()->SetFloat(floatProperty, value);
}

void MaterialFloatSetter2::Start() { rend = GetComponent<Renderer>(); }

// Uses the renderer that Start has stored, so it must not be called before that.
void MaterialFloatSetter2::setValue(float value) { rend->material()->SetFloat(floatProperty2, value); }

void MobileShaderSwapper::Start() {
    const List<Ref<Renderer>> renderers = FindObjectsOfType<Renderer>();
    Debug::Log(Format("{} renderers", renderers.size()));
    // One object for all the pairs, so that copies are shared between renderers and the counts
    // cover the whole scene.
    ShaderSwap swap;
    // A later pair meets what the earlier ones have left: with A to B and then B to C, a slot can
    // go from A to C.
    for (const ShaderPair& pair : shaderPairs.pairs) {
        for (const Ref<Renderer>& renderer : renderers) swap.Apply(pair, *renderer);
    }
    swap.Report();
}

}  // namespace orvenfold
