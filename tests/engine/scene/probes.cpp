/*
 * Keeps one journal for all probes in the runtime's global state: Probe::Note appends to it and
 * ProbeTest::Journal empties it.
 */
#include "probes.h"

namespace orvenfold {

REGISTER(Probe, Paint, Sampler, Reordered, Dependant, Built)

namespace {

// A type of its own gives the journal its own slot in Global.
struct JournalLines : std::vector<std::string> {};

}  // namespace

void Probe::Awake() {
    label_ = name();
    Note("Awake");
}

void Probe::Note(const std::string& what) {
    Global<JournalLines>().push_back(Format("{}.{}", label_, what));
    // The line is written first, so whatever the hook causes is journalled after it. Without the
    // check, `on[what]` would insert an empty function, and calling that throws.
    if (on.contains(what)) on[what]();
}

void Probe::Recurse() {
    SendMessage("Recurse");
    SendMessage("Recurse");
}

Routine Probe::Tick(float seconds) {
    while (true) {
        Note("Tick");
        co_await WaitForSeconds(seconds);
    }
}

std::vector<std::string> ProbeTest::Journal(std::string_view filter) {
    // The whole journal is taken before filtering, so lines that do not match are dropped for
    // good.
    std::vector<std::string> lines = std::exchange(Global<JournalLines>(), {});
    std::erase_if(lines, [&](const std::string& line) { return line.find(filter) == line.npos; });
    return lines;
}

}  // namespace orvenfold
