/*
 * Turns the argument list into a CommandLine without printing or exiting itself. The language is
 * found by a scan of its own and installed first, because the option descriptions are translated
 * as they are built. Then the parser splits the arguments, help and version are answered, and the
 * lesson options go through their reader functions into result.lesson. The first problem ends the
 * run with exit code 2 and a message; otherwise exitCode stays -1 and the caller goes on with the
 * lesson and file.
 */
#include "commandline.h"

#include "language.h"

#include "experiment.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

namespace {

// --lang's value, read before the parser exists: its texts are built in the
// language asked for.
QString languageAsked(const QStringList &arguments)
{
    // Starts at 1, since the first argument is the program's own name.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // What follows a bare "--" is positional, so a file named like an option is not taken for
        // one.
        if (a == QLatin1String("--"))
            break;
        // The form with one dash counts too, as the parser below reads single-dash words as long
        // options.
        for (const QLatin1String name : {QLatin1String("--lang"), QLatin1String("-lang")}) {
            if (a == name && i + 1 < arguments.size())
                return arguments.at(i + 1);
            // For "--lang=en" the name has 6 characters, so the value starts at index 7: "en".
            if (a.startsWith(name + QLatin1Char('=')))
                return a.mid(name.size() + 1);
        }
    }
    // An empty answer matches no program language, so chooseLanguage goes by the system's
    // preferences.
    return {};
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    const QString asked = languageAsked(arguments);
    result.language = chooseLanguage(asked, QLocale::system().uiLanguages());
    // Must come before the first translate call below; texts already fetched would stay in the
    // former language.
    installLanguage(result.language);

