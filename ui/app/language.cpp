#include "language.h"

#include "nuclides.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QTranslator>

#ifdef Q_OS_WASM
#include <QFontDatabase>

#include <emscripten/val.h>

#include <string>
#include <vector>
#endif

namespace {

// Owned by the application: gone with it, as the command line is read with
// an application of its own before the window's.
QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;
QString installed = QStringLiteral("de");

// Where the build puts the translations: built into the program on the
// desktop; in the browser only German's and English's, the others handed
// over by the page (addLanguageFile), which fetches the chosen one only.
QString programFile(const QString &lang) { return QStringLiteral("betaspektrometer_%1.qm").arg(lang); }
QString qtFile(const QString &lang) { return QStringLiteral("qtbase_%1.qm").arg(lang); }

QHash<QString, QByteArray> &handedOver()
{
    static QHash<QString, QByteArray> files;
    return files;
}

// Loads a translation file by name from the program or from what the page
// handed over (whose bytes the hash keeps alive for the translator).
bool loadTranslation(QTranslator &t, const QString &name)
{
    const QString builtIn = QStringLiteral(":/i18n/") + name;
    if (QFile::exists(builtIn))
        return t.load(builtIn);
    const auto found = handedOver().constFind(name);
    return found != handedOver().constEnd()
           && t.load(reinterpret_cast<const uchar *>(found->constData()), int(found->size()));
}

struct LanguageLocale {
    const char *code;
    QLocale::Language language;
    QLocale::Territory territory;
    const char *ownName;
    Qt::LayoutDirection direction;
    // For a script the captions' font (Liberation Sans) lacks: the sans
    // serif whose letters stand in (Debian's fonts-noto), and the Unicode
    // ranges of that script, which the browser's copy of the font keeps.
    const char *scriptFont = nullptr;
    const char *scriptLetters = nullptr;
};

// Each language's numbers where the system's locale is of another language,
// the language's own name for the menu, and the direction its texts run in.
// Arabic: the Emirates' Arabic locale writes Western digits with a decimal
// point, as the board and the pupils' calculators in a German classroom do.
constexpr LanguageLocale Locales[] = {
    {"de", QLocale::German, QLocale::Germany, "Deutsch", Qt::LeftToRight},
    {"en", QLocale::English, QLocale::UnitedKingdom, "English", Qt::LeftToRight},
    {"tr", QLocale::Turkish, QLocale::Turkey, "Türkçe", Qt::LeftToRight},
    {"ar", QLocale::Arabic, QLocale::UnitedArabEmirates, "العربية", Qt::RightToLeft,
     "Noto Sans Arabic UI", "0600-06FF,FB50-FDFF,FE70-FEFF"},
    {"uk", QLocale::Ukrainian, QLocale::Ukraine, "Українська", Qt::LeftToRight},
    {"ru", QLocale::Russian, QLocale::Russia, "Русский", Qt::LeftToRight},
    {"pl", QLocale::Polish, QLocale::Poland, "Polski", Qt::LeftToRight},
};

const LanguageLocale *localeOf(const QString &lang)
{
    for (const LanguageLocale &l : Locales)
        if (lang == QLatin1String(l.code))
            return &l;
    return nullptr;
}

void remove(QPointer<QTranslator> &t)
{
    if (!t)
        return;
    QCoreApplication::removeTranslator(t);
    delete t;
}

} // namespace

const QStringList &programLanguages()
{
    static const QStringList languages = QString::fromLatin1(BETA_LANGUAGES).split(QLatin1Char(','));
    return languages;
}

bool isProgramLanguage(const QString &lang)
{
    return programLanguages().contains(lang);
}

const QStringList &browserProgramLanguages()
{
    static const QStringList languages = QString::fromLatin1(BETA_BROWSER_LANGUAGES).split(QLatin1Char(','));
    return languages;
}

QString ownLanguage()
{
    return programLanguages().constFirst();
}

QString languageForOtherLanguages()
{
    return QStringLiteral("en");
}

QString chooseLanguage(const QString &asked, const QStringList &preferred)
{
    if (isProgramLanguage(asked))
        return asked;
    bool anyLanguage = false;
    for (const QString &name : preferred) {
        const QLocale::Language l = QLocale(name).language();
        if (l == QLocale::C || l == QLocale::AnyLanguage)
            continue;
        const QString code = QLocale::languageToCode(l, QLocale::ISO639Part1);
        if (isProgramLanguage(code))
            return code;
        anyLanguage = true;
    }
    return anyLanguage ? languageForOtherLanguages() : ownLanguage();
}

QString systemLanguage()
{
    return chooseLanguage({}, QLocale::system().uiLanguages());
}

