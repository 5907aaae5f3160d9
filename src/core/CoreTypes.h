/*
 * Declares the call that enters the core classes in a `Types` registry.
 */
#pragma once

namespace tuskwatch {

class Types;

void RegisterCoreTypes(Types& types);

}  // namespace tuskwatch
