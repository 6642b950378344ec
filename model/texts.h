#pragma once

// Marks a German text the window shows, so that Qt's lupdate finds it
// (the build tells it to read BETA_TEXT as QT_TRANSLATE_NOOP); ui/ looks it
// up in the same context when it shows it. Here it is only the text, so
// model/ and lab/ stay free of Qt.
#define BETA_TEXT(context, text) text
