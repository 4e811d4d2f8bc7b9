#pragma once

#include <memory>

#include "engine/core/asset.h"

namespace orvenfold {

struct Recipe;
struct Samples;

/// A sound: a WAV file, or a recipe that is synthesised when it is first heard.
class AudioClip : public Asset {
public:
    /// Seconds, at pitch 1.
    float length() const { return length_; }
    /// Null for a clip that was never given a sound.
    const std::shared_ptr<const Samples>& samples();

    static Ref<AudioClip> LoadAsset(const std::string& name);
    static Ref<AudioClip> ReadAsset(const Node& node, Reader& reader);
    /// A short, low buzz.
    static Ref<AudioClip> Placeholder();

    REFLECT(AudioClip, Asset)

private:
    static Ref<AudioClip> FromRecipe(const Node& node);

    float length_ = 0;
    std::shared_ptr<const Recipe> recipe_;  // until it has been rendered
    std::shared_ptr<const Samples> samples_;
};

}  // namespace orvenfold
