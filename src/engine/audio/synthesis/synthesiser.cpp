/*
 * Renders a recipe into 16-bit mono samples. `Track` adds up the layers in one float signal: for
 * each playing of a score it makes a `Note` per frequency, which yields blocks of sound until its
 * release is over. `Finish` then adds the reverb and scales the sum to the recipe's volume. A
 * single random generator serves pitch, scatter and noise in turn, so an extra draw in one layer
 * changes what the later ones get.
 */
#include "engine/audio/synthesis/synthesiser.h"

#include <array>
#include <cmath>

#include "engine/audio/synthesis/filters.h"
#include "engine/math/random.h"

namespace orvenfold {
namespace {

constexpr float turn = 2 * Mathf::PI;
constexpr int blockSize = 32;  // samples between two looks at the envelope, the pitch and the filters
// One millisecond: 32 samples at 32000 a second.
constexpr float blockSeconds = static_cast<float>(blockSize) / synthesisRate;

using Block = std::array<float, blockSize>;

/// A place in a wave's cycle: the whole range of the integer is one turn, so it wraps by itself.
using Phase = std::uint32_t;

// Goes through a signed 64-bit integer because converting a negative or too large float straight
// to an unsigned one is undefined. Whole turns drop out: -0.25 turns lands on the same phase as
// 0.75.
Phase ToPhase(float turns) { return static_cast<Phase>(static_cast<std::int64_t>(turns * 0x1p32f)); }

/// Recipes hold no negative times.
std::size_t ToSamples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * synthesisRate)); }

/// One cycle of a sum of harmonics.
class WaveTable {
public:
    explicit WaveTable(const std::vector<float>& harmonics) {
        for (std::size_t h = 0; h < harmonics.size(); ++h) {
            // One entry more than a cycle, equal to the first, so that `At` can read the entry
            // after the last index.
            for (std::size_t i = 0; i <= size; ++i) {
                values_[i] += harmonics[h] * Mathf::Sin(turn * static_cast<float>((h + 1) * i % size) / size);
            }
        }
    }

    float At(Phase phase) const {
        // The top 10 bits choose the entry and the other 22 the place between it and the next. A
        // quarter turn, 0x40000000, gives entry 256 and fraction 0.
        const Phase index = phase >> (32 - sizeBits);
        const float fraction = static_cast<float>(phase << sizeBits) * 0x1p-32f;
        return Mathf::LerpUnclamped(values_[index], values_[index + 1], fraction);
    }

private:
    static constexpr int sizeBits = 10;
    static constexpr std::size_t size = 1 << sizeBits;

    std::array<float, size + 1> values_{};
};

float HarmonicStrength(Wave wave, int number) {
    const float inverse = 1 / static_cast<float>(number);
    switch (wave) {
        case Wave::Saw: return inverse;
        case Wave::Square: return number % 2 == 1 ? inverse : 0;
        case Wave::Triangle: return number % 2 == 0 ? 0 : inverse * inverse * (number % 4 == 1 ? 1.0f : -1.0f);
        default: return number == 1 ? 1 : 0;
    }
}

/// Leaves out those that the sample rate cannot carry at the layer's highest note.
std::vector<float> HarmonicsOf(const Layer& layer) {
    constexpr int mostHarmonics = 40;
    if (!layer.harmonics.empty()) return layer.harmonics;
    float highest = 1;
    for (const ScoreStep& step : layer.score) {
        for (const float frequency : step.frequencies) highest = Mathf::Max(highest, frequency);
    }
    if (!layer.glide.empty()) highest *= std::ranges::max(layer.glide);
    // Harmonics stay below 0.45 of the sample rate, 14400 Hz, since higher ones would fold back as
    // false tones. A highest note of 4500 Hz leaves 3, of which a square wave uses the first and
    // the third.
    const int count = Mathf::Clamp(ToInt(0.45f * synthesisRate / highest), 1, mostHarmonics);
    std::vector<float> harmonics;
    for (int number = 1; number <= count; ++number) harmonics.push_back(HarmonicStrength(layer.wave, number));
    while (harmonics.back() == 0) harmonics.pop_back();
    return harmonics;
}

