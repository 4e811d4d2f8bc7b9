#include "engine/core/stage.h"

#include "engine/core/log.h"

namespace orvenfold {

void Stages::Schedule(Stage stage, std::function<void()> work) {
    work_[static_cast<size_t>(stage)].push_back(std::move(work));
}

void Stages::Run(Stage stage) {
    const auto& work = work_[static_cast<size_t>(stage)];
    // By index: a service that is first used during the stage joins it, and a deque keeps the work in its place.
    for (size_t i = 0; i < work.size(); ++i) Guard(nullptr, work[i]);  // NOLINT(modernize-loop-convert)
}

}  // namespace orvenfold
