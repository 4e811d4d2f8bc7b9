/*
 * Places or counts one object for an object layer at one pixel, and can send the scan on into a
 * sub-group fitted to that object. PlaceObject and CountObject pick an entry from the layer's
 * value, reseed, draw against the chance and then run an ObjectPlacement. Its position and scale
 * live in the generator, while offset and rotation belong to the one placement. Place may refuse
 * at several points and claims its spacing last, whereas Count refuses nothing and creates
 * nothing. EnterSubGroup must follow either of them, since it reads the finished position,
 * rotation and scale. CollectSubEntries fills the child lists through which PrepareSubEntries
 * hands a parent's rotation and transform down.
 */
#include "engine/terrain/terrain.h"
#include "game/terrain/scan/placement/placement_site.h"
#include "game/terrain/scan/surface_probe.h"

namespace orvenfold {
namespace {

/// One object on its way into the scene, or only into the counts. The order of its steps is that of the random draws.
class ObjectPlacement {
public:
    ObjectPlacement(const PlacementSite& site, PlacedPrefabEntry& entry) : site_(site), entry_(entry) {}

    /// False when the place is refused.
    bool Place() {
        // From here on, every draw shifts the ones after it. Moving, adding or skipping a step
        // that draws changes the result for the same seed.
        DrawPosition();
        // The offset can carry the object off the tile or mesh, where there is no ground to
        // sample.
        if (!IsInsideGround()) return false;
        Tilt();
        // The image replaces the three random turns, so this branch makes no draws.
        entry_.rotationMap.enabled ? TurnByImage() : TurnAtRandom();
        if (entry_.faceAreaCentre) FaceAreaCentre();
        if (entry_.snapRotation) SnapRotation();
        if (objects_.useStoredRotations) TakeNearbyRotation();

        if (!StandOnGround() || !HasClearance()) return false;
        // Comes after StandOnGround, which replaces the slope on meshes, and before MeetSurface,
        // whose ray hit overrides the height. A slope of 30 with a factor of 0.01 sinks the object
        // by 0.3.
        position_.y -= generator_.pixelSlope * entry_.sinkBySlope;
        DrawScale();
        // Settles the height before Lift, which adds to it; the other way round a ray hit would
        // wipe out the lift.
        if (!MeetSurface()) return false;
        Lift();
        const bool isSpaced = KeepsDistance(entry_, entry_.spacingSize);
        // Claiming also records the spacing, so it is the last test. A refusal after it would
        // leave a record that keeps others away from an empty place.
        const bool hasRoom = !isSpaced || ClaimRoom();
        // Applied after ClaimRoom, which multiplies the spacing by the global scale itself and
        // would otherwise count it twice.
        scale_ *= objects_.globalScale;
        if (entry_.scaleByPrefab) scale_ = Vector3::Scale(scale_, entry_.prefab->transform()->localScale());
        if (!hasRoom) return false;

        if (site_.layer.claimsPixel) generator_.pixelClaimed = true;
        // Runs before the counters rise: Create numbers the name with `placedCount`, and Container
        // takes a `placedSinceReset` of 0 as the start of a new series. Null keeps
        // PrepareSubEntries from handing on a transform.
        entry_.lastInstance = entry_.skipInstantiate ? nullptr : Create();
        if (isSpaced) StoreForNeighbours();
        ++entry_.placedSinceReset;
        CountPlacement(entry_, entry_.countTarget);
        CountPlacement(objects_, objects_.copySource);
        return true;
    }

    /// Works out no more than a sub-group needs, and refuses nothing.
    void Count() {
        DrawPosition();
        Tilt();
        TurnAtRandom();
        // On tiles this cannot fail, so its result is dropped. On meshes the object keeps its bare
        // offset as height.
        if (onTiles()) StandOnGround();
        DrawScale();
        if (entry_.castToSurface) DropOntoSurface();
        Lift();
        // FitArea multiplies the sub-group's area by this scale, so it is needed though no object
        // is created.
        scale_ *= objects_.globalScale;
        ++entry_.placedSinceReset;
        ++entry_.placedCount;
        ++objects_.placedCount;
    }