/// An empty contour is 1 throughout.
float ValueAt(const Contour& contour, float progress) {
    if (contour.empty()) return 1;
    // For the contour {1, 3, 2}, progress 0.25 is place 0.5, halfway from 1 to 3, which gives 2.
    // Past the note's end the last value holds.
    const float place = Mathf::Clamp01(progress) * static_cast<float>(contour.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, contour.size() - 1);
    return Mathf::Lerp(contour[before], contour[after], place - static_cast<float>(before));
}

/// Rises from 0 to 1 so that noise fading in over noise fading out keeps its loudness.
float Fade(float elapsed, float seconds) {
    if (elapsed <= 0) return 0;
    // A fade of 0 seconds is complete at once, and so never reaches the division.
    return elapsed >= seconds ? 1 : Mathf::Sin(elapsed / seconds * Mathf::PI / 2);
}

/// One note of a layer, made a block at a time.
class Note {
public:
    // Keeps references, so the layer and the wave table must outlive the note.
    Note(const Layer& layer, const WaveTable& wave, float frequency, float seconds)
        : layer_(layer), wave_(wave), frequency_(frequency), seconds_(seconds) {}

    bool ended() const { return time() >= seconds_ + layer_.release; }

    Block Next(RandomGenerator& random) {
        Block block;
        if (layer_.wave == Wave::Noise) {
            for (float& sample : block) sample = 2 * random.value() - 1;
        } else {
            Oscillate(block);
        }
        Filter(block, lowPass_, layer_.lowPass);
        Filter(block, bandPass_, layer_.bandPass);
        Filter(block, highPass_, layer_.highPass);

        // Pitch and filters were taken at the block's start; counting the block first makes
        // `Loudness` give the value at its end. The gain moves there in equal steps from where the
        // last block left it, which avoids clicks, and the note's last block comes down to 0.
        ++blocks_;
        const float slope = (Loudness() - loudness_) / blockSize;
        for (float& sample : block) sample *= loudness_ += slope;
        return block;
    }

private:
    float time() const { return static_cast<float>(blocks_) * blockSeconds; }
    float Along(const Contour& contour) const { return ValueAt(contour, time() / seconds_); }
    float Swing(Wobble wobble) const {
        return wobble.depth == 0 ? 0 : wobble.depth * Mathf::Sin(turn * wobble.rate * time());
    }
    // The exponent stops at 30, so a long note levels off near 1e-13 and does not sink into
    // denormal numbers.
    float Decay() const { return layer_.decay > 0 ? Mathf::Exp(-Mathf::Min(time() / layer_.decay, 30)) : 1; }

    float Loudness() const {
        // The second fade stays at 1 until the note's end and falls to 0 over the release. A
        // tremolo of depth 0.4 moves the volume between 0.6 and 1.
        const float envelope = Fade(time(), layer_.attack) * Fade(seconds_ + layer_.release - time(), layer_.release);
        return envelope * Decay() * Along(layer_.swell) * (1 - (layer_.tremolo.depth - Swing(layer_.tremolo)) / 2);
    }

    void Oscillate(Block& block) {
        static const WaveTable sine({1});
        const float turnsPerSample = frequency_ * Along(layer_.glide) * (1 + Swing(layer_.vibrato)) / synthesisRate;
        const Phase step = ToPhase(turnsPerSample);
        const Phase modulatorStep = ToPhase(turnsPerSample * layer_.modulation.rate);
        // The depth is in radians, and phases count turns.
        const float bend = layer_.modulation.depth / turn * Decay();  // a struck thing grows duller as it fades
        for (float& sample : block) {
            sample = wave_.At(bend > 0 ? phase_ + ToPhase(bend * sine.At(modulatorPhase_)) : phase_);
            phase_ += step;
            modulatorPhase_ += modulatorStep;
        }
    }

    void Filter(Block& block, SweptFilter& filter, const Contour& frequencies) const {
        if (!frequencies.empty()) filter.Apply(block, Along(frequencies), layer_.resonance);
    }

