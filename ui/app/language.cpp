#include "language.h"
#include "languagereset.h"

#include "nuclides.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace {

// Owned by the application: gone with it, as the command line is read with
// an application of its own before the window's.
QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;
QString installed = QStringLiteral("de");

// Where the build puts the translations: the same path on the desktop and
// in the browser, whose Qt brings none of its own.
QString programFile(const QString &lang) { return QStringLiteral(":/i18n/betaspektrometer_%1.qm").arg(lang); }
QString qtFile(const QString &lang) { return QStringLiteral(":/i18n/qtbase_%1.qm").arg(lang); }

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
    return anyLanguage ? QStringLiteral("en") : QStringLiteral("de");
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
    remove(programTranslator);
    remove(qtTranslator);
    // German texts are the program's own: only Qt's dialogs need a translation.
    if (lang != QLatin1String("de")) {
        programTranslator = new QTranslator(app);
        if (programTranslator->load(programFile(lang)))
            QCoreApplication::installTranslator(programTranslator);
    }
    qtTranslator = new QTranslator(app);
    if (qtTranslator->load(qtFile(lang)))
        QCoreApplication::installTranslator(qtTranslator);

    // Numbers follow the language; a system locale of that language keeps
    // its territory (de_AT, en_US). Otherwise Germany, or for English the
    // United Kingdom: day before month, as the rest of Europe writes dates.
    const QLocale::Language language = lang == QLatin1String("en") ? QLocale::English : QLocale::German;
    const QLocale system = QLocale::system();
    if (system.language() == language)
        QLocale::setDefault(system);
    else
        QLocale::setDefault(QLocale(language, language == QLocale::English ? QLocale::UnitedKingdom : QLocale::Germany));
    installed = lang;
    return true;
}

void uninstallLanguage()
{
    remove(programTranslator);
    remove(qtTranslator);
    installed = QStringLiteral("de");
}

QString installedLanguage()
{
    return installed;
}

QLocale pageLocale()
{
    if (installed == QLatin1String("en"))
        return QLocale();
    return QLocale(QLocale::German, QLocale::Germany);
}

QString translateEarly(const char *context, const char *sourceText)
{
    const QString lang = systemLanguage();
    QTranslator t;
    if (lang != QLatin1String("de") && t.load(programFile(lang))) {
        const QString text = t.translate(context, sourceText);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(sourceText);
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
