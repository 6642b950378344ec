#include "accessiblelayer.h"

#include "analysispage.h"
#include "apparatusfields.h"
#include "datapage.h"
#include "infopage.h"
#include "language.h"
#include "lessonlocks.h"
#include "lessonsettings.h"
#include "nuclides.h"
#include "observedlab.h"
#include "pageids.h"
#include "selfchecktext.h"
#include "seriestable.h"
#include "unit1.h"
#include "unit1_controls.h"

#include <QAccessible>
#include <QJsonArray>
#include <QLabel>
#include <QLocale>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include <QJsonDocument>

#ifdef Q_OS_WASM
#include <QPointer>

#include <emscripten/bind.h>
#include <emscripten/val.h>
#endif

namespace {


// A control's name as the window gives it: its caption from the control
// table, or the name the table gives a control without one.
QString nameOf(const ControlRow &row)
{
    if (row.accessibleName)
        return TForm1::tr(row.accessibleName);
    return row.caption ? TForm1::tr(row.caption).trimmed() : QString();
}

QString nameOf(const char *objectName)
{
    for (const ControlRow &row : TForm1Definition())
        if (std::strcmp(row.objectName, objectName) == 0)
            return nameOf(row);
    return {};
}

QString nameOf(RadioButton *TForm1Controls::*member)
{
    for (const ControlRow &row : TForm1Definition())
        if (const auto *m = std::get_if<RadioButton *TForm1Controls::*>(&row.member); m && *m == member)
            return nameOf(row);
    return {};
}

// What a screen reader reads on a page of text (Info, Daten), in reading
// order: each text, formula, sketch and plot by its name, with its
// description where that adds to it. The page's buttons are the layer's own.
QJsonArray pageTexts(QWidget *page)
{
    QJsonArray texts;
    QString last;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *a) {
        if (!a || !a->isValid() || a->state().invisible)
            return;
        const QString name = a->text(QAccessible::Name).trimmed();
        const QString description = a->text(QAccessible::Description).trimmed();
        if (!name.isEmpty() && a->role() != QAccessible::PushButton && a->childCount() == 0) {
            QString text = name;
            if (!description.isEmpty() && description != name && description != last)
                text += QStringLiteral(" (%1)").arg(description);
            texts.append(text);
            last = name;
        }
        for (int i = 0; i < a->childCount(); ++i)
            walk(a->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(page));
    return texts;
}

// The apparatus settings as the window's dialog offers them: ideal or
// real, and the real apparatus's four numbers in the dialog's units, with
// their ranges and defaults; the numbers take input with the real one only.
QJsonObject apparatusState(const lab::ApparatusSettings &s, bool locked)
{
    QJsonArray kinds;
    for (const lab::ApparatusKind k : {lab::ApparatusKind::Ideal, lab::ApparatusKind::Real})
        kinds.append(QJsonObject{{QStringLiteral("kind"), QLatin1String(k == lab::ApparatusKind::Real ? "real" : "ideal")},
                                 {QStringLiteral("caption"), ApparatusFields::kindText(k)},
                                 {QStringLiteral("checked"), s.kind == k},
                                 {QStringLiteral("enabled"), !locked}});
    QJsonArray fields;
    for (const ApparatusFields::Field &f : ApparatusFields::fields())
        fields.append(QJsonObject{{QStringLiteral("id"), QLatin1String(f.id)},
                                  {QStringLiteral("label"), ApparatusFields::label(f)},
                                  {QStringLiteral("value"), ApparatusFields::shown(f, s)},
                                  {QStringLiteral("min"), f.min * f.scale},
                                  {QStringLiteral("max"), f.max * f.scale},
                                  {QStringLiteral("decimals"), f.decimals},
                                  {QStringLiteral("standard"), ApparatusFields::standardText(f)},
                                  {QStringLiteral("enabled"), s.real() && !locked}});
    return QJsonObject{{QStringLiteral("caption"), ApparatusFields::title()},
                       {QStringLiteral("kinds"), kinds},
                       {QStringLiteral("fields"), fields},
                       {QStringLiteral("defaults"), ApparatusFields::defaultsText()}};
}

// The self-check as the Auswertung page shows it while it runs: the
// entries (numbers in MeV, null for none), the nuclides to name, the
// feedback of the last try, the tries left and, once shown, the answer.
QJsonObject selfCheckState(const lab::Experiment &e)
{
    const lab::SelfCheckState &c = e.state().check;
    const lab::CheckEntry entry = e.checkEntry();
    const std::optional<int> left = c.triesLeft();
    const auto number = [](double v) { return std::isfinite(v) ? QJsonValue(v) : QJsonValue(); };
    QJsonArray nuclides{QJsonObject{{QStringLiteral("id"), QString()},
                                    {QStringLiteral("caption"), QCoreApplication::translate("AnalysisPage", "– bitte wählen –")},
                                    {QStringLiteral("checked"), entry.nuclide.empty()}}};
    for (const model::NuclideParameters &n : model::Nuclides)
        nuclides.append(QJsonObject{{QStringLiteral("id"), QString::fromLatin1(n.id)},
                                    {QStringLiteral("caption"), nuclideCaption(n)},
                                    {QStringLiteral("checked"), entry.nuclide == n.id}});
    QJsonObject o{
        {QStringLiteral("caption"), QCoreApplication::translate("AnalysisPage", "Selbstkontrolle: Ihr Ergebnis prüfen")},
        {QStringLiteral("eMaxLabel"), QCoreApplication::translate("AnalysisPage", "Emax in MeV")},
        {QStringLiteral("eMax"), number(entry.eMax)},
        {QStringLiteral("sigmaLabel"), QCoreApplication::translate("AnalysisPage", "Unsicherheit von Emax in MeV")},
        {QStringLiteral("sigma"), number(entry.sigma)},
        {QStringLiteral("nuclideLabel"), QCoreApplication::translate("AnalysisPage", "Nuklid, das Sie bestimmt haben")},
        {QStringLiteral("nuclides"), nuclides},
        {QStringLiteral("check"), QCoreApplication::translate("AnalysisPage", "Prüfen")},
        {QStringLiteral("open"), !c.finished() && (!left || *left > 0)},
        {QStringLiteral("feedback"), c.result ? kit::checkFeedback(*c.result) : QString()},
        {QStringLiteral("tries"), kit::checkTriesText(c)},
        {QStringLiteral("answer"), c.answerShown ? kit::checkAnswerText(*e.state().nuclide, QLocale()) : QString()},
    };
    if (c.tries == lab::CheckTries::Any && !c.answerShown)
        o.insert(QStringLiteral("showAnswer"), QCoreApplication::translate("AnalysisPage", "Lösung zeigen"));
    return o;
}

} // namespace

