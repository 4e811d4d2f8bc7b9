/*
 * Drives a character through floors, walls, steps, slopes and rough terrain, and checks where it
 * ends, what it reports touching and how fast it says it went. Small scenes have answers worked
 * out by hand; the parameterised ones make many random moves and measure penetration with geometry
 * of their own instead of asking the physics engine. Spawn has to come before anything that reads
 * feet(), because it creates the character. Walks repeat SimpleMove without running frames
 * between, each call counting as one sixtieth of a second.
 */
#include <random>

#include "physics_fixture.h"

namespace orvenfold {
namespace {

constexpr float frame = 1.0f / 60;
constexpr float skin = 0.015f;  // metres: the most that a character may hover or keep its distance

class CharacterControllerTest : public PhysicsTest {
protected:
    CharacterControllerTest() { RunFrames(); }

    /// Two metres tall and one across, times `scale`.
    void Spawn(Vector3 feet, float scale = 1) {
        // Later calls move and rescale the same character, so settings such as stepOffset carry
        // over.
        if (!walker) walker = MakeObject("Walker")->AddComponent<CharacterController>();
        // With a height of 2 and its centre one up, the object's position is the soles of its
        // feet, which feet() relies on.
        walker->SetCenter(Vector3::up);
        walker->transform()->SetLocalScale(Vector3::one * scale);
        walker->transform()->SetPosition(feet);
    }
    void Walk(Vector3 speed, float seconds) {
        // One second is 60 calls, all within a single engine frame.
        for (int i = 0; i < Mathf::RoundToInt(seconds / frame); ++i) walker->SimpleMove(speed);
    }
    Vector3 feet() const { return walker->transform()->position(); }

