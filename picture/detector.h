#pragma once

#include "spectrum.h"

namespace picture {

// Whether the drawn picture would cover the detector pixel at this slider
// position, decided from the geometry alone (no drawing): the pixel is
// covered when it lies in the outermost path disc and not in the white
// interior of the core. Agrees with drawing and testing the pixel.
bool detectorCoveredAt(const model::LoadedNuclide &s, int position);

} // namespace picture
