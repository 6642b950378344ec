/*
 * Writes a lab session as indented JSON text, reads such text back with a check on each value it
 * uses, and moves the bytes to and from disk. Loading runs from the size-limited read through the
 * JSON parser to the Reader, which fills a fresh session key by key and stops at the first value
 * it cannot accept. The outcome is either a complete session or one German source sentence, put
 * through the translation, that says what is wrong. Optional keys that are absent leave the
 * session's defaults alone, and the writer relies on this when it leaves keys out. Derived values
 * such as the flux density are written for human readers but computed anew on loading.
 */
#include "sessionfile.h"

#include "experiment.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>

#include <cmath>

namespace sessionio {

namespace {

// Numbers in the messages follow their language, not the user's locale: the
// translation names the locale.
QString number(double v)
{
    // Without a matching translation translate() returns its source text, so the numbers then come
    // out German: 0.52 reads 0,52.
    QLocale l(QCoreApplication::translate("sessionio", "de_DE", "locale of the numbers in the messages"));
    // Limits such as 1000000 would otherwise read 1.000.000 in German, which does not look like
    // what has to be typed into the file.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 12);
}

// How the file names the two apparatuses and counters.
constexpr char IdealName[] = "ideal";
// toJson() writes these two words and Reader::kind() compares against them exactly, so changing
// either one makes files that were already saved fail to load.
constexpr char RealName[] = "real";

// The marks are part of the translated text, so each language can bring its own pair.
QString quoted(const QString &s) { return QCoreApplication::translate("sessionio", "„%1“", "quotation marks").arg(s); }

// How a value of the file reads in a message.
QString shown(const QJsonValue &v)
{
    // No default branch, so that a compiler can warn when a JSON type is not handled; the return
    // after the switch serves Undefined.
    switch (v.type()) {
    case QJsonValue::String: {
        QString s = v.toString();
        // Keeps a message readable when the file holds a very long text: 41 characters are cut to
        // the first 40 and an ellipsis.
        if (s.size() > 40)
            s = s.left(40) + QStringLiteral("…");
        return quoted(s);
    }
    case QJsonValue::Double:
        return number(v.toDouble());
    case QJsonValue::Bool:
        // These are the words of JSON itself and must match what the user sees in the file, so
        // they are not translated; the same goes for null.
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Array:
        return QCoreApplication::translate("sessionio", "eine Liste");
    case QJsonValue::Object:
        return QCoreApplication::translate("sessionio", "ein Objekt");
    case QJsonValue::Undefined:
        break;
    }
    return QCoreApplication::translate("sessionio", "nichts");
}

} // namespace

// The ids exactly as a file must spell them, in the order of the table; the message for an unknown
// nuclide lists them.
QString nuclideList()
{
    QStringList ids;
    for (const auto &n : model::Nuclides)
        ids << QString::fromUtf8(n.id);
    return ids.join(QStringLiteral(", "));
}

namespace {

// Joins all but the last time with commas and puts the last after "oder": times of 10, 60 and 300
// would read "10, 60 oder 300". takeLast() needs at least one entry, and the sentence reads
// properly only with two or more.
QString measuringTimeList()
{
    QStringList s;
    for (const auto &t : lab::MeasuringTimes)
        s << QString::number(t.seconds);
    const QString last = s.takeLast();
    return s.join(QStringLiteral(", ")) + QCoreApplication::translate("sessionio", " oder ") + last;
}

// Where a value sits: the whole file, or one row of the series.
struct Place {
    // Counts from 1 like the numbers given to the loaded rows, which leaves 0 free to mean the
    // file.
    int row = 0;  // 1.., or 0 for the file itself
    // Empty for the file itself, so a message can put it in front of its sentence in both cases.
    QString prefix() const { return row ? QCoreApplication::translate("sessionio", "Messung %1: ").arg(row) : QString(); }
};

// One value of the file and what it means, for the messages.
struct Key {
    // The JSON key as it stands in the file, used for the lookup and quoted in messages, hence
    // never translated.
    const char *name;  // "position"
    // German source text with its article in lower case. QT_TRANSLATE_NOOP marks it where the key
    // is built; the translation and the capital letter come only when a message is made.
    const char *what;  // "die Stellung des Magnetfeldes"
};

// Checks and copies the parts of a session. Every check returns true to go on, or false once
// problem holds the reason, so checks can be chained with || or && and the first failure ends the
// chain. Output parameters may already be partly filled when a later check fails, so the caller
// must drop the session after a false.
class Reader {
public:
    // Written by fail() alone. As the callers stop at the first false, it describes the first
    // fault met in the order of the checks, not every fault of the file.
    QString problem;

    // Returns false in all cases, which lets a check record its message and give up in a single
    // return statement.
    bool fail(const QString &text)
    {
        problem = text;
        return false;
    }

    // "Messung 3: Die Stellung des Magnetfeldes („position“) muss … sein; in
    // der Datei steht 99999."
    bool wrong(Place at, Key key, const QString &rule, const QJsonValue &v)
    {
        // All five texts go in through one arg() call, which replaces the places in a single pass.
        // With chained calls a %5 inside a text from the file could be taken for a place to fill.
        return fail(QCoreApplication::translate("sessionio", "%1%2 (%3) %4; in der Datei steht %5.")
                        .arg(at.prefix(), capitalised(QCoreApplication::translate("sessionio", key.what)), quoted(QString::fromUtf8(key.name)),
                             rule, shown(v)));
    }