bool installLanguage(const QString &lang)
{
    if (!isProgramLanguage(lang))
        return false;
    auto *app = QCoreApplication::instance();
    if (!app)
        return false;
    const LanguageLocale *locale = localeOf(lang);
    if (!locale)
        return false;
    // A language the browser's page has not handed over yet cannot be shown.
    if (lang != QLatin1String("de") && !languageAvailable(lang))
        return false;
    remove(programTranslator);
    remove(qtTranslator);
    // German texts are the program's own: only Qt's dialogs need a translation.
    if (lang != QLatin1String("de")) {
        programTranslator = new QTranslator(app);
        if (loadTranslation(*programTranslator, programFile(lang)))
            QCoreApplication::installTranslator(programTranslator);
    }
    qtTranslator = new QTranslator(app);
    if (loadTranslation(*qtTranslator, qtFile(lang)))
        QCoreApplication::installTranslator(qtTranslator);

    // Numbers follow the language; a system locale of that language keeps
    // its territory (de_AT, en_US). Otherwise the table's: for English the
    // United Kingdom, day before month, as the rest of Europe writes dates.
    const QLocale system = QLocale::system();
    if (system.language() == locale->language)
        QLocale::setDefault(system);
    else
        QLocale::setDefault(QLocale(locale->language, locale->territory));
    // Arabic runs right to left: texts, pages, dialogs and the controls'
    // inner layout. (The apparatus' picture is drawn, never mirrored.)
    if (qobject_cast<QGuiApplication *>(app))
        QGuiApplication::setLayoutDirection(locale->direction);
    installed = lang;
    return true;
}

void InstalledLanguage::uninstall()
{
    remove(programTranslator);
    remove(qtTranslator);
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    installed = QStringLiteral("de");
}

bool languageAvailable(const QString &lang)
{
    if (!isProgramLanguage(lang))
        return false;
    if (lang == QLatin1String("de"))
        return true;
    const QString name = programFile(lang);
    return QFile::exists(QStringLiteral(":/i18n/") + name) || handedOver().contains(name);
}

void addLanguageFile(const QString &name, const QByteArray &bytes)
{
    handedOver().insert(name, bytes);
}

QString languageOwnName(const QString &lang)
{
    const LanguageLocale *l = localeOf(lang);
    return l ? QString::fromUtf8(l->ownName) : lang;
}

Qt::LayoutDirection languageDirection(const QString &lang)
{
    const LanguageLocale *l = localeOf(lang);
    return l ? l->direction : Qt::LeftToRight;
}

QStringList languageFontFiles(const QString &lang)
{
    const LanguageLocale *l = localeOf(lang);
    if (!l || !l->scriptFont)
        return {};
    const QString stem = QString::fromLatin1(l->scriptFont).remove(QLatin1Char(' '));
    return {stem + QLatin1String("-Regular.ttf"), stem + QLatin1String("-Bold.ttf")};
}

QString languageFontLetters(const QString &lang)
{
    const LanguageLocale *l = localeOf(lang);
    return l && l->scriptLetters ? QString::fromLatin1(l->scriptLetters) : QString();
}

void useFontFallbacks()
{
    // The captions' font lacks some scripts (Arabic): their letters come
    // from a sans serif of the same weight and height, never from whatever
    // else is installed.
    for (const LanguageLocale &l : Locales)
        if (l.scriptFont)
            QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QString::fromLatin1(l.scriptFont));
}

QString installedLanguage()
{
    return installed;
}

QLocale pageLocale()
{
    if (installed == QLatin1String("de"))
        return QLocale(QLocale::German, QLocale::Germany);
    return QLocale();
}

QString translateEarly(const char *context, const char *sourceText)
{
    const QString lang = systemLanguage();
    QTranslator t;
    if (lang != QLatin1String("de") && loadTranslation(t, programFile(lang))) {
        const QString text = t.translate(context, sourceText);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(sourceText);
}

QString translateIn(const QString &lang, const char *context, const char *sourceText)
{
    if (lang.isEmpty() || lang == installed || !isProgramLanguage(lang))
        return QCoreApplication::translate(context, sourceText);
    if (lang == ownLanguage())
        return QString::fromUtf8(sourceText);
    QTranslator t;
    if (loadTranslation(t, programFile(lang))) {
        const QString text = t.translate(context, sourceText);
        if (!text.isEmpty())
            return text;
    }
    return QCoreApplication::translate(context, sourceText);
}

QString nuclideCaption(const model::NuclideParameters &n)
{
    return QCoreApplication::translate("Nuclide", n.caption);
}

QString halfLifeText(const model::NuclideParameters &n)
{
    return QCoreApplication::translate("Nuclide", n.halfLife);
}

QString massText(const char *mass)
{
    QString s = QString::fromUtf8(mass);
    return s.replace(QLatin1Char(','), pageLocale().decimalPoint());
}

QString labText(const char *german)
{
    return QCoreApplication::translate("lab", german);
}

QString labText(const std::string &german)
{
    return labText(german.c_str());
}

#ifdef Q_OS_WASM
void takeLanguageFilesFromPage()
{
    using emscripten::val;
    val page = val::global("betaspektrometer");
    const val files = page.isUndefined() ? page : page["languageFiles"];
    if (files.isUndefined() || files.isNull())
        return;
    for (const std::string &name : emscripten::vecFromJSArray<std::string>(val::global("Object").call<val>("keys", files))) {
        const val bytes = files[name];
        const unsigned length = bytes["length"].as<unsigned>();
        QByteArray data(qsizetype(length), Qt::Uninitialized);
        val(emscripten::typed_memory_view(length, reinterpret_cast<unsigned char *>(data.data()))).call<void>("set", bytes);
        const QString file = QString::fromStdString(name);
        if (file.endsWith(QLatin1String(".ttf")))
            QFontDatabase::addApplicationFontFromData(data);
        else
            addLanguageFile(file, data);
    }
    // Taken: the page's copies may go.
    page.set("languageFiles", val::object());
}
#endif
