#pragma once

#include "game/terrain/model/map_area/front_end_state.h"

namespace orvenfold {

struct MapAreaProject;
struct MapRegion;

/// The edges of an area that are being dragged.
enum class AreaHandle { None, West, East, North, South, NorthWest, NorthEast, SouthWest, SouthEast };
/// Where a label lies, in or beside a rectangle.
enum class LabelAnchor { TopLeft = 1, BelowCentre, BelowLeft, Centre, TopRight, AboveCentre };
/// The point of a label that sits on its position.
enum class LabelPivot { TopLeft = 1, BottomCentre, BottomLeft, Centre, TopRight, BottomRight };

/// A map of the world in the spherical Mercator projection: its arithmetic, the drawing of its view, and the state
/// of the tool that drives it. The map is 256 pixels square at zoom 0 and doubles with each level.
///
/// Positions and pixels that are passed by reference are wrapped into the map's range in place.
class TerrainAreaMapComponent : public MonoBehaviour {
public:
    // In the order of the saved form. The fields named `held...` are kept for a front end; no operation reads them.
    int heldNumber1 = 0, heldNumber2 = 0;
    Ref<Object> heldValue1;
    std::array<std::string, 5> captionTexts{"Navigate", "Select", "Export", "Recolour", "Settings"};
    HeldFlags<5> heldFlags1{true, true, true, true, true};
    ColourTable colourTable;
    HeldFlags<5> heldFlags2{false, false, false, true, true};
    Ref<Object> heldValue2, heldValue3;
    HeldFlags<2> heldFlags3{true, true};
    int heldInt1 = 100;
    bool heldFlag4 = true;
    int heldInt2 = 128, heldInt3 = 128;
    int heldInt4 = 16;
    float heldFloat1 = 1;
    bool heldFlag5 = true;
    int heldInt5 = 30;
    List<Color> colourList1;
    int heldInt6 = 128, heldInt7 = 128;
    List<Color> colourList2, colourList3, colourList4;
    HeldFlags<6> heldFlags6{false, true, false, false, false, true};
    int heldInt8 = 2;
    HeldFlags<6> heldFlags7{true, true, true, false, false, true};
    int heldInt9 = 40;
    bool heldFlag8 = true;
    int heldInt10 = 2, heldInt11 = 2;
    bool heldFlag9 = true;
    List<std::string> stringList1;
    bool heldFlag10 = true;
    List<std::string> stringList2;
    float heldFloat2 = 10;
    int heldNumber3 = 0;
    bool heldFlag11 = true;
    Ref<Object> heldValue4;
    int heldInt12 = 15;
    List<TileFileName> fileNamePatterns;
    Shared<MapAreaProject> project;
    Ref<Object> heldValue5, heldValue6, heldValue7, heldValue8;
    MapViewState viewState;
    List<int> intList1;
    float pi = Mathf::PI;  // of `rotatePoint`
    Ref<Object> heldValue9, heldValue10, heldValue11, heldValue12, heldValue13, heldValue14;
    HeldFlags<4> heldFlags12{};
    int heldNumber4 = 0, heldNumber5 = 0, heldNumber6 = 0, heldNumber7 = 0, heldNumber8 = 0;
    GeoPosition heldPosition;
    GeoPosition viewCentre;
    int heldInt13 = 17;
    int heldNumber9 = 0;
    MapAreaSettings mapSettings;
    double latitudeMin = -85.05113f, latitudeMax = 85.05113f;  // where the square map ends, in single precision
    double longitudeMin = -180, longitudeMax = 180;            // for a front end

    TerrainAreaMapComponent();

    // Projection

    /// By one range at most. Latitude too comes round from the other side.
    GeoPosition& wrapGeoPosition(GeoPosition& position) const;
    /// By one range at most, which is a pixel less than the map's side.
    static MapPixel& wrapMapPixel(MapPixel& pixel, double zoom);
    static int mapSizeInPixels(int zoom);
    MapPixel geoToPixel(GeoPosition& position, double zoom) const;
    static GeoPosition pixelToGeo(MapPixel& pixel, double zoom);
    GeoPosition offsetGeoByPixels(GeoPosition& position, float dx, float dy, double zoom) const;
    GeoPosition centreOf(GeoPosition& a, GeoPosition& b, double zoom) const;
    /// Where the position is seen in a view of that size and centre, in pixels from its top left.
    Vector2 screenOffsetOf(GeoPosition& position, GeoPosition& centre, double zoom, float width, float height) const;
    static Vector2 zoomScreenPoint(Vector2 point, double newZoom, double oldZoom, Vector2 centre);

    // Metres

    double metresPerPixel(GeoPosition& position, double zoom) const;
    /// East and south, at the scale of the reference's latitude.
    MapPixel metresBetween(GeoPosition& from, GeoPosition& to, const GeoPosition& reference) const;
    /// From longitude in x and latitude in y, to metres east and north of (0, 0).
    static MapPixel geoToMercatorMetres(MapPixel degrees);
    static GeoPosition mercatorMetresToGeo(Vector2 metres);

    // Tiles. Steps and sizes are in pixels of the zoom, and offsets in pixels of zoom 19.

