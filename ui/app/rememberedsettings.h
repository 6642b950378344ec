#pragma once

#include "presentation.h"

#include <QString>

#include <optional>

// What the program keeps for its next start on this computer (the desktop's
// user settings): the colour profile a teacher chose last, and the school's
// address of the program that the lesson page's links start from.
std::optional<ColourProfile> rememberedColourProfile();
void rememberColourProfile(ColourProfile profile);
QString rememberedSchoolAddress();
void rememberSchoolAddress(const QString &address);