    /// Makes the entry's sub-group, fitted to this object, the current group. False when there is none to scan.
    bool EnterSubGroup() {
        if (!entry_.createsSubArea) return false;
        const Shared<LayerGroup>& subGroup = generator_.groups[entry_.subAreaGroup];
        if (!subGroup->area->useOwnArea) return false;
        // The stack holds the groups being scanned. Entering one of them again would nest without
        // end, so it is reported as an error.
        if (generator_.groupStack.Contains(entry_.subAreaGroup)) {
            throw ScriptError(Format("group {} is a sub-group of itself", entry_.subAreaGroup));
        }
        TerrainGenerator::PrepareSubEntries(entry_, rotation_.eulerAngles());
        generator_.groupStack.Add(entry_.subAreaGroup);
        generator_.currentGroup = subGroup;
        FitArea(*subGroup->area);
        // Read after FitArea has moved the area: the scan of the sub-group starts at the far edge
        // in z.
        subGroup->scanStartZ = subGroup->area->areaRect.yMax();
        return true;
    }

private:
    // ---- Position

    void DrawPosition() {
        // Draws once per axis, in the order x, y, z.
        for (int axis = 0; axis < 3; ++axis) {
            offset_[axis] = Random::Range(entry_.positionOffsetMin[axis], entry_.positionOffsetMax[axis]);
        }
        if (entry_.jitterInCell) {
            // Shifts by up to a whole step either way: a step of 2 adds between -2 and 2. The
            // step's y is a distance along z.
            const Vector2 reach = site_.group.area->pixelStep;
            offset_.x += Random::Range(-reach.x, reach.x);
            offset_.z += Random::Range(-reach.y, reach.y);
        }
        // Without `snapToTerrain` the offset's y stays as the height in the world until a cast or
        // Lift changes it.
        position_ = Vector3(site_.x, 0, site_.z) + offset_;
    }

    bool IsInsideGround() const {
        // Rectangles lie flat on the ground, so their y is the world's z.
        const Rect ground =
            onTiles() ? generator_.currentTile->area->areaRect : generator_.currentMeshSource->footprint;
        return ground.Contains({position_.x, position_.z});
    }

    /// False when there is no mesh under it.
    bool StandOnGround() {
        if (!entry_.snapToTerrain) return true;
        if (onTiles()) {
            // GroundHeight counts from the terrain object, so that object's own height is added to
            // reach world space.
            position_.y = offset_.y + site_.GroundHeight(offset_.x, offset_.z) +
                          generator_.currentTile->terrain->transform()->position().y;
            return true;
        }
        // The sample's result arrives in the generator's `heightReference`, which is read straight
        // after.
        generator_.SampleMeshSourceAt(*generator_.currentMeshSource, position_.x, position_.z);
        const HeightReference& ground = generator_.heightReference;
        if (!ground.hit) return false;
        generator_.pixelSlope = ground.steepness;  // not in degrees here; sinking on meshes is tuned to that
        position_.y = ground.hitHeight + offset_.y;
        return true;
    }

    bool HasClearance() const {
        // A radius of 0 or less turns the test off. Otherwise a single overlap refuses the object.
        return entry_.clearanceRadius <= 0 ||
               Physics::OverlapSphere(position_ + Vector3::up * entry_.clearanceHeight, entry_.clearanceRadius).empty();
    }

    /// A sphere's hit refuses the object; a ray's is what it stands on. Both are cast at the pixel, not at the object.
    bool MeetSurface() {
        // With the cast off or nothing found, the object stays at the height it has.
        if (!entry_.castToSurface || !ProbeSurface(generator_, entry_, site_.x, site_.z, entry_.castRadius))
            return true;
        if (entry_.castKind == CastKind::Sphere) return false;
        position_.y = generator_.castHit.point.y;
        return true;
    }

    void DropOntoSurface() {
        // Unlike MeetSurface, this casts from above the object itself, uses a sphere for both
        // kinds of cast and lets a miss pass. The mask is checked second because the cast has to
        // fill `castHit` first.
        if (Physics::SphereCast(position_ + Vector3::up * entry_.castHeight, entry_.castRadius, entry_.castDirection,
                                generator_.castHit, entry_.castDistance) &&
            IsHitInMask(generator_, entry_.castLayerMask)) {
            position_.y = generator_.castHit.point.y;
        }
    }

