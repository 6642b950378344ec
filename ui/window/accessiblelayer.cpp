#include "accessiblelayer.h"

#include "datapage.h"
#include "infopage.h"
#include "seriespage.h"
#include "unit1.h"
#include "unit1_controls.h"

#include <QAccessible>
#include <QJsonArray>
#include <QLabel>
#include <QLocale>

#include <functional>

#ifdef Q_OS_WASM
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

#include <emscripten/bind.h>
#include <emscripten/val.h>
#endif

namespace {

QString openPage(TForm1 &f)
{
    if (f.analysisPanel->isVisible())
        return QStringLiteral("auswertung");
    if (f.seriesPanel->isVisible())
        return QStringLiteral("messreihe");
    if (f.Panel5->isVisible())
        return QStringLiteral("info");
    if (f.Panel6->isVisible())
        return QStringLiteral("daten");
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

bool click(QAbstractButton *b)
{
    if (!b || !b->isEnabled())
        return false;
    b->click();
    return true;
}

} // namespace

QJsonObject AccessibleLayer::state(TForm1 &f)
{
    QJsonObject captions{
        {QStringLiteral("layer"), TForm1::tr("Bedienung für Bildschirmleser")},
        {QStringLiteral("field"), TForm1::tr("Magnetische Flussdichte")},
        {QStringLiteral("nuclides"), TForm1::tr("Präparate")},
        {QStringLiteral("time"), f.Label4->text()},
        {QStringLiteral("start"), f.Button1->accessibleName()},
        {QStringLiteral("reset"), f.Button7->accessibleName()},
        {QStringLiteral("series"), f.seriesButton->accessibleName()},
        {QStringLiteral("analysis"), TForm1::tr("Auswertung")},
        {QStringLiteral("info"), f.Button2->accessibleName()},
        {QStringLiteral("data"), f.Button4->accessibleName()},
        {QStringLiteral("close"), f.Button5->accessibleName()},
        {QStringLiteral("counter"), f.Edit4->accessibleName()},
        {QStringLiteral("elapsed"), f.Edit6->accessibleName()},
        {QStringLiteral("picture"), f.PaintBox1->accessibleName()},
        {QStringLiteral("table"), TForm1::tr("Tabelle der Messreihe")},
        {QStringLiteral("result"), TForm1::tr("Ergebnis der Anpassung")},
    };
    // The control table lists them in the window's tab order.
    QJsonArray nuclides;
    for (const NuclideControlRow &c : TForm1NuclideControls()) {
        const RadioButton *b = f.*c.button;
        nuclides.append(QJsonObject{{QStringLiteral("id"), QString::fromUtf8(c.nuclide)},
                                    {QStringLiteral("caption"), b->accessibleName()},
                                    {QStringLiteral("checked"), b->isChecked()},
                                    {QStringLiteral("enabled"), b->isEnabled()}});
    }
    QJsonArray times;
    for (size_t i = 0; i < lab::MeasuringTimes.size(); ++i) {
        const RadioButton *b = f.*TForm1MeasuringTimeButtons()[i];
        times.append(QJsonObject{{QStringLiteral("seconds"), lab::MeasuringTimes[i].seconds},
                                 {QStringLiteral("caption"), b->text()},
                                 {QStringLiteral("checked"), b->isChecked()}});
    }
    const lab::ExperimentState &s = f.Lab.state();
    const QString page = openPage(f);
    QJsonObject o{
        {QStringLiteral("language"), QLocale().name().left(2)},
        {QStringLiteral("captions"), captions},
        {QStringLiteral("position"), f.ScrollBar1->value()},
        {QStringLiteral("positionStep"), f.ScrollBar1->singleStep()},
        {QStringLiteral("positionPage"), f.ScrollBar1->pageStep()},
        {QStringLiteral("fieldText"), f.ScrollBar1->accessibleDescription()},
        {QStringLiteral("picture"), f.PaintBox1->accessibleDescription()},
        {QStringLiteral("nuclides"), nuclides},
        {QStringLiteral("times"), times},
        {QStringLiteral("counter"), f.Edit4->text().trimmed()},
        {QStringLiteral("elapsed"), f.Edit6->text().trimmed()},
        {QStringLiteral("running"), s.measurement.running},
        {QStringLiteral("ended"), f.Edit4->accessibleDescription()},
        {QStringLiteral("page"), page},
    };
    if (page == QLatin1String("messreihe") || page == QLatin1String("auswertung")) {
        QJsonArray rows;
        for (const QStringList &line : pages::SeriesPage::tableLines(f.Lab, QLocale(), false))
            rows.append(QJsonArray::fromStringList(line));
        o.insert(QStringLiteral("table"), rows);
    }
    if (page == QLatin1String("info"))
        o.insert(QStringLiteral("text"), pageTexts(f.infoPage()));
    if (page == QLatin1String("daten"))
        o.insert(QStringLiteral("text"), pageTexts(f.dataPage()));
    if (page == QLatin1String("auswertung"))
        if (const auto *result = f.findChild<QLabel *>(QStringLiteral("fitResultLabel")))
            o.insert(QStringLiteral("result"), result->text());
    return o;
}

bool AccessibleLayer::run(TForm1 &f, const QString &command, const QString &argument)
{
    const QString page = openPage(f);
    if (command == QLatin1String("nuclide")) {
        if (!page.isEmpty())
            return false;  // a page lies over the form's controls
        for (const NuclideControlRow &c : TForm1NuclideControls())
            if (argument == QString::fromUtf8(c.nuclide))
                return click(f.*c.button);
        return false;
    }
    if (command == QLatin1String("position")) {
        bool ok = false;
        const int p = argument.toInt(&ok);
        if (!ok || !page.isEmpty() || p < f.ScrollBar1->minimum() || p > f.ScrollBar1->maximum())
            return false;
        f.ScrollBar1->setValue(p);
        return true;
    }
    if (command == QLatin1String("time")) {
        for (size_t i = 0; i < lab::MeasuringTimes.size(); ++i)
            if (page.isEmpty() && argument == QString::number(lab::MeasuringTimes[i].seconds))
                return click(f.*TForm1MeasuringTimeButtons()[i]);
        return false;
    }
    if (command == QLatin1String("start"))
        return page.isEmpty() && click(f.Button1);
    if (command == QLatin1String("reset"))
        return page.isEmpty() && click(f.Button7);
    if (command == QLatin1String("open")) {
        if (argument == QLatin1String("auswertung"))
            return page == QLatin1String("messreihe") && click(f.seriesPage()->analysisButton());
        if (!page.isEmpty())
            return false;
        if (argument == QLatin1String("messreihe"))
            return click(f.seriesButton);
        if (argument == QLatin1String("info"))
            return click(f.Button2);
        if (argument == QLatin1String("daten"))
            return click(f.Button4);
        return false;
    }
    if (command == QLatin1String("close")) {
        if (page == QLatin1String("auswertung"))
            return click(f.closeAnalysisButton);
        if (page == QLatin1String("messreihe"))
            return click(f.closeSeriesButton);
        if (page == QLatin1String("info"))
            return click(f.Button5);
        if (page == QLatin1String("daten"))
            return click(f.Button6);
        return false;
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
    // The layer follows the program: what changed is sent a few times a
    // second, nothing when nothing changed.
    auto *timer = new QTimer(&form);
    timer->setInterval(150);
    QObject::connect(timer, &QTimer::timeout, &form, [&form, sent = QByteArray()]() mutable {
        const emscripten::val page = emscripten::val::global("betaspektrometer");
        const emscripten::val layer = page.isUndefined() ? page : page["layer"];
        if (layer.isUndefined() || layer.isNull())
            return;
        const QByteArray json = QJsonDocument(AccessibleLayer::state(form)).toJson(QJsonDocument::Compact);
        if (json == sent)
            return;
        sent = json;
        layer.call<void>("update", json.toStdString());
    });
    timer->start();
}
#else
void AccessibleLayer::connectToPage(TForm1 &) {}
#endif
