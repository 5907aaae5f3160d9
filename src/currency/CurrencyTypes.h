/*
 * Declares the one call that registers the currency types.
 */
#pragma once

namespace tuskwatch {

class Types;

void RegisterCurrencyTypes(Types& types);

}  // namespace tuskwatch