    // Only a missing key fails here. A key set to null counts as present and is left to the type
    // check of the caller, which then reports the value as wrong instead of missing.
    bool present(Place at, const QJsonObject &o, Key key, QJsonValue &v)
    {
        v = o.value(QLatin1String(key.name));
        if (v.isUndefined())
            return fail(QCoreApplication::translate("sessionio", "%1%2 (%3) fehlt.")
                            .arg(at.prefix(), capitalised(QCoreApplication::translate("sessionio", key.what)),
                                 quoted(QString::fromUtf8(key.name))));
        return true;
    }

    // A whole number lo..hi; 1000.0 counts as whole, 1000.5 does not.
    bool whole(Place at, const QJsonObject &o, Key key, long long lo, long long hi, long long &out)
    {
        // Receives the raw value from present(), because the message has to show what stands in
        // the file even when it is no number.
        QJsonValue v;
        if (!present(at, o, key, v))
            return false;
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d) || d < double(lo) || d > double(hi))
            return wrong(at, key,
                         QCoreApplication::translate("sessionio", "muss eine ganze Zahl von %1 bis %2 sein").arg(number(double(lo)), number(double(hi))),
                         v);
        out = static_cast<long long>(d);
        return true;
    }

    // A whole number lo..hi; absent keeps out as it is.
    bool optionalWhole(Place at, const QJsonObject &o, Key key, int lo, int hi, int &out)
    {
        // Has to come before whole(), which treats a missing key as a fault.
        if (o.value(QLatin1String(key.name)).isUndefined())
            return true;
        // whole() delivers a long long; as both limits are int, the accepted value fits and the
        // cast below loses nothing.
        long long v = 0;
        if (!whole(at, o, key, lo, hi, v))
            return false;
        out = int(v);
        return true;
    }

    // One of the measuring times, in seconds; absent keeps out as it is,
    // unless the key is required.
    bool measuringTime(Place at, const QJsonObject &o, Key key, bool required, int &out)
    {
        const QJsonValue t = o.value(QLatin1String(key.name));
        if (t.isUndefined()) {
            // The key is known to be missing here. present() is called for its message alone and
            // returns false, so a required key fails with the text "fehlt" while an optional one
            // passes.
            QJsonValue missing;
            return !required || present(at, o, key, missing);
        }
        const double d = t.toDouble(std::nan(""));
        // The bound of 1e6 must stand before int(d), since a larger number might not fit an int.
        // measuringTimeOption() gives a negative result for a time that is not in the list, so
        // 60.5 fails as a fraction and an unlisted whole number fails at the lookup.
        if (!t.isDouble() || !std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e6
            || lab::measuringTimeOption(int(d)) < 0)
            return wrong(at, key, QCoreApplication::translate("sessionio", "muss %1 sein").arg(measuringTimeList()), t);
        out = int(d);
        return true;
    }

    // An optional key that holds an object: absent gives none, anything
    // else than an object is wrong.
    bool optionalObject(const QJsonObject &o, Key key, std::optional<QJsonObject> &out)
    {
        // Both an absent key and a proper object return true, so the caller has to look at out to
        // tell the two apart.
        const QJsonValue v = o.value(QLatin1String(key.name));
        if (v.isUndefined())
            return true;
        if (!v.isObject())
            return wrong({}, key, QCoreApplication::translate("sessionio", "muss ein JSON-Objekt sein"), v);
        out = v.toObject();
        return true;
    }

    // The scan as set up; each key may be left out.
    bool scan(const QJsonObject &o, lab::ScanSettings &plan)
    {
        const Place file;
        std::optional<QJsonObject> v;
        if (!optionalObject(o, {"scan", QT_TRANSLATE_NOOP("sessionio", "die Einstellung der automatischen Messreihe")}, v))
            return false;
        if (!v)
            return true;
        // The file stores seconds while the plan stores an index into MeasuringTimes. Starting
        // from the plan's present time lets an absent key lead back to the same option; timeOption
        // must therefore be a valid index on entry.
        int seconds = lab::MeasuringTimes[std::size_t(plan.timeOption)].seconds;
        if (!optionalWhole(file, *v, {"from", QT_TRANSLATE_NOOP("sessionio", "die erste Stellung der automatischen Messreihe")},
                           lab::FirstPosition, lab::LastPosition, plan.from)
            || !optionalWhole(file, *v, {"to", QT_TRANSLATE_NOOP("sessionio", "die letzte Stellung der automatischen Messreihe")},
                              lab::FirstPosition, lab::LastPosition, plan.to)
            || !optionalWhole(file, *v, {"step", QT_TRANSLATE_NOOP("sessionio", "die Schrittweite der automatischen Messreihe")}, 1,
                              lab::LastPosition, plan.step)
            || !measuringTime(file, *v,
                              {"measuringTime", QT_TRANSLATE_NOOP("sessionio", "die Messzeit je Punkt der automatischen Messreihe in Sekunden")},
                              false, seconds)
            || !flag(file, *v, {"fast", QT_TRANSLATE_NOOP("sessionio", "der Schalter für den Zeitraffer")}, plan.fast))
            return false;
        // The lookup finds an entry in either case: seconds came from the table itself or passed
        // measuringTime(), which accepts listed times only.
        plan.timeOption = lab::measuringTimeOption(seconds);
        return true;
    }

