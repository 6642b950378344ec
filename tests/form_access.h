#pragma once

// What tests reach of the window beyond what its users see: the controls by
// their classic names, the 100 ms tick, the scaling and the file menu's
// entries. The window's users reach the experiment through lab() alone.

#include "counterclicks.h"
#include "formscale.h"
#include "observedlab.h"
#include "unit1.h"

#include <QCoreApplication>
#include <QTimer>

struct TForm1Test {
    static TForm1Controls &controls(TForm1 &f) { return f; }
    static QTimer *timer(TForm1 &f) { return f.Timer1; }
    // One tick of Timer1, as when it fires, and its second half, which the
    // event loop would run next, after whatever was posted before it.
    static void tick(TForm1 &f)
    {
        f.Timer1Timer();
        QCoreApplication::sendPostedEvents();
    }
    static FormScale *scaling(TForm1 &f) { return f.scaling_; }
    static CounterClicks *clicks(TForm1 &f) { return f.clicks_; }
    static QString tubeEnergyText(const TForm1 &f) { return f.tubeEnergyText(); }
    static void save(TForm1 &f) { f.SaveClick(); }
    static void saveCsv(TForm1 &f) { f.SaveCsvClick(); }
};

// The window's controls: ui(form).Button1.
inline TForm1Controls &ui(TForm1 &f)
{
    return TForm1Test::controls(f);
}
