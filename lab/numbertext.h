#pragma once

#include <string>

namespace lab {

// Number texts independent of any locale, with the given decimal point:
// printf's %.*f and %.*g, correctly rounded.
std::string fixedText(double v, int decimals, const std::string &decimalPoint);
std::string generalText(double v, int significant, const std::string &decimalPoint);

} // namespace lab
