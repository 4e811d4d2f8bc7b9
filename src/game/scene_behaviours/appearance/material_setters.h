#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that change materials, mostly once at the start.

class Renderer;
class Shader;
class Texture;

// The shader properties that the two float setters write.
inline constexpr std::string_view floatProperty = "gloss";
inline constexpr std::string_view floatProperty2 = "cutoff";

/// Mirrors its main texture both ways.
class TextureTiling : public MonoBehaviour {
    void Start();

    REFLECT(TextureTiling, MonoBehaviour)
};

class RandomMainTextureSetter : public MonoBehaviour {
public:
    List<Ref<Texture>> textures;
    int chosenIndex = 0;

    REFLECT(RandomMainTextureSetter, MonoBehaviour, textures, chosenIndex)

private:
    void Start();
};

/// Sets `floatProperty` on several renderers.
class MaterialFloatSetter : public MonoBehaviour {
public:
    List<Ref<Renderer>> renderers;
    float value = 0;

    REFLECT(MaterialFloatSetter, MonoBehaviour, renderers, value)

private:
    void Start();
};

/// Lets a slider set `floatProperty2` on its own renderer.
class MaterialFloatSetter2 : public MonoBehaviour {
public:
    Ref<Renderer> rend;  // its own, taken at start

    void setValue(float value);

    REFLECT(MaterialFloatSetter2, MonoBehaviour, rend, setValue)

private:
    void Start();
};

struct ShaderPair {
    Ref<Shader> fromShader, toShader;

    RECORD(ShaderPair, fromShader, toShader)
};

struct ShaderPairList {
    List<ShaderPair> pairs;

    RECORD(ShaderPairList, pairs)
};

/// Puts cheaper shaders in place of costly ones throughout the scene, with one copy of each material that it changes.
class MobileShaderSwapper : public MonoBehaviour {
public:
    ShaderPairList shaderPairs;

    REFLECT(MobileShaderSwapper, MonoBehaviour, shaderPairs)

private:
    void Start();
};

}  // namespace orvenfold
