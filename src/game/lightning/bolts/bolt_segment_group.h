#pragma once

#include "game/lightning/bolts/bolt_parameters.h"

namespace orvenfold {

/// One straight piece of a bolt.
struct BoltSegment {
    Vector3 Start;
    Vector3 End;

    Vector3 midpoint() const { return (Start + End) * 0.5f; }
    std::string ToString() const { return Start.ToString() + " to " + End.ToString(); }

    RECORD(BoltSegment, Start, End)
};

/// A trunk or a fork: a chain of segments with one width, colour and place on the bolt's timeline.
struct BoltSegmentGroup {
    float LineWidth = 0;  // metres, at the first drawn segment
    int StartIndex = 0;   // of the first drawn segment
    int Generation = 0;

    float Delay = 0;      // seconds from the bolt's start
    float PeakStart = 0;  // these three: seconds from the end of the delay
    float PeakEnd = 0;
    float LifeTime = 0;

    float EndWidthMultiplier = 0;
    Color32 GroupColor;
    List<BoltSegment> Segments;  // every level of the subdivision, the coarsest first
    List<Ref<Light>> Lights;
    Shared<BoltLightParameters> LightParameters;

    /// The number that are drawn.
    int SegmentCount() const { return Segments.size() - StartIndex; }

    RECORD(BoltSegmentGroup, LineWidth, StartIndex, Generation, Delay, PeakStart, PeakEnd, LifeTime, EndWidthMultiplier,
           GroupColor, Segments, Lights, LightParameters)
};

}  // namespace orvenfold
