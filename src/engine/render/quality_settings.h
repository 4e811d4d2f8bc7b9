#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/reflect.h"

namespace orvenfold {

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };

/// One row of the project's `qualityLevels`.
struct QualityLevel {
    std::string name;
    int pixelLightCount = 4;      // point lights on one object, 4 at most
    float shadowDistance = 0;     // metres
    int shadowResolution = 1024;  // texels along a cascade's side; 0 for no shadows
    bool softShadows = false;
    bool antiAliasing = false;
    int shadowCascades = 2;                                                    // only stored
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;  // only stored

    RECORD(QualityLevel, name, pixelLightCount, shadowDistance, shadowResolution, softShadows, antiAliasing,
           shadowCascades, anisotropicFiltering)
};

/// How much drawing may cost. The settings outlive scenes.
struct QualitySettings {
    static List<std::string> names();
    static int GetQualityLevel();
    /// Overwrites the settings with the values of that row, or of the nearest one there is.
    static void SetQualityLevel(int level);

    static int pixelLightCount() { return current().pixelLightCount; }
    static void SetPixelLightCount(int count) { current().pixelLightCount = count; }
    static float shadowDistance() { return current().shadowDistance; }
    static void SetShadowDistance(float metres) { current().shadowDistance = metres; }
    static int shadowCascades() { return current().shadowCascades; }
    static void SetShadowCascades(int count) { current().shadowCascades = count; }
    static AnisotropicFiltering anisotropicFiltering() { return current().anisotropicFiltering; }
    static void SetAnisotropicFiltering(AnisotropicFiltering mode) { current().anisotropicFiltering = mode; }

    /// The values in force.
    static QualityLevel& current();
};

}  // namespace orvenfold
