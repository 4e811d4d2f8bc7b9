/*
 * Holds a scene's fog, ambient light and sky in one record, and gives code static access to part
 * of it. The accessors read and write the global Atmosphere directly, with no clamping and no copy
 * in between, so a change shows at the next read.
 */
#pragma once

#include "engine/core/global.h"
#include "engine/render/material.h"

namespace orvenfold {

// Numbered from 1, so a zero is none of the modes.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// The keys of a scene's `settings` that give it its air and its sky.
struct Atmosphere {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.76f, 0.85f, 0.92f};
    float fogDensity = 0.003f;
    // The two distances and the ambient colours have no accessor in RenderSettings; code reaches
    // them through Atmosphere itself.
    float fogStartDistance = 0;  // metres, of linear fog
    float fogEndDistance = 300;
    Color ambientSkyColor{0.56f, 0.63f, 0.76f};  // on what faces up
    Color ambientGroundColor{0.44f, 0.41f, 0.37f};
    float ambientIntensity = 1;
    Ref<Material> skybox;

    RECORD(Atmosphere, fog, fogMode, fogColor, fogDensity, fogStartDistance, fogEndDistance, ambientSkyColor,
           ambientGroundColor, ambientIntensity, skybox)
};

/// The present scene's fog, ambient light and sky.
struct RenderSettings {
    static bool fog() { return Global<Atmosphere>().fog; }
    // Switches fog alone; mode, colour and density keep their values for when it comes back on.
    static void SetFog(bool on) { Global<Atmosphere>().fog = on; }
    static FogMode fogMode() { return Global<Atmosphere>().fogMode; }
    static void SetFogMode(FogMode mode) { Global<Atmosphere>().fogMode = mode; }
    static Color fogColor() { return Global<Atmosphere>().fogColor; }
    static void SetFogColor(Color color) { Global<Atmosphere>().fogColor = color; }
    static float fogDensity() { return Global<Atmosphere>().fogDensity; }
    static void SetFogDensity(float density) { Global<Atmosphere>().fogDensity = density; }
    static float ambientIntensity() { return Global<Atmosphere>().ambientIntensity; }
    static void SetAmbientIntensity(float intensity) { Global<Atmosphere>().ambientIntensity = intensity; }
    static Ref<Material> skybox() { return Global<Atmosphere>().skybox; }
    static void SetSkybox(Ref<Material> sky) { Global<Atmosphere>().skybox = std::move(sky); }
};

}  // namespace orvenfold
