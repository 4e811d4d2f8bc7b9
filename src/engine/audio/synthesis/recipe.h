#pragma once

#include <vector>

#include "engine/audio/synthesis/score.h"

namespace orvenfold {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Values spread evenly over the length of a note, with straight lines between them.
using Contour = std::vector<float>;

/// A sine that bends another quantity.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// One instrument of a recipe, and what it plays. All times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    std::vector<float> harmonics;  // strengths, the fundamental first; in place of the wave
    float volume = 1;

    std::vector<ScoreStep> score;
    float start = 0;
    float duration = 1;  // of a step of length 1
    int repeat = 1;
    int scatter = 0;        // plays the score this many times at random moments and volumes, in place of `repeat`
    float pitchSpread = 0;  // octaves either way, drawn for each playing

    float attack = 0.005f;
    float decay = 0;        // to about a third; 0 holds the note
    float release = 0.02f;  // after the note's end
    Contour swell;          // factors of the volume
    Contour glide;          // factors of the frequency
    Wobble vibrato;         // hertz, and a share of the frequency
    Wobble tremolo;         // hertz, and a share of the volume
    Wobble modulation;      // a multiple of the note's frequency, and radians of its phase: bells and metal

    Contour lowPass, bandPass, highPass;  // hertz
    float resonance = 0.7f;

    int playings() const { return scatter > 0 ? scatter : repeat; }
    /// Of one playing of the score, without the last release.
    float scoreSeconds() const;
};

/// A sound described as layers of tones and noise.
struct Recipe {
    std::vector<Layer> layers;
    float seconds = 0;
    bool loop = false;    // what sounds past the end is added to the beginning
    float volume = 0.7f;  // of the loudest sample
    float reverb = 0;

    /// Raises `ContentError` for anything that could not be synthesised in reasonable time.
    static Recipe Read(const Node& node);
};

}  // namespace orvenfold