    // The user's fit range: both ends, the lower one not above the upper.
    bool fitRange(const QJsonObject &o, std::optional<lab::FitRange> &range)
    {
        const Place file;
        std::optional<QJsonObject> v;
        if (!optionalObject(o, {"fitRange", QT_TRANSLATE_NOOP("sessionio", "der Anpassungsbereich der Auswertung")}, v))
            return false;
        if (!v)
            return true;
        // The keys have names of their own because each is used twice or more: for presence, for
        // the range and, with the upper end, for the comparison of the two.
        const Key fromKey{"from", QT_TRANSLATE_NOOP("sessionio", "die untere Grenze des Anpassungsbereichs in MeV")};
        const Key toKey{"to", QT_TRANSLATE_NOOP("sessionio", "die obere Grenze des Anpassungsbereichs in MeV")};
        // present() is called only to make the ends compulsory, since optionalNumber() would
        // quietly accept a missing one; the value it fetches is not needed.
        QJsonValue ignored;
        lab::FitRange r;
        if (!present(file, *v, fromKey, ignored) || !optionalNumber(file, *v, fromKey, 0, lab::MaxFitEnergy, r.lo)
            || !present(file, *v, toKey, ignored) || !optionalNumber(file, *v, toKey, 0, lab::MaxFitEnergy, r.hi))
            return false;
        // Equal ends are allowed. From 2 to 1 is refused, and the message blames the upper end
        // while naming the lower one, 2, as the limit.
        if (r.hi < r.lo)
            return wrong(file, toKey,
                         QCoreApplication::translate("sessionio", "darf nicht unter der unteren Grenze (%1) liegen").arg(number(r.lo)),
                         v->value(QLatin1String(toKey.name)));
        // Assigned only after every check, so range never holds just one end or ends in the wrong
        // order.
        range = r;
        return true;
    }

    // A list of names; absent keeps out as it is. The window knows which
    // names there are.
    bool ids(const QJsonObject &o, Key key, std::vector<std::string> &out)
    {
        const Place file;
        const QJsonValue v = o.value(QLatin1String(key.name));
        if (v.isUndefined())
            return true;
        // Collected apart from out, so a bad entry in the middle of the list leaves out untouched.
        std::vector<std::string> found;
        // For anything but an array toArray() gives an empty list. The loop then does nothing and
        // the isArray() test after it reports the fault.
        const QJsonArray list = v.toArray();
        for (const QJsonValue &id : list) {
            const QString word = id.toString();
            // An entry that is a number or an empty text spoils the whole list, and the message
            // shows the list as a whole. A list without entries is fine and replaces what out
            // held.
            if (!id.isString() || word.isEmpty())
                return wrong(file, key, QCoreApplication::translate("sessionio", "muss eine Liste von Namen sein"), v);
            found.push_back(word.toStdString());
        }
        if (!v.isArray())
            return wrong(file, key, QCoreApplication::translate("sessionio", "muss eine Liste von Namen sein"), v);
        out = std::move(found);
        return true;
    }

    // What a lesson fixes: the class seed, the locks and the hidden parts.
    bool lesson(const QJsonObject &o, std::optional<lab::Session::Lesson> &out)
    {
        const Place file;
        std::optional<QJsonObject> v;
        if (!optionalObject(o, {"lesson", QT_TRANSLATE_NOOP("sessionio", "die Einstellung der Unterrichtsstunde")}, v))
            return false;
        if (!v)
            return true;
        // Starts empty, so a lesson object with none of the three keys still gives a lesson, one
        // without seed, locks or hidden parts.
        lab::Session::Lesson l;
        const Key seedKey{"seed", QT_TRANSLATE_NOOP("sessionio", "der Startwert der Klasse")};
        const QJsonValue seed = v->value(QLatin1String(seedKey.name));
        if (!seed.isUndefined()) {
            l.seed = seed.toString().toStdString();
            // The type test is needed as well, because toString() turns a number such as 42 into
            // an empty text and the reason would be lost.
            if (!seed.isString() || !lab::validClassSeed(l.seed))
                return wrong(file, seedKey,
                             QCoreApplication::translate("sessionio", "muss aus 1 bis %1 Buchstaben, Ziffern und "
                                                                      "Bindestrichen bestehen")
                                 .arg(lab::MaxClassSeedLength),
                             seed);
        }
        if (!ids(*v, {"lock", QT_TRANSLATE_NOOP("sessionio", "die Liste der gesperrten Bedienelemente")}, l.locks)
            || !ids(*v, {"hide", QT_TRANSLATE_NOOP("sessionio", "die Liste der ausgeblendeten Teile")}, l.hidden))
            return false;
        // The lesson is handed over only when seed and both lists have passed.
        out = std::move(l);
        return true;
    }