    void Lift() {
        // For a model one unit high with its origin in the middle: a scale of 3 raises it by 1.5,
        // so that it stands on the ground. The scale must have been drawn by now.
        if (entry_.raiseByHalfHeight) position_.y += scale_.y * 0.5f;
    }

    // ---- Rotation

    /// Only two thirds of the way to the ground's normal.
    void Tilt() {
        if (!entry_.alignToNormal) return;
        const Vector2 share = site_.ShareOfTile(offset_.x, offset_.z);
        const Vector3 normal = generator_.currentTile->terrain->terrainData->GetInterpolatedNormal(share.x, share.y);
        // Shrinking x and z but not y makes the slope gentler: a normal of (0.6, 0.8, 0) becomes
        // (0.4, 0.8, 0), a tilt of about 27 degrees instead of 37.
        rotation_ = Quaternion::FromToRotation(Vector3::up, {normal.x * 2 / 3, normal.y, normal.z * 2 / 3});
    }

    void TurnByImage() {
        const Color colour = generator_.SampleImagePixel(entry_.rotationMap.source, generator_.unrotatedLocalX,
                                                         generator_.unrotatedLocalZ);
        // Multiplying on the right turns the object about its own upright axis, so the tilt from
        // the ground is kept.
        rotation_ = rotation_ * Quaternion::AngleAxis(RotationMap::angleFromColour(colour), Vector3::up);
    }

    // Each turn is about the object's own axis as the turns before have left it, so the order of
    // the axes matters as well as that of the draws.
    void TurnAtRandom() {
        constexpr Vector3 axes[] = {Vector3::right, Vector3::up, Vector3::forward};
        for (int axis = 0; axis < 3; ++axis) {
            const float angle = Random::Range(entry_.rotationMin[axis], entry_.rotationMax[axis]);
            rotation_ = rotation_ * Quaternion::AngleAxis(angle, axes[axis]);
        }
        // For an entry of a sub-group this is the parent's rotation, set by PrepareSubEntries.
        rotation_ = rotation_ * Quaternion::Euler(entry_.fixedRotation);
    }

    void FaceAreaCentre() {
        const Vector2 centre = site_.group.area->areaRect.center();
        // The height is not final yet, but that does no harm: a yaw depends on x and z alone.
        const float yaw = Quaternion::LookRotation(Vector3(centre.x, 0, centre.y) - position_).eulerAngles().y;
        rotation_ = Quaternion::Euler(rotation_.eulerAngles().WithY(yaw));
    }

    /// Gives each Euler angle whose step is not 0 to `change(angle, step)`.
    template <class Change>
    void ChangeAngles(Vector3 steps, Change change) {
        Vector3 angles = rotation_.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            // Skipping 0 protects the callers, which divide by the step, and saves a draw for that
            // axis.
            if (steps[axis] != 0) angles[axis] = change(angles[axis], steps[axis]);
        }
        rotation_ = Quaternion::Euler(angles);
    }

    void SnapRotation() {
        // With a step of 45, an angle of 50 becomes 45 and one of 70 becomes 90.
        ChangeAngles(entry_.rotationStep, [](float angle, float step) { return Mathf::Round(angle / step) * step; });
    }

    void TakeNearbyRotation() {
        // The index found among the positions is used for the rotations, so the two lists must run
        // in parallel.
        const int nearby = TerrainGenerator::FindPointInBox(objects_.storedPositions, objects_.storedRotations,
                                                            objects_.matchRangeX, objects_.matchRangeZ, position_);
        if (nearby < 0) return;
        // Replaces everything worked out so far, including tilt and snapping.
        rotation_ = Quaternion::Euler(objects_.storedRotations[nearby]);
        if (!objects_.randomRotationSteps) return;
        ChangeAngles(objects_.rotationSteps,
                     [](float angle, float step) { return angle + Mathf::Round(Random::Range(0, 360 / step)) * step; });
    }

    void StoreForNeighbours() {
        // Both lists grow together, which keeps their indexes matched for TakeNearbyRotation.
        objects_.storedPositions.Add(position_);
        if (objects_.useStoredRotations) objects_.storedRotations.Add(rotation_.eulerAngles());
    }

    // ---- Size

