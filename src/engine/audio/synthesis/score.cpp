/*
 * Parses written notes into steps of frequencies. `ParseScore` splits the text at white space,
 * `ParseStep` takes the length off a word before it splits the chord, and `Frequency` counts
 * semitones from C0 and tunes them against A4. A bad note travels up as an empty optional, and
 * `ParseScore` then reports the whole word.
 */
#include "engine/audio/synthesis/score.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "engine/core/node.h"
#include "engine/core/text.h"

namespace orvenfold {
namespace {

// A letter's place is its distance from C in semitones, with dots for the black keys: D is 2 and A
// is 9.
constexpr std::string_view semitoneNames = "C.D.EF.G.A.B";
constexpr float concertPitch = 440;
constexpr int concertSemitone = 4 * 12 + 9;  // A4
constexpr float longestStep = 1000;

std::optional<float> Frequency(std::string_view note) {
    if (note.size() < 2 || note.front() < 'A' || note.front() > 'G' || note.back() < '0' || note.back() > '9')
        return {};
    int semitone = static_cast<int>(semitoneNames.find(note.front())) + 12 * (note.back() - '0');
    const std::string_view accidental = note.substr(1, note.size() - 2);
    if (accidental == "#") {
        ++semitone;
    } else if (accidental == "b") {
        --semitone;
    } else if (!accidental.empty()) {
        return {};
    }
    // C4 is semitone 48, nine below A4, so it gets 440 * 2^(-9/12), about 261.6 Hz.
    return concertPitch * std::exp2(static_cast<float>(semitone - concertSemitone) / 12);
}

std::optional<ScoreStep> ParseStep(std::string_view word) {
    ScoreStep step;
    if (const std::size_t colon = word.find(':'); colon != word.npos) {
        // A length that cannot be read becomes 0, which the next line refuses.
        step.length = ParseFloat(word.substr(colon + 1)).value_or(0);
        if (!(step.length > 0 && step.length <= longestStep)) return {};
        word = word.substr(0, colon);
    }
    if (word == "-") return step;
    for (const std::string_view note : Split(word, '+')) {
        const std::optional<float> frequency = Frequency(note);
        if (!frequency) return {};
        step.frequencies.push_back(*frequency);
    }
    return step;
}

}  // namespace

std::vector<ScoreStep> ParseScore(const Node& notes) {
    std::vector<ScoreStep> score;
    std::istringstream words{notes.AsText()};
    for (std::string word; words >> word;) {
        const std::optional<ScoreStep> step = ParseStep(word);
        if (!step) notes.Fail(Format("'{}' is not a note, a chord or a rest", word));
        score.push_back(*step);
    }
    return score;
}

}  // namespace orvenfold
