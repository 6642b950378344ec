/*
 * Turns a lesson's starting settings into the words of a link's query and back, and into a
 * session's starting state and back. The table from linkParameters() pairs a reader and a writer
 * with each parameter name; readLessonQuery sends every query item through the matching reader,
 * and lessonQuery gathers what the writers give. Readers work on one shared LessonSettings, so
 * repeated parameters meet there: a later good value replaces an earlier one, while locks and
 * hidden parts add up. An unknown sample travels as a code that taskCode makes and
 * nuclideOfTaskCode undoes, so those two must change together. lessonSession and readSessionLesson
 * use the same id words as links for locks and hidden parts.
 */
#include "lessonsettings.h"

#include "language.h"
#include "pageids.h"
#include "experiment.h"
#include "session.h"
#include "sessionfile.h"

#include "nuclides.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace {

// The result points into the static table, so callers may keep it; null means no id matched. Only
// the case is forgiven: surrounding spaces make the comparison fail.
const model::NuclideParameters *nuclideOf(const QString &text)
{
    // Ids as the table writes them; the case as a teacher may type it.
    for (const model::NuclideParameters &n : model::Nuclides)
        if (text.compare(QLatin1String(n.id), Qt::CaseInsensitive) == 0)
            return &n;
    return nullptr;
}

// The code's letters: no 0/o or 1/l to mistake.
constexpr char CodeLetters[] = "abcdefghijkmnpqrstuvwxyz23456789";
// A power of two, so that one letter carries exactly five bits; taskCode relies on this when it
// cuts its random number into groups of five.
constexpr int CodeBase = 32;
// sizeof counts the terminating zero, hence the minus one: 24 letters and 8 digits make 32.
static_assert(sizeof(CodeLetters) - 1 == CodeBase);
// Five letters and a check letter.
constexpr int CodeLength = 6;

// Only lower-case letters are found, so the caller lowers the case first. The value is the place
// in CodeLetters, not in the alphabet: "m" is 11, because "l" is left out.
int letterValue(QChar c)
{
    for (int i = 0; i < CodeBase; ++i)
        if (c == QLatin1Char(CodeLetters[i]))
            return i;
    // Marks a character outside the code's letters, such as "0" or "l"; nuclideOfTaskCode then
    // rejects the whole code.
    return -1;
}

// Weighs each value by its place, so the order counts too. As 7 is odd and the base is 32,
// changing a single value always changes the result. For five zeros the sum runs 3, 24, 11, 16,
// 19, so the check letter of "aaaaa" is "v".
int checkLetter(const int values[5])
{
    int sum = 0;
    for (int i = 0; i < 5; ++i)
        sum = (sum * 7 + values[i] + 3) % CodeBase;
    return sum;
}

} // namespace

QString readLanguage(const QString &text, LessonSettings &into)
{
    // Filling both places with one call of arg keeps a "%2" inside the typed text from being
    // replaced in turn.
    if (!isProgramLanguage(text))
        return QCoreApplication::translate("LessonSettings", "Die Sprache „%1“ gibt es nicht; möglich sind %2.")
            .arg(text, programLanguages().join(QLatin1String(", ")));
    into.language = text;
    return {};
}

QString readNuclide(const QString &text, LessonSettings &into)
{
    const model::NuclideParameters *n = nuclideOf(text);
    if (!n)
        return QCoreApplication::translate("LessonSettings", "Das Präparat „%1“ gibt es nicht; möglich sind %2.").arg(text, sessionio::nuclideList());
    // Stores the table's spelling, not the typed one: "kr-85" becomes "Kr-85". Later exact
    // comparisons, as in taskCode, depend on that.
    into.nuclide = n->id;
    return {};
}

QString readPosition(const QString &text, LessonSettings &into)
{
    // toInt also reports failure for an empty text, a fraction such as "12.5" and a number too
    // large for int, so all of these end in the same message as a number outside the range. Both
    // ends of the range are allowed.
    bool ok = false;
    const int p = text.trimmed().toInt(&ok);
    if (!ok || p < lab::FirstPosition || p > lab::LastPosition)
        return QCoreApplication::translate("LessonSettings", "Die Stellung „%1“ gibt es nicht; möglich sind ganze Zahlen von %2 bis %3.")
            .arg(text)
            .arg(lab::FirstPosition)
            .arg(lab::LastPosition);
    into.position = p;
    return {};
}

