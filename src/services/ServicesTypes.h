/*
 * Declares the one function that registers the service types.
 */
#pragma once

namespace tuskwatch {

class Types;

void RegisterServicesTypes(Types& types);

}  // namespace tuskwatch
