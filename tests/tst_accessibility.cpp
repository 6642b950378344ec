// What a screen reader finds in the window: every value the form and its
// pages show is in the accessibility tree (as a name, a description, a value
// or a text), the fit result reads as a result, the picture and the plots
// are described as they change, and the end of a measurement is announced.
#include "accessiblelayer.h"
#include "form_access.h"
#include "kurieplot.h"
#include "seriesplot.h"
#include "page_controls.h"
#include "analysispage.h"
#include "form_measure.h"
#include "formscale.h"
#include "seriespage.h"
#include "shown_form.h"
#include "unit1.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

namespace {

// Everything the tree says at and below `iface`, of what is not hidden.
void collect(QAccessibleInterface *iface, QStringList &out, int depth = 0)
{
    if (!iface || !iface->isValid() || iface->state().invisible || depth > 40)
        return;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (const QString s = iface->text(t); !s.isEmpty())
            out << s;
    if (QAccessibleTextInterface *text = iface->textInterface())
        out << text->text(0, text->characterCount());
    if (QAccessibleValueInterface *value = iface->valueInterface())
        out << value->currentValue().toString();
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out, depth + 1);
}

QStringList readable(QWidget *root)
{
    QStringList out;
    collect(QAccessible::queryAccessibleInterface(root), out);
    return out;
}

// What the eye finds: the plain texts of the shown labels and fields that
// carry a number, and the cells of shown tables.
QStringList shownValues(QWidget *root)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    QStringList values;
    for (const QLabel *l : root->findChildren<QLabel *>()) {
        const QString text = Qt::mightBeRichText(l->text()) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText()
                                                             : l->text();
        if (l->isVisibleTo(root) && text.contains(digit))
            values << text;
    }
    for (const QLineEdit *e : root->findChildren<QLineEdit *>())
        if (e->isVisibleTo(root) && e->text().contains(digit))
            values << e->text();
    for (const QTableView *t : root->findChildren<QTableView *>())
        if (t->isVisibleTo(root))
            for (int r = 0; r < t->model()->rowCount(); ++r)
                for (int c = 0; c < t->model()->columnCount(); ++c)
                    if (const QModelIndex cell = t->model()->index(r, c); t->viewport()->rect().intersects(t->visualRect(cell)))
                        values << cell.data().toString();
    return values;
}

QString missing(QWidget *root)
{
    const QStringList said = readable(root);
    QStringList absent;
    for (const QString &v : shownValues(root))
        if (std::none_of(said.begin(), said.end(), [&](const QString &s) { return s.contains(v); }))
            absent << v;
    return absent.join(QStringLiteral(" | "));
}

// A measurement series the fit can use.
void measureSeries(TForm1 &form)
{
    for (int p = 300; p <= 2200; p += 150)
        measure(form, p);
}

// Opens a page as a user would and returns what is seen on top: the page's
// panel, or the form itself.
QWidget *openPage(TForm1 &form, const QString &where)
{
    if (where == QLatin1String("info")) {
        ui(form).Button2->click();
        return ui(form).Panel5;
    }
    if (where == QLatin1String("data")) {
        ui(form).Button4->click();
        return ui(form).Panel6;
    }
    if (where == QLatin1String("self-check")) {
        form.lab().hideSample("P-32");
        return openPage(form, QStringLiteral("analysis"));
    }
    if (where == QLatin1String("series") || where == QLatin1String("analysis")) {
        measureSeries(form);
        ui(form).seriesButton->click();
        if (where == QLatin1String("series"))
            return ui(form).seriesPanel;
        form.seriesPage()->analysisButton()->click();
        return ui(form).analysisPanel;
    }
    return &form;
}

// The tab stops a user sees: shown, enabled, taking Tab, of a radio group
// only the checked button, and no part of a composite control (a spin
// box's field).
QList<QWidget *> seenTabStops(QWidget *top)
{
    QList<QWidget *> stops;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        const auto *radio = qobject_cast<QRadioButton *>(w);
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()
            && !(radio && radio->autoExclusive() && !radio->isChecked())
            && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            stops << w;
    }
    return stops;
}

