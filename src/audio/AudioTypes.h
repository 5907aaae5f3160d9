/*
 * Declares the step that adds the audio classes to the type registry.
 */
#pragma once

namespace tuskwatch {

class Types;

void RegisterAudioTypes(Types& types);

}  // namespace tuskwatch
