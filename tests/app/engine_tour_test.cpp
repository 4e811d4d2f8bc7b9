#include <gmock/gmock.h>
#include <stb_image.h>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_loader.h"
#include "engine/terrain/terrain.h"
#include "game/scene_behaviours/interaction/switches.h"
#include "support/engine_test.h"
#include "support/program.h"

namespace orvenfold {
namespace {

using testing::Gt;
using testing::HasSubstr;
using testing::Lt;
using testing::Not;

constexpr const char* tour = "demos/engine_tour";
// Of the same shape as the test runtime's screen, so that its camera shows things where the program's did.
constexpr const char* pictureSize = "640x360";
constexpr Vector2 picturePixels{640, 360};
// The button's middle, and a place on it beside its label, in fractions of the picture from the top left.
constexpr Vector2 button{836.0f / 960, 488.0f / 540}, besideTheLabel{750.0f / 960, 488.0f / 540};
constexpr Vector3 chest{0, 1.1f, 0};  // above the traveller's feet

struct Rgb {
    float r = 0, g = 0, b = 0;  // 0 to 255

    float brightness() const { return (r + g + b) / 3; }
    float DistanceTo(Color other) const {
        return Vector3(r - other.r * 255, g - other.g * 255, b - other.b * 255).magnitude();
    }
};

using ColourTest = bool (*)(Rgb);

// The tour's colours, as they come out lit, shaded and fogged.
bool IsSky(Rgb c) { return c.b > 140 && c.b > c.r + 20 && c.b >= c.g; }
bool IsCrate(Rgb c) { return c.r > 110 && c.r >= c.g && c.g > 80 && c.b * 2 < c.g; }
bool IsCoat(Rgb c) { return c.r > c.g + 25 && c.b > c.g + 45; }
bool IsRedBanner(Rgb c) { return c.r > 110 && c.g * 2 < c.r && c.b * 2 < c.r; }
bool IsBlueBanner(Rgb c) { return c.b > 110 && c.r * 2 < c.b && c.g * 4 < c.b * 3; }
bool IsButton(Rgb c) { return c.b > c.r + 35 && c.b < 130 && c.g < c.b; }
bool IsLettering(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }

/// A screenshot, read at places given in fractions of it from the top left, in squares of `radius` pixels about them.
class Picture {
public:
    explicit Picture(const std::string& file)
        : pixels_(stbi_load(file.c_str(), &width_, &height_, &channels_, 3), stbi_image_free) {
        if (!pixels_) throw std::runtime_error(Format("'{}' is no picture", file));
    }

    /// The share of the pixels about the place that pass.
    float ShareNear(Vector2 place, int radius, ColourTest test) const {
        const int x = Column(place.x), y = Row(place.y);
        return ShareInBox(x - radius, y - radius, x + radius + 1, y + radius + 1, test);
    }
    Rgb MeanNear(Vector2 place, int radius) const {
        const int x = Column(place.x), y = Row(place.y);
        Rgb sum;
        int all = 0;
        ForEachInBox(x - radius, y - radius, x + radius + 1, y + radius + 1, [&](Rgb c) {
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
            ++all;
        });
        const auto count = static_cast<float>(std::max(all, 1));
        return {sum.r / count, sum.g / count, sum.b / count};
    }
    /// The share of the pixels in the rows from `top` to `bottom` that pass.
    float ShareOfRows(float top, float bottom, ColourTest test) const {
        return ShareInBox(0, Row(top), width_, Row(bottom), test);
    }

private:
    int Row(float fraction) const { return static_cast<int>(fraction * static_cast<float>(height_)); }
    int Column(float fraction) const { return static_cast<int>(fraction * static_cast<float>(width_)); }
    Rgb At(int x, int y) const {
        const stbi_uc* const pixel = &pixels_[(y * width_ + x) * 3];
        return {static_cast<float>(pixel[0]), static_cast<float>(pixel[1]), static_cast<float>(pixel[2])};
    }
    template <class Visit>
    void ForEachInBox(int left, int top, int right, int bottom, Visit visit) const {
        for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, width_); ++x) visit(At(x, y));
        }
    }
    float ShareInBox(int left, int top, int right, int bottom, ColourTest test) const {
        int passed = 0, all = 0;
        ForEachInBox(left, top, right, bottom, [&](Rgb c) {
            passed += test(c) ? 1 : 0;
            ++all;
        });
        return all == 0 ? 0 : static_cast<float>(passed) / static_cast<float>(all);
    }

    int width_ = 0, height_ = 0, channels_ = 0;  // before the pixels, whose loader sets them
    std::unique_ptr<stbi_uc[], void (*)(void*)> pixels_;
};

/// Runs the built program on the tour, and loads the tour or the program's dump of it here as well, to know where its
/// things stand and where its camera, which never moves, shows them.
class EngineTourTest : public EngineTest {
protected:
    void LoadDump(const std::string& file) {
        ASSERT_TRUE(Global<SceneLoader>().LoadFileNow(file)) << testing::PrintToString(TakeErrors());
    }

    Vector3 PositionOf(std::string_view path) { return At(path)->transform()->position(); }
    static Vector3 OnTheGround(float x, float z) {
        const Ref<Terrain> ground = Terrain::activeTerrain();
        return {x, ground->SampleHeight({x, 0, z}) + ground->transform()->position().y, z};
    }
    /// In fractions of the picture from its top left.
    static Vector2 Seen(Vector3 point) {
        const Vector3 viewport = Camera::main()->WorldToViewportPoint(point);
        return {viewport.x, 1 - viewport.y};
    }
    /// The middle of the banner's triangle on the mast.
    Vector2 SeenBanner() { return Seen(PositionOf("Mast/Red Banner") + Vector3{-0.67f, -0.67f, 0}); }

