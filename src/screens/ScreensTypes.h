/*
 * Declares the registration of the screens' classes; the forward declaration spares includers the
 * header of Types.
 */
#pragma once

namespace tuskwatch {

class Types;

void RegisterScreensTypes(Types& types);

}  // namespace tuskwatch
