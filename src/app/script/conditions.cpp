/*
 * Turns the words of one script line into a closure that looks at the running game and returns a
 * Finding. ReadCondition takes an optional `not` and picks a reader from the table at the end;
 * that reader takes its own words at once, so faults in the wording surface before play. The
 * closure keeps names and values, not objects, and looks the objects up again at each call.
 * Readers that compare a value hand it as text to a Comparison.
 */
#include "app/script/conditions.h"

#include <fmt/format.h>

#include "app/script/places.h"
#include "app/script/words.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_codecs.h"
#include "engine/ui/screen_search.h"

namespace orvenfold {
namespace {

template <class Entry>
using Named = std::pair<std::string_view, Entry>;

// The widest absolute gap that `~` accepts: 1.005 ~ 1 holds, 1.02 ~ 1 does not.
constexpr double roughly = 0.01;

/// An operator and the value on its right. Two numbers compare as numbers, anything else as text.
class Comparison {
public:
    explicit Comparison(Words& words)
        : operator_(words.Choose("comparison", operators)), expected_(words.Take("a value")) {
        // An operator without a text form can do nothing with a word, so `< high` is refused while
        // the script is read, not when it is played.
        if (!operator_.texts && !ParseDouble(expected_)) Words::Fail(Format("expected a number, not '{}'", expected_));
    }

    Finding Test(const std::string& actual) const {
        const std::optional<double> left = ParseDouble(actual), right = ParseDouble(expected_);
        Finding finding{.seen = Format("it is '{}'", actual)};
        // Numbers win when both sides parse, so 1.0 == 1 holds though the texts differ. `contains`
        // has no number form and goes on to the texts even for 12 and 2.
        if (left && right && operator_.numbers) {
            finding.holds = operator_.numbers(*left, *right);
        } else if (operator_.texts) {
            finding.holds = operator_.texts(actual, expected_);
        }
        // An operator without a text form, given an actual value that is no number, leaves holds
        // unset, so `not` cannot make a success of it.
        return finding;
    }

private:
    // Either pointer may be null, which means that the operator has no such form.
    struct Operator {
        bool (*numbers)(double, double);
        bool (*texts)(std::string_view, std::string_view);
    };

    static constexpr auto equal = [](auto a, auto b) { return a == b; };
    static constexpr auto unequal = [](auto a, auto b) { return a != b; };
    static constexpr Named<Operator> operators[] = {
        {"==", {equal, equal}},
        {"!=", {unequal, unequal}},
        {"<", {[](double a, double b) { return a < b; }}},
        {"<=", {[](double a, double b) { return a <= b; }}},
        {">", {[](double a, double b) { return a > b; }}},
        {">=", {[](double a, double b) { return a >= b; }}},
        {"~", {[](double a, double b) { return std::abs(a - b) <= roughly; }}},
        {"contains", {nullptr, [](std::string_view a, std::string_view b) { return a.find(b) != a.npos; }}},
    };