    Program game;
};

TEST_F(EngineTourTest, OffScreenTheCrateFallsAndTheTravellerGoesRoundTheWallUnderSkyAndSunAndFog) {
    game.WriteContent("scripts/tour.txt",
                      Format("start {}\nwait 0.1\nscreenshot start\nwait 15\nscreenshot later\n", tour));
    const std::string dump = game.ScratchFile("end.yaml");
    ASSERT_TRUE(game.Succeeds({"--script", "tour", "--size", pictureSize, "--dump", dump}));
    const Picture start(game.dataFolder() / "screenshots/start.png"),
        later(game.dataFolder() / "screenshots/later.png");

    LoadScene(tour);
    const Vector3 crateAtStart = PositionOf("Crate"), travellerAtStart = PositionOf("Traveller");
    const float wallX = PositionOf("Wall").x;
    const Vector2 banner = SeenBanner();
    // Open ground in the sun, and ground in the wall's shadow, which the sun casts toward +x.
    const Vector2 sunlit = Seen({4.5f, 0, -4}), shaded = Seen({1.5f, 0, -4});
    const Vector2 ground20 = Seen(OnTheGround(0, 20)), ground40 = Seen(OnTheGround(0, 40)),
                  ground60 = Seen(OnTheGround(10, 60));
    LoadDump(dump);
    const Vector3 crateLater = PositionOf("Crate"), travellerLater = PositionOf("Traveller");

    EXPECT_THAT(start.ShareOfRows(0, 0.04f, IsSky), Gt(0.6f));
    EXPECT_THAT(start.ShareOfRows(0.9f, 1, IsSky), Lt(0.05f));

    EXPECT_THAT(crateLater.y, Lt(crateAtStart.y - 5));
    EXPECT_THAT(start.ShareNear(Seen(crateAtStart), 3, IsCrate), Gt(0.8f));
    EXPECT_THAT(later.ShareNear(Seen(crateAtStart), 3, IsCrate), Lt(0.1f));
    EXPECT_THAT(later.ShareNear(Seen(crateLater), 3, IsCrate), Gt(0.8f));

    EXPECT_THAT(travellerAtStart.x, Lt(wallX - 1));
    EXPECT_THAT(travellerLater.x, Gt(wallX + 1));
    EXPECT_THAT(start.ShareNear(Seen(travellerAtStart + chest), 3, IsCoat), Gt(0.3f));
    EXPECT_THAT(later.ShareNear(Seen(travellerAtStart + chest), 3, IsCoat), Lt(0.05f));
    EXPECT_THAT(later.ShareNear(Seen(travellerLater + chest), 3, IsCoat), Gt(0.3f));

    EXPECT_THAT(later.MeanNear(shaded, 4).brightness(), Lt(later.MeanNear(sunlit, 4).brightness() * 0.85f));
    const Color fog = RenderSettings::fogColor();
    EXPECT_THAT(later.MeanNear(ground40, 3).DistanceTo(fog), Lt(later.MeanNear(ground20, 3).DistanceTo(fog) * 0.9f));
    EXPECT_THAT(later.MeanNear(ground60, 3).DistanceTo(fog), Lt(later.MeanNear(ground40, 3).DistanceTo(fog) * 0.9f));

    EXPECT_THAT(later.ShareNear(banner, 2, IsRedBanner), Gt(0.8f));
    EXPECT_THAT(later.ShareNear(besideTheLabel, 2, IsButton), Gt(0.9f));
    EXPECT_THAT(later.ShareNear(button, 8, IsLettering), Gt(0.03f));
}

#ifdef __SANITIZE_ADDRESS__
constexpr int comingUpSeconds = 15;  // the sanitized program loads the scene several times slower
#else
constexpr int comingUpSeconds = 5;
#endif

TEST_F(EngineTourTest, InAWindowARealClickOnTheButtonChangesTheBanner) {
    // One click, once the scene has had time to come up: a second one would turn the banner back.
    const Vector2 click = Vector2::Scale(button, picturePixels);
    const std::string user = Format(R"(
        "$@" & game=$!
        window=$(timeout 120 xdotool search --sync --onlyvisible --name Orvenfold)
        sleep {}; xdotool mousemove --window $window {} {} click 1
        sleep 2; kill $game; wait $game)",
                                    comingUpSeconds, static_cast<int>(click.x), static_cast<int>(click.y));
    const std::string picture = game.ScratchFile("window.png"), dump = game.ScratchFile("window.yaml");
    const Program::Outcome outcome =
        game.Run({"--scene", tour, "--size", pictureSize, "--screenshot", picture, "--dump", dump},
                 {"xvfb-run", "-a", "sh", "-c", user, "user"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.errors, Not(HasSubstr("error: ")));

    LoadDump(dump);
    EXPECT_EQ(At<ObjectCycleMenu>("Mast")->current, 1);
    EXPECT_TRUE(At("Mast/Blue Banner")->activeSelf());
    EXPECT_FALSE(At("Mast/Red Banner")->activeSelf());
    EXPECT_THAT(Picture(picture).ShareNear(SeenBanner(), 2, IsBlueBanner), Gt(0.8f));
}

}  // namespace
}  // namespace orvenfold
