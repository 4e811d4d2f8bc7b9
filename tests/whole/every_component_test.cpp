#include "engine/scene/scene_loader.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

std::vector<std::string_view> PlaceableClasses() {
    std::vector<std::string_view> names;
    for (const ClassInfo* const info : ClassInfo::All()) {
        if (info->messages && info->construct) names.push_back(info->name);
    }
    return names;
}

/// Takes a class with nothing but its defaults through a whole life. Script errors are expected, since its references
/// are unset; what this catches is a crash, a hang, a leak, or a member list that does not survive the round trip.
class EveryComponent : public EngineTest, public testing::WithParamInterface<std::string_view> {
protected:
    ~EveryComponent() override {
        Restart();
        TakeErrors();
    }

    /// The component under test; a new one if it has done away with itself or its scene.
    Ref<Component> Subject() {
        if (!subject_) subject_ = MakeObject("Subject")->AddComponent(*ClassInfo::Find(GetParam()));
        return subject_;
    }

private:
    Ref<Component> subject_;
};

TEST_P(EveryComponent, SurvivesItsDefaults) {
    Subject();
    RunFrames(3);
    RunFrames(8, 0.3f);

    for (const Operation& operation : Subject()->classInfo().operations) {
        if (operation.takesArgument) continue;
        const Ref<Component> subject = Subject();
        if (subject) Guard(subject.get(), [&] { MemberRef::CallOperation(*subject, operation, {}); });
        RunFrames(2, 0.3f);
    }

    if (const Ref<Component> subject = Subject()) Instantiate(subject);
    RunFrames(2);

    WriteContent("scenes/dump.yaml", DumpScene());
    TakeErrors();
    EXPECT_TRUE(Global<SceneLoader>().LoadNow("dump")) << testing::PrintToString(TakeErrors());
    RunFrames(2);

    for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
        if (behaviour) behaviour->SetEnabled(false);
    }
    RunFrames(2);
    const List<Ref<GameObject>> objects = FindObjectsOfType<GameObject>(true);
    for (const Ref<GameObject>& object : objects) Destroy(object);
    RunFrames(2);
    for (const Ref<GameObject>& object : objects) EXPECT_FALSE(object);
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryComponent, testing::ValuesIn(PlaceableClasses()),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace orvenfold
