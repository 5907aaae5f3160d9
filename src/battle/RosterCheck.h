#pragma once

namespace tuskwatch {

class Checker;

/// Holds the heroes and the enemy sets against the templates that they name, which the data alone cannot look into.
void CheckRoster(Checker& checker);

}  // namespace tuskwatch
