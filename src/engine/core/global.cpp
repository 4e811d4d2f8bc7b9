#include "engine/core/global.h"

#include <vector>

namespace orvenfold::detail {
namespace {

using Step = void (*)();

std::vector<Step>& StartSteps() {
    static std::vector<Step> steps;
    return steps;
}

std::vector<Step>& EndSteps() {
    static std::vector<Step> steps;
    return steps;
}

}  // namespace

bool AtRuntimeStart(Step create) {
    StartSteps().push_back(create);
    return true;
}

void CreateEagerGlobals() {
    for (const Step create : StartSteps()) create();
}

void AtRuntimeEnd(Step release) { EndSteps().push_back(release); }

void ReleaseGlobals() {
    // A destructor may use a global that has already gone, which then comes back for a moment.
    while (!EndSteps().empty()) {
        const Step release = EndSteps().back();
        EndSteps().pop_back();
        release();
    }
}

}  // namespace orvenfold::detail