QStringList texts(const QJsonObject &layerState)
{
    QStringList out;
    for (const QJsonValue t : layerState[QStringLiteral("text")].toArray())
        out << t.toString();
    return out;
}

QString nameOf(const QWidget *w)
{
    return w->objectName() + QLatin1Char('/') + w->accessibleName();
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void everyShownValueIsReadable_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addRow("the form after a measurement") << QStringLiteral("form");
        QTest::addRow("Messreihe with rows") << QStringLiteral("series");
        QTest::addRow("Auswertung with a fit") << QStringLiteral("analysis");
        QTest::addRow("Auswertung with the self-check") << QStringLiteral("self-check");
        QTest::addRow("Info") << QStringLiteral("info");
        QTest::addRow("Daten") << QStringLiteral("data");
    }

    void everyShownValueIsReadable()
    {
        QFETCH(QString, where);
        auto form = shownForm();
        QVERIFY(form);
        QWidget *root = form.get();
        if (where == QLatin1String("form")) {
            measure(*form, 1000);
        } else if (where == QLatin1String("series")) {
            measureSeries(*form);
            QTest::mouseClick(ui(*form).seriesButton, Qt::LeftButton);
            root = ui(*form).seriesPanel;
        } else if (where == QLatin1String("analysis") || where == QLatin1String("self-check")) {
            root = openPage(*form, where);
            QCOMPARE(form->analysisPage()->selfCheckPanel()->isVisible(), where == QLatin1String("self-check"));
        } else if (where == QLatin1String("info")) {
            QTest::mouseClick(ui(*form).Button2, Qt::LeftButton);
            root = ui(*form).Panel5;
        } else {
            QTest::mouseClick(ui(*form).Button4, Qt::LeftButton);
            root = ui(*form).Panel6;
        }
        QVERIFY(root->isVisible());
        QVERIFY2(!shownValues(root).isEmpty(), "the case shows values");
        const QString absent = missing(root);
        QVERIFY2(absent.isEmpty(), qPrintable(QStringLiteral("shown but not readable: ") + absent));
    }

    // The result is read as a result, not only named: "Emax = … ± … MeV".
    void fitResultReadsAsEmax()
    {
        auto form = shownForm();
        QVERIFY(form);
        measureSeries(*form);
        QTest::mouseClick(ui(*form).seriesButton, Qt::LeftButton);
        QTest::mouseClick(form->seriesPage()->analysisButton(), Qt::LeftButton);
        QAccessibleInterface *result = QAccessible::queryAccessibleInterface(control<QLabel>(form->analysisPage(), "fitResultLabel"));
        QVERIFY(result);
        static const QRegularExpression emax(QStringLiteral("^Emax = \\d+,\\d+ ± \\d+,\\d+ MeV$"));
        QVERIFY2(emax.match(result->text(QAccessible::Name)).hasMatch(), qPrintable(result->text(QAccessible::Name)));
        QCOMPARE(result->text(QAccessible::Description), QStringLiteral("Ergebnis der Anpassung"));
        // The Kurie plot says how many points it has and where its line meets the axis.
        const auto &points = form->lab().experiment().analysis().points;
        const auto usable = std::count_if(points.begin(), points.end(), [](const lab::KuriePoint &p) { return p.usable(); });
        QVERIFY(usable >= 5);
        const QString plot = QAccessible::queryAccessibleInterface(form->analysisPage()->plot())->text(QAccessible::Description);
        QVERIFY2(plot.contains(QStringLiteral("Messpunkte mit Fehlerbalken: %1").arg(usable)) && plot.contains(result->text(QAccessible::Name)),
                 qPrintable(plot));
        // The series plot counts its points too.
        const QString series = QAccessible::queryAccessibleInterface(form->seriesPage()->plot())->text(QAccessible::Description);
        QVERIFY2(series.contains(QStringLiteral("(Messpunkte: %1)").arg(form->seriesPage()->plot()->pointCount())),
                 qPrintable(series));
    }

    // The picture's description follows the nuclide, the field and the tube.
    void pictureIsDescribed()
    {
        auto form = shownForm();
        QVERIFY(form);
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(ui(*form).PaintBox1);
        QVERIFY(picture);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Elektronenbahnen im Magnetfeld"));
        const QString low = picture->text(QAccessible::Description);
        QVERIFY2(low.startsWith(QStringLiteral("Elektronenbahnen von P-32 bis Emax = 1,71 MeV bei B = "))
                     && low.contains(QStringLiteral("nicht erreicht")), qPrintable(low));
        ui(*form).ScrollBar1->setValue(1000);
        const QString reached = picture->text(QAccessible::Description);
        QVERIFY2(reached.contains(QStringLiteral("bei B = 0,1000 T"))
                     && reached.contains(QStringLiteral("das Zählrohr wird erreicht, von Elektronen mit")),
                 qPrintable(reached));
        // The slider says the field it sets, not only its position.
        QCOMPARE(QAccessible::queryAccessibleInterface(ui(*form).ScrollBar1)->text(QAccessible::Description),
                 QStringLiteral("B = 0,1000 T, Ek = %1 MeV").arg(TForm1Test::tubeEnergyText(*form)));
        // The unknown sample is not named, nor its endpoint energy.
        QVERIFY(form->lab().hideSample("Cs-137"));
        const QString hidden = picture->text(QAccessible::Description);
        QVERIFY2(hidden.contains(QStringLiteral("unbekannten Präparats X")) && !hidden.contains(QStringLiteral("Cs"))
                     && !hidden.contains(QStringLiteral("Emax")),
                 qPrintable(hidden));
    }

    // When a measurement ends, the counter says the count in its description
    // (and an alert goes to a listening screen reader); while one runs it
    // says nothing old.
    void endOfMeasurementIsAnnounced()
    {
        auto form = shownForm();
        QVERIFY(form);
        QAccessibleInterface *counter = QAccessible::queryAccessibleInterface(ui(*form).Edit4);
        ui(*form).ScrollBar1->setValue(1000);
        measure(*form, 1000);
        const QString first = counter->text(QAccessible::Description);
        QCOMPARE(first, QStringLiteral("Messung beendet: %1 Impulse in 10 s").arg(ui(*form).Edit4->text().trimmed()));
        ui(*form).Button1->click();
        QCOMPARE(counter->text(QAccessible::Description), QString());
        for (int i = 0; i < 1000 && TForm1Test::timer(*form)->isActive(); ++i)
            TForm1Test::tick(*form);
        QCOMPARE(counter->text(QAccessible::Description),
                 QStringLiteral("Messung beendet: %1 Impulse in 10 s").arg(ui(*form).Edit4->text().trimmed()));
    }

    // Tab reaches every control the user sees, each saying what it is, and
    // comes round to where it started (no trap); Shift+Tab walks the same round backwards; and each
    // control looks different while it has the focus, at the classic size,
    // smaller and larger.
    void keyboardReachesEveryControl_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QSize>("window");
        for (const QString where : {"form", "info", "data", "series", "analysis", "self-check"})
            for (const QSize window : {QSize(1025, 705), QSize(615, 423), QSize(1230, 846)})
                QTest::addRow("%s at %dx%d", qPrintable(where), window.width(), window.height()) << where << window;
    }

    void keyboardReachesEveryControl()
    {
        QFETCH(QString, where);
        QFETCH(QSize, window);
        auto form = shownForm();
        QVERIFY(form);
        form->resize(window);
        QWidget *top = openPage(*form, where);
        QTRY_COMPARE(TForm1Test::scaling(*form)->area().size(), QSize(std::lround(1025 * TForm1Test::scaling(*form)->scale()), std::lround(705 * TForm1Test::scaling(*form)->scale())));
        QVERIFY(top->isVisible());
        const QList<QWidget *> stops = seenTabStops(top);
        QVERIFY(!stops.isEmpty());

        // Nothing focused yet: how every control looks without the focus.
        form->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage unfocused = form->grab().toImage();

        QWidget *start = stops.first();
        QWidget *before = QApplication::focusWidget();
        QList<QWidget *> round;
        for (int i = 0; i < 400; ++i) {
            QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            QVERIFY2(now && now != before, "Tab moved the focus");
            before = now;
            if (now == start && !round.isEmpty())
                break;  // round again
            if (now == start || !round.isEmpty())
                round << now;
        }
        QCOMPARE(QApplication::focusWidget(), start);
        for (QWidget *w : stops) {
            QVERIFY2(round.contains(w), qPrintable(QStringLiteral("not reached: ") + nameOf(w)));
            // It says what it is, not only what it shows (a combo box's name
            // is its current item).
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            const QString name = a->text(QAccessible::Name);
            const bool saysItsItemOnly = qobject_cast<QComboBox *>(w) && a->text(QAccessible::Description).isEmpty();
            QVERIFY2(!name.isEmpty() && !saysItsItemOnly, qPrintable(QStringLiteral("says not what it is: ") + nameOf(w)));
        }

        for (int k = 1; k <= round.size(); ++k) {
            QTest::keyClick(form->windowHandle(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), round[(round.size() - k) % round.size()]);
        }

        // The focus shows. A control's look is compared with itself
        // unfocused, a little beyond its edges where a focus frame may lie.
        for (QWidget *w : stops) {
            while (QApplication::focusWidget() != w)
                QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
            QApplication::processEvents();
            const QRect r = QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()).adjusted(-2, -2, 2, 2) & form->rect();
            const QImage focused = form->grab(r).toImage();
            QVERIFY2(focused != unfocused.copy(r), qPrintable(QStringLiteral("no visible focus: ") + nameOf(w)));
        }
    }

    // The browser's layer of HTML controls: its state is what the window
    // shows, its commands do what the window's controls do, and one the
    // window would not take changes nothing.
    // The layer is sent the state when something it shows moved, once the
    // announcement reached every view (the next command of the event loop),
    // once for commands in a row, and nothing when a command changed
    // nothing: no polling.
    void browserLayerIsPushedOnChange()
    {
        auto form = std::make_unique<TForm1>();
        TForm1Test::reseed(*form, 6);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::sendPostedEvents();
        // Ticks come only from the test: the event loop runs at the end, and
        // a busy machine's 100 ms timer would add its own there.
        TForm1Test::timer(*form)->setInterval(24 * 3600 * 1000);
        QList<QJsonObject> sent;
        AccessibleLayer::follow(*form, [&sent](const QByteArray &json) { sent << QJsonDocument::fromJson(json).object(); });
        QCOMPARE(sent.size(), 1);  // the state as it is
        const auto settled = [] { QCoreApplication::sendPostedEvents(); };
        form->lab().setField(1000);
        settled();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.back()[QStringLiteral("position")].toInt(), 1000);
        form->lab().setField(1000);  // drawn again, nothing the layer shows moved
        settled();
        QCOMPARE(sent.size(), 2);
        form->lab().start();
        settled();
        QCOMPARE(sent.size(), 3);
        QVERIFY(sent.back()[QStringLiteral("running")].toBool());
        TForm1Test::tick(*form);
        settled();
        QCOMPARE(sent.size(), 4);
        // Only what moved is sent: a tick moves the counter and the clock,
        // never the captions or the choices.
        QVERIFY(sent.back().contains(QStringLiteral("counter")));
        for (const char *still : {"captions", "nuclides", "times", "apparatus", "position", "page"})
            QVERIFY2(!sent.back().contains(QLatin1String(still)), still);
        form->openPage(PageId::Series);
        settled();
        QCOMPARE(sent.size(), 5);
        QCOMPARE(sent.back()[QStringLiteral("page")].toString(), QStringLiteral("messreihe"));
        QVERIFY(sent.back().contains(QStringLiteral("table")));
        // With the Messreihe open, a tick sends no table.
        TForm1Test::tick(*form);
        settled();
        QCOMPARE(sent.size(), 6);
        QVERIFY(!sent.back().contains(QStringLiteral("table")));
        // A language switch: the layer reads the window's texts once they
        // are said in the new language.
        form->setLanguage(QStringLiteral("en"));
        form->lab().setField(1200);
        settled();
        QCOMPARE(sent.size(), 7);
        QCOMPARE(sent.back()[QStringLiteral("position")].toInt(), 1200);
        QCOMPARE(sent.back()[QStringLiteral("captions")].toObject()[QStringLiteral("start")].toString(),
                 ui(*form).Button1->text());
        QVERIFY(sent.back().contains(QStringLiteral("table")));  // its headings are English now
        form->closePage();
        settled();
        QCOMPARE(sent.size(), 8);
        QVERIFY(sent.back()[QStringLiteral("table")].isNull());  // gone with its page
        form->setLanguage(QStringLiteral("de"));
        settled();
        QCoreApplication::processEvents();
        QCOMPARE(sent.size(), 9);
        // What the page holds, every push merged in order, is the state.
        QJsonObject held;
        for (const QJsonObject &moved : sent)
            for (auto it = moved.begin(); it != moved.end(); ++it)
                if (it.value().isNull())
                    held.remove(it.key());
                else
                    held.insert(it.key(), it.value());
        QCOMPARE(held, AccessibleLayer::state(*form));
    }

    void browserLayerFollowsAndCommands()
    {
        auto form = shownForm();
        QVERIFY(form);
        using AccessibleLayer::run;
        QVERIFY(run(*form, QStringLiteral("nuclide"), QStringLiteral("Kr-85")));
        QCOMPARE(form->lab().state().nuclide->id, "Kr-85");
        QVERIFY(run(*form, QStringLiteral("position"), QStringLiteral("1200")));
        QCOMPARE(ui(*form).ScrollBar1->value(), 1200);
        QVERIFY(run(*form, QStringLiteral("time"), QStringLiteral("5")));
        QVERIFY(ui(*form).RadioButton1->isChecked());

        QJsonObject s = AccessibleLayer::state(*form);
        QCOMPARE(s[QStringLiteral("position")].toInt(), 1200);
        QCOMPARE(s[QStringLiteral("positionStep")].toInt(), ui(*form).ScrollBar1->singleStep());
        QCOMPARE(s[QStringLiteral("fieldText")].toString(),
                 QStringLiteral("B = %1 T, Ek = %2 MeV").arg(ui(*form).Edit1->text(), TForm1Test::tubeEnergyText(*form)));
        QVERIFY(TForm1Test::tubeEnergyText(*form).contains(QRegularExpression(QStringLiteral("^\\d,\\d+$"))));
        QCOMPARE(s[QStringLiteral("captions")].toObject()[QStringLiteral("start")].toString(), QStringLiteral("Start"));
        int checked = 0;
        for (const QJsonValue n : s[QStringLiteral("nuclides")].toArray())
            if (n[QStringLiteral("checked")].toBool()) {
                ++checked;
                QCOMPARE(n[QStringLiteral("id")].toString(), QStringLiteral("Kr-85"));
                QCOMPARE(n[QStringLiteral("caption")].toString(), ui(*form).RadioButton8->accessibleName());
            }
        QCOMPARE(checked, 1);
        // In the window's tab order: Krypton's button (RadioButton8) before
        // Argon (Ar-42)'s (RadioButton9), though Argon is drawn above it.
        QCOMPARE(s[QStringLiteral("nuclides")].toArray()[3][QStringLiteral("id")].toString(), QStringLiteral("Kr-85"));
        QCOMPARE(s[QStringLiteral("nuclides")].toArray()[4][QStringLiteral("id")].toString(), QStringLiteral("Ar-42"));
        QCOMPARE(s[QStringLiteral("page")].toString(), QString());

        QVERIFY(run(*form, QStringLiteral("start")));
        QVERIFY(AccessibleLayer::state(*form)[QStringLiteral("running")].toBool());
        for (int i = 0; i < 1000 && TForm1Test::timer(*form)->isActive(); ++i)
            TForm1Test::tick(*form);
        s = AccessibleLayer::state(*form);
        QVERIFY(!s[QStringLiteral("running")].toBool());
        QCOMPARE(s[QStringLiteral("counter")].toString(), ui(*form).Edit4->text().trimmed());
        QCOMPARE(s[QStringLiteral("ended")].toString(),
                 QStringLiteral("Messung beendet: %1 Impulse in 5 s").arg(ui(*form).Edit4->text().trimmed()));

        QVERIFY(run(*form, QStringLiteral("open"), QStringLiteral("messreihe")));
        s = AccessibleLayer::state(*form);
        QCOMPARE(s[QStringLiteral("page")].toString(), QStringLiteral("messreihe"));
        const QJsonArray table = s[QStringLiteral("table")].toArray();
        QCOMPARE(table.size(), 2);  // the heading and the one measurement
        QCOMPARE(table[0].toArray()[0].toString(), QStringLiteral("Nr."));
        QCOMPARE(table[1].toArray()[1].toString(), QStringLiteral("Kr-85"));

        // Refused, and nothing changes: unknown names and values, and the
        // form's controls while a page lies over them.
        const QByteArray before = QJsonDocument(AccessibleLayer::state(*form)).toJson();
        const QList<QPair<QString, QString>> refused = {
            {QStringLiteral("start"), {}}, {QStringLiteral("nuclide"), QStringLiteral("P-32")},
            {QStringLiteral("position"), QStringLiteral("5")}, {QStringLiteral("open"), QStringLiteral("info")},
            {QStringLiteral("fly"), {}}, {QStringLiteral("open"), QStringLiteral("nirgends")}};
        for (const auto &[command, argument] : refused)
            QVERIFY2(!run(*form, command, argument), qPrintable(command + QLatin1Char(' ') + argument));
        QCOMPARE(QJsonDocument(AccessibleLayer::state(*form)).toJson(), before);
        QVERIFY(run(*form, QStringLiteral("close")));
        for (const auto &[command, argument] : QList<QPair<QString, QString>>{
                 {QStringLiteral("nuclide"), QStringLiteral("X-99")}, {QStringLiteral("position"), QStringLiteral("0")},
                 {QStringLiteral("position"), QStringLiteral("3201")}, {QStringLiteral("position"), QStringLiteral("zwölf")},
                 {QStringLiteral("time"), QStringLiteral("7")}, {QStringLiteral("close"), {}},
                 {QStringLiteral("open"), QStringLiteral("auswertung")}})
            QVERIFY2(!run(*form, command, argument), qPrintable(command + QLatin1Char(' ') + argument));
        QCOMPARE(form->lab().state().nuclide->id, "Kr-85");
        QCOMPARE(ui(*form).ScrollBar1->value(), 1200);
        QVERIFY(ui(*form).RadioButton1->isChecked());

        // The pages of text are read in their order: Info with its formulas,
        // the keys and the plot of the chosen nuclide, Daten with its table.
        QVERIFY(run(*form, QStringLiteral("open"), QStringLiteral("info")));
        const QStringList info = texts(AccessibleLayer::state(*form));
        QVERIFY(info.size() > 5);
        QCOMPARE(info.first(), QStringLiteral("Das Energiespektrum eines Betastrahlers"));
        const auto at = [&](const QString &start) {
            return std::find_if(info.begin(), info.end(), [&](const QString &t) { return t.startsWith(start); }) - info.begin();
        };
        QVERIFY(at(QStringLiteral("Ek = √(E0² + (e·r·c·B)²) − E0 (Kinetische Energie")) < at(QStringLiteral("Tastatur")));
        QVERIFY(at(QStringLiteral("mit")) < at(QStringLiteral("F = x/(1 − e^(−x))")));
        QVERIFY(at(QStringLiteral("Tastatur")) < at(QStringLiteral("Tab, Umschalt+Tab")));
        QVERIFY(at(QStringLiteral("Tab, Umschalt+Tab")) < info.size());
        QVERIFY(info.filter(QStringLiteral("Krypton")).size() == 1);
        QVERIFY(info.filter(QStringLiteral("Schließen")).isEmpty());  // the layer has its own
        QVERIFY(run(*form, QStringLiteral("close")));
        QVERIFY(run(*form, QStringLiteral("open"), QStringLiteral("daten")));
        const QStringList data = texts(AccessibleLayer::state(*form));
        const auto tritium = data.indexOf(QStringLiteral("H-3 (Tritium (H-3), Massenzahl 3, Ordnungszahl 1)"));
        QVERIFY2(tritium > 0 && data.value(tritium + 1) == QStringLiteral("12 Jahre 120 Tage"), qPrintable(data.join(" | ")));
    }
    // The self-check in the layer: shown on Auswertung while it runs, its
    // fields and choices the page's, its commands the page's; refused
    // elsewhere and after the answer.
    void browserLayerRunsTheSelfCheck()
    {
        auto form = shownForm();
        QVERIFY(form);
        using AccessibleLayer::run;
        form->lab().setCheckTries(lab::CheckTries::One);
        QVERIFY(form->lab().hideSample("Y-90"));
        QVERIFY(!run(*form, QStringLiteral("check")));  // not on Auswertung
        measureSeries(*form);
        QVERIFY(run(*form, QStringLiteral("open"), QStringLiteral("messreihe")));
        QVERIFY(!AccessibleLayer::state(*form).contains(QStringLiteral("selfCheck")));
        QVERIFY(run(*form, QStringLiteral("open"), QStringLiteral("auswertung")));
        QJsonObject c = AccessibleLayer::state(*form)[QStringLiteral("selfCheck")].toObject();
        QCOMPARE(c[QStringLiteral("eMax")].toDouble(), form->lab().experiment().checkEntry().eMax);
        QCOMPARE(c[QStringLiteral("nuclides")].toArray().size(), 11);
        QVERIFY(c[QStringLiteral("nuclides")].toArray()[0][QStringLiteral("checked")].toBool());
        QCOMPARE(c[QStringLiteral("check")].toString(), QStringLiteral("Prüfen"));
        QCOMPARE(c[QStringLiteral("tries")].toString(), QStringLiteral("Versuche übrig: 1"));
        QVERIFY(c[QStringLiteral("open")].toBool() && !c.contains(QStringLiteral("showAnswer")));
        const auto *panel = form->analysisPage()->selfCheckPanel();
        QCOMPARE(c[QStringLiteral("sigmaLabel")].toString(),
                 panel->findChild<QDoubleSpinBox *>(QStringLiteral("checkSigmaField"))->accessibleName());

        for (const auto &[command, argument] : QList<QPair<QString, QString>>{
                 {QStringLiteral("checkEMax"), QStringLiteral("zwei")}, {QStringLiteral("checkNuclide"), QStringLiteral("X-1")},
                 {QStringLiteral("showAnswer"), {}}, {QStringLiteral("checkmate"), {}}})
            QVERIFY2(!run(*form, command, argument), qPrintable(command));
        QVERIFY(run(*form, QStringLiteral("checkEMax"), QStringLiteral("2.3")));
        QVERIFY(run(*form, QStringLiteral("checkSigma"), QStringLiteral("0.05")));
        QVERIFY(run(*form, QStringLiteral("checkNuclide"), QStringLiteral("Y-90")));
        c = AccessibleLayer::state(*form)[QStringLiteral("selfCheck")].toObject();
        QCOMPARE(c[QStringLiteral("sigma")].toDouble(), 0.05);
        QCOMPARE(panel->findChild<QDoubleSpinBox *>(QStringLiteral("checkEMaxField"))->value(), 2.3);
        QVERIFY(run(*form, QStringLiteral("check")));
        c = AccessibleLayer::state(*form)[QStringLiteral("selfCheck")].toObject();
        QCOMPARE(c[QStringLiteral("feedback")].toString(),
                 panel->findChild<QLabel *>(QStringLiteral("checkFeedbackLabel"))->text());
        QVERIFY(c[QStringLiteral("feedback")].toString().startsWith(QStringLiteral("Richtig")));
        QVERIFY(!c[QStringLiteral("open")].toBool());
        QVERIFY(!run(*form, QStringLiteral("check")));
        QVERIFY(!run(*form, QStringLiteral("checkSigma"), QStringLiteral("0.04")));
        QCOMPARE(form->lab().state().check.triesUsed, 1);
    }

    // The apparatus settings in the layer are the window menu's dialog's:
    // the same fields with the same names, ranges and defaults, the same
    // command; a value out of range is refused and the lab keeps its own.
    void browserLayerSetsTheApparatus()
    {
        auto form = shownForm();
        QVERIFY(form);
        using AccessibleLayer::run;
        form->showApparatusDialog();
        auto *dialog = form->findChild<QDialog *>(QStringLiteral("apparatusDialog"));
        QVERIFY(dialog);
        const QList<QDoubleSpinBox *> boxes = dialog->findChildren<QDoubleSpinBox *>();
        const auto layerFields = [&] {
            return AccessibleLayer::state(*form)[QStringLiteral("apparatus")][QStringLiteral("fields")].toArray();
        };
        QCOMPARE(layerFields().size(), boxes.size());
        for (const QJsonValue f : layerFields()) {
            const QString label = f[QStringLiteral("label")].toString();
            const auto box = std::find_if(boxes.begin(), boxes.end(),
                                          [&](QDoubleSpinBox *b) { return b->accessibleName() == label; });
            QVERIFY2(box != boxes.end(), qPrintable(label));
            QCOMPARE(f[QStringLiteral("min")].toDouble(), (*box)->minimum());
            QCOMPARE(f[QStringLiteral("max")].toDouble(), (*box)->maximum());
            QCOMPARE(f[QStringLiteral("value")].toDouble(), (*box)->value());
            QVERIFY(!f[QStringLiteral("enabled")].toBool());
        }
        QVERIFY(!run(*form, QStringLiteral("activity"), QStringLiteral("5000")));  // the ideal apparatus has none

        QVERIFY(run(*form, QStringLiteral("apparatus"), QStringLiteral("real")));
        QVERIFY(form->lab().state().apparatus.real());
        QVERIFY(form->lab().state().options.background);
        QVERIFY(layerFields()[3][QStringLiteral("enabled")].toBool());
        QVERIFY(run(*form, QStringLiteral("activity"), QStringLiteral("5000")));
        QVERIFY(run(*form, QStringLiteral("momentumWidth"), QStringLiteral("2.5")));
        QVERIFY(run(*form, QStringLiteral("deadTime"), QStringLiteral("0")));
        const lab::ApparatusSettings &a = form->lab().state().apparatus;
        QCOMPARE(a.activity, 5000.0);
        QCOMPARE(a.momentumWidth, 0.025);
        QCOMPARE(a.deadTime, 0.0);
        const auto box = [&](const char *start) {
            for (QDoubleSpinBox *b : boxes)
                if (b->accessibleName().startsWith(QString::fromUtf8(start)))
                    return b;
            return static_cast<QDoubleSpinBox *>(nullptr);
        };
        QCOMPARE(box("Aktivität")->value(), 5000.0);  // the dialog shows what the layer set
        QCOMPARE(box("Impulsfenster")->value(), 2.5);

        const lab::ApparatusSettings before = a;
        for (const auto &[command, argument] : QList<QPair<QString, QString>>{
                 {QStringLiteral("activity"), QStringLiteral("0.5")}, {QStringLiteral("activity"), QStringLiteral("10001")},
                 {QStringLiteral("momentumWidth"), QStringLiteral("0.4")}, {QStringLiteral("windowThickness"), QStringLiteral("-1")},
                 {QStringLiteral("deadTime"), QStringLiteral("1001")}, {QStringLiteral("deadTime"), QStringLiteral("")},
                 {QStringLiteral("activity"), QStringLiteral("viel")}, {QStringLiteral("apparatus"), QStringLiteral("schief")}})
            QVERIFY2(!run(*form, command, argument), qPrintable(command + QLatin1Char(' ') + argument));
        QCOMPARE(form->lab().state().apparatus, before);
        QCOMPARE(box("Aktivität")->value(), 5000.0);

        // Over a page as over the form, as the window menu offers it.
        QVERIFY(run(*form, QStringLiteral("open"), QStringLiteral("messreihe")));
        QVERIFY(run(*form, QStringLiteral("apparatus"), QStringLiteral("defaults")));
        QCOMPARE(form->lab().state().apparatus.activity, lab::ApparatusSettings::DefaultActivity);
        QVERIFY(form->lab().state().apparatus.real());  // the kind stays
        QCOMPARE(layerFields()[3][QStringLiteral("standard")].toString(), QStringLiteral("Standard: 370"));
        QVERIFY(run(*form, QStringLiteral("apparatus"), QStringLiteral("ideal")));
        QVERIFY(!form->lab().state().apparatus.real());
        QVERIFY(!box("Aktivität")->isEnabled());  // the dialog follows
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
