/*
 * Turns a content node into a `Recipe` whose numbers lie in the ranges that the synthesis relies
 * on. `Recipe::Read` works out the beat first, reads each layer with it, and then settles the
 * length, which may depend on the layers, the loop and the reverb. The helpers fail on the very
 * node that holds a bad number. Two last checks bound the length of the sound and the total work
 * of its notes.
 */
#include "engine/audio/synthesis/recipe.h"

#include "engine/audio/synthesis/filters.h"
#include "engine/core/codecs.h"
#include "engine/core/text.h"

namespace orvenfold {
namespace {

constexpr float shortestSound = 0.001f;
constexpr float longestSound = 300;
// Bounds the work, not the length: notes that overlap are each synthesised in full.
constexpr float mostSecondsOfNotes = 3000;
constexpr float highestFrequency = synthesisRate / 2.0f;
constexpr float mostRepeats = 10'000;

float InRange(const Node& node, float least, float most) {
    const float value = node.AsFloat();
    // Put this way round, the test also refuses a NaN, for which both comparisons are false.
    if (!(value >= least && value <= most)) node.Fail(Format("must be from {} to {}", least, most));
    return value;
}

float Setting(const Node& map, std::string_view key, float usual, float least, float most) {
    const Node* const entry = map.Find(key);
    return entry ? InRange(*entry, least, most) : usual;
}

/// A list of numbers, or a single one.
std::vector<float> Settings(const Node& map, std::string_view key, float least, float most) {
    const Node* const entry = map.Find(key);
    // Empty means unset: a contour is then 1 throughout, a filter is left out, and harmonics give
    // way to the wave.
    if (!entry) return {};
    if (entry->isScalar()) return {InRange(*entry, least, most)};
    std::vector<float> values;
    for (const Node& item : entry->AsSequence()) values.push_back(InRange(item, least, most));
    return values;
}

Wobble ReadWobble(const Node& map, std::string_view key, float deepest) {
    const Node* const entry = map.Find(key);
    if (!entry) return {};
    const std::vector<Node>& pair = detail::ReadItems(*entry, 2);
    return {InRange(pair[0], 0, 500), InRange(pair[1], 0, deepest)};
}

std::vector<ScoreStep> ReadScore(const Node& layer) {
    if (const Node* const notes = layer.Find("notes")) return ParseScore(*notes);
    // One step at one pitch. Noise needs it too, since a note is made for each frequency and a
    // step without any is a rest.
    return {{.frequencies = {Setting(layer, "frequency", 440, 1, highestFrequency)}}};
}

Layer ReadLayer(const Node& node, float beat) {
    node.AllowKeys({"wave",    "harmonics",   "volume",  "notes",    "frequency", "start",    "duration", "repeat",
                    "scatter", "pitchSpread", "attack",  "decay",    "release",   "swell",    "glide",    "vibrato",
                    "tremolo", "modulation",  "lowPass", "bandPass", "highPass",  "resonance"});
    Layer layer;
    if (const Node* const wave = node.Find("wave")) layer.wave = Reader().Read<Wave>(*wave);
    layer.harmonics = Settings(node, "harmonics", -1, 1);
    layer.volume = Setting(node, "volume", layer.volume, 0, 100);

    layer.score = ReadScore(node);
    // Start and duration count beats, while the envelope below counts seconds. At tempo 120 a beat
    // is 0.5 seconds, so a duration of 3 lasts 1.5. The ranges apply to the beats as written.
    layer.start = beat * Setting(node, "start", 0, 0, longestSound);
    layer.duration = beat * Setting(node, "duration", 1, shortestSound, longestSound);
    layer.repeat = static_cast<int>(Setting(node, "repeat", 1, 1, mostRepeats));
    layer.scatter = static_cast<int>(Setting(node, "scatter", 0, 0, mostRepeats));
    layer.pitchSpread = Setting(node, "pitchSpread", layer.pitchSpread, 0, 4);

    layer.attack = Setting(node, "attack", layer.attack, 0, longestSound);
    layer.decay = Setting(node, "decay", layer.decay, 0, longestSound);
    layer.release = Setting(node, "release", layer.release, 0, longestSound);
    layer.swell = Settings(node, "swell", 0, 100);
    layer.glide = Settings(node, "glide", 0, 100);
    // A depth of at most 1 keeps the frequency, and the volume in the next line, from swinging
    // below zero.
    layer.vibrato = ReadWobble(node, "vibrato", 1);
    layer.tremolo = ReadWobble(node, "tremolo", 1);
    layer.modulation = ReadWobble(node, "modulation", 20);

    layer.lowPass = Settings(node, "lowPass", 1, highestFrequency);
    layer.bandPass = Settings(node, "bandPass", 1, highestFrequency);
    layer.highPass = Settings(node, "highPass", 1, highestFrequency);
    // The filter divides by the resonance, so it must stay above zero.
    layer.resonance = Setting(node, "resonance", layer.resonance, 0.1f, 50);
    return layer;
}

/// A loop ends with its last note; any other sound lets releases and echoes die away.
float NaturalLength(const Recipe& recipe) {
    float end = 0;
    for (const Layer& layer : recipe.layers) {
        // Three playings of a 2-second score from 0, with a release of 0.02, give 6 seconds in a
        // loop, 6.02 otherwise, and 7.62 with reverb.
        const float lastNoteEnd = layer.start + layer.scoreSeconds() * static_cast<float>(layer.repeat);
        end = std::max(end, recipe.loop ? lastNoteEnd : lastNoteEnd + layer.release);
    }
    return !recipe.loop && recipe.reverb > 0 ? end + reverbTail : end;
}

float SecondsOfNotes(const Recipe& recipe) {
    float sum = 0;
    for (const Layer& layer : recipe.layers) {
        for (const ScoreStep& step : layer.score) {
            const float notes = static_cast<float>(step.frequencies.size() * layer.playings());
            sum += notes * (step.length * layer.duration + layer.release);
        }
    }
    return sum;
}

}  // namespace

float Layer::scoreSeconds() const {
    float steps = 0;
    for (const ScoreStep& step : score) steps += step.length;
    return steps * duration;
}

Recipe Recipe::Read(const Node& node) {
    node.AllowKeys({"layers", "tempo", "length", "loop", "volume", "reverb"});
    const float beat = 60 / Setting(node, "tempo", 60, 1, 6000);
    Recipe recipe;
    for (const Node& layer : node.Require("layers").AsSequence()) recipe.layers.push_back(ReadLayer(layer, beat));
    if (const Node* const loop = node.Find("loop")) recipe.loop = loop->AsBool();
    recipe.volume = Setting(node, "volume", recipe.volume, 0, 1);
    recipe.reverb = Setting(node, "reverb", recipe.reverb, 0, 1);
    const Node* const length = node.Find("length");
    // Has to follow the layers, the loop and the reverb, which `NaturalLength` reads. A given
    // length is in beats; its range is checked below, in seconds.
    recipe.seconds = length ? beat * length->AsFloat() : NaturalLength(recipe);

    if (!(recipe.seconds >= shortestSound && recipe.seconds <= longestSound)) {
        node.Fail(Format("a sound must last from {} to {} seconds", shortestSound, longestSound));
    }
    if (!(SecondsOfNotes(recipe) <= mostSecondsOfNotes)) {
        node.Fail(Format("the notes add up to more than {} seconds", mostSecondsOfNotes));
    }
    return recipe;
}

}  // namespace orvenfold
