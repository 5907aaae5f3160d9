/*
 * Makes AudioManager known to the type registry, so that content can name it.
 */
#include "audio/AudioTypes.h"

#include "audio/AudioManager.h"
#include "engine/scene/Types.h"

namespace tuskwatch {

void RegisterAudioTypes(Types& types) {
    types.Add<AudioManager>();
}

}  // namespace tuskwatch
