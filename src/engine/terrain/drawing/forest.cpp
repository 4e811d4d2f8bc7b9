#include "engine/terrain/drawing/forest.h"

namespace orvenfold {
namespace {

constexpr int grovesPerSide = 16;
constexpr float leastPixels = 2;  // a tree that would be smaller on screen is left out
constexpr float sway = 0.3f;      // of the grass's lean, at a bend factor of 1

}  // namespace

Forest::Species::Species(const TreePrototype& prototype)
    : model(prototype.prefab),
      portrait(Portrait::Of(model)),
      card(portrait.material),
      bendFactor(prototype.bendFactor) {}

Forest::Forest(const TerrainData& data) : groves_(grovesPerSide * grovesPerSide) {
    for (const TreePrototype& prototype : data.treePrototypes()) species_.emplace_back(prototype);
    for (const TreeInstance& instance : data.treeInstances()) Plant(instance, data.size());
    std::erase_if(groves_, [](const Grove& grove) { return grove.trees.empty(); });
}

void Forest::Plant(const TreeInstance& instance, Vector3 terrainSize) {
    if (instance.prototypeIndex < 0 || instance.prototypeIndex >= std::ssize(species_)) return;
    const Bounds& model = species_[instance.prototypeIndex].model.bounds();
    const float width = (model.extents.xz().magnitude() + model.center.xz().magnitude()) * 2 * instance.widthScale;
    const Vector3 foot = Vector3::Scale(instance.position, terrainSize);
    const Bounds box(foot + Vector3::up * (model.center.y * instance.heightScale),
                     {width, model.size().y * instance.heightScale, width});
    const bool isSound = box.max().IsFinite() && std::isfinite(instance.rotation) && width > 0 && box.extents.y > 0;
    if (!isSound) return;

    const auto square = [](float share) { return Mathf::Clamp(ToInt(share * grovesPerSide), 0, grovesPerSide - 1); };
    Grove& grove = groves_[square(instance.position.z) * grovesPerSide + square(instance.position.x)];
    if (grove.trees.empty()) grove.box = box;
    grove.box.Encapsulate(box);
    grove.trees.push_back({instance, foot, box});
}

std::vector<Crown> Forest::crowns() const {
    std::vector<Crown> crowns;
    for (const Grove& grove : groves_) {
        for (const Tree& tree : grove.trees) crowns.push_back({tree.foot.xz(), tree.box.extents.x * 0.7f});
    }
    return crowns;
}

/// Over the cross-fade beyond the billboard distance a tree is drawn both ways, and goes over from its mesh to its
/// portrait pixel by pixel. It counts as a mesh there. Its shadow stays whole until the end.
void Forest::Submit(const TerrainView& seen, const Wind& wind) {
    const Terrain& terrain = seen.terrain;
    const float fadeLength = terrain.treeCrossFadeLength > 0 ? terrain.treeCrossFadeLength : 0;
    int meshesLeft = terrain.treeMaximumFullLODCount;
    for (const auto& [tree, distance, inView] : Survey(seen)) {
        if (distance < terrain.treeBillboardDistance + fadeLength && meshesLeft > 0) {
            const float beyond = distance - terrain.treeBillboardDistance;
            const float fade = beyond > 0 ? beyond / fadeLength : 0;
            AddMesh(seen, *tree, wind, fade, inView);
            if (fade > 0 && inView) AddPortrait(seen, *tree, fade);
            --meshesLeft;
        } else if (inView) {
            AddPortrait(seen, *tree, 0);
        }
    }
    for (Species& species : species_) {
        species.model.Submit(seen, /*castShadows=*/true, /*receiveShadows=*/true, Dissolve::Out);
        species.card.Submit(seen, /*castShadows=*/false, /*receiveShadows=*/false, Dissolve::In);
    }
}

std::vector<Forest::Sighting> Forest::Survey(const TerrainView& seen) const {
    std::vector<Sighting> sightings;
    for (const Grove& grove : groves_) {
        if (seen.DistanceTo(grove.box) >= seen.terrain.treeDistance) continue;
        if (!seen.Sees(grove.box) && !seen.SeesShadowOf(grove.box)) continue;
        for (const Tree& tree : grove.trees) {
            const float distance = Vector3::Distance(seen.eye, tree.box.center);
            if (distance >= seen.terrain.treeDistance) continue;
            if (tree.box.size().y * seen.view.PixelsPerMetre(distance) < leastPixels) continue;
            const bool inView = seen.Sees(tree.box);
            if (inView || seen.SeesShadowOf(tree.box)) sightings.push_back({&tree, distance, inView});
        }
    }
    std::ranges::sort(sightings, {}, &Sighting::distance);
    return sightings;
}

void Forest::AddMesh(const TerrainView& seen, const Tree& tree, const Wind& wind, float fade, bool inView) {
    const TreeInstance& instance = tree.instance;
    Species& species = species_[instance.prototypeIndex];
    const Vector2 lean = wind.At(tree.foot).lean * (species.bendFactor * sway);
    PlantPose pose = PlantPose::Standing(tree.foot, instance.rotation, instance.widthScale, instance.heightScale, lean);
    pose.tint = instance.color;
    pose.fade = fade;
    // Leaning moves each point sideways by at most the lean for each metre that it stands above or below the foot.
    const float tallest = Mathf::Max(tree.box.max().y - tree.foot.y, tree.foot.y - tree.box.min().y);
    const Bounds reach(tree.box.center, tree.box.size() + Vector3(2, 0, 2) * (lean.magnitude() * tallest));
    species.model.AddCopy(pose, {.nearShadow = seen.IsInNearShadow(reach), .inView = inView});
}

/// The card turns about its centre to face the eye, so that a wood is still there when seen from above.
void Forest::AddPortrait(const TerrainView& seen, const Tree& tree, float fade) {
    const TreeInstance& instance = tree.instance;
    Species& species = species_[instance.prototypeIndex];
    const Vector3 centre = tree.foot + Vector3::up * (species.portrait.middle * instance.heightScale);
    const Vector3 away = (centre - seen.eye).normalized();
    const Vector3 right = Vector3::Cross(Vector3::up, away).normalized();
    const Vector3 up = Vector3::Cross(away, right) * (species.portrait.size.y * instance.heightScale);
    const Vector3 across = right * (species.portrait.size.x * instance.widthScale);
    // However the card turns, it stays within this box about its centre.
    const float reach = (across.magnitude() + up.magnitude()) / 2;
    species.card.AddCopy(
        {.position = centre - up / 2, .right = across, .up = up, .tint = instance.color, .normal = -away, .fade = fade},
        {.pointLit = seen.IsPointLit({centre, Vector3::one * (2 * reach)})});
}

}  // namespace orvenfold
