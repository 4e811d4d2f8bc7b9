/*
 * A clip gets its sound either from a WAV file, decoded on loading, or from a recipe, which is
 * kept until the samples are first asked for. Its length is known from the start either way, so
 * asking for that never sets off the synthesis.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/synthesis/synthesiser.h"
#include "engine/audio/wav.h"
#include "engine/core/content.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

Samples ReadWav(const std::string& file) {
    const std::string bytes = Global<Content>().ReadFile(file);
    try {
        return DecodeWav(bytes);
    } catch (const ContentError& error) {
        throw ContentError(file + ": " + error.what());
    }
}

}  // namespace

REGISTER(AudioClip)

const std::shared_ptr<const Samples>& AudioClip::samples() {
    // Taking the recipe out leaves null behind, so later calls skip the synthesis and share the
    // same samples.
    if (recipe_) samples_ = std::make_shared<Samples>(Synthesise(*std::exchange(recipe_, nullptr)));
    return samples_;
}

Ref<AudioClip> AudioClip::LoadAsset(const std::string& name) {
    Content& content = Global<Content>();
    // The WAV file wins where both exist.
    if (!content.Exists(name + ".wav")) return FromRecipe(*content.ReadYaml(name + ".yaml"));
    Ref<AudioClip> clip = New<AudioClip>();
    clip->samples_ = std::make_shared<Samples>(ReadWav(name + ".wav"));
    clip->length_ = clip->samples_->seconds();
    return clip;
}

Ref<AudioClip> AudioClip::ReadAsset(const Node& node, Reader&) { return FromRecipe(node); }

Ref<AudioClip> AudioClip::Placeholder() {
    return FromRecipe(Node::Parse("{volume: 0.2, layers: [{wave: Square, frequency: 110, duration: 0.2}]}", "buzz"));
}

Ref<AudioClip> AudioClip::FromRecipe(const Node& node) {
    Ref<AudioClip> clip = New<AudioClip>();
    clip->recipe_ = std::make_shared<Recipe>(Recipe::Read(node));
    clip->length_ = clip->recipe_->seconds;
    return clip;
}

}  // namespace orvenfold