namespace {

// What the layer shows of the open page: on Messreihe and Auswertung the
// series table, on Auswertung the fit result, on Info and Daten the page's
// texts. It moves only with the series, the settings, the fit range, the
// language and the page, never with a tick: follow() keeps it until one of
// them moves.
QJsonObject pageState(TForm1 &f, std::optional<PageId> page)
{
    const ObservedLab &lab = f.lab();
    QJsonObject o;
    if (page == PageId::Series || page == PageId::Analysis) {
        QJsonArray rows;
        for (const QStringList &line : kit::seriesTableLines(lab.experiment(), QLocale(), false))
            rows.append(QJsonArray::fromStringList(line));
        o.insert(QStringLiteral("table"), rows);
    }
    if (page == PageId::Info)
        o.insert(QStringLiteral("text"), pageTexts(f.infoPage()));
    if (page == PageId::Data)
        o.insert(QStringLiteral("text"), pageTexts(f.dataPage()));
    if (page == PageId::Analysis) {
        o.insert(QStringLiteral("result"), pages::AnalysisPage::resultText(lab.experiment().analysis()));
        if (lab.experiment().checkRuns())
            o.insert(QStringLiteral("selfCheck"), selfCheckState(lab.experiment()));
    }
    return o;
}

// Everything else the layer shows: the form's controls and values, the
// apparatus settings, which page is open.
QJsonObject formState(TForm1 &f)
{
    QJsonObject captions{
        {QStringLiteral("layer"), TForm1::tr("Bedienung für Bildschirmleser")},
        {QStringLiteral("field"), TForm1::tr("Magnetische Flussdichte")},
        {QStringLiteral("nuclides"), TForm1::tr("Präparate")},
        {QStringLiteral("time"), nameOf("Label4")},
        {QStringLiteral("start"), nameOf("Button1")},
        {QStringLiteral("reset"), nameOf("Button7")},
        {QStringLiteral("series"), nameOf("seriesButton")},
        {QStringLiteral("analysis"), TForm1::tr("Auswertung")},
        {QStringLiteral("info"), nameOf("Button2")},
        {QStringLiteral("data"), nameOf("Button4")},
        {QStringLiteral("close"), nameOf("Button5")},
        {QStringLiteral("counter"), nameOf("Edit4")},
        {QStringLiteral("elapsed"), nameOf("Edit6")},
        {QStringLiteral("picture"), nameOf("PaintBox1")},
        {QStringLiteral("table"), TForm1::tr("Tabelle der Messreihe")},
        {QStringLiteral("result"), TForm1::tr("Ergebnis der Anpassung")},
    };
    const ObservedLab &lab = f.lab();
    const lab::ExperimentState &s = lab.state();
    const bool hidden = s.options.hidden;
    // The control table lists them in the window's tab order.
    QJsonArray nuclides;
    for (const NuclideControlRow &c : TForm1NuclideControls())
        nuclides.append(QJsonObject{{QStringLiteral("id"), QString::fromUtf8(c.nuclide)},
                                    {QStringLiteral("caption"), nuclideCaption(*model::nuclideById(c.nuclide))},
                                    {QStringLiteral("checked"), !hidden && std::strcmp(c.nuclide, s.nuclide->id) == 0},
                                    {QStringLiteral("enabled"), !hidden && !s.locks.nuclide}});
    QJsonArray times;
    for (size_t i = 0; i < lab::MeasuringTimes.size(); ++i)
        times.append(QJsonObject{{QStringLiteral("seconds"), lab::MeasuringTimes[i].seconds},
                                 {QStringLiteral("caption"), nameOf(TForm1MeasuringTimeButtons()[i])},
                                 {QStringLiteral("checked"), s.measurement.timeOption == int(i)},
                                 {QStringLiteral("enabled"), !s.locks.time}});
    const lab::Snapshot v = lab.experiment().snapshot(QLocale().decimalPoint().toStdString());
    const std::optional<PageId> page = f.shownPage();
    // What the lesson locks and hides, by the ids a link names them with.
    QJsonArray lockIds;
    const LessonLocks locks{s.locks, lab.presentation().locks};
    for (const LockId &id : LockIds)
        if (isLocked(locks, id))
            lockIds.append(QLatin1String(id.id));
    QJsonArray hiddenIds;
    for (const HiddenPartId &id : HiddenPartIds)
        if (lab.presentation().hidden.*id.part)
            hiddenIds.append(QLatin1String(id.id));
    QJsonObject o{
        {QStringLiteral("language"), installedLanguage()},
        {QStringLiteral("colors"), colourProfileId(lab.presentation().colours)},
        {QStringLiteral("captions"), captions},
        {QStringLiteral("position"), s.field.position},
        {QStringLiteral("positionMin"), lab::FirstPosition},
        {QStringLiteral("positionMax"), lab::LastPosition},
        {QStringLiteral("positionStep"), s.nuclide->smallChange},
        {QStringLiteral("positionPage"), s.nuclide->largeChange},
        {QStringLiteral("fieldText"), f.fieldDescription()},
        {QStringLiteral("picture"), f.pictureDescription()},
        {QStringLiteral("nuclides"), nuclides},
        {QStringLiteral("times"), times},
        {QStringLiteral("counter"), QString::fromStdString(v.counter).trimmed()},
        {QStringLiteral("elapsed"), QString::fromStdString(v.elapsed).trimmed()},
        {QStringLiteral("running"), s.measurement.running},
        {QStringLiteral("ended"), f.measurementEnded()},
        {QStringLiteral("page"), page ? pageIdText(*page) : QString()},
        {QStringLiteral("apparatus"), apparatusState(s.apparatus, s.locks.apparatus)},
        {QStringLiteral("locks"), lockIds},
        {QStringLiteral("lockedReason"), kit::lockedReason()},
        {QStringLiteral("hidden"), hiddenIds},
    };
    return o;
}

// What the page's part of the state follows (pageState).
struct PageKey {
    std::optional<PageId> page;
    QString language;
    unsigned series = 0, settings = 0, fitRange = 0, check = 0;
};

bool operator==(const PageKey &a, const PageKey &b)
{
    return a.page == b.page && a.language == b.language && a.series == b.series && a.settings == b.settings
           && a.fitRange == b.fitRange && a.check == b.check;
}

} // namespace

