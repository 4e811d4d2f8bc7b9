/*
 * Checks what a log without a sink prints: the first of two equal errors at once, and their total
 * when the log is destroyed.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace orvenfold {
namespace {

TEST(Log, WithoutASinkMarksWarningsAndErrorsOnStandardErrorAndCountsRepeatsAtTheEnd) {
    testing::internal::CaptureStderr();
    {
        // The inner scope destroys the log before the captured text is read, as its destructor
        // writes the last line.
        Log log;
        log.Write(Severity::Info, "loaded");
        log.Write(Severity::Warning, "no sound device");
        log.Write(Severity::Error, "lost reference");
        log.Write(Severity::Error, "lost reference");
        EXPECT_EQ(log.errorCount(), 2);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "loaded\nwarning: no sound device\nerror: lost reference\n2 times in all: lost reference\n");
}

}  // namespace
}  // namespace orvenfold
