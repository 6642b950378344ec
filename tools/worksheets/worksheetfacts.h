#pragma once

// The numbers the worksheets print, taken from the program's own model so
// that a sheet cannot drift from what the program shows. A sheet's source
// names a number by a placeholder, {{name arguments}}, and expandFacts()
// writes it in the sheet's language:
//
//   {{B P-32 1000}}        flux density at slider position 1000, T (four decimals, as the window shows it)
//   {{p P-32 1000}}        momentum p = e·r·B at r = 3 cm, in 10^-22 kg·m/s
//   {{pc P-32 1000}}       p·c, MeV
//   {{Ek P-32 1000}}       kinetic energy of the electrons that reach the tube, MeV
//   {{beta P-32 1000}}     their speed v/c
//   {{Ekclassic P-32 1000}} the classical (wrong) p²/(2m) for the same p, MeV
//   {{rate P-32 1000}}     the counter's mean rate N/t there, 1/s (0 where the tube is not reached)
//   {{N P-32 1000 10}}     the mean count N in 10 s there
//   {{dN P-32 1000 10}}    the ideal counter's scatter √Var(N) of that N
//   {{sqrtN P-32 1000 10}} Poisson's √N of that N
//   {{counterOffset}}      the counter's mean rate where the tube is reached by no electron, 1/s
//   {{counterCeiling}}     the most the counter can show, 1/s
//   {{backgroundRate}}     the background the lesson tools switch on, 1/s
//   {{realBackgroundRate}} the background of the real apparatus, 1/s
//   {{backgroundSeconds}}  the length of a background measurement the lesson tools offer, s
//   {{Emax P-32}}          endpoint energy of the main branch, MeV, as the model has it
//   {{Q P-32}}             Q from the masses on the data page, (m_parent − m_daughter − m_e)·c², MeV
//   {{fieldDivisor H-3}}   the number the slider's position is divided by to give B in tesla
//   {{Zd P-32}}            the daughter's charge number in the spectrum's Fermi factor
//   {{mParent P-32}}, {{mDaughter P-32}}  the nuclear masses the data page prints, u
//   {{QminusEmax Cs-137}}  Q − Emax: what a beta-gamma emitter's daughter keeps as excitation, MeV
//   {{peak P-32}}          energy of the spectrum's maximum, MeV
//   {{posEmax P-32}}       first slider position at which Ek reaches Emax
//   {{BEmax P-32}}         B at that position, T
//   {{lastReached P-32}}   the last slider position at which paths reach the tube (counts stop beyond it)
//   {{EkLastReached P-32}} Ek there, MeV
//   {{betaGamma}}          the nuclides whose Q exceeds Emax (beta-gamma emitters), as a list in words
//   {{include file}}       another file of the same folder, expanded too
//
// Positions are the slider's, 1..3200; the nuclide's field divisor turns
// them into B (model::FluxDensity).

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace model {
struct NuclideParameters;
}

namespace worksheets {

// Q = (m_parent − m_daughter − m_e)·c² from the masses the data page prints,
// MeV: the whole energy of the decay.
double qValue(const model::NuclideParameters &n);

// Where Q exceeds the main branch's Emax by more than this, MeV, the
// daughter is mostly left excited (a beta-gamma emitter); the others agree
// within the rounding of their masses (below 0.001 MeV).
constexpr double BetaGammaGap = 0.01;

// The ids of those nuclides, in the window's order.
QStringList betaGammaEmitters();

// What expanding a source found wrong: each placeholder that is not a known
// fact with valid arguments, as written.
struct Expansion {
    QString text;
    QStringList errors;
};

// Reads an included file by name; returns false when there is none.
using IncludeReader = std::function<bool(const QString &name, QString &text)>;

// Expands every placeholder in text, with numbers in the given locale
// (decimal comma in German, point in English).
Expansion expandFacts(const QString &text, const QLocale &locale, const IncludeReader &include = {});

// One placeholder's value, or an empty string with the reason in error.
QString fact(const QStringList &words, const QLocale &locale, QString *error = nullptr);

} // namespace worksheets
