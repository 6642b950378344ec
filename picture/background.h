#pragma once

#include "raster.h"

namespace picture {

// The field region without paths: pure white, with the word "Magnetfeld" and
// a circled cross (the field points into the screen) in the upper-left
// corner, all inside x 7..105, y 36..83. The detector pixel stays white.
Raster fieldBackground();

} // namespace picture