    Ref<CharacterController> walker;
};

TEST_F(CharacterControllerTest, FallsAtGravityLandsAndReportsTheGroundDuringTheMove) {
    MakeFloor();
    Spawn({0, 10, 0});
    const Ref<PhysicsWitness> witness = walker->gameObject()->AddComponent<PhysicsWitness>();
    // SimpleMove ignores the 99 and applies gravity itself. Speed grows before each step is taken,
    // so 60 steps fall 9.81 * (60 * 61 / 2) / 3600 = 4.99 metres, not the 4.9 of the smooth
    // formula.
    Walk({2, 99, 0}, 1);
    EXPECT_FALSE(walker->isGrounded());
    EXPECT_THAT(walker->velocity(), IsNear(2, -9.81f, 0, 0.01f));
    EXPECT_THAT(feet(), IsNear(2, 10 - 4.99f, 0, 0.01f));

    // A single move of 500 metres must stop at the floor, and the witness must have heard of it
    // although no frame has run since.
    EXPECT_EQ(walker->Move({0, -500, 0}), CollisionFlags::Below);
    EXPECT_THAT(feet(), IsNear(2, 0, 0, skin));
    ASSERT_EQ(witness->controllerHits.size(), 1u);
    const ControllerColliderHit& hit = witness->controllerHits[0];
    EXPECT_EQ(hit.collider->name(), "Floor");
    EXPECT_THAT(hit.point, IsNear(2, 0, 0));
    EXPECT_THAT(hit.normal, IsNear(Vector3::up));
    EXPECT_THAT(hit.moveDirection, IsNear(Vector3::down));

    EXPECT_EQ(walker->Move({0.1f, 0, 0}), CollisionFlags::Below) << "a level move still finds the ground";
    EXPECT_EQ(walker->Move({0, 0.001f, 0}), CollisionFlags::None);
}

TEST_F(CharacterControllerTest, SlidesAlongWallsAndStopsInCornersAndUnderCeilings) {
    MakeFloor();
    // The wall's face is at x = 2 and End's at z = 9, so a radius of 0.5 stops the centre at 1.5
    // and 8.5. The roof's underside at 3 leaves one metre above a character two metres tall.
    for (int i = 0; i < 10; ++i) MakeBox("Wall", {2.5f, 2, static_cast<float>(i)}, {1, 4, 1});
    MakeBox("End", {0, 2, 9.5f}, {9, 4, 1});
    MakeBox("Roof", {0, 3.5f, 0}, {30, 1, 30});
    MakeBox("Mist", {0, 1, 3}, {9, 2, 1})->SetIsTrigger(true);
    Spawn({});
    Physics::IgnoreCollision(walker, MakeBox("Curtain", {0, 1, 5}, {9, 2, 1}));

    // Walks through Mist, a trigger, and Curtain, an ignored pair, and loses only the motion into
    // the wall: 3 * 2 = 6 along z.
    Walk({3, 0, 3}, 2);
    EXPECT_THAT(feet(), IsNear(1.5f, 0, 6, 0.03f)) << "the seams between the blocks do not slow it";
    EXPECT_EQ(walker->collisionFlags(), CollisionFlags::Sides | CollisionFlags::Below);
    EXPECT_THAT(walker->velocity(), IsNear(0, 0, 3, 0.01f));
    Walk({3, 0, 3}, 2);
    EXPECT_THAT(feet(), IsNear(1.5f, 0, 8.5f, 0.03f));
    EXPECT_EQ(walker->Move({0, 9, 0}), CollisionFlags::Above);
    EXPECT_NEAR(feet().y, 1, skin);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToItsOffsetAtAnyScaleAndPace) {
    MakeFloor();
    const Ref<BoxCollider> block = MakeBox("Step", {0, 0, 100}, Vector3::one);
    const struct { float scale, stepOffset; } builds[] = {{1, 0.3f}, {1, 1}, {0.3f, 0.3f}, {4, 2}};
    for (const auto [scale, stepOffset] : builds) {
        for (const float speed : {0.5f, 5.0f, 40.0f}) {
            for (const float share : {0.95f, 1.1f}) {
                SCOPED_TRACE(testing::Message() << scale << " " << stepOffset << " " << speed << " " << share);
                // The block is centred at height 0, so its top is at stepOffset * share and its
                // front at z = 0. For an offset of 0.3 the tops are 0.285, to be climbed, and
                // 0.33, to be refused. The offset is in world metres whatever the scale.
                block->SetSize({20, 2 * stepOffset * share, 200});
                Spawn({0, 0, -scale}, scale);
                walker->stepOffset = stepOffset;
                // The walk covers 6 * scale at any speed: from -scale to well past the front, if
                // the step lets it.
                Walk({0, 0, speed}, 6 * scale / speed);
                EXPECT_NEAR(feet().y, share < 1 ? stepOffset * share : 0, skin);
                EXPECT_EQ(feet().z > 0, share < 1);
            }
        }
    }
}

TEST_F(CharacterControllerTest, WalksUpSlopesWithinItsLimitOnly) {
    MakeFloor();
    const Ref<MeshCollider> ramp = MakeSheet("Ramp", {});
    ramp->transform()->SetLocalScale({50, 1, 50});
    for (const float angle : {20.0f, 45.0f, 47.0f, 70.0f}) {
        SCOPED_TRACE(angle);
        // The ramp rises towards +z and crosses the floor at z = 0, two metres ahead of the
        // character.
        ramp->transform()->SetEulerAngles({-angle, 0, 0});
        Spawn({0, 0, -2});
        Walk({1, 0, 4}, 2);
        EXPECT_TRUE(walker->isGrounded());
        EXPECT_NEAR(feet().x, 2, 0.01f);
        // The limit itself is still walkable, and climbing costs no horizontal speed: -2 + 4 * 2 =
        // 6. On a steeper ramp the sideways motion goes on, as the check on x shows.
        if (angle <= walker->slopeLimit) {
            EXPECT_NEAR(feet().z, 6, 0.01f);
        } else {
            EXPECT_NEAR(feet().y, 0, skin);
        }
    }
}

TEST_F(CharacterControllerTest, IsFreedFromWhatItWasPutOrGrewInto) {
    MakeFloor();
    MakeTerrain({500, 0, 500}, {64, 20, 64}, 33, [](int, int) { return 0.5f; });
    MakeSheet("Deck", {-300, 5, 0});
    // Put under the floor, deep inside the terrain, whose surface is at 0.5 * 20 = 10, and across
    // a thin sheet. Each time it comes out on top, and the push does not count as velocity.
    const struct {
        Vector3 put, freed;
    } cases[] = {{{0, -1, 0}, {0, 0, 0}}, {{530, 2, 530}, {530, 10, 530}}, {{-300, 4, 0}, {-300, 5, 0}}};
    for (const auto& [put, freed] : cases) {
        Spawn(put);
        EXPECT_TRUE(walker->SimpleMove({}));
        EXPECT_THAT(feet(), IsNear(freed, skin));
        EXPECT_THAT(walker->velocity(), IsNear(0, 0, 0, 0.1f));
    }

    MakeBox("Wall", {1.5f, 20, 0}, {1, 40, 40});
    // At scale 16 the radius is 8 and the wall's face is at x = 1, so growing pushes the centre to
    // 1 - 8 = -7.
    Spawn({}, 16);
    walker->SimpleMove({});
    EXPECT_THAT(feet(), IsNear(-7, 0, 0, 0.03f));

    // A disabled controller does not move.
    walker->SetEnabled(false);
    walker->Move({-5, 0, 0});
    EXPECT_THAT(feet(), IsNear(-7, 0, 0, 0.03f));
}

/// Rough hills a kilometre from the origin, strewn with walls, steps and ramps, all in proportion to the character.
class RoughCountryTest : public CharacterControllerTest, public testing::WithParamInterface<float> {
protected:
    RoughCountryTest() {
        terrain = MakeTerrain(corner, {width, width / 8, width}, 129, [&](int x, int z) {
            const float hills = Mathf::Sin(static_cast<float>(x) / 5) * Mathf::Cos(static_cast<float>(z) / 7);
            // The sum stays between 0.1 and 0.99, within the range of heights. The last term
            // raises a band four samples wide at every fortieth column, with steep sides.
            return 0.4f + 0.3f * hills + Between(0, 0.04f) + (x % 40 < 4 ? 0.25f : 0);
        });
        for (int i = 0; i < 90; ++i) {
            // Thin walls, low blocks and planks; only the planks are tilted. Their centres lie on
            // the ground, so they are partly sunk into it.
            const Vector3 sizes[] = {{8, 8, 0.1f}, {4, 0.5f, 4}, {4, 0.2f, 9}};
            const Vector3 angles{i % 3 == 2 ? Between(-80, 80) : 0, Between(0, 360), 0};
            boxes.push_back(MakeBox("Box", SomewhereOnTheGround(), sizes[i % 3] * scale, angles));
        }
    }

    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }

    Vector3 SomewhereOnTheGround() {
        // Keeps to the middle 60 percent, away from the rim.
        const Vector3 place = corner + Vector3{Between(0.2f, 0.8f), 0, Between(0.2f, 0.8f)} * width;
        return place.WithY(GroundHeight(*terrain, place.x, place.z));
    }

    void DropSomewhere() {
        Spawn(SomewhereOnTheGround() + Vector3::up * width, scale);
        // One long move lands it on whatever is below, ground or box.
        walker->Move(Vector3::down * (2 * width));
    }

    /// How deep the capsule is in the ground or in a box, by plain geometry.
    float Depth() const {
        const float radius = scale / 2;
        const Vector3 lowerEnd = feet() + Vector3::up * radius;
        float depth = 0;
        // Samples the foot at its lowest point and at four points 45 degrees up its sides.
        for (const Vector3 side : {Vector3::zero, Vector3::left, Vector3::right, Vector3::forward, Vector3::back}) {
            const Vector3 onTheFoot = lowerEnd + (side + Vector3::down).normalized() * radius;
            depth = std::max(depth, GroundHeight(*terrain, onTheFoot.x, onTheFoot.z) - onTheFoot.y);
        }
        for (const Ref<BoxCollider>& box : boxes) {
            // The farthest corner of a box is about 5.7 * scale from its centre; with the axis and
            // radius, 1.5 * scale more, nothing beyond 8 can touch.
            if (Vector3::Distance(box->transform()->position(), lowerEnd) > 8 * scale) continue;
            for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                const Vector3 onTheAxis =
                    box->transform()->InverseTransformPoint(lowerEnd + Vector3::up * (share * scale));
                // A capsule is all points within a radius of its axis, so depth is the radius less
                // the axis's distance to the box. Box space keeps world lengths because MakeBox
                // sets the size and leaves the transform's scale alone.
                depth = std::max(depth, radius - Mathf::Sqrt(Bounds({}, box->size()).SqrDistance(onTheAxis)));
            }
        }
        return depth;
    }

