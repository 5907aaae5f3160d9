/*
 * Declares the call that adds the interface's types to a registry.
 */
#pragma once

namespace tuskwatch {

class Types;

void RegisterUiTypes(Types& types);

}  // namespace tuskwatch
