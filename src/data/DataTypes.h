/*
 * Declares the one call that registers the data types.
 */
#pragma once

namespace tuskwatch {

class Types;

void RegisterDataTypes(Types& types);

}  // namespace tuskwatch
