#pragma once

// The browser's screen readers see only a canvas: the page builds an HTML
// layer of real controls over it (a range input for the field, radio
// groups, buttons, a live region, the series as a table, the fit result)
// from the state given here, and its controls run the same commands as the
// window's widgets through run(). Plain data both ways, so that it can be
// tested without a browser.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>

class TForm1;

namespace AccessibleLayer {

// What the layer shows, in the program's language: captions, the field's
// value text, the nuclides and measuring times with the chosen one, the
// counter and the time, whether a measurement runs, the apparatus settings
// as the window menu's dialog shows them, the open page, and on
// Messreihe its table, on Auswertung the fit result and the self-check
// (selfCheck: its entries, the nuclides, feedback, tries, answer), on Info and Daten the
// page's texts in reading order.
QJsonObject state(TForm1 &form);

// Runs one command as the window's control would: "nuclide" (an id),
// "position" (1..3200), "time" (5, 10, 15, 20), "start", "reset", "open"
// (messreihe, auswertung, info, daten), "close"; as the apparatus dialog
// does: "apparatus" (ideal, real, defaults), and for the real apparatus
// "windowThickness", "momentumWidth", "deadTime", "activity" (a number in
// the dialog's unit, within its range); on Auswertung, while the self-check
// runs: "checkEMax", "checkSigma" (MeV, a decimal point), "checkNuclide"
// (an id, or empty for none), "check", "showAnswer". A command the window would not
// take now (a disabled control, an unknown name, a value out of range)
// does nothing and returns false.
bool run(TForm1 &form, const QString &command, const QString &argument = {});

// The keys of `now` whose values differ from `before`, and as null the
// keys `before` has and `now` has not: what the page merges into the state
// it holds to have `now`.
QJsonObject changes(const QJsonObject &before, const QJsonObject &now);

// Sends the state (as compact JSON) now, and whenever the lab announces a
// change what moved of it (changes()), unless nothing did.
void follow(TForm1 &form, std::function<void(const QByteArray &json)> send);

// In the browser: keeps the page's layer up to date (follow()) and takes
// its commands.
void connectToPage(TForm1 &form);

} // namespace AccessibleLayer