    // true or false; absent keeps out as it is.
    bool flag(Place at, const QJsonObject &o, Key key, bool &out)
    {
        const QJsonValue v = o.value(QLatin1String(key.name));
        if (v.isUndefined())
            return true;
        // Strict about the type: 1, 0 and the text "true" are refused, not converted.
        if (!v.isBool())
            return wrong(at, key, QCoreApplication::translate("sessionio", "muss true oder false sein"), v);
        out = v.toBool();
        return true;
    }

    // A number lo..hi; absent keeps out as it is.
    bool optionalNumber(Place at, const QJsonObject &o, Key key, double lo, double hi, double &out)
    {
        const QJsonValue v = o.value(QLatin1String(key.name));
        if (v.isUndefined())
            return true;
        const double d = v.toDouble(std::nan(""));
        // Written as a negated "inside the range" so that NaN, for which every comparison is
        // false, is refused too. Both limits themselves are allowed.
        if (!v.isDouble() || !(d >= lo && d <= hi))
            return wrong(at, key,
                         QCoreApplication::translate("sessionio", "muss eine Zahl von %1 bis %2 sein").arg(number(lo), number(hi)), v);
        out = d;
        return true;
    }

    // "ideal" or "real"; absent keeps out as it is.
    template <typename Kind>
    bool kind(Place at, const QJsonObject &o, Key key, Kind ideal, Kind real, Kind &out)
    {
        const QJsonValue v = o.value(QLatin1String(key.name));
        if (v.isUndefined())
            return true;
        // The comparison is exact, so "Real" with a capital is refused. The method is a template
        // because the apparatus and the counter have enumerations of their own.
        if (v.isString() && v.toString() == QLatin1String(IdealName))
            out = ideal;
        else if (v.isString() && v.toString() == QLatin1String(RealName))
            out = real;
        else
            return wrong(at, key,
                         QCoreApplication::translate("sessionio", "muss %1 sein")
                             .arg(quoted(QString::fromLatin1(IdealName)) + QCoreApplication::translate("sessionio", " oder ")
                                  + quoted(QString::fromLatin1(RealName))),
                         v);
        return true;
    }

    // Takes the whole session object, not the inner one, and looks up its own key. Without that
    // key the apparatus keeps its default settings.
    bool apparatus(const QJsonObject &o, lab::ApparatusSettings &a)
    {
        const Place file;
        const QJsonValue value = o.value(QLatin1String("apparatus"));
        if (value.isUndefined())
            return true;
        if (!value.isObject())
            return wrong(file, {"apparatus", QT_TRANSLATE_NOOP("sessionio", "die Beschreibung der Apparatur")},
                         QCoreApplication::translate("sessionio", "muss ein JSON-Objekt sein"), value);
        const QJsonObject v = value.toObject();
        // Here && joins the checks, so the result is true only if all pass, and those after the
        // first failure do not run. Each value is stored as soon as its own check succeeds.
        return kind(file, v, {"kind", QT_TRANSLATE_NOOP("sessionio", "die Art der Apparatur")}, lab::ApparatusKind::Ideal,
                    lab::ApparatusKind::Real, a.kind)
            && optionalNumber(file, v, {"windowThickness", QT_TRANSLATE_NOOP("sessionio", "die Dicke des Zählrohrfensters in mg/cm²")}, 0,
                              lab::MaxWindowThickness, a.windowThickness)
            && optionalNumber(file, v, {"momentumWidth", QT_TRANSLATE_NOOP("sessionio", "die relative Breite Δp/p des Impulsfensters")},
                              lab::MinMomentumWidth, lab::MaxMomentumWidth, a.momentumWidth)
            && optionalNumber(file, v, {"deadTime", QT_TRANSLATE_NOOP("sessionio", "die Totzeit des Zählrohrs in Sekunden")}, 0,
                              lab::MaxDeadTime, a.deadTime)
            && optionalNumber(file, v, {"activity", QT_TRANSLATE_NOOP("sessionio", "die Aktivität des Präparats in kBq")},
                              lab::MinActivity, lab::MaxActivity, a.activity);
    }

    // The id must be in the program's own table, which is what allows lab::sessionRow() to be
    // given it later. out changes only when the id is known.
    bool nuclide(Place at, const QJsonObject &o, Key key, std::string &out)
    {
        QJsonValue v;
        if (!present(at, o, key, v))
            return false;
        const std::string id = v.toString().toStdString();
        if (!v.isString() || !model::nuclideById(id.c_str()))
            return wrong(at, key, QCoreApplication::translate("sessionio", "muss eines der Präparate des Programms sein (%1)").arg(nuclideList()), v);
        out = id;
        return true;
    }

    // An informative value the program computes itself: absent is fine,
    // present it must agree to the table's rounding.
    bool agrees(Place at, const QJsonObject &o, Key key, double expected, const QString &unit)
    {
        const QJsonValue v = o.value(QLatin1String(key.name));
        if (v.isUndefined())
            return true;
        const double d = v.toDouble(std::nan(""));
        // The tolerance is far wider than the rounding to six decimals in toJson(), which shifts a
        // value by 0.0000005 at most. With 0.05 expected, 0.05005 passes and 0.052 does not.
        if (v.isDouble() && std::isfinite(d) && std::fabs(d - expected) <= 1e-4)
            return true;
        // The expected value is rounded to six decimals as in toJson(), so the message shows the
        // number a saved file would contain and not up to twelve digits.
        return wrong(at, key,
                     QCoreApplication::translate("sessionio", "passt nicht zu Präparat und Stellung; das Programm berechnet %1 %2")
                         .arg(number(std::nearbyint(expected * 1e6) / 1e6), unit),
                     v);
    }

