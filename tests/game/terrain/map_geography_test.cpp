#include <cfloat>
#include <cmath>
#include <numbers>

#include "game/terrain/model/map_area/map_project.h"
#include "game/terrain/model/map_area/terrain_area_map_component.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using std::numbers::pi;

// The spherical Mercator map in its textbook form, in double precision throughout.
constexpr double earthRadius = 6378137;  // metres

double Side(double zoom) { return 256 * std::exp2(zoom); }
double Radians(double degrees) { return degrees * pi / 180; }
double Degrees(double radians) { return radians * 180 / pi; }

MapPixel ExactPixel(double latitude, double longitude, double zoom) {
    const double phi = Radians(latitude);
    return {(longitude + 180) / 360 * Side(zoom),
            (1 - std::log(std::tan(phi) + 1 / std::cos(phi)) / pi) / 2 * Side(zoom)};
}

GeoPosition ExactPosition(MapPixel pixel, double zoom) {
    return {Degrees(std::atan(std::sinh(pi * (1 - 2 * pixel.y / Side(zoom))))), pixel.x / Side(zoom) * 360 - 180};
}

MATCHER_P(IsNearPixel, expected, "") {
    // Through a position and back: eastward as exact as a double, southward to a float's precision at zoom 6.
    *result_listener << "at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - expected.x) < 1e-6 && std::abs(arg.y - expected.y) < 0.01;
}

MATCHER_P(IsNearPosition, expected, "") {
    *result_listener << "at " << arg.latitude << ", " << arg.longitude;
    return std::abs(arg.latitude - expected.latitude) < 1e-9 && std::abs(arg.longitude - expected.longitude) < 1e-9;
}

class MapGeography : public EngineTest {
protected:
    Ref<TerrainAreaMapComponent> map = Make<TerrainAreaMapComponent>();

    /// Where a position lands, leaving the caller's record as it was.
    MapPixel PixelOf(GeoPosition position, double zoom) const { return map->geoToPixel(position, zoom); }
    GeoPosition PositionOf(MapPixel pixel, double zoom) const { return map->pixelToGeo(pixel, zoom); }
};

TEST_F(MapGeography, AgreesWithTheProjectionsClosedFormulas) {
    struct Case {
        double latitude, longitude, zoom;
    };
    const Case cases[] = {
        {0, 0, 0},        {51.4779, -0.0015, 12}, {-33.8568, 151.2153, 19}, {60, 90, 5},
        {70, -179.5, 17}, {-75, 45, 3},           {12.5, 100.25, 10.5},     {-0.0001, 0.0001, 19},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.latitude << ", " << each.longitude << " at zoom " << each.zoom);
        const double side = Side(each.zoom);
        const MapPixel exact = ExactPixel(each.latitude, each.longitude, each.zoom);

        // The map's side is a float. Eastward the rest is double; southward it goes through single-precision sines and
        // logarithms.
        const MapPixel pixel = PixelOf({each.latitude, each.longitude}, each.zoom);
        EXPECT_NEAR(pixel.x / side, exact.x / side, FLT_EPSILON);
        EXPECT_NEAR(pixel.y / side, exact.y / side, 4 * FLT_EPSILON);

        const GeoPosition back = PositionOf(exact, each.zoom);
        EXPECT_NEAR(back.latitude, each.latitude, 90 * 4 * FLT_EPSILON);
        EXPECT_NEAR(back.longitude, each.longitude, 360 * FLT_EPSILON);

        // Metres per pixel: the equator's length over the map's side, shrunk by the latitude's cosine.
        GeoPosition position{each.latitude, each.longitude};
        const double metres = 2 * pi * earthRadius / side * std::cos(Radians(each.latitude));
        EXPECT_NEAR(map->metresPerPixel(position, each.zoom) / metres, 1, 8 * FLT_EPSILON);

        // Mercator metres, and back.
        const MapPixel ground = map->geoToMercatorMetres({each.longitude, each.latitude});
        const double northing = earthRadius * std::log(std::tan(pi / 4 + Radians(each.latitude) / 2));
        EXPECT_NEAR(ground.x, earthRadius * Radians(each.longitude), pi * earthRadius * 2 * FLT_EPSILON);
        EXPECT_NEAR(ground.y, northing, pi * earthRadius * 4 * FLT_EPSILON);
        const Vector2 asFloats(static_cast<float>(ground.x), static_cast<float>(ground.y));
        const GeoPosition fromMetres = map->mercatorMetresToGeo(asFloats);
        EXPECT_NEAR(fromMetres.longitude, Degrees(asFloats.x / earthRadius), 180 * 2 * FLT_EPSILON);
        EXPECT_NEAR(fromMetres.latitude, Degrees(2 * std::atan(std::exp(asFloats.y / earthRadius)) - pi / 2),
                    90 * 4 * FLT_EPSILON);
    }
}

