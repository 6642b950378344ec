#pragma once

// The program's language: German, its own, or one of its translations.
// Texts are German in the code; the others come from
// i18n/betaspektrometer_<code>.ts, built into the program with Qt's
// translations of its own dialogs (in the browser: see addLanguageFile).

#include <QLocale>
#include <QString>
#include <QStringList>

#include <string>

namespace model {
struct NuclideParameters;
}

// The languages the program speaks, its own German first: one table, the
// build's list of languages (BETA_LANGUAGES in ui/CMakeLists.txt), which
// also names the translations and the browser page's list.
const QStringList &programLanguages();
bool isProgramLanguage(const QString &lang);
// Those the browser's program carries inside it (BETA_BROWSER_LANGUAGES in
// ui/CMakeLists.txt); the page fetches any other when it is chosen.
const QStringList &browserProgramLanguages();

// The rule's two answers when nothing asked for is at hand: the program's
// own German (the first of programLanguages()), and English for a user
// whose languages the program has none of.
QString ownLanguage();
QString languageForOtherLanguages();

// The one rule of choice, for the command line, the system, a link and the
// browser: a language asked for that the program has wins; otherwise the
// first of the user's preferred languages (names such as "de-AT", "en_GB",
// in order) that the program has. With other languages only, English: it
// is far more often the second language of a user the program has no
// language for. With none at all (the C or POSIX locale of a bare system
// or a kiosk), the program's own German.
QString chooseLanguage(const QString &asked, const QStringList &preferred);

// chooseLanguage({}, the system's languages).
QString systemLanguage();

// Installs the translations for one of the program's languages (German
// needs only Qt's own, for its dialogs and standard buttons), makes numbers
// follow the language and, for Arabic, the layout run right to left. Call
// after the QApplication exists; a second call replaces the first, and the
// widgets hear QEvent::LanguageChange. Any other language, or one whose
// file is not there: false, and nothing changes.
bool installLanguage(const QString &lang);

struct TForm1Test;
// The program chooses one of its languages and may switch to another; only
// tests, which switch languages in one process, go back to none.
class InstalledLanguage {
    friend struct TForm1Test;
    // Removes what installLanguage installed: the program's own texts again,
    // and no translation of Qt's own dialogs. The default locale stays.
    static void uninstall();
};

// Whether a language's translation is at hand: always on the desktop; in the
// browser German and English, and the others once the page handed them over.
bool languageAvailable(const QString &lang);
// The browser's page fetches only the chosen language's files and hands
// them over by name ("betaspektrometer_ar.qm", "qtbase_ar.qm").
void addLanguageFile(const QString &name, const QByteArray &bytes);

#ifdef Q_OS_WASM
// Takes the files the page fetched for a language (its translations, and
// for Arabic the font with its letters) from betaspektrometer.languageFiles.
void takeLanguageFilesFromPage();
#endif

// A language's name in that language, for the menu: "Türkçe", "العربية".
QString languageOwnName(const QString &lang);
// The direction a language's texts run in: right to left for Arabic.
Qt::LayoutDirection languageDirection(const QString &lang);

// The font files a language's script needs beyond the captions' font, as
// Debian's fonts-noto names them ("NotoSansArabicUI-Regular.ttf", "…-Bold.ttf"),
// and that script's Unicode ranges ("0600-06FF,…"); none for Latin and
// Cyrillic. The browser's page fetches them when the language is chosen.
QStringList languageFontFiles(const QString &lang);
QString languageFontLetters(const QString &lang);

// Letters the captions' font lacks (Arabic) come from a matching sans serif.
// Call once after the QApplication exists.
void useFontFallbacks();


// The language installed last; "de" when none was.
QString installedLanguage();

// The locale of the numbers on the drawn pages: German (decimal comma) while
// the program speaks German, else the default locale installLanguage set.
QLocale pageLocale();

// A text in the system's language before the QApplication exists (no
// translator can be installed yet), e.g. for a message on stderr.
QString translateEarly(const char *context, const char *sourceText);
// A text in one of the program's languages, whichever is installed (a
// handout in the lesson's language); empty `lang`, or one whose file is not
// at hand: the installed language.
QString translateIn(const QString &lang, const char *context, const char *sourceText);

// Texts of model/ and lab/ (marked with BETA_TEXT) as the window shows them.
QString nuclideCaption(const model::NuclideParameters &n);  // "Phosphor (P-32)"
QString halfLifeText(const model::NuclideParameters &n);    // "14 Tage 6 Stunden"
// A mass of the table ("31,9656786 u") with the page's decimal sign.
QString massText(const char *mass);
QString labText(const char *german);
QString labText(const std::string &german);