    // Reads one measurement. index counts from 1 and serves the messages only; the caller sets the
    // row's number itself.
    bool row(int index, const QJsonValue &value, model::SeriesRow &out)
    {
        const Place at{index};
        // The value from the file goes in with the last arg(), so a percent sign in it cannot
        // catch the row number.
        if (!value.isObject())
            return fail(QCoreApplication::translate("sessionio", "Messung %1 ist kein JSON-Objekt, sondern %2.").arg(index).arg(shown(value)));
        const QJsonObject o = value.toObject();
        std::string id;
        long long position = 0, counts = 0;
        if (!nuclide(at, o, {"nuclide", QT_TRANSLATE_NOOP("sessionio", "das Präparat")}, id)
            || !whole(at, o, {"position", QT_TRANSLATE_NOOP("sessionio", "die Stellung des Magnetfeldes")}, lab::FirstPosition, lab::LastPosition,
                      position))
            return false;
        QJsonValue t;
        const Key secondsKey{"seconds", QT_TRANSLATE_NOOP("sessionio", "die Messzeit t in Sekunden")};
        if (!present(at, o, secondsKey, t))
            return false;
        const double seconds = t.toDouble(std::nan(""));
        // Unlike the chosen measuring time, the duration of a row need not be in the list: 12.5 is
        // accepted. Zero is not.
        if (!t.isDouble() || !std::isfinite(seconds) || seconds <= 0 || seconds > MaxRowSeconds)
            return wrong(at, secondsKey,
                         QCoreApplication::translate("sessionio", "muss eine Zahl über 0 und höchstens %1 sein").arg(number(MaxRowSeconds)), t);
        // These defaults are what an absent key means. toJson() writes the two keys only when they
        // differ from them, so both places must change together.
        bool background = false;
        model::Counter counter = model::Counter::Ideal;
        if (!whole(at, o, {"counts", QT_TRANSLATE_NOOP("sessionio", "die Zahl der Impulse N")}, 0, MaxRowCounts, counts)
            || !flag(at, o, {"background", QT_TRANSLATE_NOOP("sessionio", "die Kennzeichnung als Nullratenmessung")}, background)
            || !kind(at, o, {"counter", QT_TRANSLATE_NOOP("sessionio", "der Zähler")}, model::Counter::Ideal,
                     model::Counter::Real, counter))
            return false;
        // Builds the row from the checked inputs alone and must come before the comparisons below,
        // which need its computed flux density and energy. The values in the file are compared but
        // not copied.
        out = lab::sessionRow(id, int(position), seconds, long(counts), background, counter);
        return agrees(at, o, {"tesla", QT_TRANSLATE_NOOP("sessionio", "die Flussdichte B in Tesla")}, out.tesla, QStringLiteral("T"))
            && agrees(at, o, {"energy", QT_TRANSLATE_NOOP("sessionio", "die Energie Ek in MeV")}, out.energy, QStringLiteral("MeV"));
    }

