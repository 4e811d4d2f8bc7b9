#pragma once

#include "support/engine_test.h"

namespace orvenfold {

/// Writes each message that it gets into the journal, as "Name.Message", and then runs the test's hook for it.
class Probe : public MonoBehaviour {
public:
    std::map<std::string, std::function<void()>> on;

    void Note(const std::string& what);
    void Ping() { Note("Ping"); }
    void Count(int number) { Note(Format("Count {}", number)); }
    void Recurse();
    /// Notes "Tick" at once and after every wait.
    Routine Tick(float seconds);

    REFLECT(Probe, MonoBehaviour, Ping, Count, Recurse, Tick)

private:
    void Awake();
    void OnEnable() { Note("OnEnable"); }
    void Start() { Note("Start"); }
    void FixedUpdate() { Note("FixedUpdate"); }
    void Update() { Note("Update"); }
    void LateUpdate() { Note("LateUpdate"); }
    void OnDisable() { Note("OnDisable"); }
    void OnDestroy() { Note("OnDestroy"); }

    std::string label_;
};

enum class Mood { calm, wary, angry };

struct Branch {
    float weight = 1;
    Ref<Transform> anchor;
    List<Shared<Branch>> twigs;
    Weak<Branch> link;

    RECORD(Branch, weight, anchor, twigs, link)
};

class Paint : public Asset {
public:
    Color colour = Color::magenta;

    REFLECT(Paint, Asset, colour)
};

struct Tuning {
    int depth = 2;

    RECORD(Tuning, depth)
};

/// A field of every kind.
class Sampler : public Probe, public Tuning {
public:
    int count = 3;
    float speed = 1.5f;
    std::string title;
    Mood mood = Mood::calm;
    Vector3 offset;
    Color tint;
    Color32 glow;
    RectOffset border;
    LayerMask mask;
    AnimationCurve curve;
    List<bool> flags{true};
    std::map<std::string, float> weights{{"root", 1}};
    Branch trunk;
    Shared<Branch> favourite;
    Ref<GameObject> object;
    Ref<Probe> probe;
    Ref<Paint> paint;
    MemberRef member;
    Event<int> counted;

    REFLECT(Sampler, (Probe, Tuning), count, speed, title, mood, offset, tint, glow, border, mask, curve, flags,
            weights, trunk, favourite, object, probe, paint, member, counted)
};

/// Declares an inherited field between two of its own.
class Reordered : public MonoBehaviour, public Tuning {
public:
    float first = 0;
    float last = 0;

    REFLECT(Reordered, (MonoBehaviour, Tuning), first, depth, last)
};

class Dependant : public MonoBehaviour {
public:
    using Required = Classes<Probe>;

    REFLECT(Dependant, MonoBehaviour)
};

/// How many times a file has built the component that holds it.
struct Builds {
    int count = 0;

    RECORD(Builds, count)
};

template <>
struct Codec<Builds> {
    static void Read(Builds& builds, const Node& node, Reader& reader) {
        reader.ReadFields(&builds, RecordInfo<Builds>(), node);
    }
    static Node Write(const Builds& builds, const Writer& writer) {
        return writer.WriteFields(&builds, RecordInfo<Builds>());
    }
    static void Copy(Builds& to, const Builds& from, Copier& copier) {
        copier.CopyFields(&to, &from, RecordInfo<Builds>());
    }
    static void Loaded(Builds& builds) { ++builds.count; }
};

class Built : public MonoBehaviour {
public:
    Builds builds;

    REFLECT(Built, MonoBehaviour, builds)
};

class ProbeTest : public EngineTest {
protected:
    Ref<Probe> MakeProbe(std::string_view name) { return MakeObject(name)->AddComponent<Probe>(); }
    /// Takes the journal, keeping the lines that hold `filter`.
    static std::vector<std::string> Journal(std::string_view filter = {});
};

}  // namespace orvenfold
