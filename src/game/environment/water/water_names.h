#pragma once

#include <string_view>

// What the water components and the water shaders agree on.

namespace orvenfold {

/// Water lies on this layer, which no mirror draws.
inline constexpr std::string_view waterLayerName = "Water";

// A shader's tag says how much it can show.
inline constexpr std::string_view waterModeTag = "WaterMode";
inline constexpr std::string_view reflectionTagValue = "Reflection";
inline constexpr std::string_view refractionTagValue = "Refraction";

// Keywords, for all materials at once
inline constexpr std::string_view basicWaterKeyword = "WATER_BASIC";
inline constexpr std::string_view reflectionKeyword = "WATER_REFLECTION";
inline constexpr std::string_view refractionKeyword = "WATER_REFRACTION";
inline constexpr std::string_view depthOnKeyword = "WATER_DEPTH_ON";
inline constexpr std::string_view depthOffKeyword = "WATER_DEPTH_OFF";
inline constexpr std::string_view displacementOnKeyword = "WATER_DISPLACEMENT_ON";
inline constexpr std::string_view displacementOffKeyword = "WATER_DISPLACEMENT_OFF";

// Properties. The four numbers of a wave vector are x and z of one layer of waves, then of another.
inline constexpr std::string_view reflectionTextureName = "reflection";
inline constexpr std::string_view refractionTextureName = "refraction";
inline constexpr std::string_view lightDirectionName = "lightDirection";
inline constexpr std::string_view waveSpeedName = "waveSpeed";
inline constexpr std::string_view waveScaleName = "waveScale";
inline constexpr std::string_view waveScaleVectorName = "waveScales";
inline constexpr std::string_view waveOffsetName = "waveOffset";
inline constexpr std::string_view waveMatrixName1 = "waveMatrix1";
inline constexpr std::string_view waveMatrixName2 = "waveMatrix2";

}  // namespace orvenfold