    void DrawScale() {
        const Vector3 min = entry_.scaleMin, max = entry_.scaleMax;
        // The draw for x leads, and y and z follow how far it lies in its range, so an object that
        // is large in x tends to be large in all.
        scale_.x = Random::Range(min.x, max.x);
        scale_.y = DrawInProportion(min.y, max.y, scale_.x - min.x, max.x - min.x, entry_.scaleToleranceY);
        scale_.z = DrawInProportion(min.z, max.z, scale_.x - min.x, max.x - min.x, entry_.scaleToleranceZ);
    }

    // Works on the scale before the global one is applied: a spacing of 2, an object scale of 1.5
    // and a global scale of 2 give 6 when both options are on.
    bool ClaimRoom() {
        Vector3 spacing = entry_.spacingSize;
        if (entry_.spacingScaledByObject) spacing = Vector3::Scale(spacing, scale_);
        if (entry_.spacingScaledBySettings) spacing *= objects_.globalScale;
        if (entry_.scaleByPrefab) spacing = Vector3::Scale(spacing, entry_.prefab->transform()->lossyScale());
        return site_.ClaimRoom(entry_, position_, spacing);
    }

    // ---- The object itself

    Ref<GameObject> Create() {
        Ref<GameObject> object = Instantiate(entry_.prefab, position_, Quaternion::identity);
        Transform& transform = *object->transform();
        // Only the yaw towards the target is used, added to the rotation worked out before.
        if (entry_.lookAtTarget) {
            transform.LookAt(entry_.lookAtTarget);
            transform.SetEulerAngles(rotation_.eulerAngles() + Vector3::up * transform.eulerAngles().y);
        } else {
            transform.SetRotation(rotation_);
        }
        transform.SetLocalScale(scale_);
        object->SetActive(false);
        generator_.placedObjects.Add(object);

        // Without material variants everything is filed under variant 0, so that slot must exist.
        const int variant = entry_.materials.enabled ? entry_.materials.applyRandomMaterial(object) : 0;
        transform.SetParent(entry_.groupObjects ? Container(variant) : DefaultParent());
        // Has to follow Container, which may set the count back to 0 for a new container.
        ++entry_.materials.containerCounts[variant];
        object->SetName(Format("{}_{}", entry_.prefab->name(), entry_.placedCount));
        return object;
    }

    Ref<Transform> DefaultParent() const {
        if (!generator_.settings.objectParentPerTile) return entry_.parentTransform;
        TerrainTile& tile = *generator_.currentTile;
        // The tile's parent object is made when the first object needs it.
        if (!tile.objectParent) TerrainGenerator::CreateTileObjectParent(tile);
        return tile.objectParent->transform();
    }

    /// The one that the variant is filling, or a new one when that is full.
    Ref<Transform> Container(int variant) const {
        MaterialVariantList& variants = entry_.materials;
        int& count = variants.containerCounts[variant];
        // With a limit of 100, the 101st object finds the count at 100 and opens a new container.
        // The first object after a reset does so too, unless containers are to be continued.
        if (count >= entry_.maxPerMesh || (!entry_.continueContainers && entry_.placedSinceReset == 0)) count = 0;
        if (count == 0) {
            const Ref<GameObject> container = Instantiate(generator_.groupParentTemplate);
            variants.containers[variant] = container;
            container->transform()->SetParent(DefaultParent());
            const std::string& name = entry_.containerName.empty() ? entry_.prefab->name() : entry_.containerName;
            container->SetName(variants.materials.size() < 2 ? name : Format("{}_material{}", name, variant));
        }
        return variants.containers[variant]->transform();
    }

    void FitArea(GenerationArea& area) const {
        const Rect footprint = area.localRect;
        // A local rectangle from -5 with a width of 10, at scale 2 and x = 100, covers 90 to 110.
        area.areaRect = {position_.x + footprint.x * scale_.x, position_.z + footprint.y * scale_.z,
                         footprint.width * scale_.x, footprint.height * scale_.z};
        // Both directions get half the diagonal of the fitted step: (3, 4) has a length of 5 and
        // gives 2.5.
        area.pixelStep = Vector2::one * (0.5f * area.fittedStep.magnitude());
        area.rotationCentre = {position_.x, position_.z};

        // Saved once, before the first overwrite. The area is reused for each object, so a later
        // save would take an earlier object's rotation for the area's own.
        if (!area.ownRotation) area.ownRotation = {area.rotationReady, area.rotationEuler};
        // This is a component of the quaternion, not an angle. An object that is merely tilted to
        // the ground has 0 here and leaves the area its own rotation.
        const bool isTurned = rotation_.y != 0;
        area.rotationReady = isTurned || area.ownRotation->isOn;
        area.rotationEuler = isTurned ? rotation_.eulerAngles() : area.ownRotation->euler;
    }

