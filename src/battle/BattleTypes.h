/*
 * Declares the single entry point for registering the battle's classes, with Types only
 * forward-declared to keep the header light.
 */
#pragma once

namespace tuskwatch {

class Types;

void RegisterBattleTypes(Types& types);

}  // namespace tuskwatch