    const Layer& layer_;
    const WaveTable& wave_;
    float frequency_;
    float seconds_;
    int blocks_ = 0;
    float loudness_ = 0;
    Phase phase_ = 0, modulatorPhase_ = 0;
    SweptFilter lowPass_{SweptFilter::Pass::Low}, bandPass_{SweptFilter::Pass::Band},
        highPass_{SweptFilter::Pass::High};
};

/// The sound while its layers are being added up.
class Track {
public:
    explicit Track(const Recipe& recipe) : recipe_(recipe), signal_(ToSamples(recipe.seconds)) {}

    void Add(const Layer& layer) {
        const WaveTable wave(HarmonicsOf(layer));
        const float scoreSeconds = layer.scoreSeconds();
        // A scattered score must fit before the end, release included, unless the sound loops and
        // can wrap round. If it cannot fit, the range below shrinks to the layer's start.
        const float latestStart = recipe_.seconds - (recipe_.loop ? 0 : scoreSeconds + layer.release);
        for (int i = 0; i < layer.playings(); ++i) {
            const float pitch = std::exp2(random_.Range(-layer.pitchSpread, layer.pitchSpread));
            if (layer.scatter > 0) {
                const float start = random_.Range(layer.start, Mathf::Max(layer.start, latestStart));
                AddScore(layer, wave, start, pitch, layer.volume * random_.Range(0.2f, 1.0f));
            } else {
                AddScore(layer, wave, layer.start + scoreSeconds * static_cast<float>(i), pitch, layer.volume);
            }
        }
    }

    Samples Finish() {
        // Comes before the peak is measured, because echoes change it.
        if (recipe_.reverb > 0) Reverberate();
        float peak = 0;
        for (const float sample : signal_) peak = Mathf::Max(peak, Mathf::Abs(sample));
        // With volume 0.7 and a peak of 2 the scale is about 11468, so the loudest sample comes
        // out near 22937. Near silence becomes zeros, which avoids a division by almost nothing.
        const float scale = peak > 1e-6f ? recipe_.volume * 32767 / peak : 0;
        Samples samples{.rate = synthesisRate, .values = std::vector<std::int16_t>(signal_.size())};
        std::ranges::transform(signal_, samples.values.begin(),
                               [&](float sample) { return static_cast<std::int16_t>(sample * scale); });
        return samples;
    }

private:
    void AddScore(const Layer& layer, const WaveTable& wave, double start, float pitch, float volume) {
        for (const ScoreStep& step : layer.score) {
            const float seconds = step.length * layer.duration;
            // The notes of a chord share one start, and a rest has none and only moves the start
            // on. Releases overlap the next step.
            for (const float frequency : step.frequencies) {
                Note note(layer, wave, frequency * pitch, seconds);
                for (std::size_t at = ToSamples(start); !note.ended(); at += blockSize) {
                    AddAt(at, note.Next(random_), volume);
                }
            }
            start += seconds;
        }
    }

    void AddAt(std::size_t at, std::span<const float> samples, float volume) {
        while (!samples.empty() && (recipe_.loop || at < signal_.size())) {
            // In a loop of 1000 samples, a block of 32 at 990 puts 10 at the end and 22 at the
            // beginning. Without a loop those 22 are dropped.
            at %= signal_.size();
            const std::size_t count = std::min(samples.size(), signal_.size() - at);
            for (std::size_t i = 0; i < count; ++i) signal_[at + i] += samples[i] * volume;
            samples = samples.subspan(count);
            at += count;
        }
    }

    void Reverberate() {
        const std::size_t length = signal_.size();
        signal_.resize(length + ToSamples(reverbTail));
        AddReverb(signal_, recipe_.reverb);
        // Copied before the signal shrinks back to its length, which `AddAt` needs for wrapping. A
        // loop gets the tail at its beginning; any other sound drops it.
        const std::vector<float> tail(signal_.begin() + static_cast<std::ptrdiff_t>(length), signal_.end());
        signal_.resize(length);
        AddAt(length, tail, 1);
    }

    const Recipe& recipe_;
    std::vector<float> signal_;
    RandomGenerator random_;
};

}  // namespace

Samples Synthesise(const Recipe& recipe) {
    Track track(recipe);
    for (const Layer& layer : recipe.layers) track.Add(layer);
    return track.Finish();
}

}  // namespace orvenfold
