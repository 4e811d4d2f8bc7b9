#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvenfold {

/// How the program was started. The defaults are a test's: headless and on the fixed clock.
struct RuntimeOptions {
    std::vector<std::string> contentFolders;  ///< Searched in order.
    std::string dataFolder;                   ///< Saved values, screenshots and the photo album.
    bool headless = true;                     ///< No GL, window or sound device is touched.
    bool simulatedClock = true;               ///< Real time, the date and the tick count follow the frames.
    int seed = 0;
    int width = 960, height = 540;  ///< Of the picture at the start, in pixels.
};

/// One run of the engine: the scene, the services and everything else that is `Global`. One exists at a time.
class Runtime {
public:
    static constexpr float fixedFrameSeconds = 1.0f / 60;

    /// Raises `ContentError` when the project's settings are broken.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static const RuntimeOptions& options();

    /// One frame that lasted `realSeconds`.
    void RunFrame(float realSeconds = fixedFrameSeconds);
};

}  // namespace orvenfold
