/*
 * Projects degrees onto a square pixel map and back, and does the snapping, tiling and moving of
 * areas in that pixel space, where steps are even as they are not in degrees of latitude.
 * `geoToPixel` and `pixelToGeo` are the usual two ends of an operation: the first wraps the
 * degrees before projecting, the second wraps the pixel before going back. Both change their
 * argument, so later steps of a method see the wrapped value. Apart from the latitude limits and
 * `pi`, the methods here read no field of the component.
 */
#include "game/terrain/model/map_area/terrain_area_map_component.h"

#include "game/terrain/arithmetic/plane_rotation.h"
#include "game/terrain/model/map_area/map_project.h"

namespace orvenfold {
namespace {

// Pi, powers and transcendental functions are single precision on purpose: saved positions rest on their rounding.
constexpr double singlePi = Mathf::PI;
// The rounded pi is held in a double, so products with it are worked out in double and rounded
// only on their way into `Mathf`.
constexpr double radiansPerDegree = singlePi / 180;
constexpr float equatorMetresPerPixel = 156543.05f;  // at zoom 0
constexpr double halfEquator = 20037508;             // metres
constexpr double finestZoom = 19;

float Single(double value) { return static_cast<float>(value); }
float PowerOfTwo(double exponent) { return Mathf::Pow(2, Single(exponent)); }
float MapSize(double zoom) { return PowerOfTwo(zoom) * 256; }
MapPixel Pixels(Vector2 size) { return {size.x, size.y}; }
MapPixel Pixels(DetailSyncRecord cell, int stride) { return MapPixel{1.0 * cell.x, 1.0 * cell.y} * stride; }

/// From 0 to 1 across the map, east and south, worked out in the precision of `Real`.
template <class Real>
std::array<Real, 2> ShareOfMap(const GeoPosition& position) {
    // The equator has sine 0 and lands at 0.5. At 85.05113 degrees the logarithm is about 2 pi,
    // which lands at 0. At a pole the divisor would reach 0, so callers wrap the latitude first.
    const Real sine = Mathf::Sin(Single(position.latitude * radiansPerDegree));
    const Real south = Mathf::Log(Single((1 + sine) / (1 - sine))) / Real{-4 * Mathf::PI} + Real{0.5};
    return {static_cast<Real>((position.longitude + 180) / 360), south};
}

GeoPosition Unproject(MapPixel pixel, double zoom) {
    const double size = MapSize(zoom);
    // On the top row the angle is about 0.0432, which gives 90 - 4.95 = 85.05 degrees; on the
    // middle row it is pi / 4, which gives 0.
    const double angle = Mathf::Atan(Mathf::Exp(Single((0.5 - pixel.y / size) * -2 * singlePi)));
    return {angle * -360 / singlePi + 90, (pixel.x / size - 0.5) * 360};
}

// Takes the pixel by value, so that a temporary can be passed and the caller's own pixel is not
// wrapped.
GeoPosition GeoAt(MapPixel pixel, double zoom) { return TerrainAreaMapComponent::pixelToGeo(pixel, zoom); }

float GroundScale(double latitude, double zoom) {
    // The projection stretches the ground by one over the cosine. At 60 degrees a pixel covers
    // half of what it does on the equator, about 78271.5 metres at zoom 0, and half of that again
    // at zoom 1.
    return Mathf::Cos(Single(latitude * radiansPerDegree)) * equatorMetresPerPixel / PowerOfTwo(zoom);
}

// With a step of 256, a length of 600 gives 2 and 650 gives 3; a length that runs west or north
// gives a count of none or less.
int NearestSteps(double length, int step) { return Mathf::RoundToInt(Single(length / step)); }

/// A step of the zoom, in pixels of the finest.
int FineStride(int step, double zoom) { return ToInt(step * PowerOfTwo(finestZoom - zoom)); }

}  // namespace

REGISTER(TerrainAreaMapComponent)

TerrainAreaMapComponent::TerrainAreaMapComponent() : project(MakeShared<MapAreaProject>()) {}

GeoPosition& TerrainAreaMapComponent::wrapGeoPosition(GeoPosition& position) const {
    if (position.latitude > latitudeMax) {
        // 86 becomes -84.10226. Both branches shift by twice `latitudeMax`, so `latitudeMin` has
        // to stay its negative.
        position.latitude -= 2 * latitudeMax;
    } else if (position.latitude < latitudeMin) {
        position.latitude += 2 * latitudeMax;
    }
    if (Mathf::Abs(position.longitude) > 180) position.longitude -= std::copysign(360, position.longitude);
    return position;
}

MapPixel& TerrainAreaMapComponent::wrapMapPixel(MapPixel& pixel, double zoom) {
    // At zoom 0 this is 255, so 300 becomes 45 and -10 becomes 245.
    const double last = double{MapSize(zoom)} - 1;
    for (double* const value : {&pixel.x, &pixel.y}) {
        if (*value > last) {
            *value -= last;
        } else if (*value < 0) {
            *value += last;
        }
    }
    return pixel;
}

int TerrainAreaMapComponent::mapSizeInPixels(int zoom) { return ToInt(MapSize(zoom)); }

MapPixel TerrainAreaMapComponent::geoToPixel(GeoPosition& position, double zoom) const {
    const auto [east, south] = ShareOfMap<double>(wrapGeoPosition(position));
    return MapPixel{east, south} * MapSize(zoom);
}

GeoPosition TerrainAreaMapComponent::pixelToGeo(MapPixel& pixel, double zoom) {
    return Unproject(wrapMapPixel(pixel, zoom), zoom);
}

GeoPosition TerrainAreaMapComponent::offsetGeoByPixels(GeoPosition& position, float dx, float dy, double zoom) const {
    // The moved pixel is left unwrapped and the degrees are wrapped instead, so a longitude that
    // crosses 180 comes round by a full 360 degrees.
    GeoPosition moved = Unproject(geoToPixel(position, zoom) + MapPixel{dx, dy}, zoom);
    return wrapGeoPosition(moved);
}

GeoPosition TerrainAreaMapComponent::centreOf(GeoPosition& a, GeoPosition& b, double zoom) const {
    // Halfway on the map, not in degrees: between latitudes 0 and 60 it lies near 35.3.
    return GeoAt((geoToPixel(a, zoom) + geoToPixel(b, zoom)) * 0.5, zoom);
}

Vector2 TerrainAreaMapComponent::screenOffsetOf(GeoPosition& position, GeoPosition& centre, double zoom, float width,
                                                float height) const {
    const auto [east, south] = ShareOfMap<float>(wrapGeoPosition(position));
    const auto [centreEast, centreSouth] = ShareOfMap<float>(wrapGeoPosition(centre));
    // A position at the centre lands on half the width and height. At zoom 2, a share 0.1 further
    // east lies 102.4 pixels further right.
    return Vector2(east - centreEast, south - centreSouth) * MapSize(zoom) + Vector2(width, height) / 2;
}

Vector2 TerrainAreaMapComponent::zoomScreenPoint(Vector2 point, double newZoom, double oldZoom, Vector2 centre) {
    // The centre stays put and distances from it scale: one level in, 150 about a centre of 100
    // becomes 200.
    return (point - centre) * PowerOfTwo(newZoom - oldZoom) + centre;
}

double TerrainAreaMapComponent::metresPerPixel(GeoPosition& position, double zoom) const {
    return GroundScale(wrapGeoPosition(position).latitude, zoom);
}

MapPixel TerrainAreaMapComponent::metresBetween(GeoPosition& from, GeoPosition& to,
                                                const GeoPosition& reference) const {
    // The choice of zoom cancels out, as pixels grow by the factor by which their metres shrink.
    // The reference sets one scale for both axes, so the result holds best near its latitude.
    const MapPixel span = geoToPixel(to, finestZoom) - geoToPixel(from, finestZoom);
    return span * GroundScale(reference.latitude, finestZoom);
}

MapPixel TerrainAreaMapComponent::geoToMercatorMetres(MapPixel degrees) {
    // The equator gives the tangent of 45 degrees, whose logarithm is 0. Nothing is wrapped here,
    // so the latitude has to lie between the poles.
    const double stretched = Mathf::Log(Mathf::Tan(Single((degrees.y + 90) * singlePi / 360)));
    return {degrees.x * halfEquator / 180, stretched / Mathf::Deg2Rad * halfEquator / 180};
}

GeoPosition TerrainAreaMapComponent::mercatorMetresToGeo(Vector2 metres) {
    constexpr double degreesPerRadian = 57.295776f;
    const double stretched = metres.y / halfEquator * 180;
    // The inverse of `geoToMercatorMetres`: `halfEquator` metres north makes the exponent pi, and
    // the latitude about 85.05 degrees.
    const double angle = Mathf::Atan(Mathf::Exp(Single(singlePi * stretched / 180)));
    return {(2 * angle - singlePi / 2) * degreesPerRadian, metres.x / halfEquator * 180};
}

GeoArea TerrainAreaMapComponent::snapAreaToGrid(GeoPosition& first, GeoPosition& second, int step, bool square,
                                                AreaHandle handle, double zoom) const {
    using enum AreaHandle;
    MapPixel a = geoToPixel(first, zoom), b = geoToPixel(second, zoom);
    const double width = 1.0 * step * NearestSteps(b.x - a.x, step);
    // A square area's height is its width, but at least one step: where the width rounds to none or less, a moved
    // north or south edge would otherwise collapse the area, or turn it over.
    const double height =
        square ? 1.0 * step * Mathf::Max(NearestSteps(b.x - a.x, step), 1) : 1.0 * step * NearestSteps(b.y - a.y, step);

    // A corner handle belongs to one test for each axis, so these are separate and not a chain.
    // With `None` no edge moves.
    if (handle == West || handle == NorthWest || handle == SouthWest) {
        // With a step of 256 and `b.x` at 700, an edge at 100 snaps to 188, two steps away. One at
        // 500 is closer than a step and is pushed back to 444.
        a.x = a.x <= b.x - step ? b.x - width : b.x - step;
    }
    if (handle == East || handle == NorthEast || handle == SouthEast) {
        b.x = a.x + step <= b.x ? a.x + width : a.x + step;
    }
    if (handle == North || handle == NorthWest || handle == NorthEast) {
        a.y = a.y <= b.y - step ? b.y - height : b.y - step;
    }
    if (handle == South || handle == SouthWest || handle == SouthEast) {
        b.y = a.y + step <= b.y ? a.y + height : a.y + step;
    }
    return {pixelToGeo(a, zoom), pixelToGeo(b, zoom)};
}

DetailSyncRecord TerrainAreaMapComponent::tileCountOf(GeoPosition& first, GeoPosition& second, int step,
                                                      double zoom) const {
    // An area of 1000 by 600 pixels in steps of 256 counts as 4 by 2.
    const MapPixel span = geoToPixel(second, zoom) - geoToPixel(first, zoom);
    return {NearestSteps(span.x, step), NearestSteps(span.y, step)};
}

GeoArea TerrainAreaMapComponent::tileArea(GeoPosition& origin, DetailSyncRecord cell, int step, double zoom,
                                          Vector2 tileSize) const {
    MapPixel corner = geoToPixel(origin, zoom) + Pixels(cell, step);
    // This wraps `corner` in place, so it has to come before the far corner is measured from it. A
    // step smaller than the tile makes neighbours overlap.
    const GeoPosition first = pixelToGeo(corner, zoom);
    return {first, GeoAt(corner + Pixels(tileSize), zoom)};
}

GeoArea TerrainAreaMapComponent::tileAreaFine(GeoPosition& origin, DetailSyncRecord cell, int step, double zoom,
                                              Vector2 tileSize, Vector2 offset) const {
    const float coarsePixel = PowerOfTwo(finestZoom - zoom);
    const MapPixel corner = geoToPixel(origin, finestZoom) + (Pixels(offset) + Pixels(cell, FineStride(step, zoom)));
    // At zoom 17 a pixel is 4 fine ones. With steps and tiles of 256, cell 0 ends at 1024 and cell
    // 1 runs from 1028 to 2048, as the gap moves only the start.
    const MapPixel gap{cell.x > 0 ? coarsePixel : 0, cell.y > 0 ? coarsePixel : 0};
    return {GeoAt(corner + gap, finestZoom), GeoAt(corner + Pixels(tileSize * coarsePixel), finestZoom)};
}

GeoPosition TerrainAreaMapComponent::subTileCentre(GeoPosition& origin, DetailSyncRecord count, DetailSyncRecord sub,
                                                   DetailSyncRecord block, int step, double zoom,
                                                   Vector2 offset) const {
    const int stride = FineStride(step, zoom);
    // In blocks of 4 cells, cell 1 of block 2 is cell 9 of the whole row. With a stride of 1024
    // its middle is at 9 * 1024 + 512 = 9728, before the offset.
    const MapPixel cell{sub.x + 1.0 * block.x * count.x, sub.y + 1.0 * block.y * count.y};
    const MapPixel middle = cell * stride + Pixels(offset) + Pixels({1, 1}, stride / 2);
    return GeoAt(geoToPixel(origin, finestZoom) + middle, finestZoom);
}

DetailSyncRecord TerrainAreaMapComponent::gridCellOfIndex(int index, int columns) {
    // Cells run along the rows from 0: index 7 in 3 columns is column 1, row 2.
    return {Remainder(index, columns), Divide(index, columns)};
}

MapRegion& TerrainAreaMapComponent::moveRegionCentre(MapRegion& region, GeoPosition& newCentre, double zoom,
                                                     Vector2 size) const {
    // Taken before the centre is replaced, or the shift would come out as nothing.
    const MapPixel shift = geoToPixel(newCentre, zoom) - geoToPixel(region.centre, zoom);
    MapPixel corner = geoToPixel(region.firstCorner, zoom) + shift;
    region.centre = newCentre;
    region.firstCorner = pixelToGeo(corner, zoom);
    // Set from the size and not shifted, so a new size moves this corner alone; the first keeps
    // its distance from the centre.
    region.secondCorner = GeoAt(corner + Pixels(size), zoom);
    return region;
}

MapRegion& TerrainAreaMapComponent::moveRegionFirstCorner(MapRegion& region, GeoPosition& newCorner,
                                                          double zoom) const {
    moveRegionBy(region.firstCorner, newCorner, region.centre, region.secondCorner, zoom);
    return region;
}

MapRegion& TerrainAreaMapComponent::moveRegionSecondCorner(MapRegion& region, GeoPosition& newCorner,
                                                           double zoom) const {
    moveRegionBy(region.secondCorner, newCorner, region.centre, region.firstCorner, zoom);
    return region;
}

void TerrainAreaMapComponent::moveRegionBy(GeoPosition& corner, GeoPosition& newCorner, GeoPosition& centre,
                                           GeoPosition& opposite, double zoom) const {
    // The shift is in pixels, so the region keeps its size on the map while its span in degrees of
    // latitude changes. It has to be taken before `corner` is overwritten.
    const MapPixel shift = geoToPixel(newCorner, zoom) - geoToPixel(corner, zoom);
    corner = newCorner;
    centre = GeoAt(geoToPixel(centre, zoom) + shift, zoom);
    opposite = GeoAt(geoToPixel(opposite, zoom) + shift, zoom);
}

Vector2 TerrainAreaMapComponent::rotatePoint(Vector2 point, Vector2 centre, float angle) const {
    // Uses the component's own `pi`, which is saved with it, so the method cannot be static.
    return RotatePointAroundCentre(point.x, point.y, centre.x, centre.y, angle, pi);
}

bool TerrainAreaMapComponent::rectsOverlap(Rect first, Rect second) {
    // The order of the two matters: a first rectangle that lies well inside the second contains
    // none of its corners and gives false.
    return first.Contains(second.min()) || first.Contains({second.xMin(), second.yMax()}) ||
           first.Contains({second.xMax(), second.yMin()}) || first.Contains(second.max());
}

// The quotient is cut towards zero, so the result takes the sign of `a`: 7 and 3 give 1, -7 and 3
// give -1.
int TerrainAreaMapComponent::floatModulo(float a, float b) { return ToInt(a - std::trunc(a / b) * b); }

}  // namespace orvenfold