    const QString program = QCoreApplication::applicationName();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Simulation eines Magnetfeld-Betaspektrometers für den Physikunterricht: die Bahnen der Elektronen, "
           "ein Zählrohr, Messreihen und ihre Auswertung."));
    // The toolkit's own options (-platform offscreen, -style fusion, ...)
    // are written with one dash; they are the toolkit's, so they are taken
    // here and left to it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption lang(QStringLiteral("lang"), QCoreApplication::translate("CommandLine", "Sprache der Oberfläche: %1 (sonst die des "
                                                             "Systems).")
                                      .arg(programLanguages().join(QLatin1String(", "))),
                                  QCoreApplication::translate("CommandLine", "Sprache"));
    parser.addOption(lang);
    const QCommandLineOption nuclide(QStringLiteral("nuclide"),
                                     QCoreApplication::translate("CommandLine", "Mit diesem Präparat beginnen, z. B. P-32 oder Kr-85."),
                                     QCoreApplication::translate("CommandLine", "Präparat"));
    const QCommandLineOption position(QStringLiteral("position"),
                                      QCoreApplication::translate("CommandLine", "Mit dieser Stellung des Reglers beginnen (%1 bis %2).")
                                          .arg(lab::FirstPosition)
                                          .arg(lab::LastPosition),
                                      QCoreApplication::translate("CommandLine", "Stellung"));
    // The times but the last, then the last: "5, 10, 15" or "20".
    QStringList times;
    for (const lab::MeasuringTime &t : lab::MeasuringTimes)
        times << QString::number(t.seconds);
    // Takes the last time out of the list, so that the join below does not repeat it; this needs
    // at least one measuring time.
    const QString lastTime = times.takeLast();
    const QCommandLineOption time(QStringLiteral("time"),
                                  QCoreApplication::translate("CommandLine", "Messzeit in Sekunden: %1 oder %2.")
                                      .arg(times.join(QStringLiteral(", ")), lastTime),
                                  QCoreApplication::translate("CommandLine", "Sekunden"));
    const QCommandLineOption colours(QStringLiteral("colors"),
                                     QCoreApplication::translate("CommandLine", "Farben: classic (dunkel, wie gewohnt) oder projector "
                                                                                "(hell, für den Beamer). Ohne die Angabe gilt die zuletzt gewählte."),
                                     QStringLiteral("classic|projector"));
    const QCommandLineOption sound(QStringLiteral("sound"),
                                   QCoreApplication::translate("CommandLine", "Ein Klick für jeden gezählten Impuls: on oder off (aus, wenn nicht angegeben)."),
                                   QStringLiteral("on|off"));
    const QCommandLineOption apparatus(QStringLiteral("apparatus"),
                                       QCoreApplication::translate("CommandLine", "Apparatur: ideal (wie gewohnt) oder real (Impulsfenster, "
                                                                                  "Zählrohrfenster, Totzeit, Nullrate einer Schulapparatur)."),
                                       QStringLiteral("ideal|real"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QCoreApplication::translate("CommandLine", "Startwert der Zufallszahlen für eine Klasse (1 bis %1 Buchstaben, "
                                                                             "Ziffern und Bindestriche): Mit demselben Startwert und denselben "
                                                                             "Schritten zählen alle Programme dieselben Impulse.")
                                      .arg(lab::MaxClassSeedLength),
                                  QCoreApplication::translate("CommandLine", "Startwert"));
    // Fetches the permitted values from linkParameters, so the help for lock and hide follows that
    // table. A name not found there gives an empty text.
    const auto ids = [](const QString &parameter) {
        for (const LinkParameter &p : linkParameters())
            if (parameter == QLatin1String(p.name))
                return p.values.join(QLatin1Char(','));
        return QString();
    };
    const QCommandLineOption lock(QStringLiteral("lock"),
                                  QCoreApplication::translate("CommandLine", "Diese Bedienelemente sperren, durch Kommas getrennt: %1.")
                                      .arg(ids(QStringLiteral("lock"))),
                                  QCoreApplication::translate("CommandLine", "Liste"));
    const QCommandLineOption hide(QStringLiteral("hide"),
                                  QCoreApplication::translate("CommandLine", "Diese Teile verbergen, durch Kommas getrennt: %1.")
                                      .arg(ids(QStringLiteral("hide"))),
                                  QCoreApplication::translate("CommandLine", "Liste"));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QCoreApplication::translate("CommandLine", "Selbstkontrolle bei einer unbekannten Probe: off (keine), 1 oder 2 "
                                                                              "Versuche (ohne die Angabe 2) oder any (beliebig viele, die Lösung "
                                                                              "nur auf Wunsch)."),
                                   QStringLiteral("off|1|2|any"));
    parser.addOptions({nuclide, position, time, colours, sound, apparatus, seed, lock, hide, check});
    // These take a value and must be declared so: otherwise parsing would stop at an unknown
    // option, and in "-platform offscreen" the second word would count as a session file.
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "geometry"}) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    // These are plain switches. Declared with a value, they would swallow the next argument, for
    // example the session file after "-reverse".
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "Datei"), QCoreApplication::translate("CommandLine", "Eine gespeicherte Sitzung (.betaspek) öffnen."), QCoreApplication::translate("CommandLine", "[Datei]"));

    // Fills the shared result and returns a copy of it, so a caller can write "return fail(...)";
    // language and the lesson settings read so far stay in it.
    const auto fail = [&](const QString &why) {
        result.exitCode = 2;
        // Both texts go into one arg call: chained calls would also replace a "%2" that happens to
        // stand in the program's name.
        result.err = QCoreApplication::translate("CommandLine", "%1: %2 Mehr mit --help.").arg(program, why) + QLatin1Char('\n');
        return result;
    };
    // parse, unlike process, neither prints nor ends the program, so errors reach the caller
    // through the result.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Help is answered before the lesson values are read: "--help --position x" still shows the
    // help. An unknown option has already failed above. The parser adds help-all together with
    // help, so it is asked for by name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.exitCode = 0;
        result.out = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        result.out = program + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    // Pairs each option with the function that reads its value. The options are held by reference,
    // so they must outlive this array. Its order decides which problem is reported when several
    // values are wrong: nuclide before position, whatever the order typed.
    const std::pair<const QCommandLineOption &, QString (*)(const QString &, LessonSettings &)> lessonOptions[] = {
        {lang, readLanguage}, {nuclide, readNuclide}, {position, readPosition}, {time, readMeasuringTime},
        {colours, readColours}, {sound, readSound}, {apparatus, readApparatus}, {seed, readSeed},
        {lock, readLocks}, {hide, readHidden}, {check, readCheck}};
    // A reader gets the text and the lesson to write to, and returns an empty string on success or
    // the problem to show. Options not given are skipped, which leaves the defaults of
    // LessonSettings in place. If an option is repeated, value returns the last one given.
    for (const auto &[option, read] : lessonOptions)
        if (parser.isSet(option))
            if (const QString problem = read(parser.value(option), result.lesson); !problem.isEmpty())
                return fail(problem);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return fail(QCoreApplication::translate("CommandLine", "Nur eine Sitzungsdatei lässt sich öffnen, nicht %1.").arg(files.size()));
    // Without a positional argument, value(0) gives an empty string instead of reading past the
    // end, which stands for no session to open.
    result.file = files.value(0);
    return result;
}