QString readMeasuringTime(const QString &text, LessonSettings &into)
{
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    // A text that is no number takes the same path as a time the table lacks, by way of -1. What
    // is stored is the index in lab::MeasuringTimes, not the seconds; writeMeasuringTime and
    // lessonSession turn it back.
    if (const int option = ok ? lab::measuringTimeOption(seconds) : -1; option >= 0) {
        into.timeOption = option;
        return {};
    }
    QStringList all;
    for (const lab::MeasuringTime &t : lab::MeasuringTimes)
        all << QString::number(t.seconds);
    return QCoreApplication::translate("LessonSettings", "Die Messzeit „%1“ gibt es nicht; möglich sind %2 (Sekunden).").arg(text, all.join(QStringLiteral(", ")));
}

QString readPage(const QString &text, LessonSettings &into)
{
    const std::optional<PageId> page = pageById(text);
    if (!page) {
        QStringList ids;
        for (const PageName &p : PageNames)
            ids << QString::fromLatin1(p.id);
        return QCoreApplication::translate("LessonSettings", "Die Seite „%1“ gibt es nicht; möglich sind %2.").arg(text, ids.join(QStringLiteral(", ")));
    }
    // Keeps the id that belongs to the page found instead of the text as typed, so writePage can
    // give it out unchanged.
    into.page = pageIdText(*page);
    return {};
}

QString readTask(const QString &text, LessonSettings &into)
{
    // The code is taken as it stands, without trimming: nuclideOfTaskCode wants the exact length,
    // so a space before or after makes it invalid.
    const std::optional<std::string> id = nuclideOfTaskCode(text);
    if (!id)
        return QCoreApplication::translate("LessonSettings", "Der Aufgabencode „%1“ ist ungültig.").arg(text);
    // Leaves into.nuclide alone. When both are set, writeNuclide and lessonSession let the hidden
    // one win.
    into.hiddenNuclide = id;
    return {};
}

QString colourProfileId(ColourProfile profile)
{
    return profile == ColourProfile::Projector ? QStringLiteral("projector") : QStringLiteral("classic");
}

// Goes through colourProfileId instead of a list of its own, so the words read and written cannot
// drift apart. Spaces around the word and its case do not matter.
std::optional<ColourProfile> colourProfileById(const QString &id)
{
    for (const ColourProfile p : ColourProfiles)
        if (id.trimmed().compare(colourProfileId(p), Qt::CaseInsensitive) == 0)
            return p;
    return std::nullopt;
}