TEST_F(MapGeography, KnowsTheMapsSizeAndEdges) {
    EXPECT_EQ(map->mapSizeInPixels(0), 256);
    EXPECT_EQ(map->mapSizeInPixels(19), 134217728);
    EXPECT_THAT(PixelOf({0, 0}, 0), testing::FieldsAre(128, 128));
    // The map ends at the single-precision limit, widened.
    EXPECT_EQ(map->latitudeMax, 85.05113220214844);
    EXPECT_EQ(map->latitudeMin, -85.05113220214844);
    EXPECT_NEAR(PixelOf({85.05113, 0}, 0).y, 0, 1e-3);
    EXPECT_NEAR(PixelOf({-85.05113, 0}, 0).y, 256, 1e-3);

    GeoPosition equator{0, 12}, sixty{60, 12};
    EXPECT_EQ(map->metresPerPixel(equator, 0), 156543.046875);
    EXPECT_NEAR(map->metresPerPixel(sixty, 0), 156543.046875 / 2, 0.02);
    EXPECT_EQ(map->metresPerPixel(equator, 3), 156543.046875 / 8);
}

TEST_F(MapGeography, WrapsPositionsAndPixelsByOneRangeInPlace) {
    struct Case {
        GeoPosition given, wrapped;
    };
    constexpr double span = 2 * 85.05113220214844;
    const Case positions[] = {
        {{86, 190}, {86 - span, -170}},  // round the pole, not clamped
        {{-86, -190}, {-86 + span, 170}},
        {{300, 540}, {300 - span, 180}},                       // one range only, even when that leaves it outside
        {{85.05113220214844, 180}, {85.05113220214844, 180}},  // the limits themselves stay
    };
    for (const Case& each : positions) {
        SCOPED_TRACE(testing::Message() << each.given.latitude << ", " << each.given.longitude);
        GeoPosition position = each.given;
        EXPECT_EQ(&map->wrapGeoPosition(position), &position);
        EXPECT_THAT(position, testing::FieldsAre(each.wrapped.latitude, each.wrapped.longitude));
    }

    // Projecting wraps the caller's record first.
    GeoPosition beyond{86, 190};
    const MapPixel pixel = map->geoToPixel(beyond, 4);
    EXPECT_THAT(beyond, testing::FieldsAre(86 - span, -170));
    EXPECT_EQ(pixel.x, PixelOf({86 - span, -170}, 4).x);
    GeoPosition alsoBeyond{-86, 0};
    map->metresPerPixel(alsoBeyond, 0);
    EXPECT_EQ(alsoBeyond.latitude, -86 + span);

    // Pixels wrap by a pixel less than the side: 255 at zoom 0.
    MapPixel outside{256, -1};
    EXPECT_EQ(&map->wrapMapPixel(outside, 0), &outside);
    EXPECT_THAT(outside, testing::FieldsAre(1, 254));
    MapPixel far{600, 255};
    map->wrapMapPixel(far, 0);
    EXPECT_THAT(far, testing::FieldsAre(345, 255));
    MapPixel unprojected{-2, 1024};
    const GeoPosition position = map->pixelToGeo(unprojected, 2);
    EXPECT_THAT(unprojected, testing::FieldsAre(1021, 1));
    EXPECT_NEAR(position.longitude, 1021.0 / 1024 * 360 - 180, 1e-9);
}

