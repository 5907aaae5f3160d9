#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Device.h"

/// Numbers as the player reads them and as the save holds them. A float is first rounded to 7 significant digits and
/// a double to 15, and halves go away from zero, which is not what printf or fmt do.

namespace tuskwatch::NumberText {

/// The marks of the device's language. `NumberFormat{}` is the same everywhere.
const NumberFormat& DeviceFormat();

std::string Integer(int64_t value, const NumberFormat& format = DeviceFormat());
/// With the thousands grouped.
std::string Grouped(int64_t value, const NumberFormat& format = DeviceFormat());
/// As short as it can be: 1.1, 250, 1.234568E+07, 1E-05.
std::string General(float value, const NumberFormat& format = DeviceFormat());
std::string General(double value, const NumberFormat& format = DeviceFormat());
/// With exactly that many decimals: 2.5 with none is 3.
std::string Fixed(float value, int decimals, const NumberFormat& format = DeviceFormat());

// Each allows blanks round the number and a sign, and raises `std::invalid_argument` on anything else.

int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
/// A single "." or "," is the decimal mark, whatever the device's language is now. Only a finite number is one.
float ParseFloat(std::string_view text);

}  // namespace tuskwatch::NumberText