QJsonObject AccessibleLayer::state(TForm1 &f)
{
    QJsonObject o = formState(f);
    const QJsonObject page = pageState(f, f.shownPage());
    for (auto it = page.begin(); it != page.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

QJsonObject AccessibleLayer::changes(const QJsonObject &before, const QJsonObject &now)
{
    QJsonObject moved;
    for (auto it = now.begin(); it != now.end(); ++it)
        if (before.value(it.key()) != it.value())
            moved.insert(it.key(), it.value());
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!now.contains(it.key()))
            moved.insert(it.key(), QJsonValue::Null);
    return moved;
}

bool AccessibleLayer::run(TForm1 &f, const QString &command, const QString &argument)
{
    ObservedLab &lab = f.lab();
    const lab::ExperimentState &s = lab.state();
    const std::optional<PageId> page = f.shownPage();
    // A page lies over the form's controls: they take nothing then.
    const bool form = !page;
    if (command == QLatin1String("nuclide")) {
        if (!form || s.options.hidden || !model::nuclideById(argument.toStdString().c_str()))
            return false;
        return argument == QLatin1String(s.nuclide->id) || lab.chooseNuclide(argument.toStdString());
    }
    if (command == QLatin1String("position")) {
        bool ok = false;
        const int p = argument.toInt(&ok);
        if (!ok || !form || p < lab::FirstPosition || p > lab::LastPosition)
            return false;
        if (p != s.field.position)
            lab.setField(p);
        return s.field.position == p;
    }
    if (command == QLatin1String("time")) {
        for (size_t i = 0; i < lab::MeasuringTimes.size(); ++i)
            if (form && argument == QString::number(lab::MeasuringTimes[i].seconds)) {
                if (int(i) != s.measurement.timeOption)
                    lab.chooseMeasuringTime(int(i));
                return s.measurement.timeOption == int(i);
            }
        return false;
    }
    if (command == QLatin1String("start") || command == QLatin1String("reset")) {
        if (!form)
            return false;
        if (command == QLatin1String("start"))
            lab.start();
        else
            lab.reset();
        return true;
    }
    if (command == QLatin1String("open")) {
        const std::optional<PageId> wanted = pageById(argument);
        // "Auswertung" opens from the Messreihe page, the others from the form.
        if (!wanted || (*wanted == PageId::Analysis ? page != PageId::Series : !form))
            return false;
        f.openPage(*wanted);
        return f.shownPage() == wanted;  // a hidden page stays shut
    }
    // The page fetched a language's files: the program speaks it now.
    if (command == QLatin1String("language")) {
#ifdef Q_OS_WASM
        takeLanguageFilesFromPage();
#endif
        if (!languageAvailable(argument))
            return false;
        f.setLanguage(argument);
        return f.lab().presentation().language == argument;
    }
    // The apparatus settings, as the window menu's dialog changes them,
    // whether a page is open or not. A value outside its field's range is
    // refused, as the lab refuses it.
    if (command == QLatin1String("apparatus")) {
        lab::ApparatusSettings settings = s.apparatus;
        if (argument == QLatin1String("defaults"))
            settings.restoreDefaults();
        else if (argument == QLatin1String("real") || argument == QLatin1String("ideal"))
            settings.kind = argument == QLatin1String("real") ? lab::ApparatusKind::Real : lab::ApparatusKind::Ideal;
        else
            return false;
        return settings == s.apparatus || lab.setApparatus(settings);
    }
    for (const ApparatusFields::Field &field : ApparatusFields::fields())
        if (command == QLatin1String(field.id)) {
            bool ok = false;
            const double value = argument.toDouble(&ok);
            // The dialog's numbers take input with the real apparatus only.
            const std::optional<lab::ApparatusSettings> settings =
                ok && s.apparatus.real() ? ApparatusFields::withShown(field, s.apparatus, value) : std::nullopt;
            return settings && (*settings == s.apparatus || lab.setApparatus(*settings));
        }
    // The self-check on Auswertung, while it runs: the entries (numbers
    // with a decimal point, in MeV), the nuclide named (an id, or empty),
    // a try, the answer asked for.
    if (command.startsWith(QLatin1String("check")) || command == QLatin1String("showAnswer")) {
        if (page != PageId::Analysis || !lab.experiment().checkRuns())
            return false;
        bool ok = false;
        const double value = argument.toDouble(&ok);
        if (command == QLatin1String("checkEMax"))
            return ok && lab.setCheckEMax(value);
        if (command == QLatin1String("checkSigma"))
            return ok && lab.setCheckUncertainty(value);
        if (command == QLatin1String("checkNuclide"))
            return lab.setCheckNuclide(argument.toStdString());
        if (command == QLatin1String("check"))
            return lab.check();
        if (command == QLatin1String("showAnswer"))
            return lab.showCheckAnswer();
        return false;
    }
    if (command == QLatin1String("close")) {
        if (form)
            return false;
        f.closePage();
        return true;
    }
    return false;
}

#ifdef Q_OS_WASM
namespace {

QPointer<TForm1> pageForm;

bool pageCommand(const std::string &command, const std::string &argument)
{
    return pageForm && AccessibleLayer::run(*pageForm, QString::fromStdString(command), QString::fromStdString(argument));
}

} // namespace

EMSCRIPTEN_BINDINGS(beta_accessible_layer)
{
    emscripten::function("betaCommand", &pageCommand);
}

void AccessibleLayer::connectToPage(TForm1 &form)
{
    pageForm = &form;
    follow(form, [](const QByteArray &json) {
        const emscripten::val page = emscripten::val::global("betaspektrometer");
        const emscripten::val layer = page.isUndefined() ? page : page["layer"];
        if (layer.isUndefined() || layer.isNull())
            return;
        layer.call<void>("update", json.toStdString());
    });
}
#else
void AccessibleLayer::connectToPage(TForm1 &) {}
#endif

void AccessibleLayer::follow(TForm1 &form, std::function<void(const QByteArray &json)> send)
{
    // Whatever moved (the lab, a page, the language, the colours) is sent
    // once the announcement has reached every view, as the next command of
    // the event loop: what the layer reads of the window is then shown, in
    // whatever order the views subscribed. Announcements in between are one
    // push. Only the keys whose values moved are sent, and nothing when
    // none did; the page's part is built again only when what it shows
    // moved, so a tick builds and sends the counter and the clock alone.
    struct Pending {
        bool queued = false;
        QJsonObject sent;
        std::optional<PageKey> pageKey;
        QJsonObject page;
    };
    const auto pending = std::make_shared<Pending>();
    const auto push = [&form, send = std::move(send), pending] {
        pending->queued = false;
        const lab::Versions v = form.lab().versions();
        const PageKey key{form.shownPage(), installedLanguage(), v.series, v.settings, v.fitRange, v.check};
        if (pending->pageKey != key) {
            pending->page = pageState(form, key.page);
            pending->pageKey = key;
        }
        QJsonObject now = formState(form);
        for (auto it = pending->page.begin(); it != pending->page.end(); ++it)
            now.insert(it.key(), it.value());
        const QJsonObject moved = changes(pending->sent, now);
        if (moved.isEmpty())
            return;
        pending->sent = now;
        send(QJsonDocument(moved).toJson(QJsonDocument::Compact));
    };
    QObject::connect(&form.lab(), &ObservedLab::changed, &form, [&form, push, pending] {
        if (pending->queued)
            return;
        pending->queued = true;
        QMetaObject::invokeMethod(&form, push, Qt::QueuedConnection);
    });
    push();
}