TEST_F(MapGeography, MovesByPixelsAndMeasuresInMetres) {
    // A pixel past the antimeridian comes round from the west.
    GeoPosition nearEdge{10, 179.9};
    const GeoPosition moved = map->offsetGeoByPixels(nearEdge, 1, 0, 0);
    EXPECT_NEAR(moved.longitude, 179.9 + 360.0 / 256 - 360, 1e-9);
    EXPECT_NEAR(moved.latitude, 10, 1e-4);
    GeoPosition start{0, 0};
    EXPECT_NEAR(map->offsetGeoByPixels(start, 0, -64, 0).latitude, ExactPosition({128, 64}, 0).latitude, 1e-4);

    // A thousandth of a degree along the equator is 111.32 metres, at the scale of the reference's latitude.
    GeoPosition from{0, 0}, to{0.001, 0.001};
    const double step = earthRadius * Radians(0.001);
    const MapPixel atEquator = map->metresBetween(from, to, {0, 0});
    EXPECT_NEAR(atEquator.x, step, step * 1e-4);
    EXPECT_NEAR(atEquator.y, -step, 0.5);  // southward; near the equator a float's logarithm is good to 0.2 m
    const MapPixel atSixty = map->metresBetween(from, to, {60, 0});
    EXPECT_NEAR(atSixty.x, step / 2, step * 1e-4);

    // The view's centre is in its middle, and a position a pixel east of it a pixel to the right.
    GeoPosition centre{48, 11}, same{48, 11};
    EXPECT_THAT(map->screenOffsetOf(same, centre, 10, 800, 600), IsNear(Vector2(400, 300)));
    GeoPosition east = PositionOf(PixelOf(centre, 10) + MapPixel{1, -2}, 10);
    EXPECT_THAT(map->screenOffsetOf(east, centre, 10, 800, 600), IsNear(Vector2(401, 298), 0.1f));

    EXPECT_THAT(map->zoomScreenPoint({10, 20}, 3, 1, {4, 4}), IsNear(Vector2(28, 68)));
    EXPECT_THAT(map->zoomScreenPoint({10, 20}, 1, 2, {4, 4}), IsNear(Vector2(7, 12)));
    EXPECT_THAT(PixelOf(map->centreOf(from, to, 10), 10), IsNearPixel((PixelOf(from, 10) + PixelOf(to, 10)) * 0.5));
}

class MapAreas : public MapGeography {
protected:
    static constexpr double zoom = 6;  // a map 16384 pixels square
    const MapPixel west{5000, 6000};

    GeoPosition PlaceAt(MapPixel pixel) const { return PositionOf(pixel, zoom); }
    MapPixel Pixel(GeoPosition position) const { return PixelOf(position, zoom); }
};

