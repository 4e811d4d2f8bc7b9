#pragma once

#include <vector>

namespace orvenfold {

struct Node;

/// One word of written music: a note, a chord or a rest.
struct ScoreStep {
    std::vector<float> frequencies;  // hertz; none for a rest
    float length = 1;                // a multiple of the usual duration
};

/// Reads words such as "C4", "F#3:2", "Bb4+D5:0.5" and "-" (a rest). Raises `ContentError` for a bad word.
std::vector<ScoreStep> ParseScore(const Node& notes);

}  // namespace orvenfold
