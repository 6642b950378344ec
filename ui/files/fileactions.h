#pragma once

// The "Datei" button of the Messreihe and Auswertung pages: one push button
// with a menu, so that the pages keep their room.

#include <functional>

class QPushButton;
class QWidget;

namespace files {

// What the menu's entries do; the window fills these in.
struct FileActions {
    std::function<void()> open;      // "Öffnen…": a session file
    std::function<void()> save;      // "Speichern…": the session
    std::function<void()> saveCsv;   // "Speichern als CSV…": the table
    std::function<void()> savePlot;  // "Diagramm speichern…": the page's plot
    std::function<void()> print;     // "Drucken…": the one-page record
};

// The button with its menu on the page; an entry calls the action set in
// *actions when it runs (none set: nothing happens).
QPushButton *addFileMenu(QWidget *page, const FileActions *actions);

} // namespace files