QString soundId(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString apparatusId(lab::ApparatusKind kind)
{
    return kind == lab::ApparatusKind::Real ? QStringLiteral("real") : QStringLiteral("ideal");
}

QString checkTriesId(lab::CheckTries tries)
{
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // value added to CheckTries but not here.
    switch (tries) {
    case lab::CheckTries::Off: return QStringLiteral("off");
    case lab::CheckTries::One: return QStringLiteral("1");
    case lab::CheckTries::Two: return QStringLiteral("2");
    case lab::CheckTries::Any: return QStringLiteral("any");
    }
    return {};
}

// These arrays decide which values the readers accept and in which order messages and
// linkParameters() list them. A new value must be entered here as well as in its id function, or
// links cannot choose it.
constexpr bool SoundSettings[] = {true, false};
constexpr lab::CheckTries CheckTriesSettings[] = {lab::CheckTries::Off, lab::CheckTries::One, lab::CheckTries::Two,
                                                  lab::CheckTries::Any};
constexpr lab::ApparatusKind ApparatusKinds[] = {lab::ApparatusKind::Ideal, lab::ApparatusKind::Real};

// A setting's values as a link writes them, for a message: "on, off".
template<typename Values, typename Id>
QString idsOf(const Values &values, Id id)
{
    QStringList ids;
    for (const auto &value : values)
        ids << id(value);
    return ids.join(QStringLiteral(", "));
}

QString readColours(const QString &text, LessonSettings &into)
{
    const std::optional<ColourProfile> profile = colourProfileById(text);
    if (!profile)
        return QCoreApplication::translate("LessonSettings", "Die Farben „%1“ gibt es nicht; möglich sind %2.")
            .arg(text, idsOf(ColourProfiles, colourProfileId));
    into.colours = profile;
    return {};
}

QString readSound(const QString &text, LessonSettings &into)
{
    // The ids are lower case, so lowering the typed text is enough to accept " ON " as "on".
    const QString t = text.trimmed().toLower();
    for (const bool on : SoundSettings)
        if (t == soundId(on)) {
            into.sound = on;
            return {};
        }
    return QCoreApplication::translate("LessonSettings", "Der Ton „%1“ geht nicht; möglich sind %2.")
        .arg(text, idsOf(SoundSettings, soundId));
}

QString readApparatus(const QString &text, LessonSettings &into)
{
    const QString t = text.trimmed().toLower();
    for (const lab::ApparatusKind kind : ApparatusKinds)
        if (t == apparatusId(kind)) {
            into.apparatus = kind;
            return {};
        }
    return QCoreApplication::translate("LessonSettings", "Die Apparatur „%1“ gibt es nicht; möglich sind %2.")
        .arg(text, idsOf(ApparatusKinds, apparatusId));
}

QString readCheck(const QString &text, LessonSettings &into)
{
    const QString t = text.trimmed().toLower();
    for (const lab::CheckTries tries : CheckTriesSettings)
        if (t == checkTriesId(tries)) {
            into.check = tries;
            return {};
        }
    return QCoreApplication::translate("LessonSettings", "Die Selbstkontrolle „%1“ gibt es nicht; möglich sind %2.")
        .arg(text, idsOf(CheckTriesSettings, checkTriesId));
}

QString readSeed(const QString &text, LessonSettings &into)
{
    // The seed is stored trimmed but with its case kept, unlike the words of the other settings.
    const std::string seed = text.trimmed().toStdString();
    if (!lab::validClassSeed(seed))
        return QCoreApplication::translate("LessonSettings", "Den Startwert „%1“ gibt es nicht; möglich sind 1 bis %2 "
                                                             "Buchstaben, Ziffern und Bindestriche.")
            .arg(text)
            .arg(lab::MaxClassSeedLength);
    into.seed = seed;
    return {};
}

bool isLocked(const LessonLocks &locks, const LockId &id)
{
    // Needs exactly one of the two member pointers in a LockIds row to be set: with a null lab the
    // other is used unchecked.
    return id.lab ? locks.lab.*id.lab : locks.shown.*id.shown;
}

namespace {

// A list of ids in a value: "nuclide, field" gives {"nuclide", "field"};
// a bad id is given back in `bad`.
template<typename Ids>
std::optional<std::vector<const std::remove_extent_t<Ids> *>> idsIn(const QString &text, const Ids &ids, QString &bad)
{
    // Holds pointers into the id table, so the table must outlive the result; the two used here
    // are constants that live as long as the program.
    std::vector<const std::remove_extent_t<Ids> *> found;
    for (const QString &word : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString w = word.trimmed();
        const std::remove_extent_t<Ids> *match = nullptr;
        for (const auto &id : ids)
            if (w.compare(QLatin1String(id.id), Qt::CaseInsensitive) == 0)
                match = &id;
        // One unknown word rejects the whole list, so "nuclide,foo" locks nothing at all and `bad`
        // becomes "foo".
        if (!match) {
            bad = w;
            return std::nullopt;
        }
        // An id named twice is kept twice, which does no harm: the callers only set its flag to
        // true again.
        found.push_back(match);
    }
    return found;
}

template<typename Ids>
QStringList idsOfTable(const Ids &ids)
{
    QStringList all;
    for (const auto &id : ids)
        all << QString::fromLatin1(id.id);
    return all;
}

} // namespace

QString readLocks(const QString &text, LessonSettings &into)
{
    QString bad;
    const auto ids = idsIn(text, LockIds, bad);
    if (!ids)
        return QCoreApplication::translate("LessonSettings", "Die Sperre „%1“ gibt es nicht; möglich sind %2.").arg(bad, idsOfTable(LockIds).join(QStringLiteral(", ")));
    // Starts from the locks already there, so "lock=nuclide&lock=field" locks both. Nothing here
    // clears a lock. Working on a copy and only after the whole list was read leaves `into`
    // unchanged on a bad id.
    LessonLocks locks = into.locks.value_or(LessonLocks{});
    for (const LockId *id : *ids)
        (id->lab ? locks.lab.*id->lab : locks.shown.*id->shown) = true;
    // Also reached with an empty list: the optional is then set but locks nothing, which differs
    // from unset in LessonSettings::isEmpty().
    into.locks = locks;
    return {};
}

QString readHidden(const QString &text, LessonSettings &into)
{
    QString bad;
    const auto ids = idsIn(text, HiddenPartIds, bad);
    if (!ids)
        return QCoreApplication::translate("LessonSettings", "Den Teil „%1“ gibt es nicht; verbergen lassen sich %2.")
            .arg(bad, idsOfTable(HiddenPartIds).join(QStringLiteral(", ")));
    // Adds to the parts hidden before, as readLocks does with locks.
    HiddenParts hidden = into.hidden.value_or(HiddenParts{});
    for (const HiddenPartId *id : *ids)
        hidden.*id->part = true;
    into.hidden = hidden;
    return {};
}

namespace {

// The writers answer with an empty text for a setting that is not there, and lessonQuery drops the
// parameter on that sign.
QString writeLanguage(const LessonSettings &s) { return s.language; }
QString writeNuclide(const LessonSettings &s)
{
    // With an unknown sample set, the plain nuclide stays out of the link; only the task code
    // stands for the sample.
    return s.nuclide && !s.hiddenNuclide ? QString::fromStdString(*s.nuclide) : QString();
}
QString writePosition(const LessonSettings &s) { return s.position ? QString::number(*s.position) : QString(); }
QString writeMeasuringTime(const LessonSettings &s)
{
    // The index is used unchecked, so whoever sets timeOption must keep it within
    // lab::MeasuringTimes, as readMeasuringTime does.
    return s.timeOption ? QString::number(lab::MeasuringTimes[std::size_t(*s.timeOption)].seconds) : QString();
}
QString writePage(const LessonSettings &s) { return s.page; }
QString writeTask(const LessonSettings &s) { return s.hiddenNuclide ? taskCode(*s.hiddenNuclide) : QString(); }
QString writeColours(const LessonSettings &s) { return s.colours ? colourProfileId(*s.colours) : QString(); }
QString writeSound(const LessonSettings &s) { return s.sound ? soundId(*s.sound) : QString(); }
QString writeApparatus(const LessonSettings &s) { return s.apparatus ? apparatusId(*s.apparatus) : QString(); }
QString writeSeed(const LessonSettings &s) { return s.seed ? QString::fromStdString(*s.seed) : QString(); }
QString writeCheck(const LessonSettings &s) { return s.check ? checkTriesId(*s.check) : QString(); }
// Ids come out in the order of LockIds, whatever order they were read in: "field,nuclide" is
// written as "nuclide,field".
QString writeLocks(const LessonSettings &s)
{
    QStringList ids;
    if (s.locks)
        for (const LockId &id : LockIds)
            if (isLocked(*s.locks, id))
                ids << QString::fromLatin1(id.id);
    return ids.join(QLatin1Char(','));
}
QString writeHidden(const LessonSettings &s)
{
    QStringList ids;
    if (s.hidden)
        for (const HiddenPartId &id : HiddenPartIds)
            if ((*s.hidden).*id.part)
                ids << QString::fromLatin1(id.id);
    return ids.join(QLatin1Char(','));
}

} // namespace

const QList<LinkParameter> &linkParameters()
{
    // Built once, at the first call, and then shared. It holds only ids and numbers, no translated
    // texts, so it stays right when the language changes. The rows fill LinkParameter by position,
    // so a field added in the middle of that struct shifts them all.
    static const QList<LinkParameter> parameters = [] {
        QStringList nuclides, times, pages, colours, sounds, apparatus, checks;
        for (const model::NuclideParameters &n : model::Nuclides)
            nuclides << QString::fromLatin1(n.id);
        for (const lab::MeasuringTime &t : lab::MeasuringTimes)
            times << QString::number(t.seconds);
        for (const PageName &p : PageNames)
            pages << QString::fromLatin1(p.id);
        for (const ColourProfile p : ColourProfiles)
            colours << colourProfileId(p);
        for (const bool on : SoundSettings)
            sounds << soundId(on);
        for (const lab::ApparatusKind kind : ApparatusKinds)
            apparatus << apparatusId(kind);
        for (const lab::CheckTries tries : CheckTriesSettings)
            checks << checkTriesId(tries);
        return QList<LinkParameter>{
            {"lang", readLanguage, writeLanguage, programLanguages(), false, 0, 0, {}, 0},
            {"nuclide", readNuclide, writeNuclide, nuclides, false, 0, 0, {}, 0},
            {"position", readPosition, writePosition, {}, false, lab::FirstPosition, lab::LastPosition, {}, 0},
            {"time", readMeasuringTime, writeMeasuringTime, times, false, 0, 0, {}, 0},
            {"page", readPage, writePage, pages, false, 0, 0, {}, 0},
            {"task", readTask, writeTask, {}, false, 0, 0, QString::fromLatin1(CodeLetters), CodeLength},
            {"colors", readColours, writeColours, colours, false, 0, 0, {}, 0},
            {"sound", readSound, writeSound, sounds, false, 0, 0, {}, 0},
            {"apparatus", readApparatus, writeApparatus, apparatus, false, 0, 0, {}, 0},
            {"seed", readSeed, writeSeed, {}, false, 0, 0, {}, 0},
            {"lock", readLocks, writeLocks, idsOfTable(LockIds), true, 0, 0, {}, 0},
            {"hide", readHidden, writeHidden, idsOfTable(HiddenPartIds), true, 0, 0, {}, 0},
            {"check", readCheck, writeCheck, checks, false, 0, 0, {}, 0},
        };
    }();
    return parameters;
}

QString lessonQuery(const LessonSettings &settings)
{
    QUrlQuery query;
    // The parameters appear in the table's order, which gives equal settings the same order in
    // every link.
    for (const LinkParameter &p : linkParameters())
        if (const QString value = p.write(settings); !value.isEmpty())
            query.addQueryItem(QString::fromLatin1(p.name), value);
    return query.toString(QUrl::FullyEncoded);
}

LessonLink readLessonQuery(const QString &query)
{
    // Never fails as a whole: a bad item lands in `ignored` and the remaining ones still count.
    LessonLink link;
    const QUrlQuery items(query.startsWith(QLatin1Char('?')) ? query.mid(1) : query);
    // Percent signs are decoded before the readers see the value, but QUrlQuery leaves a plus sign
    // as it is and does not make a space of it.
    for (const auto &[key, value] : items.queryItems(QUrl::FullyDecoded)) {
        bool taken = false;
        // Names must match exactly, including their case. An unknown name leaves `taken` false
        // just as a rejected value does, so both are reported the same way.
        for (const LinkParameter &p : linkParameters())
            if (key == QLatin1String(p.name))
                taken = p.read(value, link.settings).isEmpty();
        if (!taken)
            link.ignored << (value.isEmpty() ? key : key + QLatin1Char('=') + value);
    }
    return link;
}

QString ignoredParametersNote(const QStringList &ignored)
{
    if (ignored.isEmpty())
        return {};
    return QCoreApplication::translate("LessonSettings", "Nicht verwendet (unbekannt oder ungültig): %1").arg(ignored.join(QStringLiteral(", ")));
}

QString taskCode(const std::string &nuclideId)
{
    // The code carries the nuclide's place in model::Nuclides. Reordering that table would make
    // codes already handed out mean another sample, and a place beyond 31 would not fit in one
    // letter.
    int index = -1;
    for (int i = 0; i < int(model::Nuclides.size()); ++i)
        if (nuclideId == model::Nuclides[i].id)
            index = i;
    // For an id the table lacks the code is empty, and lessonQuery then leaves out the task
    // parameter.
    if (index < 0)
        return {};
    // Drawn again in the rare case that the letters spell the nuclide
    // ("h3", "p32", "kr85"): the code must not name it.
    const QString plainName = QString::fromStdString(nuclideId).remove(u'-');
    QString code;
    do {
        int v[5];
        // Twenty random bits give the first four letters, five bits each. For example 5130 is 10 +
        // 5 * 1024 and gives the values 10, 0, 5, 0.
        const quint32 salt = QRandomGenerator::global()->bounded(1u << 20);
        for (int i = 0; i < 4; ++i)
            v[i] = int(salt >> (5 * i)) % CodeBase;
        // Shifts the index by two of the random values, so that the same nuclide gets varying
        // fifth letters. With index 2 and the values 10, 0, 5, 0 it is (2 + 30 + 5) % 32 = 5; the
        // check value is 23 and the code "kafafz".
        v[4] = (index + v[0] * 3 + v[2]) % CodeBase;
        code.clear();
        for (int value : v)
            code += QLatin1Char(CodeLetters[value]);
        code += QLatin1Char(CodeLetters[checkLetter(v)]);
    } while (code.contains(plainName, Qt::CaseInsensitive));
    return code;
}

std::optional<std::string> nuclideOfTaskCode(const QString &code)
{
    // Checked first, since the loop below reads and fills exactly CodeLength places.
    if (code.size() != CodeLength)
        return std::nullopt;
    int v[CodeLength];
    // Lowering each letter lets a code typed in capitals through.
    for (int i = 0; i < CodeLength; ++i)
        if ((v[i] = letterValue(code.at(i).toLower())) < 0)
            return std::nullopt;
    // checkLetter reads only the first five values; the sixth is the one to compare with.
    if (checkLetter(v) != v[5])
        return std::nullopt;
    // Undoes the shift of taskCode. The difference can be negative, and % keeps the sign in C++,
    // so a multiple of the base is added before the second %. For "kafafz": 5 - 30 - 5 = -30, plus
    // 64 is 34, and 34 % 32 gives index 2.
    const int index = ((v[4] - v[0] * 3 - v[2]) % CodeBase + 2 * CodeBase) % CodeBase;
    // The check letter can fit by chance while the index lies past the table's end, so this guards
    // the access below.
    if (index >= int(model::Nuclides.size()))
        return std::nullopt;
    return std::string(model::Nuclides[index].id);
}

QString taskQuery(const std::string &nuclideId, const QString &language)
{
    QString q = QStringLiteral("task=") + taskCode(nuclideId);
    if (!language.isEmpty())
        q += QStringLiteral("&lang=") + language;
    return q;
}

// Language, page, colours, sound and the self-check's tries are not carried over; what is unset
// keeps the session's or the lab's starting value.
lab::Session lessonSession(const LessonSettings &settings)
{
    lab::Session s;
    // The unknown sample goes before a named nuclide, and the hidden flag in the next line marks
    // it as unknown.
    s.nuclide = settings.hiddenNuclide.value_or(settings.nuclide.value_or(s.nuclide));
    s.options.hidden = settings.hiddenNuclide.has_value();
    s.position = settings.position.value_or(lab::StartPosition);
    s.measuringSeconds = lab::MeasuringTimes[std::size_t(settings.timeOption.value_or(lab::MeasurementState{}.timeOption))].seconds;
    // Comparing the optional directly is false when it is unset, so both "ideal" and no choice
    // leave the apparatus and its background as the session starts them.
    if (settings.apparatus == lab::ApparatusKind::Real) {
        // As choosing the real apparatus does: its tube's background on.
        s.apparatus.kind = lab::ApparatusKind::Real;
        s.options.background = true;
        s.options.backgroundRate = lab::ApparatusSettings::RealBackgroundRate;
    }
    // The session gets a lesson only if one of the three is set. Ids come from the link's writers,
    // so that readSessionLesson can read them back with the link's readers.
    if (settings.seed || settings.locks || settings.hidden) {
        lab::Session::Lesson lesson;
        lesson.seed = settings.seed.value_or(std::string());
        for (const QString &id : writeLocks(settings).split(QLatin1Char(','), Qt::SkipEmptyParts))
            lesson.locks.push_back(id.toStdString());
        for (const QString &id : writeHidden(settings).split(QLatin1Char(','), Qt::SkipEmptyParts))
            lesson.hidden.push_back(id.toStdString());
        s.lesson = lesson;
    }
    return s;
}

QString readSessionLesson(const lab::Session::Lesson &lesson, LessonSettings &into)
{
    // Everything is read into a fresh object first and copied at the end, so a bad id in the
    // hidden parts does not leave a new seed or new locks behind in `into`.
    LessonSettings read;
    const auto join = [](const std::vector<std::string> &ids) {
        QStringList words;
        for (const std::string &id : ids)
            words << QString::fromStdString(id);
        return words.join(QLatin1Char(','));
    };
    QString problem;
    // An empty seed means none, as lessonSession writes it, and is therefore no error; the seed in
    // `into` then stays.
    if (!lesson.seed.empty())
        problem = readSeed(QString::fromStdString(lesson.seed), read);
    if (problem.isEmpty())
        problem = readLocks(join(lesson.locks), read);
    if (problem.isEmpty())
        problem = readHidden(join(lesson.hidden), read);
    if (!problem.isEmpty())
        return problem;
    if (read.seed)
        into.seed = read.seed;
    // Replaces the earlier locks instead of adding to them, because `read` began empty. A lesson
    // without locks still sets read.locks, so it lifts the locks that were in `into`; the hidden
    // parts below behave alike.
    if (read.locks)
        into.locks = read.locks;
    if (read.hidden)
        into.hidden = read.hidden;
    return {};
}