    const float scale = GetParam();
    // Members are initialised in the order declared, so scale must stay above width, and all of
    // them are ready before the constructor's body builds the terrain.
    const float width = std::min(128 * scale, 512.0f);
    const Vector3 corner{1000, -20, -1000};
    std::mt19937 random{7};
    Ref<TerrainCollider> terrain;
    std::vector<Ref<BoxCollider>> boxes;
};

TEST_P(RoughCountryTest, AHundredThousandRandomMovesNeverEndInTheGroundOrInAWall) {
    const Vector3 centre = corner + Vector3(width, 0, width) / 2;
    Vector3 velocity;
    float travelled = 0, wanted = 0;
    for (int move = 0; move < 100'000; ++move) {
        // The first test must stay first: at move 0 it drops the character, and feet() has none to
        // read before that. The second drops it anew before it reaches the rim, at half the width.
        if (move % 500 == 0 || (feet() - centre).xz().magnitude() > 0.43f * width) DropSomewhere();
        if (move % 10 == 0) {
            const Vector3 direction{Between(-1, 1), Between(-1, 0.3f), Between(-1, 1)};
            // Speeds run from about 0.3 to 100 metres a second, up to 1.7 metres in one move.
            velocity = direction.normalized() * Mathf::Pow(10, Between(-0.5f, 2));
        }
        const Vector3 from = feet();
        walker->Move(velocity * frame);
        ASSERT_LT(Depth(), 0.001f) << "move " << move;
        const float distance = (feet() - from).xz().magnitude();
        // Bounds the sideways shift, so that being freed from an obstacle cannot throw the
        // character far.
        ASSERT_LT(distance, velocity.magnitude() * frame * 1.3f + 0.005f) << "move " << move;
        travelled += distance;
        wanted += velocity.xz().magnitude() * frame;
    }
    // Without this, a character that never moved would pass the checks above.
    EXPECT_GT(travelled, wanted / 2) << "it was stuck for much of the time";
}

TEST_P(RoughCountryTest, StandingStillItStaysGroundedAndDoesNotCreep) {
    for (int place = 0; place < 50; ++place) {
        DropSomewhere();
        Walk({}, 2);
        const Vector3 rest = feet();
        for (int i = 0; i < 120; ++i) {
            // Presses down by 0, 0.15 and 0.3 metres in turn; even the empty move must report the
            // ground.
            walker->Move(Vector3::down * (static_cast<float>(i % 3) * 0.15f));
            ASSERT_TRUE(walker->isGrounded()) << "place " << place;
        }
        EXPECT_THAT(feet(), IsNear(rest, 0.002f)) << "place " << place;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RoughCountryTest, testing::Values(0.3f, 1.0f, 16.0f));

}  // namespace
}  // namespace orvenfold