    /// Moves the handle's edges to whole steps, at least one, from the opposite edges.
    GeoArea snapAreaToGrid(GeoPosition& first, GeoPosition& second, int step, bool square, AreaHandle handle,
                           double zoom) const;
    DetailSyncRecord tileCountOf(GeoPosition& first, GeoPosition& second, int step, double zoom) const;
    GeoArea tileArea(GeoPosition& origin, DetailSyncRecord cell, int step, double zoom, Vector2 tileSize) const;
    /// Like `tileArea`, but a cell starts one pixel after its neighbour's end, so that the two share none.
    GeoArea tileAreaFine(GeoPosition& origin, DetailSyncRecord cell, int step, double zoom, Vector2 tileSize,
                         Vector2 offset) const;
    /// The middle of cell `sub` within a block of `count` cells.
    GeoPosition subTileCentre(GeoPosition& origin, DetailSyncRecord count, DetailSyncRecord sub, DetailSyncRecord block,
                              int step, double zoom, Vector2 offset) const;
    static DetailSyncRecord gridCellOfIndex(int index, int columns);

    // Regions. Each move takes the rest of the region along.

    /// The region also gets this size, in pixels.
    MapRegion& moveRegionCentre(MapRegion& region, GeoPosition& newCentre, double zoom, Vector2 size) const;
    MapRegion& moveRegionFirstCorner(MapRegion& region, GeoPosition& newCorner, double zoom) const;
    MapRegion& moveRegionSecondCorner(MapRegion& region, GeoPosition& newCorner, double zoom) const;

    // Plane arithmetic

    /// Anticlockwise on the screen, in degrees.
    Vector2 rotatePoint(Vector2 point, Vector2 centre, float angle) const;
    /// Only whether a corner of the second lies in the first.
    static bool rectsOverlap(Rect first, Rect second);
    static int floatModulo(float a, float b);
    // A NaN in `a` comes through, and one in `b` is passed over; so a NaN value comes through a clamp.
    static double minDouble(double a, double b) { return a >= b ? b : a; }
    static double maxDouble(double a, double b) { return a <= b ? b : a; }
    static double clampDouble(double value, double lower, double upper) {
        return minDouble(maxDouble(value, lower), upper);
    }

    // Drawing, inside `OnGUI`. Lines go through `GuiLineDrawing`, which needs a material and is handed `bounds`.

    /// Gives the text's size, and leaves the identity as the GUI matrix.
    static Vector2 drawRotatedLabel(std::string_view text, bool bold, LabelPivot pivot, Vector2 position, Color colour,
                                    float angle, float fontSize);
    /// A double click turns the label into a text field and back. True when Return or Escape is pressed.
    static bool drawEditableLabel(EditableText& text, bool bold, LabelAnchor anchor, Rect rect, Color colour,
                                  float fontSize);
    static void drawAnchoredLabel(std::string_view text, bool bold, LabelAnchor anchor, Rect rect, Color colour,
                                  float fontSize);
    /// The top left corner of a label of that size.
    static Vector2 anchorPosition(LabelAnchor anchor, Rect rect, float width, float height);
    static int measureTextWidth(std::string_view text, bool bold);
    /// Gives the result of its title's `drawEditableLabel`.
    static bool drawTitledBox(EditableText& title, bool hasFooter, bool framed, int lineWidth, bool isEnabled,
                              bool noCross, Rect rect, float titleSize, float barHeight, Color frameColour,
                              Color titleColour, Rect bounds);
    /// As high as its rows, whatever the rectangle's height.
    void drawListBox(int rowCount, std::string_view title, bool framed, int lineWidth, bool isEnabled, Rect rect,
                     float titleSize, Color frameColour, Color titleColour, Rect bounds) const;
    static void drawRectOutline(Rect rect, Color colour, float lineWidth, Rect bounds);
    /// Points up at angle 0.
    void drawArrow(int length, int headSize, int lineWidth, Vector2 start, float angle, Color colour,
                   Rect bounds) const;
    /// The tiles of an area, as seen round `viewCentre`. False, and red, unless the area is whole steps across.
    bool drawTileGrid(GeoPosition& first, GeoPosition& second, int step, int lineWidth, Vector2 offset, double stepZoom,
                      double viewZoom, Rect view, Color colour);
    static void drawGrid(int columns, int rows, int lineWidth, Rect rect, Color colour, Rect bounds);
    /// A grid with a crossing at `offset` from the middle of the bounds.
    static void drawScrollingGrid(int lineWidth, bool showAxes, Rect rect, Vector2 offset, float spacing, Color colour,
                                  Rect bounds);

    REFLECT(TerrainAreaMapComponent, MonoBehaviour, heldNumber1, heldNumber2, heldValue1, captionTexts, heldFlags1,
            colourTable, heldFlags2, heldValue2, heldValue3, heldFlags3, heldInt1, heldFlag4, heldInt2, heldInt3,
            heldInt4, heldFloat1, heldFlag5, heldInt5, colourList1, heldInt6, heldInt7, colourList2, colourList3,
            colourList4, heldFlags6, heldInt8, heldFlags7, heldInt9, heldFlag8, heldInt10, heldInt11, heldFlag9,
            stringList1, heldFlag10, stringList2, heldFloat2, heldNumber3, heldFlag11, heldValue4, heldInt12,
            fileNamePatterns, project, heldValue5, heldValue6, heldValue7, heldValue8, viewState, intList1, pi,
            heldValue9, heldValue10, heldValue11, heldValue12, heldValue13, heldValue14, heldFlags12, heldNumber4,
            heldNumber5, heldNumber6, heldNumber7, heldNumber8, heldPosition, viewCentre, heldInt13, heldNumber9,
            mapSettings, latitudeMin, latitudeMax, longitudeMin, longitudeMax)

private:
    void moveRegionBy(GeoPosition& corner, GeoPosition& newCorner, GeoPosition& centre, GeoPosition& opposite,
                      double zoom) const;
};

}  // namespace orvenfold
