#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/platform/application.h"

namespace orvenfold {

/// Seconds from a choice on a front-end screen to the load that it asks for.
inline constexpr float leavingPause = 3;

/// Silences and hides a front-end screen, and loads the next scene in the background.
inline Routine LeaveScreen(Ref<GameObject> music, Ref<GameObject> root, std::string nextScene) {
    music->GetComponent<AudioSource>()->Stop();
    root->SetActive(false);
    co_await Application::LoadLevelAsync(nextScene)->Finished();
}

}  // namespace orvenfold
