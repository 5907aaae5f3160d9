#pragma once

#include "engine/base/Value.h"

namespace tuskwatch {

struct LabOptions;

/// Every figure of docs/lab.md, by its key. It times the process's start, so nothing may come before it.
Value Bench(LabOptions options);

}  // namespace tuskwatch
