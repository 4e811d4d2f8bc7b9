/*
 * Asks the catalogue for all classes derived from a base, and for one of them by name. Neither
 * query counts the base as its own subclass. A class with nothing below it gives an empty list,
 * while a null base throws.
 */
#include "game/terrain/model/type_catalog.h"
#include "game/terrain/model/terrain_scripts.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::Contains;
using testing::Not;

// Classes are compared by the address of their ClassInfo.
const ClassInfo* const behaviour = &Behaviour::StaticClass();
const ClassInfo* const sampler = &TerrainHeightSampler::StaticClass();

TEST(TypeCatalog, ListsEveryClassBelowABaseButNotTheBaseItself) {
    const List<const ClassInfo*> kinds = TypeCatalog::subclassesOf(behaviour);
    EXPECT_THAT(kinds.items(), Contains(&MonoBehaviour::StaticClass()));
    EXPECT_THAT(kinds.items(), Contains(sampler)) << "two steps down";
    EXPECT_THAT(kinds.items(), Not(Contains(behaviour)));
    EXPECT_THAT(kinds.items(), Not(Contains(&Component::StaticClass())));
    EXPECT_EQ(TypeCatalog::subclassesOf(behaviour).items(), kinds.items()) << "the order is stable";
    EXPECT_TRUE(TypeCatalog::subclassesOf(sampler).empty());
    EXPECT_THROW(TypeCatalog::subclassesOf(nullptr), ArgumentError);
}

TEST(TypeCatalog, FindsASubclassByItsExactName) {
    EXPECT_EQ(TypeCatalog::findByName(behaviour, "TerrainHeightSampler"), sampler);
    EXPECT_EQ(TypeCatalog::findByName(behaviour, "terrainHeightSampler"), nullptr);
    EXPECT_EQ(TypeCatalog::findByName(&MonoBehaviour::StaticClass(), "MonoBehaviour"), nullptr);
    // The name exists, but its class does not derive from this base, so the search stays within
    // the base's own subclasses.
    EXPECT_EQ(TypeCatalog::findByName(&TerrainWalkerCamera::StaticClass(), "TerrainHeightSampler"), nullptr);
}

}  // namespace
}  // namespace orvenfold
