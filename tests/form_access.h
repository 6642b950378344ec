#pragma once

// What tests reach of the program beyond what its users see: the window's
// controls by their classic names, the 100 ms tick, the scaling, the file
// menu's entries and their dialogs, the unknown sample's questions; the
// pulses' seed, the clicks' sink, the Info page's plot, the colours' text
// roles and the language installed. The window's users reach the experiment
// through lab() alone. The classes name this one struct as their friend.

#include "colours.h"
#include "counterclicks.h"
#include "formscale.h"
#include "infopage.h"
#include "language.h"
#include "observedlab.h"
#include "spectrumplot.h"
#include "unit1.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct TForm1Test {
    static TForm1Controls &controls(TForm1 &f) { return f; }
    // The lab's 100 ms timer of a measurement ("Timer1").
    static QTimer *timer(TForm1 &f) { return f.lab_->tickTimer(); }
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
    // The dialogs the file menu's entries use, to answer in their place.
    static auto &dialogs(TForm1 &f) { return f.Dialogs; }
    static void save(TForm1 &f) { f.SaveClick(); }
    static void saveCsv(TForm1 &f) { f.SaveCsvClick(); }

    // The pulses of the window's experiment from a fixed seed.
    static void reseed(TForm1 &f, std::uint32_t seed) { f.lab_->reseed(seed); }

    // The unknown sample, as Ctrl+Shift+U or a finger on "Präparate" asks
    // for it, and the answers given in place of its dialogs: the id to hide
    // ("" for a random one, nothing to cancel), and whether to reveal.
    static void toggleUnknownSample(TForm1 &f) { f.toggleUnknownSample(); }
    static std::function<std::optional<std::string>()> &askUnknownSample(TForm1 &f) { return f.askUnknownSample; }
    static std::function<bool()> &confirmReveal(TForm1 &f) { return f.confirmReveal; }

    // The counter tube's clicks played on another sink from now on.
    static void useSink(TForm1 &f, std::unique_ptr<ClickSink> sink) { f.clicks_->useSink(std::move(sink)); }

    // The Info page's plot: the nuclide it shows and the right end of its
    // energy axis, MeV.
    static const model::NuclideParameters *plottedNuclide(const pages::InfoPage &p) { return p.plottedNuclide(); }
    static double energyAxisMaximum(const pages::InfoPage &p) { return p.energyAxisMaximum(); }
    static QWidget *spectrumPlot(const pages::InfoPage &p) { return p.plot_; }

    // Every text role with each background it is drawn on.
    static const kit::TextOnBackground *textRolePairs(int *count) { return kit::TextRoles::pairs(count); }

    // No translation installed: the program's own texts, Qt's dialogs
    // untranslated.
    static void uninstallLanguage() { InstalledLanguage::uninstall(); }
};

// The window's controls: ui(form).Button1.
inline TForm1Controls &ui(TForm1 &f)
{
    return TForm1Test::controls(f);
}
