#pragma once

// The pupils' self-check in words (lab/selfcheck.h gives it as data): the
// feedback of a try, the tries left, the answer, and the lines the CSV and
// the printed record note. Shared by the Auswertung page, the files and
// the browser's layer.

#include "selfcheck.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace lab {
class Experiment;
}

namespace kit {

// Which part is right, with a hint, never the answer.
QString checkFeedback(const lab::CheckResult &result);
// "Versuche übrig: 1", or that any number is allowed.
QString checkTriesText(const lab::SelfCheckState &check);
// "Lösung: Phosphor (P-32), Emax = 1,71 MeV".
QString checkAnswerText(const model::NuclideParameters &sample, const QLocale &locale);
// An Emax or σ as the fields show it (three decimals), "–" for none.
QString checkNumber(double mev, const QLocale &locale);
// Label and value for the CSV's heading and the record: the tries, the
// last try's entries and result, the answer when shown. None while the
// check neither runs nor was tried.
QList<QStringList> selfCheckLines(const lab::Experiment &lab, const QLocale &locale);

} // namespace kit