    // Checks the keys in a fixed order, which decides what the user hears first if several are
    // wrong. Keys it does not know are passed over without a message.
    bool session(const QJsonObject &o, lab::Session &s)
    {
        const Place file;
        const QJsonValue format = o.value(QLatin1String("format"));
        // Comes first, so that a JSON file from some other program is called foreign instead of
        // being blamed for a missing nuclide or position.
        if (format.toString() != QLatin1String(FormatName))
            return fail(format.isUndefined()
                            ? QCoreApplication::translate("sessionio", "Sie ist keine Sitzungsdatei dieses Programms: die Angabe %1 fehlt.")
                                  .arg(quoted(QStringLiteral("format")))
                            : QCoreApplication::translate("sessionio", "Sie ist keine Sitzungsdatei dieses Programms: als %1 steht %2 darin "
                                             "statt %3.")
                                  .arg(quoted(QStringLiteral("format")), shown(format),
                                       quoted(QString::fromLatin1(FormatName))));
        // The number of the format only has to lie within its range; a version above the one
        // toJson() writes is not refused, and its keys are checked in the same way.
        long long version = 0, position = 0;
        if (!whole(file, o, {"version", QT_TRANSLATE_NOOP("sessionio", "die Versionsnummer des Dateiformats")}, 1, 1000000, version)
            || !nuclide(file, o, {"nuclide", QT_TRANSLATE_NOOP("sessionio", "das gewählte Präparat")}, s.nuclide)
            || !whole(file, o, {"position", QT_TRANSLATE_NOOP("sessionio", "die Stellung des Magnetfeldes")}, lab::FirstPosition, lab::LastPosition,
                      position))
            return false;
        s.position = int(position);
        // Here the key is required, unlike the time inside the scan, and its absence is an error.
        if (!measuringTime(file, o, {"measuringTime", QT_TRANSLATE_NOOP("sessionio", "die gewählte Messzeit in Sekunden")}, true,
                           s.measuringSeconds))
            return false;

        const QJsonValue options = o.value(QLatin1String("options"));
        // Tested by hand because the object is optional but anything else under the key must be
        // reported.
        if (!options.isUndefined() && !options.isObject())
            return wrong(file, {"options", QT_TRANSLATE_NOOP("sessionio", "die Liste der Einstellungen")}, QCoreApplication::translate("sessionio", "muss ein JSON-Objekt sein"),
                         options);
        // An absent key gives an empty object here, so the lookups that follow find nothing and
        // all options keep their defaults.
        const QJsonObject opts = options.toObject();
        const Key rateKey{"backgroundRate", QT_TRANSLATE_NOOP("sessionio", "die Nullrate in 1/s")};
        const QJsonValue rate = opts.value(QLatin1String(rateKey.name));
        if (!rate.isUndefined()) {
            const double r = rate.toDouble(std::nan(""));
            if (!rate.isDouble() || !(r >= 0 && r <= lab::MaxBackgroundRate))
                return wrong(file, rateKey,
                             QCoreApplication::translate("sessionio", "muss eine Zahl von 0 bis %1 sein").arg(number(lab::MaxBackgroundRate)),
                             rate);
            s.options.backgroundRate = r;
        }
        // The apparatus, scan, fit range and lesson get the whole object o because each finds its
        // own key in it, while the two switches are looked up inside opts.
        if (!flag(file, opts, {"background", QT_TRANSLATE_NOOP("sessionio", "der Schalter für die Nullrate")}, s.options.background)
            || !flag(file, opts, {"hidden", QT_TRANSLATE_NOOP("sessionio", "der Schalter für die unbekannte Probe X")},
                     s.options.hidden)
            || !apparatus(o, s.apparatus) || !scan(o, s.scan)
            || !optionalWhole(file, o, {"backgroundSeconds", QT_TRANSLATE_NOOP("sessionio", "die Dauer einer Nullratenmessung in Sekunden")}, 1,
                              lab::MaxBackgroundSeconds, s.backgroundSeconds)
            || !fitRange(o, s.fitRange) || !lesson(o, s.lesson))
            return false;

        // The list is required even for a session without measurements; it may be empty.
        const Key rowsKey{"rows", QT_TRANSLATE_NOOP("sessionio", "die Messreihe")};
        QJsonValue rows;
        if (!present(file, o, rowsKey, rows))
            return false;
        if (!rows.isArray())
            return wrong(file, rowsKey, QCoreApplication::translate("sessionio", "muss eine Liste von Messungen sein"), rows);
        const QJsonArray list = rows.toArray();
        // Checked before any row is read, so an overlong list costs neither the memory reserved
        // below nor the work on its rows.
        if (list.size() > lab::MaxSessionRows)
            return fail(QCoreApplication::translate("sessionio", "Die Messreihe hat %1 Messungen; das Programm öffnet höchstens %2.")
                            .arg(list.size())
                            .arg(lab::MaxSessionRows));
        s.rows.reserve(std::size_t(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i) {
            model::SeriesRow r;
            // One bad row rejects the whole file; the rows read so far go with the session that
            // the caller drops.
            if (!row(int(i + 1), list.at(i), r))
                return false;
            // The file holds no row numbers. They follow from the place in the list, so they run
            // from 1 without gaps even if someone has deleted rows by hand.
            r.number = int(i + 1);
            s.rows.push_back(std::move(r));
        }
        return true;
    }

private:
    // Raises the first letter only, so "die Stellung" becomes "Die Stellung"; the test for an
    // empty text protects the access to s[0].
    static QString capitalised(QString s)
    {
        if (!s.isEmpty())
            s[0] = s[0].toUpper();
        return s;
    }
};

// Why the text is not JSON, for a teacher.
QString syntaxProblem(const QByteArray &bytes, const QJsonParseError &e)
{
    // Keeps the position within the text before it is used to cut it.
    const qsizetype at = std::clamp<qsizetype>(e.offset, 0, bytes.size());
    const int line = int(bytes.left(at).count('\n')) + 1;
    // Text editors on Windows offer UTF-16 as "Unicode".
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QCoreApplication::translate("sessionio", "Sie ist als UTF-16-Text gespeichert; das Programm liest nur UTF-8. Im Texteditor "
                              "beim Speichern die Codierung UTF-8 wählen.");
    // Error codes with a clear cause get their own text. The others only say that the syntax is
    // broken, so the tests after the switch look at the text itself for a likelier reason.
    switch (e.error) {
    case QJsonParseError::IllegalUTF8String:
        return QCoreApplication::translate("sessionio", "Sie ist keine Textdatei, wie sie das Programm speichert: in Zeile %1 stehen Zeichen, "
                              "die kein Text sind.")
            .arg(line);
    case QJsonParseError::DeepNesting:
        return QCoreApplication::translate("sessionio", "Sie ist keine Sitzungsdatei dieses Programms: ihre Klammern sind viel zu tief "
                              "ineinander verschachtelt.");
    case QJsonParseError::DocumentTooLarge:
        return QCoreApplication::translate("sessionio", "Sie enthält zu viele Einträge.");
    case QJsonParseError::IllegalNumber:
        return QCoreApplication::translate("sessionio", "In Zeile %1 steht ein Wert, den das Programm nicht lesen kann. Zahlen stehen in "
                              "Ziffern mit Dezimalpunkt (etwa 0.52) und in vernünftiger Größe, Texte in "
                              "Anführungszeichen.")
            .arg(line);
    default:
        break;
    }
    // Whether the text looks like JSON at all is asked first; otherwise a letter or a table would
    // be reported as cut off or as wrong in some line. Trimming also keeps blank lines at the end
    // from hiding that the parser ran out of text.
    const QByteArray text = bytes.trimmed();
    if (!text.startsWith('{') && !text.startsWith('['))
        return QCoreApplication::translate("sessionio", "Sie ist keine Sitzungsdatei dieses Programms: ihr Inhalt ist kein JSON-Text.");
    // Truncated files end inside an object or a list.
    if (at >= text.size())
        return QCoreApplication::translate("sessionio", "Sie endet mitten im Text (Zeile %1): vermutlich wurde sie nicht vollständig "
                              "gespeichert oder kopiert.")
            .arg(line);
    return QCoreApplication::translate("sessionio", "In Zeile %1 ist ihr Text kein gültiges JSON. Zahlen stehen dort in Ziffern mit "
                          "Dezimalpunkt (etwa 0.52), Texte in Anführungszeichen, Einträge durch Kommas getrennt.")
        .arg(line);
}

} // namespace

