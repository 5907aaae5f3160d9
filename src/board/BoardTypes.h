/*
 * Declares the one call that registers the board's classes.
 */
#pragma once

namespace tuskwatch {

class Types;

void RegisterBoardTypes(Types& types);

}  // namespace tuskwatch