    bool onTiles() const { return generator_.settings.useTerrainTiles; }

    const PlacementSite& site_;
    PlacedPrefabEntry& entry_;
    // Initialised from `site_` and used by the references below, so the order of declaration
    // matters.
    TerrainGenerator& generator_ = site_.generator;
    ObjectOutputSettings& objects_ = *site_.layer.objectSettings;
    // Being the generator's own fields, these hold one placement at a time and are overwritten by
    // the next.
    Vector3& position_ = generator_.placementPosition;  // in the world
    Vector3& scale_ = generator_.placementScale;
    Vector3 offset_;  // from the pixel
    Quaternion rotation_ = Quaternion::identity;
};

float Chance(const PlacementSite& site) {
    // A result of 1 or more passes every draw, and 0 or less is turned away by Candidate before
    // any draw.
    return site.generator.subFilterFactor * site.layer.strength * site.generator.filterStrength;
}

/// The entry that the layer's value picks; null where no object has a chance.
PlacedPrefabEntry* Candidate(const PlacementSite& site) {
    const ObjectOutputSettings& objects = *site.layer.objectSettings;
    // The empty check also protects PickEntry, which needs at least one entry.
    if (Chance(site) <= 0 || objects.objectEntries.empty()) return nullptr;
    return &*objects.objectEntries[PickEntry(objects.weights, site.generator.layerValue, objects.objectEntries.size())];
}

}  // namespace

bool PlaceObject(const PlacementSite& site) {
    PlacedPrefabEntry* const entry = site.generator.pixelClaimed ? nullptr : Candidate(site);
    // The limit counts from the last reset, so for the entries of a sub-group it can apply to each
    // parent object separately.
    if (!entry || (entry->limitCount && entry->placedSinceReset >= entry->maxCount)) return false;
    // Must come before the first draw, which is the one against the chance.
    site.Reseed();
    if (Random::value() > Chance(site)) return false;
    ObjectPlacement placement(site, *entry);
    return placement.Place() && placement.EnterSubGroup();
}

// Neither a claimed pixel nor the entry's limit stops a count.
bool CountObject(const PlacementSite& site) {
    PlacedPrefabEntry* const entry = Candidate(site);
    if (!entry) return false;
    site.ReseedForCount();
    if (Random::value() > Chance(site)) return false;
    ObjectPlacement placement(site, *entry);
    placement.Count();
    return placement.EnterSubGroup();
}

void TerrainGenerator::CollectSubEntries(PlacedPrefabEntry& entry) {
    if (!entry.createsSubArea) return;
    // Takes the direct children only, and appends them to what the list already holds.
    for (const auto& layer : groups[entry.subAreaGroup]->layers) {
        if (layer->kind != LayerOutputKind::Objects) continue;
        for (const auto& child : layer->objectSettings->objectEntries) entry.children.Add(child);
    }
}

void TerrainGenerator::PrepareSubEntries(const PlacedPrefabEntry& entry, Vector3 eulerAngles) {
    for (const auto& link : entry.children) {
        // The links are weak, so a child that no longer exists is skipped.
        const Shared<PlacedPrefabEntry> child = link.Lock();
        if (!child) continue;
        child->fixedRotation = eulerAngles;
        // Gives each parent object a fresh allowance of children, unless the child is told to keep
        // counting.
        if (!child->keepCount) child->placedSinceReset = 0;
        // A parent transform assigned elsewhere is respected. The flag marks one that was set
        // here, so the next parent object may replace it.
        if (entry.lastInstance && (!child->parentTransform || child->parentToPlacedObject)) {
            child->parentTransform = entry.lastInstance->transform();
            child->parentToPlacedObject = true;
        }
    }
}

}  // namespace orvenfold