// Names the file in a first sentence; many of the problem texts begin with "Sie" and need it to
// refer back to. Both parts go in with one arg() call, so a file name containing %2 stays as it
// is.
QString openProblem(const QString &fileName, const QString &problem)
{
    return QCoreApplication::translate("sessionio", "Die Datei „%1“ lässt sich nicht öffnen. %2").arg(fileName, problem);
}

// Used by both size checks, so the limit in the messages follows MaxFileBytes.
QString sizeLimitText()
{
    return QStringLiteral("%1 MB").arg(MaxFileBytes / (1024 * 1024));
}

QByteArray toJson(const lab::Session &s)
{
    QJsonArray rows;
    for (const model::SeriesRow &r : s.rows) {
        // The row's number is left out because the order of the list carries it. Nuclide,
        // position, seconds and counts are enough for Reader::row() to rebuild the rest.
        QJsonObject row{
            {QStringLiteral("nuclide"), QString::fromStdString(r.nuclide)},
            {QStringLiteral("position"), r.position},
            {QStringLiteral("seconds"), r.seconds},
            {QStringLiteral("counts"), qint64(r.counts)},
            // For the reader of the file; the program computes them again.
            {QStringLiteral("tesla"), std::nearbyint(r.tesla * 1e6) / 1e6},
            {QStringLiteral("energy"), std::nearbyint(r.energy * 1e6) / 1e6},
        };
        // Written only when set, since an absent key reads back as false; the counter below is
        // left out in the same way when it is ideal.
        if (r.background)
            row.insert(QStringLiteral("background"), true);
        if (r.counter == model::Counter::Real)
            row.insert(QStringLiteral("counter"), QString::fromLatin1(RealName));
        rows.append(row);
    }
    // A plan the lab cannot have is written as 0 s, which no reader takes.
    const int scanSeconds = s.scan.timeOption >= 0 && std::size_t(s.scan.timeOption) < lab::MeasuringTimes.size()
        ? lab::MeasuringTimes[std::size_t(s.scan.timeOption)].seconds
        : 0;
    // QJsonObject keeps its keys sorted, so the file lists them alphabetically whatever the order
    // here. Names and value types must match what Reader::session() asks for.
    QJsonObject o{
        {QStringLiteral("format"), QString::fromLatin1(FormatName)},
        {QStringLiteral("version"), FormatVersion},
        {QStringLiteral("nuclide"), QString::fromStdString(s.nuclide)},
        {QStringLiteral("position"), s.position},
        {QStringLiteral("measuringTime"), s.measuringSeconds},
        {QStringLiteral("options"), QJsonObject{{QStringLiteral("background"), s.options.background},
                                                {QStringLiteral("backgroundRate"), s.options.backgroundRate},
                                                {QStringLiteral("hidden"), s.options.hidden}}},
        {QStringLiteral("apparatus"),
         QJsonObject{{QStringLiteral("kind"), QString::fromLatin1(s.apparatus.real() ? RealName : IdealName)},
                     {QStringLiteral("windowThickness"), s.apparatus.windowThickness},
                     {QStringLiteral("momentumWidth"), s.apparatus.momentumWidth},
                     {QStringLiteral("deadTime"), s.apparatus.deadTime},
                     {QStringLiteral("activity"), s.apparatus.activity}}},
        {QStringLiteral("scan"),
         QJsonObject{{QStringLiteral("from"), s.scan.from},
                     {QStringLiteral("to"), s.scan.to},
                     {QStringLiteral("step"), s.scan.step},
                     {QStringLiteral("measuringTime"), scanSeconds},
                     {QStringLiteral("fast"), s.scan.fast}}},
        {QStringLiteral("backgroundSeconds"), s.backgroundSeconds},
        {QStringLiteral("rows"), rows},
    };
    // Left out entirely without a range, because Reader::fitRange() demands both ends as soon as
    // the object is there.
    if (s.fitRange)
        o.insert(QStringLiteral("fitRange"),
                 QJsonObject{{QStringLiteral("from"), s.fitRange->lo}, {QStringLiteral("to"), s.fitRange->hi}});
    if (s.lesson) {
        // Turns a list of names into a JSON array; no names give an empty array, which
        // Reader::ids() accepts.
        const auto list = [](const std::vector<std::string> &ids) {
            QJsonArray a;
            for (const std::string &id : ids)
                a.append(QString::fromStdString(id));
            return a;
        };
        QJsonObject lesson{{QStringLiteral("lock"), list(s.lesson->locks)}, {QStringLiteral("hide"), list(s.lesson->hidden)}};
        // An empty seed is not written: Reader::lesson() takes the missing key as no seed but
        // would put an empty text through the seed check.
        if (!s.lesson->seed.empty())
            lesson.insert(QStringLiteral("seed"), QString::fromStdString(s.lesson->seed));
        o.insert(QStringLiteral("lesson"), lesson);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Sets either session or problem in the result. The tests go from the cheapest to the most
// detailed, so each later one can count on what the earlier ones have settled.
Loaded fromJson(const QByteArray &bytes)
{
    Loaded result;
    // readFile() has the same limit, but bytes can also arrive here without it.
    if (bytes.size() > MaxFileBytes) {
        result.problem = QCoreApplication::translate("sessionio", "Sie ist größer als %1; eine Sitzungsdatei dieses Programms ist viel kleiner.")
                             .arg(sizeLimitText());
        return result;
    }
    // A file of blanks and line ends counts as empty too, and gets a plainer message than a syntax
    // error.
    if (bytes.trimmed().isEmpty()) {
        result.problem = QCoreApplication::translate("sessionio", "Sie ist leer.");
        return result;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        result.problem = syntaxProblem(bytes, error);
        return result;
    }
    // Valid JSON can still be a bare list such as [1, 2], in which there are no keys to look up.
    if (!doc.isObject()) {
        result.problem = QCoreApplication::translate("sessionio", "Sie ist keine Sitzungsdatei dieses Programms: ihr JSON-Text ist kein Objekt "
                                        "mit geschweiften Klammern.");
        return result;
    }
    Reader reader;
    // Starts with the defaults of lab::Session, which stand for every optional key the file leaves
    // out. It is moved into the result only on success, so a half-filled session never gets out.
    lab::Session s;
    if (reader.session(doc.object(), s))
        result.session = std::move(s);
    else
        result.problem = reader.problem;
    return result;
}

// Sets bytes only when the whole file was read, and problem otherwise. The tests before open()
// exist to give a more exact reason than a failed open could.
FileBytes readFile(const QString &path)
{
    FileBytes result;
    const QFileInfo info(path);
    // False as well for a symbolic link whose target is gone.
    if (!info.exists()) {
        result.problem = QCoreApplication::translate("sessionio", "Es gibt sie nicht (mehr).");
        return result;
    }
    // Asked before opening, or a folder could be reported as a lack of permission.
    if (info.isDir()) {
        result.problem = QCoreApplication::translate("sessionio", "Das ist ein Ordner, keine Datei.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = QCoreApplication::translate("sessionio", "Sie lässt sich nicht lesen; vielleicht fehlt die Berechtigung dazu.");
        return result;
    }
    const QString tooLarge =
        QCoreApplication::translate("sessionio", "Sie ist größer als %1; eine Sitzungsdatei dieses Programms ist viel kleiner.")
            .arg(sizeLimitText());
    // Turns a huge file away before anything is read. Sequential devices such as pipes have no
    // size to ask for and are caught by the limited read below.
    if (!file.isSequential() && file.size() > MaxFileBytes) {
        result.problem = tooLarge;
        return result;
    }
    // One byte more than allowed is requested: a file of exactly MaxFileBytes passes, while a full
    // read proves there is too much. This also covers a file that grew after its size was asked.
    QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes) {
        result.problem = tooLarge;
        return result;
    }
    // This form of read() returns whatever it got without telling an error from the end of the
    // file, so the error state has to be asked for.
    if (file.error() != QFileDevice::NoError) {
        result.problem = QCoreApplication::translate("sessionio", "Sie lässt sich nicht vollständig lesen.");
        return result;
    }
    // An empty file sets bytes to an empty array, not to nothing, so it reaches fromJson(), which
    // has the message for it.
    result.bytes = std::move(bytes);
    return result;
}

Loaded loadFile(const QString &path)
{
    FileBytes file = readFile(path);
    // Tests whether bytes were delivered at all, not whether there are any.
    if (!file.bytes)
        return {std::nullopt, file.problem};
    return fromJson(*file.bytes);
}

// Returns an empty text on success and otherwise the reason, which suits the same kind of sentence
// as the loading problems.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // save leaves an earlier session under this name intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("sessionio", "Sie lässt sich dort nicht anlegen; vielleicht fehlt die Berechtigung für den Ordner.");
    // After a short write commit() is not called, and the destructor then discards the temporary
    // file. commit() itself also fails if an error occurred while writing.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QCoreApplication::translate("sessionio", "Sie ließ sich nicht vollständig schreiben; vielleicht ist der Datenträger voll.");
    return {};
}

} // namespace sessionio
