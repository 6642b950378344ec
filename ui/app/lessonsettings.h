#pragma once

#include "apparatus.h"
#include "experiment.h"
#include "presentation.h"
#include "session.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// What a lesson locks: the lab's values and how it is shown.
struct LessonLocks {
    lab::Locks lab;
    PresentationLocks shown;
    bool operator==(const LessonLocks &) const = default;
};

// What a lesson starts with: set on the desktop by command-line options, in
// the browser by the link's query (…/?nuclide=Kr-85&position=1200&time=10).
struct LessonSettings {
    std::optional<std::string> nuclide;  // a table id, "P-32"
    std::optional<int> position;         // slider position, 1 to 3200
    std::optional<int> timeOption;       // index of the measuring time (5, 10, 15, 20 s)
    QString page;                        // "messreihe", "auswertung", "info", "daten"; empty for none
    std::optional<std::string> hiddenNuclide;  // a task's unknown sample
    QString language;                    // one of programLanguages(); empty for the usual choice
    std::optional<ColourProfile> colours;  // colors=classic|projector
    std::optional<bool> sound;             // sound=on|off
    std::optional<lab::ApparatusKind> apparatus;  // apparatus=ideal|real
    std::optional<std::string> seed;              // seed=physik-7b: the class's draws
    std::optional<LessonLocks> locks;             // lock=nuclide,field
    std::optional<HiddenParts> hidden;            // hide=auswertung,curve
    std::optional<lab::CheckTries> check;         // check=off|1|2|any: the self-check's tries

    bool isEmpty() const
    {
        return !nuclide && !position && !timeOption && page.isEmpty() && !hiddenNuclide && language.isEmpty()
            && !colours && !sound && !apparatus && !seed && !locks && !hidden && !check;
    }
    bool operator==(const LessonSettings &) const = default;
};

// Each reads one value into `into`; on a bad value it returns one sentence
// naming it (in the program's language) and leaves `into` as it was.
QString readLanguage(const QString &text, LessonSettings &into);
QString readNuclide(const QString &text, LessonSettings &into);
QString readPosition(const QString &text, LessonSettings &into);
QString readMeasuringTime(const QString &text, LessonSettings &into);
QString readPage(const QString &text, LessonSettings &into);
QString readTask(const QString &text, LessonSettings &into);
QString readColours(const QString &text, LessonSettings &into);
QString readSound(const QString &text, LessonSettings &into);
QString readApparatus(const QString &text, LessonSettings &into);
QString readSeed(const QString &text, LessonSettings &into);
// Several ids separated by commas ("nuclide,field"); an empty value locks
// or hides nothing.
QString readLocks(const QString &text, LessonSettings &into);
QString readHidden(const QString &text, LessonSettings &into);
QString readCheck(const QString &text, LessonSettings &into);

// The ids of what a lesson can lock and hide, as links and options write
// them, each with the part of LessonLocks or HiddenParts it sets.
struct LockId {
    const char *id;  // "nuclide"
    bool lab::Locks::*lab;             // or null
    bool PresentationLocks::*shown;    // or null
};
inline constexpr LockId LockIds[] = {
    {"nuclide", &lab::Locks::nuclide, nullptr},   {"field", &lab::Locks::field, nullptr},
    {"time", &lab::Locks::time, nullptr},         {"apparatus", &lab::Locks::apparatus, nullptr},
    {"lang", nullptr, &PresentationLocks::language}, {"colors", nullptr, &PresentationLocks::colours},
};
struct HiddenPartId {
    const char *id;  // "auswertung"
    bool HiddenParts::*part;
};
inline constexpr HiddenPartId HiddenPartIds[] = {
    {"auswertung", &HiddenParts::analysis}, {"curve", &HiddenParts::curve}, {"spectrum", &HiddenParts::spectrum},
    {"daten", &HiddenParts::data},          {"scan", &HiddenParts::scan},   {"background", &HiddenParts::background},
};
bool isLocked(const LessonLocks &locks, const LockId &id);

// The words for a colour profile in options, links and settings:
// "classic", "projector".
QString colourProfileId(ColourProfile profile);
std::optional<ColourProfile> colourProfileById(const QString &id);

// The words for the sound ("on", "off") and the apparatus ("ideal", "real").
QString soundId(bool on);
QString apparatusId(lab::ApparatusKind kind);
// The self-check's tries: "off", "1", "2", "any".
QString checkTriesId(lab::CheckTries tries);

// A parameter of a lesson link and what it takes, from the tables its
// reader checks against: a list of values, a range of whole numbers, or a
// code of `codeLength` of `codeLetters`. The same names and values are the
// command line's options.
struct LinkParameter {
    const char *name;  // as a link writes it: "nuclide"
    QString (*read)(const QString &text, LessonSettings &into);
    // The value a link writes for the settings; empty when they leave it unset.
    QString (*write)(const LessonSettings &settings);
    QStringList values;  // the values it takes; empty for a range or a code
    bool several = false;  // several of the values, separated by commas
    int first = 0, last = 0;  // the range, where first < last
    QString codeLetters;
    int codeLength = 0;
};
// In the order a link's reader tries them.
const QList<LinkParameter> &linkParameters();

// A link's query ("?a=b&c=d" or without "?"). Parameters that are unknown
// or wrong are left out and listed as written ("nuclide=X-1").
struct LessonLink {
    LessonSettings settings;
    QStringList ignored;
};
LessonLink readLessonQuery(const QString &query);
// The query of a link that starts the program with these settings
// ("nuclide=P-32&lock=nuclide"), without "?": readLessonQuery gives them
// back. An unknown sample is written as a task code, new each time.
QString lessonQuery(const LessonSettings &settings);
// The short note the page shows about the ignored parameters.
QString ignoredParametersNote(const QStringList &ignored);

// A task's unknown sample in a link: a short code that changes each time
// and does not spell the nuclide (pupils see the address bar). Decoding
// gives nothing for a code that was not made here or was mistyped.
QString taskCode(const std::string &nuclideId);
std::optional<std::string> nuclideOfTaskCode(const QString &code);
// The query of a task link: the unknown sample, and the language when set.
QString taskQuery(const std::string &nuclideId, const QString &language);

// The lesson's starting state as a session (for a session file): the
// nuclide or the unknown sample, the field, the measuring time, the
// apparatus, and the seed, locks and hidden parts as a link writes them.
lab::Session lessonSession(const LessonSettings &settings);
// What a session file's "lesson" holds, read into `into` as a link's
// seed=, lock= and hide= would be; on a bad value one sentence naming it,
// and `into` as it was.
QString readSessionLesson(const lab::Session::Lesson &lesson, LessonSettings &into);
