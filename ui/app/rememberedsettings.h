#pragma once

#include "presentation.h"

#include <optional>

// What the program keeps for its next start on this computer (the desktop's
// user settings): the colour profile a teacher chose last.
std::optional<ColourProfile> rememberedColourProfile();
void rememberColourProfile(ColourProfile profile);
