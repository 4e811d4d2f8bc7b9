/*
 * Renders particles, lines, trails and lens flares into a small picture and reads single pixels
 * back. The camera is placed so that world coordinates on the plane z = 0 pick the pixel to look
 * at. Tests build their objects from scene text, draw one frame or more, and compare colours at
 * chosen points, often just inside and just outside an expected edge, so that position and size
 * are tested together.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/light.h"
#include "support/render_test.h"

namespace orvenfold {
namespace {

/// Looks along z at a black square ten metres wide, whose middle is the origin.
class EffectDrawingTest : public RenderTest {
protected:
    // At distance 5 a 90 degree view reaches 5 to each side, so one unit covers 10 of the 100
    // pixels.
    EffectDrawingTest() : RenderTest(100, 100) { MakeCamera({0, 0, -5})->fieldOfView = 90; }

    Color Seen(float x, float y) const { return PixelAt({x, y, 0}); }
    static auto Is(Color color) { return LooksLike(color, 0.1f); }
};

TEST_F(EffectDrawingTest, BillboardsFollowTheirCurvesAndNearerOnesCoverTheRest) {
    AddObjects(R"(
      - name: Spots
        components:
          - ParticleSystem: {playOnAwake: false, colorOverLifetime: [[1, 1, 1], [1, 1, 0]], sizeOverLifetime: [[0, 0], [1, 2]]}
          - ParticleRenderer: {material: {shader: shaders/unlit_transparent}})");
    // Halfway through its life the curves give colour (1, 1, 0.5) and size factor 1, so this
    // square reaches 1 from its middle and the next one 2. It comes first in the list, so drawing
    // in list order would hide it.
    const Particle nearer{.position = {0, 0, -0.1f}, .lifetime = 50, .startLifetime = 100, .size = 2};
    const Particle farther{.lifetime = 50, .startLifetime = 100, .size = 4, .color = Color::red};
    At<ParticleSystem>("Spots")->SetParticles({nearer, farther}, 2);
    RenderFrame();
    EXPECT_THAT(Seen(0.7f, 0.7f), Is({1, 1, 0.5f}));
    EXPECT_THAT(Seen(1.7f, -1.7f), Is(Color::red));
    EXPECT_THAT(Seen(2.3f, 0), Is(Color::black));
}

TEST_F(EffectDrawingTest, AStretchedParticleTrailsBehindItself) {
    AddObjects(R"(
      - name: Streak
        components:
          - ParticleSystem: {playOnAwake: false, playbackSpeed: 0}
          - ParticleRenderer: {material: {shader: shaders/unlit}, renderMode: Stretch, velocityScale: 0.5})");
    // The streak starts at the particle and runs against its velocity to about y = 4; a playback
    // speed of 0 keeps the particle in place.
    At<ParticleSystem>("Streak")->SetParticles({{.velocity = {0, -4, 0}, .lifetime = 1, .startLifetime = 1, .size = 1}},
                                               1);
    RenderFrame();
    EXPECT_THAT(Seen(0, 3.7f), Is(Color::white));
    for (const Vector2 beside : {Vector2(0, 4.3f), {0, -0.3f}, {0.8f, 2}})
        EXPECT_THAT(Seen(beside.x, beside.y), Is(Color::black));
}

TEST_F(EffectDrawingTest, ALineRunsThroughItsPointsInEitherSpace) {
    AddObjects(R"(
      - name: Beam
        position: [0, 3, 0]
        components: [LineRenderer: {startWidth: 2, endWidth: 1, startColor: [1, 0, 0], endColor: [0, 0, 1]}])");
    const auto line = At<LineRenderer>("Beam");
    line->SetVertexCount(3);
    for (int i = 0; i < 3; ++i) line->SetPosition(i, {4.0f * i - 4, 0, 0});
    EXPECT_THROW(line->SetPosition(3, {}), IndexError);
    RenderFrame();
    EXPECT_THAT(Seen(-3.7f, 0), Is(Color::red));
    EXPECT_THAT(Seen(3.7f, 0), Is(Color::blue));
    // The width has narrowed to about 1.04 here, which reaches only 0.52 from the line.
    EXPECT_THAT(Seen(3.7f, 0.7f), Is(Color::black));

    line->useWorldSpace = false;
    RenderFrame();
    EXPECT_THAT(Seen(0, 0), Is(Color::black));
    EXPECT_THAT(Seen(0, 3), Is({0.5f, 0, 0.5f}));
}

TEST_F(EffectDrawingTest, ATrailReachesBackItsTimeAndThenRunsOut) {
    AddObjects("- {name: Comet, position: [-4, 0, 0], components: [TrailRenderer: {time: 0.5, endColor: [1, 1, 1]}]}");
    const auto trail = At<TrailRenderer>("Comet");
    const auto fly = [&](Vector3 velocity) {
        for (int frame = 0; frame < 60; ++frame) {
            trail->transform()->Translate(velocity / 60);
            RenderFrame();
        }
    };
    fly({8, 0, 0});
    // At speed 8 a trail of 0.5 seconds is 4 long, so with its head at x = 4 it ends near 0.
    EXPECT_THAT(Seen(0.3f, 0), Is(Color::white));
    EXPECT_THAT(Seen(-0.3f, 0), Is(Color::black));
    fly(Vector3::zero);
    EXPECT_THAT(Seen(3.7f, 0), Is(Color::black));

    fly({-4, 0, 0});
    trail->gameObject()->SetActive(false);
    trail->gameObject()->SetActive(true);
    RenderFrame();
    // The trail would otherwise still cover x from 0 to 2; switching the object off has to drop
    // its points.
    EXPECT_THAT(Seen(1, 0), Is(Color::black));
}

TEST_F(EffectDrawingTest, FlaresLieOnTheLineThroughTheMiddleUntilTheirSourceIsHidden) {
    WriteContent("flares/pair.yaml", "elements: [{softness: 0}, {position: 2, softness: 0}]");
    AddObjects(R"(
      - {name: Lamp, position: [3, 2, 0], components: [LensFlare: {flare: flares/pair, color: [1, 0, 0]}]}
      - {name: Bulb, position: [-3, 2, 0], components: [Light: {flare: flares/pair, color: [0, 1, 0]}]}
      - {name: Shutter, active: false, position: [-1.5, 1, -2.5], components: [BoxCollider]})");
    RunSeconds(0.3f);
    RenderFrame();
    EXPECT_THAT(Seen(3, 2), Is(Color::red));
    // Element position 2 mirrors the source through the middle of the picture, so the lamp at (3,
    // 2) also shows at (-3, -2).
    EXPECT_THAT(Seen(-3, -2), Is(Color::red));
    EXPECT_THAT(Seen(3, -2), Is(Color::green));

    At<LensFlare>("Lamp")->brightness = 0;
    // The shutter stands exactly halfway between the camera and the bulb and so blocks the view of
    // it.
    At("Shutter")->SetActive(true);
    RunSeconds(0.3f);
    RenderFrame();
    EXPECT_THAT(Seen(3, 2), Is(Color::black));
    EXPECT_THAT(Seen(3, -2), Is(Color::black));
}

}  // namespace
}  // namespace orvenfold
