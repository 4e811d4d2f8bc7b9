/*
 * Splits a number of seconds into whole minutes and a rest, and writes them in one of three forms.
 */
#pragma once

#include "engine/core/text.h"
#include "engine/math/mathf.h"

namespace orvenfold {

/// "1:15" or "1:15.50"; under a minute, always "15.50".
inline std::string FormatMinutesSeconds(bool withHundredths, float seconds) {
    const int minutes = ToInt(seconds / 60);
    const float rest = seconds - 60.0f * minutes;
    if (minutes == 0) return Format("{:.2f}", rest);
    const int whole = ToInt(rest);
    if (!withHundredths) return Format("{}:{:02}", minutes, whole);
    // For 75.5 seconds the rest is 15.5 and the whole part 15, which leaves 50 hundredths.
    return Format("{}:{:02}.{:02}", minutes, whole, ToInt((rest - whole) * 100));
}

}  // namespace orvenfold