TEST_F(MapAreas, SnapsTheDraggedEdgesToWholeStepsOfAtLeastOne) {
    struct Case {
        const char* what;
        MapPixel span;
        bool square;
        AreaHandle handle;
        MapPixel first, second;  // as offsets from `west`
    };
    using enum AreaHandle;
    const Case cases[] = {
        {"east, 2.34 steps", {600, 300}, false, East, {0, 0}, {512, 300}},
        {"east, under a step", {100, 300}, false, East, {0, 0}, {256, 300}},
        {"east, 2.5 steps go to 2", {640, 300}, false, East, {0, 0}, {512, 300}},
        {"east, 3.5 steps go to 4", {896, 300}, false, East, {0, 0}, {1024, 300}},
        {"west", {900, 300}, false, West, {900 - 1024, 0}, {900, 300}},
        {"west, reversed", {-50, 300}, false, West, {-306, 0}, {-50, 300}},
        {"north", {300, 700}, false, North, {0, 700 - 768}, {300, 700}},
        {"north, under a step", {300, 200}, false, North, {0, 200 - 256}, {300, 200}},
        {"south", {300, 900}, false, South, {0, 0}, {300, 1024}},
        {"south-east", {600, 900}, false, SouthEast, {0, 0}, {512, 1024}},
        {"north-west", {100, 100}, false, NorthWest, {100 - 256, 100 - 256}, {100, 100}},
        {"square, south-east", {600, 1000}, true, SouthEast, {0, 0}, {512, 512}},
        {"square, north-east", {600, 100}, true, NorthEast, {0, 100 - 256}, {512, 100}},
        // The width rounds to no step, yet the moved edge keeps one.
        {"square and thin, south", {50, 600}, true, South, {0, 0}, {50, 256}},
        {"square and reversed, north", {-300, 600}, true, North, {0, 600 - 256}, {-300, 600}},
        {"no handle", {600, 300}, false, None, {0, 0}, {600, 300}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        GeoPosition first = PlaceAt(west), second = PlaceAt(west + each.span);
        const MapPixel pixelsBefore = Pixel(first);
        const GeoArea area = map->snapAreaToGrid(first, second, 256, each.square, each.handle, zoom);
        const MapPixel a = Pixel(area.firstCorner) - pixelsBefore, b = Pixel(area.secondCorner) - pixelsBefore;
        EXPECT_NEAR(a.x, each.first.x, 1e-6);
        EXPECT_NEAR(a.y, each.first.y, 0.01);
        EXPECT_NEAR(b.x, each.second.x, 1e-6);
        EXPECT_NEAR(b.y, each.second.y, 0.01);
    }
}

TEST_F(MapAreas, CountsTilesToTheNearestEvenWhole) {
    GeoPosition first = PlaceAt(west);
    struct Case {
        MapPixel span;
        int columns, rows;
    };
    // Halves are tried eastward, where a position keeps its pixel exactly.
    for (const Case& each : {Case{{640, 1000}, 2, 4}, Case{{896, 600}, 4, 2}, Case{{100, 130}, 0, 1}}) {
        GeoPosition second = PlaceAt(west + each.span);
        EXPECT_THAT(map->tileCountOf(first, second, 256, zoom), testing::FieldsAre(each.columns, each.rows, true));
    }
    EXPECT_THAT(map->gridCellOfIndex(7, 3), testing::FieldsAre(1, 2, true));
    EXPECT_THAT(map->gridCellOfIndex(2, 3), testing::FieldsAre(2, 0, true));
}

TEST_F(MapAreas, LaysTilesFromAnOrigin) {
    GeoPosition origin = PlaceAt(west);
    const GeoArea tile = map->tileArea(origin, {2, 1}, 256, zoom, {256, 128});
    EXPECT_THAT(Pixel(tile.firstCorner), IsNearPixel(west + MapPixel{512, 256}));
    EXPECT_THAT(Pixel(tile.secondCorner), IsNearPixel(west + MapPixel{768, 384}));

    // At zoom 17 a pixel is four of zoom 19, and a step of 256 is 1024 of them. Cells after the first column or row
    // begin one coarse pixel late.
    const MapPixel base = PixelOf(origin, 19) + MapPixel{10, -6};
    const auto fine = [&](DetailSyncRecord cell) {
        return map->tileAreaFine(origin, cell, 256, 17, {256, 128}, {10, -6});
    };
    const auto at19 = [&](MapPixel pixel) { return PositionOf(pixel, 19); };
    const GeoArea firstCell = fine({0, 0}), later = fine({1, 2});
    EXPECT_THAT(firstCell.firstCorner, IsNearPosition(at19(base)));
    EXPECT_THAT(firstCell.secondCorner, IsNearPosition(at19(base + MapPixel{1024, 512})));
    EXPECT_THAT(later.firstCorner, IsNearPosition(at19(base + MapPixel{1024 + 4, 2048 + 4})));
    EXPECT_THAT(later.secondCorner, IsNearPosition(at19(base + MapPixel{2048, 2560})));
    EXPECT_THAT(fine({0, 1}).firstCorner, IsNearPosition(at19(base + MapPixel{0, 1024 + 4})));

    // Sub-cell (1, 2) of block (1, 0) in blocks of 4 x 4 at zoom 18: column 5, row 2 of 512, to its middle.
    const GeoPosition middle = map->subTileCentre(origin, {4, 4}, {1, 2}, {1, 0}, 256, 18, {10, -6});
    EXPECT_THAT(middle, IsNearPosition(at19(base + MapPixel{5 * 512 + 256, 2 * 512 + 256})));
}

TEST_F(MapAreas, MovesARegionWithItsCornersAndCentre) {
    MapRegion region;
    region.firstCorner = PlaceAt(west);
    region.centre = PlaceAt(west + MapPixel{50, 40});
    region.secondCorner = PlaceAt(west + MapPixel{100, 80});
    const MapPixel shift{30, -20};

    MapRegion byCentre = region;
    GeoPosition newCentre = PlaceAt(west + MapPixel{50, 40} + shift);
    EXPECT_EQ(&map->moveRegionCentre(byCentre, newCentre, zoom, {300, 200}), &byCentre);
    EXPECT_THAT(byCentre.centre, testing::FieldsAre(newCentre.latitude, newCentre.longitude));
    EXPECT_THAT(Pixel(byCentre.firstCorner), IsNearPixel(west + shift));
    EXPECT_THAT(Pixel(byCentre.secondCorner), IsNearPixel(west + shift + MapPixel{300, 200}));  // the given size

    MapRegion byFirst = region;
    GeoPosition newFirst = PlaceAt(west + shift);
    map->moveRegionFirstCorner(byFirst, newFirst, zoom);
    EXPECT_THAT(byFirst.firstCorner, testing::FieldsAre(newFirst.latitude, newFirst.longitude));
    EXPECT_THAT(Pixel(byFirst.centre), IsNearPixel(west + MapPixel{50, 40} + shift));
    EXPECT_THAT(Pixel(byFirst.secondCorner), IsNearPixel(west + MapPixel{100, 80} + shift));

    MapRegion bySecond = region;
    GeoPosition newSecond = PlaceAt(west + MapPixel{100, 80} - shift);
    map->moveRegionSecondCorner(bySecond, newSecond, zoom);
    EXPECT_THAT(bySecond.secondCorner, testing::FieldsAre(newSecond.latitude, newSecond.longitude));
    EXPECT_THAT(Pixel(bySecond.centre), IsNearPixel(west + MapPixel{50, 40} - shift));
    EXPECT_THAT(Pixel(bySecond.firstCorner), IsNearPixel(west - shift));
}

TEST_F(MapGeography, DoesThePlanesArithmetic) {
    // On the screen, where y runs down, a positive angle turns anticlockwise.
    EXPECT_THAT(map->rotatePoint({10, 0}, {0, 0}, 90), IsNear(Vector2(0, -10), 1e-5f));
    EXPECT_THAT(map->rotatePoint({0, -10}, {0, 0}, 0), IsNear(Vector2(0, -10), 1e-5f));
    EXPECT_THAT(map->rotatePoint({5, 8}, {3, 4}, 180), IsNear(Vector2(1, 0), 1e-5f));
    EXPECT_THAT(map->rotatePoint({3, 4}, {3, 4}, 30), IsNear(Vector2(3, 4)));
    map->pi = 3;  // the half turn of the lower half is the component's own
    EXPECT_THAT(map->rotatePoint({0, -10}, {0, 0}, 0),
                IsNear(Vector2(10 * std::cos(6 - pi / 2), 10 * std::sin(6 - pi / 2)), 1e-4f));

    // Only the second's corners are tried, minimum edges in and maximum edges out.
    const Rect first(0, 0, 10, 10);
    EXPECT_FALSE(map->rectsOverlap(first, Rect(-5, -5, 20, 20)));  // encloses it
    EXPECT_TRUE(map->rectsOverlap(first, Rect(2, 2, 3, 3)));
    EXPECT_TRUE(map->rectsOverlap(first, Rect(-5, -5, 5, 5)));   // touches the first's minimum corner
    EXPECT_FALSE(map->rectsOverlap(first, Rect(10, 10, 5, 5)));  // and its maximum corner
    EXPECT_TRUE(map->rectsOverlap(first, Rect(8, -3, 5, 5)));    // a corner at (8, 2)

    EXPECT_EQ(map->floatModulo(7.5f, 2), 1);
    EXPECT_EQ(map->floatModulo(-7.5f, 2), -1);
    EXPECT_EQ(map->floatModulo(9, -4), 1);

    EXPECT_EQ(map->clampDouble(5, 0, 3), 3);
    EXPECT_EQ(map->clampDouble(-1, 0, 3), 0);
    EXPECT_EQ(map->clampDouble(2, 5, 3), 3);  // crossed bounds: the upper wins
    // Each gives `b` only when the comparison with `a` holds, so a NaN value is not clamped.
    EXPECT_TRUE(std::isnan(map->minDouble(NAN, 1)));
    EXPECT_TRUE(std::isnan(map->maxDouble(NAN, 1)));
    EXPECT_EQ(map->minDouble(1, NAN), 1);
    EXPECT_EQ(map->maxDouble(1, NAN), 1);
    EXPECT_TRUE(std::isnan(map->clampDouble(NAN, 0, 3)));
}

}  // namespace
}  // namespace orvenfold
