#pragma once

namespace tuskwatch {

class Checker;

/// The rules that span the board's layout, the player's items and their templates.
void CheckBoardItems(Checker& checker);

}  // namespace tuskwatch
