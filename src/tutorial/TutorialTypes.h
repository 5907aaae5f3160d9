/*
 * Declares the call that adds the tutorial's types to a registry.
 */
#pragma once

namespace tuskwatch {

class Types;

void RegisterTutorialTypes(Types& types);

}  // namespace tuskwatch
