// The teacher's settings of the apparatus, as a teacher uses them: the
// window menu's "Apparatur …", the choice of the real apparatus, a value
// typed in, the defaults restored; the window marks the real apparatus.

#include "form_access.h"
#include "observedlab.h"
#include "shown_form.h"
#include "unit1.h"

#include <QDialog>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class TestApparatusDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void settingsFromTheWindowMenu()
    {
        auto form = shownForm();
        QVERIFY(form);
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(600, 450), form->mapToGlobal(QPoint(600, 450)));
        QApplication::sendEvent(form.get(), &right);
        QMenu *menu = form->findChild<QMenu *>(QStringLiteral("windowMenu"));
        QVERIFY(menu);
        QAction *entry = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().startsWith(QStringLiteral("Apparatur")))
                entry = a;
        QVERIFY(entry);
        entry->trigger();
        menu->close();
        auto *dialog = form->findChild<QDialog *>(QStringLiteral("apparatusDialog"));
        QVERIFY(dialog && dialog->isVisible());

        const auto radio = [&](const char *start) {
            for (QRadioButton *b : dialog->findChildren<QRadioButton *>())
                if (b->text().startsWith(QString::fromUtf8(start)))
                    return b;
            return static_cast<QRadioButton *>(nullptr);
        };
        const auto fieldNamed = [&](const char *start) {
            for (QDoubleSpinBox *b : dialog->findChildren<QDoubleSpinBox *>())
                if (b->accessibleName().startsWith(QString::fromUtf8(start)))
                    return b;
            return static_cast<QDoubleSpinBox *>(nullptr);
        };
        QVERIFY(radio("ideale")->isChecked());
        QDoubleSpinBox *activity = fieldNamed("Aktivität");
        QVERIFY(activity);
        QVERIFY(!activity->isEnabled());

        radio("reale")->click();
        const lab::ApparatusSettings &s = form->lab().state().apparatus;
        QVERIFY(s.real());
        QVERIFY(ui(*form).apparatusMark->isVisibleTo(form.get()));
        QVERIFY(form->lab().state().options.background);  // a real tube's background
        QVERIFY(activity->isEnabled());

        // A value typed and finished reaches the lab; the ranges are the lab's.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        activity->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return activity->hasFocus(); }));
        activity->selectAll();
        QTest::keyClicks(activity, "5000");
        QTest::keyClick(activity, Qt::Key_Return);
        QCOMPARE(form->lab().state().apparatus.activity, 5000.0);
        QCOMPARE(activity->maximum(), lab::MaxActivity);
        QCOMPARE(fieldNamed("Impulsfenster")->value(), 5.0);  // Δp/p in %

        QPushButton *defaults = dialog->findChild<QPushButton *>(QStringLiteral("apparatusDefaults"));
        QVERIFY(defaults);
        defaults->click();
        QCOMPARE(form->lab().state().apparatus.activity, lab::ApparatusSettings::DefaultActivity);
        QCOMPARE(activity->value(), lab::ApparatusSettings::DefaultActivity);
        QVERIFY(form->lab().state().apparatus.real());  // the kind stays

        // A link or a file may change it too: the dialog shows the lab's.
        lab::ApparatusSettings ideal = form->lab().state().apparatus;
        ideal.kind = lab::ApparatusKind::Ideal;
        QVERIFY(form->lab().setApparatus(ideal));
        QVERIFY(radio("ideale")->isChecked());
        QVERIFY(!activity->isEnabled());
        QVERIFY(!ui(*form).apparatusMark->isVisibleTo(form.get()));
    }
};

QTEST_MAIN(TestApparatusDialog)
#include "tst_apparatusdialog.moc"
