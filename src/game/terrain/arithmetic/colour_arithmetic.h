#pragma once

#include "engine/math/color.h"

namespace orvenfold {

class Texture2D;

// Two corners, in either order, span a box of colours. Its faces belong to it, and alpha plays no part.
bool ColourInRange(Color colour, Color a, Color b);
/// How far the colour lies from the box's darkest corner towards its brightest: 0 to 1, and 0 outside it.
float ColourRangeWeight(Color colour, Color a, Color b);
/// Opaque, on the line between the two; one draw.
Color RandomColourBetween(Color from, Color to);

// A float travels in a texture as its four bytes, the least significant first.
Color FloatToColourBytes(float value);
float ColourBytesToFloat(Color colour);
/// From the alpha of the first four pixels.
float ReadFloatFromTextureAlpha(const Texture2D& texture);

}  // namespace orvenfold