    // Must stay declared before expected_: members initialise in this order, and the operator's
    // word comes first in the line.
    Operator operator_;
    std::string expected_;
};

Finding NoObject(std::string_view name) { return {.seen = Format("there is no object '{}'", name)}; }

/// A record's field, a list's item or `count`, or one of x, y, z, w and r, g, b, a.
std::optional<Node> Member(const Node& value, std::string_view name) {
    if (value.isMap()) return value.Find(name) ? std::optional(*value.Find(name)) : std::nullopt;
    if (!value.isSequence()) return {};
    if (name == "count") return Node::Scalar(std::to_string(value.items.size()));
    // One letter is looked up in two runs of four, so g is found at 5 and 5 % 4 gives item 1, the
    // same as y. The size test keeps longer and empty names out of the search, where `xy` would
    // match at 0.
    const size_t letter = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : name.npos;
    // A name that is no number becomes -1, which as a size_t lies beyond the end of the list and
    // so ends as nothing found.
    const size_t index = letter != name.npos ? letter % 4 : static_cast<size_t>(ParseInt(name).value_or(-1));
    return index < value.items.size() ? std::optional(value.items[index]) : std::nullopt;
}

Finding TestMember(Node value, std::span<const std::string> members, const Comparison& comparison) {
    for (const std::string& name : members) {
        std::optional<Node> member = Member(value, name);
        if (!member) return {.seen = Format("there is no '{}' in {}", name, Trim(value.ToYaml()))};
        value = std::move(*member);
    }
    // With no members to follow, the field's own value is compared; a record or a list is compared
    // as its trimmed YAML.
    return comparison.Test(value.isScalar() ? value.text : value.isNull() ? "null" : std::string(Trim(value.ToYaml())));
}

const Field& RequireField(const std::string& className, const std::string& fieldName) {
    const ClassInfo* const info = ClassInfo::Find(className);
    if (!info) {
        std::vector<std::string_view> names;
        for (const ClassInfo* const known : ClassInfo::All()) names.push_back(known->name);
        Words::Fail(UnknownName("class", className, names));
    }
    const Field* const field = info->FindField(fieldName);
    if (!field) Words::Fail(UnknownName("field", fieldName, info->FieldNames()));
    return *field;
}

Condition ReadField(Words& words) {
    const std::string name = words.Take("an object"), dotted = words.Take("Class.field");
    const std::vector<std::string_view> pieces = Split(dotted, '.');
    // Owned copies, because the pieces are cut from `dotted`, which is gone by the time the
    // condition runs.
    const std::vector<std::string> path(pieces.begin(), pieces.end());
    if (path.size() < 2) Words::Fail(Format("expected Class.field, not '{}'", dotted));
    // `Health.points.x` gives the class Health, the field points, and the member x left for
    // TestMember.
    const Field field = RequireField(path[0], path[1]);
    return [name, path, field, comparison = Comparison(words)]() -> Finding {
        const Ref<GameObject> object = FindObject(name);
        if (!object) return NoObject(name);
        const Ref<Component> component = object->GetComponent(path[0]);
        if (!component) return {.seen = Format("{} has no {}", object->DebugName(), path[0])};
        return TestMember(field.type->write(field.address(component.object()), Writer()), std::span(path).subspan(2),
                          comparison);
    };
}

Condition ReadPosition(Words& words) {
    constexpr Named<int> axes[] = {{"x", 0}, {"y", 1}, {"z", 2}};
    const std::string name = words.Take("an object");
    const int axis = words.Choose("axis", axes);
    return [name, axis, comparison = Comparison(words)] {
        const Ref<GameObject> object = FindObject(name);
        return object ? comparison.Test(Format("{}", object->transform()->position()[axis])) : NoObject(name);
    };
}

Condition ReadDistance(Words& words) {
    const std::string fromName = words.Take("an object"), toName = words.Take("a second object");
    return [fromName, toName, comparison = Comparison(words)] {
        const Ref<GameObject> from = FindObject(fromName), to = FindObject(toName);
        if (!from || !to) return NoObject(from ? toName : fromName);
        return comparison.Test(
            Format("{}", Vector3::Distance(from->transform()->position(), to->transform()->position())));
    };
}

Condition ReadActive(Words& words) {
    return [name = words.Take("an object")] {
        const Ref<GameObject> object = FindObject(name);
        if (!object) return NoObject(name);
        // A plain false, so `not active` holds for an inactive object, while a missing one fails
        // with or without `not`.
        return Finding{object->activeInHierarchy(), object->activeInHierarchy() ? "it is active" : "it is inactive"};
    };
}

Condition ReadExists(Words& words) {
    return [name = words.Take("an object")] {
        const Ref<GameObject> object = FindObject(name);
        // Absence is an answer here: holds is false and not unset, so `not exists NAME` can
        // succeed.
        return object ? Finding{true, Format("there is {}", object->DebugName())} : Finding{false, NoObject(name).seen};
    };
}

Condition ReadScene(Words& words) {
    return [name = words.Take("a scene's name")] {
        return Finding{Application::loadedLevelName() == name,
                       Format("the scene is '{}'", Application::loadedLevelName())};
    };
}

Condition ReadStored(Words& words) {
    return [key = words.Take("a key")] {
        return PlayerPrefs::HasKey(key) ? Finding{true, "it is saved"} : Finding{false, "it is not saved"};
    };
}

Condition ReadSaved(Words& words) {
    const std::string key = words.Take("a key");
    return [key, comparison = Comparison(words)]() -> Finding {
        if (!PlayerPrefs::HasKey(key)) return {.seen = "it is not saved"};
        const int integer = PlayerPrefs::GetInt(key);
        // A nonzero integer settles the text; at 0 the float is asked instead.
        return comparison.Test(integer != 0 ? Format("{}", integer) : Format("{}", PlayerPrefs::GetFloat(key)));
    };
}

Condition ReadShown(Words& words) {
    return [place = Place::Read(words)] {
        return place.find() ? Finding{true, "it is on the screen"} : Finding{false, "it is not on the screen"};
    };
}

Condition ReadText(Words& words) {
    return [wanted = words.Take("a text")] {
        const std::vector<std::string> texts = TextsOnScreen();
        return Finding{
            std::ranges::any_of(texts, [&](const std::string& text) { return text.find(wanted) != text.npos; }),
            Format("the screen shows '{}'", fmt::join(texts, "', '"))};
    };
}

Condition ReadFiles(Words& words) {
    const std::string folder = words.Take("a folder");
    return [folder, comparison = Comparison(words)] {
        std::error_code missing;
        // With an error code, a folder that cannot be opened gives the end iterator instead of
        // throwing, so it counts as 0 files. Subfolders count as entries, but what is in them does
        // not.
        const std::filesystem::directory_iterator files(Application::PathInDataFolder(folder), missing);
        return comparison.Test(std::to_string(std::distance(begin(files), end(files))));
    };
}

constexpr Named<Condition (*)(Words&)> conditions[] = {
    {"active", ReadActive}, {"distance", ReadDistance}, {"exists", ReadExists}, {"field", ReadField},
    {"files", ReadFiles},   {"position", ReadPosition}, {"saved", ReadSaved},   {"scene", ReadScene},
    {"shown", ReadShown},   {"stored", ReadStored},     {"text", ReadText},
};

}  // namespace

Condition ReadCondition(Words& words) {
    const bool negated = words.Accept("not");
    return [negated, condition = words.Choose("condition", conditions)(words)] {
        Finding finding = condition();
        // An unset result stays unset. Otherwise `not` flips it: true != true gives false, false
        // != true gives true.
        if (finding.holds) finding.holds = *finding.holds != negated;
        return finding;
    };
}

}  // namespace orvenfold
