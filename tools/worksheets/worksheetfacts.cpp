/*
 * Replaces the {{...}} placeholders in a worksheet's text with numbers worked out by the model,
 * written for the sheet's locale. expandFacts walks the text, expands included files by recursion
 * and hands the other placeholders to fact, which checks name, word count, nuclide, position and
 * time before it computes. Failures do not stop the run: fact returns an empty string with a
 * reason, and expandFacts records it and goes on, so one pass reports several mistakes. The
 * changing state that calls share is the set of lab::Experiment objects behind the expected rates.
 */
#include "worksheetfacts.h"

#include "apparatus.h"
#include "counter.h"
#include "detector.h"
#include "experiment.h"
#include "nuclides.h"
#include "series.h"
#include "spectrum.h"

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace worksheets {
namespace {

// e in coulomb as the model takes it (1 MeV = 1.602e-13 J), and the radius
// of the paths that reach the tube, m.
constexpr double ElementaryCharge = model::JoulePerMeV * 1e-6;
constexpr double PathRadius = 0.03;
// What the data page prints beside its masses.
constexpr double ElectronMassU = 0.000548579909;
constexpr double MeVPerU = 931.4940954;

// A mass as the data page prints it, "31,9656786 u", in u.
double massU(const char *text)
{
    return QString::fromUtf8(text).remove(QStringLiteral(" u")).replace(u',', u'.').toDouble();
}

// For facts that take no position, position stays 0, a value outside the slider's range.
struct Args {
    const model::NuclideParameters *nuclide = nullptr;
    model::LoadedNuclide loaded;
    int position = 0;
};

// Values that would round to zero lose their sign: with three decimals the limit is 0.0005, so
// -0.0004 prints as 0.000.
QString number(const QLocale &locale, double v, int decimals)
{
    // No "-0,000".
    if (std::abs(v) < 0.5 * std::pow(10.0, -decimals))
        v = 0;
    return locale.toString(v, 'f', decimals);
}

// Energies: three decimals, or four significant digits below 0.1 MeV.
QString energy(const QLocale &locale, double mev)
{
    // 0.01859 prints as 0.0186 and 1.7104 as 1.710. Negative values also count as below 0.1 and
    // get four decimals.
    return number(locale, mev, mev < 0.1 ? 4 : 3);
}

// Both ends of the range are left out, and among equal rates the lowest energy wins. With an Emax
// of 1.71 MeV the step is 0.0000855 MeV.
double peakEnergy(const model::LoadedNuclide &s)
{
    // The spectrum has one maximum below Emax; a fine grid finds it to
    // 1/20000 of Emax.
    double best = -1, at = 0;
    const int steps = 20000;
    for (int i = 1; i < steps; ++i) {
        const double e = s.EMax * i / steps;
        const double r = model::CountRateAt(s, e);
        if (r > best) {
            best = r;
            at = e;
        }
    }
    return at;
}

// The last position at which the picture's paths reach the tube: there the
// counts of an ideal measurement stop, a little below Emax, where too few
// electrons are left to draw.
// The counter's mean rate N/t at a slider position, as the lab expects it
// in the ideal apparatus: 0 where no path reaches the tube.
double expectedRate(const model::NuclideParameters &n, int position)
{
    // One experiment per nuclide id, set up at the first request and reused until the process
    // ends. The map has no lock, so calls must stay on one thread.
    static std::map<std::string, std::unique_ptr<lab::Experiment>> labs;
    std::unique_ptr<lab::Experiment> &lab = labs[n.id];
    if (!lab) {
        lab = std::make_unique<lab::Experiment>();
        lab->chooseNuclide(n.id);
    }
    return lab->expectedRateAt(position);
}

// Searches downwards, so the first hit is the highest position reached. 0 means none, which the
// caller must check before using the result as a position.
int lastReachedPosition(const model::LoadedNuclide &s)
{
    for (int p = lab::LastPosition; p >= lab::FirstPosition; --p)
        if (picture::detectorCoveredAt(s, p))
            return p;
    return 0;
}

// Searches upwards for the first whole step at or past Emax, so Ek there may lie slightly above
// it. 0 means that the slider ends before Emax.
int positionOfEmax(const model::LoadedNuclide &s)
{
    for (int p = lab::FirstPosition; p <= lab::LastPosition; ++p)
        if (model::DetectorEnergy(model::FluxDensity(s, p)) >= s.EMax)
            return p;
    return 0;
}

} // namespace

// The electron is subtracted because these are nuclear masses; atomic masses would already account
// for it. Q is a small difference of large numbers: 0.0000001 u in either mass shifts it by about
// 0.00009 MeV.
double qValue(const model::NuclideParameters &n)
{
    return (massU(n.parentMass) - massU(n.daughterMass) - ElectronMassU) * MeVPerU;
}

QStringList betaGammaEmitters()
{
    QStringList ids;
    for (const model::NuclideParameters &n : model::Nuclides)
        if (qValue(n) - n.EMax > BetaGammaGap)
            ids << QString::fromUtf8(n.id);
    return ids;
}

// An empty result is the sign of failure for expandFacts, so a new fact must return some text
// whenever it succeeds.
QString fact(const QStringList &words, const QLocale &locale, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    if (words.isEmpty())
        return fail(QStringLiteral("empty placeholder"));
    const QString name = words.first();

    if (name == u"betaGamma") {
        if (words.size() != 1)
            return fail(QStringLiteral("\"betaGamma\" takes nothing"));
        // The locale supplies the separators and the word for "and" before the last id.
        return locale.createSeparatedList(betaGammaEmitters());
    }
    static const QStringList constants = {QStringLiteral("counterOffset"), QStringLiteral("counterCeiling"),
                                          QStringLiteral("backgroundRate"), QStringLiteral("realBackgroundRate"),
                                          QStringLiteral("backgroundSeconds")};
    if (constants.contains(name)) {
        if (words.size() != 1)
            return fail(QStringLiteral("\"%1\" takes nothing").arg(name));
        // Both limits come from the same function: an input of 0 gives the offset,
        // model::TrialRange the ceiling.
        if (name == u"counterOffset" || name == u"counterCeiling")
            return number(locale, model::ExpectedDisplayedRate(name == u"counterOffset" ? 0 : model::TrialRange), 1);
        if (name == u"backgroundRate")
            return number(locale, lab::Options{}.backgroundRate, 1);
        if (name == u"realBackgroundRate")
            return number(locale, lab::ApparatusSettings::RealBackgroundRate, 1);
        return QString::number(lab::DefaultBackgroundSeconds);
    }

    // These lists decide how many arguments a name takes. A new fact needs an entry here and a
    // branch below; a per-nuclide name without a branch would run through to the end and print the
    // value of BEmax.
    static const QStringList perNuclide = {
        QStringLiteral("Emax"),        QStringLiteral("Q"),       QStringLiteral("QminusEmax"),
        QStringLiteral("peak"),        QStringLiteral("posEmax"), QStringLiteral("BEmax"),
        QStringLiteral("lastReached"), QStringLiteral("EkLastReached"),
        QStringLiteral("mParent"),     QStringLiteral("mDaughter"), QStringLiteral("Zd"),
        QStringLiteral("fieldDivisor")};
    static const QStringList perTime = {QStringLiteral("N"), QStringLiteral("dN"), QStringLiteral("sqrtN")};
    static const QStringList perPosition = {QStringLiteral("B"),         QStringLiteral("p"),    QStringLiteral("pc"),
                                            QStringLiteral("Ek"),        QStringLiteral("beta"), QStringLiteral("rate"),
                                            QStringLiteral("Ekclassic")};
    const bool byNuclide = perNuclide.contains(name), byTime = perTime.contains(name);
    const bool byPosition = byTime || perPosition.contains(name);
    if (!byNuclide && !byPosition)
        return fail(QStringLiteral("unknown fact \"%1\"").arg(name));
    // The count includes the name itself: "N P-32 1000 10" has 4 words. byTime is tested first
    // because the timed facts are by position too.
    if (words.size() != (byTime ? 4 : byPosition ? 3 : 2)) {
        const QString takes = byTime       ? QStringLiteral("a nuclide, a position and seconds")
                              : byPosition ? QStringLiteral("a nuclide and a position")
                                           : QStringLiteral("a nuclide");
        return fail(QStringLiteral("\"%1\" takes %2").arg(name, takes));
    }
    Args a;
    a.nuclide = model::nuclideById(words[1].toUtf8().constData());
    if (!a.nuclide)
        return fail(QStringLiteral("no nuclide \"%1\"").arg(words[1]));
    model::LoadNuclideParameters(a.loaded, *a.nuclide);
    if (byPosition) {
        bool ok = false;
        a.position = words[2].toInt(&ok);
        if (!ok || a.position < lab::FirstPosition || a.position > lab::LastPosition)
            return fail(QStringLiteral("no slider position \"%1\"").arg(words[2]));
    }

    double seconds = 0;
    if (byTime) {
        bool ok = false;
        seconds = words[3].toDouble(&ok);
        // The source writes seconds with a decimal point in every language: "0.5" is read, "0,5"
        // is refused.
        if (!ok || seconds <= 0)
            return fail(QStringLiteral("no measuring time \"%1\"").arg(words[3]));
    }

    // Computed before the name is looked at, so per-nuclide facts also pass through here, with
    // position 0, and ignore the results.
    const double B = model::FluxDensity(a.loaded, a.position);
    const double ek = model::DetectorEnergy(B);
    const double rate = expectedRate(*a.nuclide, a.position);
    // A rate of 12.34 over 10 s prints as 123. dN and sqrtN start from the same unrounded product,
    // so a sheet can set them side by side.
    if (name == u"N")
        return number(locale, rate * seconds, 0);
    if (name == u"dN") {  // where the tube is not reached the counter shows 0, always
        const double variance = rate > 0 ? model::DisplayedCountVariance(rate * seconds, seconds) : 0;
        return number(locale, std::sqrt(variance), 1);
    }
    if (name == u"sqrtN")
        return number(locale, std::sqrt(rate * seconds), 1);
    if (name == u"B")
        return number(locale, B, 4);  // as the window shows it
    // The factor 1e22 gives the unit 10^-22 kg·m/s: B = 0.1 T yields 1.602e-19 · 0.03 · 0.1 · 1e22
    // = 4.806.
    if (name == u"p")
        return number(locale, ElementaryCharge * PathRadius * B * 1e22, 3);
    if (name == u"pc")
        return energy(locale, model::Momentum(ek));
    if (name == u"Ek")
        return energy(locale, ek);
    if (name == u"beta")
        return number(locale, model::Beta(ek), 3);
    // p²/(2m) written as (pc)²/(2mc²), which stays in MeV. For pc = 1 MeV and a rest energy of
    // 0.511 MeV it gives 0.978, where the relativistic energy is 0.612.
    if (name == u"Ekclassic") {
        const double pc = model::Momentum(ek);
        return energy(locale, pc * pc / (2 * model::RestEnergy));
    }
    if (name == u"rate")  // the counter's "0" where no path reaches the tube
        return rate > 0 ? number(locale, rate, 1) : QStringLiteral("0");
    // Up to six significant digits without padding, so 1.71 stays 1.71 and does not become 1.710
    // as energy() would write it.
    if (name == u"Emax")
        return locale.toString(a.loaded.EMax, 'g', 6);
    if (name == u"Zd")
        return QString::number(a.loaded.ZDaughter);
    if (name == u"fieldDivisor")
        return QString::number(a.loaded.FieldDivisor);
    // The masses as the data page prints them, in the sheet's decimal sign.
    if (name == u"mParent" || name == u"mDaughter")
        return QString::fromUtf8(name == u"mParent" ? a.nuclide->parentMass : a.nuclide->daughterMass)
            .remove(QStringLiteral(" u"))
            .replace(u',', locale.decimalPoint());
    const double q = qValue(*a.nuclide);
    if (name == u"Q")
        return energy(locale, q);
    if (name == u"QminusEmax")
        return energy(locale, q - a.loaded.EMax);
    if (name == u"peak") {
        // A spectrum that falls from its start (Cs-137, Pb-210) has its
        // maximum at the first step of the grid: say so, not "0,0000".
        const double e = peakEnergy(a.loaded);
        // The limit of 2 % is step 400 of the grid, far above the first step where a falling
        // spectrum has its maximum.
        return e < 0.02 * a.loaded.EMax ? QStringLiteral("≈ 0") : energy(locale, e);
    }
    if (name == u"lastReached" || name == u"EkLastReached") {
        const int last = lastReachedPosition(a.loaded);
        if (last == 0)
            return fail(QStringLiteral("%1 never reaches the tube").arg(words[1]));
        if (name == u"lastReached")
            return QString::number(last);
        return energy(locale, model::DetectorEnergy(model::FluxDensity(a.loaded, last)));
    }
    const int p = positionOfEmax(a.loaded);
    if (p == 0)
        return fail(QStringLiteral("Emax of %1 lies beyond the slider").arg(words[1]));
    if (name == u"posEmax")
        return QString::number(p);
    const double b = model::FluxDensity(a.loaded, p);
    // One slider step changes B by 1/FieldDivisor, which is below 0.0001 T for divisors over
    // 10000. With 20000, position 1001 gives 0.05005 T, which needs the fifth decimal.
    return number(locale, b, a.loaded.FieldDivisor > 10000 ? 5 : 4);
}

// Inserted values are not scanned again; only included files are expanded in turn. Their chain
// must come to an end, since the depth is not limited here.
Expansion expandFacts(const QString &text, const QLocale &locale, const IncludeReader &include)
{
    // Braces are barred inside a placeholder, so in "{{Q P-32 and {{Emax P-32}}" only the second
    // one matches and the first stays in the text for the check at the end.
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([^{}]*)\\}\\}"));
    Expansion out;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.text += QStringView(text).mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QStringList words = m.captured(1).split(u' ', Qt::SkipEmptyParts);
        // value(0) also copes with an empty placeholder. An include with the wrong number of words
        // goes on to fact(), which reports it as an unknown fact.
        if (words.value(0) == u"include" && words.size() == 2) {
            QString inner;
            if (!include || !include(words[1], inner)) {
                out.errors << QStringLiteral("%1: no such file").arg(m.captured(0));
                continue;
            }
            const Expansion sub = expandFacts(inner, locale, include);
            out.text += sub.text;
            out.errors << sub.errors;
            continue;
        }
        QString error;
        const QString value = fact(words, locale, &error);
        if (value.isEmpty())
            out.errors << QStringLiteral("%1: %2").arg(m.captured(0), error);
        out.text += value;
    }
    out.text += QStringView(text).mid(last);
    // Looks at the finished text, so any doubled brace left there counts, even one in a style
    // rule. Included text passes this check at each level, so one slip in it is listed more than
    // once.
    if (out.text.contains(QStringLiteral("{{")) || out.text.contains(QStringLiteral("}}")))
        out.errors << QStringLiteral("an unclosed placeholder");
    return out;
}

} // namespace worksheets
