#include <bit>
#include <cmath>

#include "engine/render/texture.h"
#include "game/terrain/arithmetic/colour_arithmetic.h"
#include "game/terrain/arithmetic/plane_rotation.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::FloatNear;

class PointRotation : public EngineTest {};

TEST_F(PointRotation, TurnsClockwiseAboutTheCentreAndKeepsTheDistance) {
    struct Case {
        Vector2 point, centre;
        float degrees;
        Vector2 expected;
    };
    const Case cases[] = {
        {{5, 5}, {5, 5}, 37, {5, 5}},   // the centre itself
        {{1, 0}, {0, 0}, 90, {0, -1}},  // as a yaw of 90 degrees turns the world's x into -z
        {{1, 0}, {0, 0}, -90, {0, 1}},
        {{1, 0}, {0, 0}, 0, {1, 0}},
        {{0, -1}, {0, 0}, 0, {0, -1}},    // below the centre it keeps its side
        {{3, 4}, {1, 1}, 180, {-1, -2}},  // about another centre
        {{1, 1}, {0, 0}, 45, {1.41421356f, 0}},
        {{-2, 0}, {0, 0}, 450, {0, 2}},           // past a whole turn
        {{1e6f, -1e-40f}, {0, 0}, 0, {1e6f, 0}},  // so near the axis that its side is lost with the length
        // Offsets whose square is subnormal: the length comes out shorter than the offset.
        {{4e-23f, 0}, {0, 0}, 0, {4e-23f, 0}},
        {{-1e-20f, 0}, {0, 0}, 90, {0, 1e-20f}},
        {{2e-21f, 1e-45f}, {0, 0}, -90, {0, 2e-21f}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.point.x << ", " << each.point.y << " by " << each.degrees);
        const Vector2 turned =
            RotatePointAroundCentre(each.point.x, each.point.y, each.centre.x, each.centre.y, each.degrees);
        ASSERT_FALSE(std::isnan(turned.x) || std::isnan(turned.y));
        // Tiny offsets lose up to a tenth of their length in the subnormal square.
        const Vector2 offset = each.point - each.centre;
        const float tolerance = Mathf::Min(2e-6f, 0.1f * Mathf::Max(Mathf::Abs(offset.x), Mathf::Abs(offset.y)));
        EXPECT_THAT(turned.x, FloatNear(each.expected.x, tolerance));
        EXPECT_THAT(turned.y, FloatNear(each.expected.y, tolerance));
    }
}

TEST_F(PointRotation, AFloatTravelsUnchangedInTheBytesOfAColour) {
    const Color one = FloatToColourBytes(1);
    EXPECT_EQ(one, Color(0, 0, 128 / 255.0f, 63 / 255.0f));
    EXPECT_EQ(std::bit_cast<uint32_t>(ColourBytesToFloat(one)), std::bit_cast<uint32_t>(1.0f));

    // Every byte survives its trip through a channel, also in patterns that are no number.
    for (const uint32_t bits : {0x00000000u, 0x80000000u, 0x00000001u, 0x7F800000u, 0xFFC00001u, 0x3EAAAAABu,
                                0xC2F6E979u, 0x7FFFFFFFu, 0x12345678u, 0xFEDCBA98u}) {
        SCOPED_TRACE(bits);
        EXPECT_EQ(std::bit_cast<uint32_t>(ColourBytesToFloat(FloatToColourBytes(std::bit_cast<float>(bits)))), bits);
    }

    // A channel beyond 1 wraps: 1.5 is 382, which leaves byte 126.
    EXPECT_EQ(std::bit_cast<uint32_t>(ColourBytesToFloat({1.5f, 0, 0, 0})), 126u);
    // Alpha 1 and blue from 128 up is a pattern of infinity or no number, given back as it is.
    EXPECT_EQ(std::bit_cast<uint32_t>(ColourBytesToFloat({0, 0, 128 / 255.0f, 1})), 0xFF800000u);
}

TEST_F(PointRotation, AFloatIsReadBackFromTheAlphaOfATexturesFirstPixels) {
    const Ref<Texture2D> texture = New<Texture2D>(6, 2, TextureFormat::RGBA32, /*mipmaps=*/false);
    const Color bytes = FloatToColourBytes(-3.75f);
    for (int i = 0; i < 4; ++i) texture->SetPixel(i, 0, {0.2f, 0.4f, 0.6f, bytes[i]});
    texture->SetPixel(4, 0, Color::white);
    texture->SetPixel(0, 1, Color::white);

    EXPECT_EQ(ReadFloatFromTextureAlpha(*texture), -3.75f);
}

}  // namespace
}  // namespace orvenfold
