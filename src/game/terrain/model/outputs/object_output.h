#pragma once

#include "game/terrain/model/filters/image_inputs.h"
#include "game/terrain/model/outputs/placed_outputs.h"

namespace orvenfold {

class Material;

inline constexpr std::string_view objectLabel = "Objects", singleObjectLabel = "Object";

/// The materials of which each placed object gets one; at first a single empty variant.
struct MaterialVariantList {
    bool enabled = false;  // else every object is variant 0 and keeps its material
    List<Ref<Material>> materials;
    ColourCurveRange weights;
    List<Ref<GameObject>> containers;  // the one that each variant is filling
    List<int> containerCounts;
    bool switchB = false;  // for a front end

    MaterialVariantList() { insertVariant(0); }

    /// Draws one of the enabled variants and returns its index, or 0 when no material was changed.
    int applyRandomMaterial(const Ref<GameObject>& target);
    void insertVariant(int index);
    void removeVariant(int index);
    void clearVariants();
    void completeAfterLoad(const Node& node);

    RECORD(MaterialVariantList, enabled, switchB, materials, containerCounts, containers, weights)
};

/// The ranges from which an object's scale, rotation and offset are drawn. They are copied between entries as one.
struct ObjectTransformRanges {
    Vector3 scaleMin = Vector3::one, scaleMax = Vector3::one;
    float scaleToleranceY = 0.25f, scaleToleranceZ = 0.25f;  // how far they may stray from the proportion of x
    Vector3 rotationMin, rotationMax;                        // degrees
    Vector3 positionOffsetMin, positionOffsetMax;            // metres

    // For a front end
    AnimationCurve scaleCurve = AnimationCurve::Linear(0, 0, 1, 1);
    std::array<bool, 5> transformSwitches{true, true, true, true, true};
    std::array<bool, 4> transformFlags{};
    bool extraFlagB = false;
    int transformNumber = 0;

    RECORD(ObjectTransformRanges, scaleMin, scaleMax, scaleToleranceY, scaleToleranceZ, rotationMin, rotationMax,
           positionOffsetMin, positionOffsetMax, scaleCurve, transformSwitches, transformFlags, extraFlagB,
           transformNumber)
};

/// One prefab that a layer places.
struct PlacedPrefabEntry : PlacedEntry, ObjectTransformRanges {
    Ref<GameObject> prefab;
    MaterialVariantList materials;
    bool scaleByPrefab = false;    // the prefab's own scale multiplies the object's and its spacing
    bool skipInstantiate = false;  // only counts and records

    // Place
    bool jitterInCell = true;
    bool snapToTerrain = true;
    bool raiseByHalfHeight = false;
    float sinkBySlope = 0;                           // metres per unit of the pixel's slope
    float clearanceRadius = 0, clearanceHeight = 0;  // metres; a sphere that must touch no collider
    Vector3 spacingSize;                             // x is the radius in metres
    bool spacingScaledByObject = true, spacingScaledBySettings = true;
    int spacingNumberA = 0, spacingNumberB = 0;  // carried into the spacing records

    // Rotation
    bool alignToNormal = false;
    Vector3 fixedRotation;  // degrees, after the drawn one; a sub-group's entries get their owner's
    RotationMap rotationMap;
    bool faceAreaCentre = false;
    Ref<Transform> lookAtTarget;  // optional
    bool snapRotation = false;
    Vector3 rotationStep;  // degrees

    // Parents
    Ref<Transform> parentTransform;  // optional
    bool clearParent = true;         // a run first destroys what is under it
    bool parentToPlacedObject = false;
    bool groupObjects = false;  // under containers of `maxPerMesh` objects, one for each variant
    bool continueContainers = true;
    std::string containerName;  // the prefab's, when empty

    // Limit
    bool limitCount = false;
    int maxCount = 1;
    bool keepCount = false;  // else the count starts anew at each object of the owning entry

    // The group that is generated round each object
    bool createsSubArea = false;
    int subAreaGroup = 0;  // into the generator's `groups`

    // Set by the run
    int placedSinceReset = 0;
    Ref<GameObject> lastInstance;
    Weak<PlacedPrefabEntry> countTarget;     // in a clone, the template's entry, which is told the count
    List<Weak<PlacedPrefabEntry>> children;  // the sub-group's entries; those pruned since have expired

    int triangleIndexCount = 0;  // of the measured mesh

    // For a front end
    std::string prefabName, parentName;
    std::array<bool, 7> sectionExpanded{};
    bool extraSwitch = true, transformFlagC = false;
    Vector3 extraVectorA, extraVectorB;
    int extraNumberA = 0, extraNumberB = 0;
    std::array<int, 2> extraNumbersB{};
    Ref<Object> extraReferenceF, extraReferenceG;

