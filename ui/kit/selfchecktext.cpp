/*
 * Puts the pupils' self-check into words: sentences for the screen, and label and value pairs for
 * the files. The functions only read what they are given and keep nothing between calls.
 * selfCheckLines takes the state from the experiment and leaves the wording of numbers, verdict
 * and answer to checkNumber, checkFeedback and checkAnswerText. Texts are translated at the moment
 * of the call, so a caller has to ask again after a change of language.
 */
#include "selfchecktext.h"

#include "experiment.h"
#include "language.h"

#include <QCoreApplication>

#include <cmath>

namespace kit {

// The verdict on Emax picks the case, and nuclideRight picks one of two sentences in it, so the
// hint names just the part to look at again. An entry that is no number gets the same answer
// whatever the nuclide.
QString checkFeedback(const lab::CheckResult &r)
{
    using lab::EMaxVerdict;
    switch (r.eMax) {
    case EMaxVerdict::NotANumber:
        return QCoreApplication::translate("SelfCheck", "Geben Sie Emax und seine Unsicherheit als positive Zahlen in MeV ein; dieser Versuch zählt nicht.");
    case EMaxVerdict::Consistent:
        return r.nuclideRight ? QCoreApplication::translate("SelfCheck", "Richtig: Emax passt, und das Nuklid stimmt.")
                              : QCoreApplication::translate("SelfCheck", "Emax passt, aber prüfen Sie die Tabelle auf Daten noch einmal.");
    case EMaxVerdict::OutsideTwoSigma:
        return r.nuclideRight ? QCoreApplication::translate("SelfCheck", "Das Nuklid stimmt, aber Emax liegt weiter als zwei Unsicherheiten vom "
                                     "richtigen Wert entfernt. Prüfen Sie den Anpassungsbereich.")
                              : QCoreApplication::translate("SelfCheck", "Weder Emax noch das Nuklid passen. Prüfen Sie den Anpassungsbereich und die "
                                     "Tabelle auf Daten.");
    case EMaxVerdict::UncertaintyTooLarge:
        return r.nuclideRight ? QCoreApplication::translate("SelfCheck", "Das Nuklid stimmt, aber die Unsicherheit ist größer als 10 % von Emax. "
                                     "Messen Sie genauer, etwa mit mehr Punkten oder längerer Messzeit.")
                              : QCoreApplication::translate("SelfCheck", "Die Unsicherheit ist größer als 10 % von Emax, und das Nuklid stimmt nicht. "
                                     "Messen Sie genauer und prüfen Sie die Tabelle auf Daten.");
    }
    // Reached by a verdict that has no case above. Without a default label the compiler can warn
    // when a new one is added.
    return {};
}

QString checkTriesText(const lab::SelfCheckState &check)
{
    const std::optional<int> left = check.triesLeft();
    // This asks whether there is a limit, not whether tries remain: a limit that is used up still
    // reads "Versuche übrig: 0".
    return left ? QCoreApplication::translate("SelfCheck", "Versuche übrig: %1").arg(*left) : QCoreApplication::translate("SelfCheck", "Versuche: beliebig viele");
}

QString checkNumber(double mev, const QLocale &locale)
{
    // Works on a copy, so the caller's locale keeps its options. Without group separators 1234.5
    // becomes "1234,500" in German, not "1.234,500".
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return std::isfinite(mev) ? l.toString(mev, 'f', 3) : QStringLiteral("–");
}

QString checkAnswerText(const model::NuclideParameters &sample, const QLocale &locale)
{
    // Four significant digits without trailing zeros: 1.71 gives "1,71" in German, where
    // checkNumber gives "1,710".
    return QCoreApplication::translate("SelfCheck", "Lösung: %1, Emax = %2 MeV").arg(nuclideCaption(sample), locale.toString(sample.EMax, 'g', 4));
}

QList<QStringList> selfCheckLines(const lab::Experiment &lab, const QLocale &locale)
{
    const lab::SelfCheckState &c = lab.state().check;
    // A check that no longer runs keeps its lines as long as a try or a result is on record.
    if (!lab.checkRuns() && c.triesUsed == 0 && !c.result)
        return {};
    // Empty when tries are unlimited: two used tries then read "2 (beliebig viele)" instead of,
    // say, "2 von 3".
    const std::optional<int> all = lab::triesOf(c.tries);
    QList<QStringList> lines;
    lines << QStringList{QCoreApplication::translate("SelfCheck", "Selbstkontrolle, Versuche"),
                         all ? QCoreApplication::translate("SelfCheck", "%1 von %2").arg(c.triesUsed).arg(*all) : QCoreApplication::translate("SelfCheck", "%1 (beliebig viele)").arg(c.triesUsed)};
    if (c.judged && c.result) {
        // The entry holds an id, not a name; an id that is not found is noted as "keines".
        const model::NuclideParameters *named = model::nuclideById(c.judged->nuclide.c_str());
        lines << QStringList{QCoreApplication::translate("SelfCheck", "Selbstkontrolle, Emax"),
                             QStringLiteral("%1 ± %2 MeV").arg(checkNumber(c.judged->eMax, locale), checkNumber(c.judged->sigma, locale))};
        lines << QStringList{QCoreApplication::translate("SelfCheck", "Selbstkontrolle, Nuklid"),
                             named ? nuclideCaption(*named) : QCoreApplication::translate("SelfCheck", "keines")};
        lines << QStringList{QCoreApplication::translate("SelfCheck", "Selbstkontrolle, Ergebnis"), checkFeedback(*c.result)};
    } else {
        lines << QStringList{QCoreApplication::translate("SelfCheck", "Selbstkontrolle, Ergebnis"), QCoreApplication::translate("SelfCheck", "noch nicht geprüft")};
    }
    // The solution is that of the nuclide now in the state, which must be set whenever answerShown
    // is.
    if (c.answerShown)
        lines << QStringList{QCoreApplication::translate("SelfCheck", "Selbstkontrolle, Lösung gezeigt"), checkAnswerText(*lab.state().nuclide, locale)};
    return lines;
}

} // namespace kit
