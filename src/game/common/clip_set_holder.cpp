/*
 * Registers the holder with the engine; it is plain data without behaviour.
 */
#include "game/common/clip_set_holder.h"

#include "engine/audio/audio_clip.h"

namespace orvenfold {

REGISTER(ClipSetHolder)

}  // namespace orvenfold