    /// Measures the prefab's mesh. A prefab without one changes nothing.
    void updateMeshStatistics();
    void markChanged() {
        if (displayColour.r > 0.5f) displayColour += Color(-0.5f, 0, -0.5f, 0);
    }

    REFLECT(PlacedPrefabEntry, (PlacedEntry, ObjectTransformRanges, SurfaceCast, Marks), expanded, sectionExpanded,
            jitterInCell, lookAtTarget, scaleByPrefab, prefab, lastInstance, prefabName, extraSwitch, displayColour,
            parentTransform, clearParent, parentName, groupObjects, continueContainers, maxCount, limitCount, keepCount,
            parentToPlacedObject, scaleMin, scaleMax, scaleToleranceY, scaleToleranceZ, extraFlagB, transformSwitches,
            scaleCurve, rotationMin, rotationMax, transformFlags, transformNumber, positionOffsetMin, positionOffsetMax,
            snapToTerrain, alignToNormal, transformFlagC, extraVectorA, extraNumberA, extraVectorB, fixedRotation,
            faceAreaCentre, snapRotation, rotationStep, rotationMap, spacingSize, spacingScope, spacingNumberA,
            spacingNumberB, spacingScaledByObject, spacingScaledBySettings, spacingRecords, placedCount, countTarget,
            placedSinceReset, vertexCount, triangleIndexCount, maxPerMesh, boundsSize, materials, extraReferenceF,
            containerName, extraNumbersB, subAreaGroup, createsSubArea, markText, locateMark, fetchMark, children,
            extraReferenceG, raiseByHalfHeight, castToSurface, castLayerMask, castDistance, castHeight, castRadius,
            castDirection, castKind, skipInstantiate, extraNumberB, sinkBySlope, clearanceRadius, clearanceHeight)
};

/// The points that belong to one colour of an object mask.
struct ColourPointList {
    Color colour = Color::red;
    bool switchA = false, switchB = false;  // for a front end
    int count = 0;
    List<Vector3> points;

    RECORD(ColourPointList, colour, switchA, switchB, count, points)
};

/// An image that says where a layer's objects go.
struct ObjectMaskSource {
    ImageSource image;
    List<ColourPointList> rows;

    // For a front end
    int maskValue = 0;
    Ref<Object> maskRef;

    RECORD(ObjectMaskSource, maskValue, image, rows, maskRef)
};

/// The objects that a layer places.
struct ObjectOutputSettings : PlacedOutput {
    List<Shared<PlacedPrefabEntry>> objectEntries;
    float globalScale = 1;
    int maskMode = 0;  // 1: a run prepares `maskSource`, which must then be set
    Shared<ObjectMaskSource> maskSource;
    RotationMap imageMask;  // neither saved nor cloned

    // An object near a stored position takes the rotation stored with it
    bool useStoredRotations = false;
    List<Vector3> storedPositions, storedRotations;
    int matchRangeX = 0, matchRangeZ = 0;  // metres
    bool randomRotationSteps = false;      // adds a random number of whole steps
    Vector3 rotationSteps;                 // degrees

    // Importing entries from the scene
    Ref<Transform> importRoot;
    bool destroyDuplicateChildren = false;

    Weak<ObjectOutputSettings> copySource;  // in a clone, the template's settings, which are told the count

    // For a front end
    bool defaultEntryExpanded = true;
    bool objectFlagA = true, objectFlagD = true, objectFlagE = false, objectFlagH = false;
    int objectValueA = 0, objectValueB = 0;

    ObjectOutputSettings() { label = objectLabel; }

    // These four write to the enabled entries, or to all.
    /// Logs each entry's prefab, and so fails on an entry without one.
    void copyPlacementOptions(int sourceIndex, const PlacedPrefabEntry& source, bool all);
    void copyTransformSettings(int sourceIndex, const PlacedPrefabEntry& source, bool all);
    void copyMaskSettings(int sourceIndex, const PlacedPrefabEntry& source, bool all);
    void copySpacingSettings(int sourceIndex, const PlacedPrefabEntry& source, bool all);

    void swapEntries(int a, int b);
    void refreshLabel();
    static RotationMap deepCopy(const RotationMap& mask);
    void completeAfterLoad(const Node&) { weights.fitRows(objectEntries.size()); }

    REFLECT(ObjectOutputSettings, PlacedOutput, settingsRef, expanded, displayColour, maskSource, maskMode, objectFlagA,
            defaultEnabled, defaultEntryExpanded, factor, objectFlagD, objectFlagE, label, globalScale, objectValueA,
            objectValueB, matchRangeX, matchRangeZ, useStoredRotations, randomRotationSteps, rotationSteps,
            storedPositions, placedCount, copySource, storedRotations, objectEntries, weights, objectFlagH,
            destroyDuplicateChildren, importRoot)
};

}  // namespace orvenfold
