#pragma once

// For tests and tools that switch languages in one process; the program
// itself chooses its language once.

// Removes what installLanguage installed: the program's own texts again, and
// no translation of Qt's own dialogs. The default locale stays.
void uninstallLanguage();
