// Saves a picture of the window with each page open, in each language, for
// comparing what a user sees before and after a change:
//   page_shots OUT_DIR
// in the classic colours (page-lang.png) and the projector's
// (page-lang-projector.png); the teacher's lesson page and its handout
// (lesson-lang.png, handout-lang.png) in the classic colours.
// The window shows a fixed series (a seeded scan of P-32 opened as a
// session), so two builds that show the same thing give the same pixels.
// Only what a user reaches is used: buttons by their names and a session.

#include "experiment.h"
#include "language.h"
#include "form_access.h"
#include "handout.h"
#include "lessonpage.h"
#include "observedlab.h"
#include "seriespage.h"
#include "sessionfile.h"
#include "unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

QByteArray fixedSeries()
{
    lab::Experiment e{model::PulseEngine(7)};
    e.chooseNuclide("P-32");
    e.startScan({100, 2400, 100, 0, true});
    while (e.state().scan.active)
        e.tick();
    return sessionio::toJson(e.session());
}

void click(QWidget &form, const char *name)
{
    auto *b = form.findChild<QAbstractButton *>(QString::fromLatin1(name));
    if (!b) {
        std::fprintf(stderr, "no button %s\n", name);
        std::exit(1);
    }
    b->click();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_shots OUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const QByteArray session = fixedSeries();
    for (const QString &language : programLanguages())
    for (const ColourProfile profile : {ColourProfile::Classic, ColourProfile::Projector}) {
        const QByteArray langName = language.toLatin1();
        const char *lang = langName.constData();
        installLanguage(language);
        auto form = std::make_unique<TForm1>();
        form->lab().setColourProfile(profile);
        const QString suffix = profile == ColourProfile::Projector ? QStringLiteral("-projector") : QString();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            return 1;
        TForm1Test::dialogs(*form).confirmReplace = [](const QString &) { return true; };
        TForm1Test::dialogs(*form).problem = [](const QString &, const QString &text) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
            std::exit(1);
        };
        form->openSessionBytes(QStringLiteral("reihe.betaspek"), session);
        form->findChild<QScrollBar *>(QStringLiteral("ScrollBar1"))->setValue(1000);
        const auto shot = [&](const char *page) {
            QCoreApplication::processEvents();
            const QString file = out.filePath(QStringLiteral("%1-%2%3.png").arg(QLatin1String(page), QLatin1String(lang), suffix));
            if (!form->grab().toImage().save(file))
                std::exit(1);
        };
        shot("window");
        click(*form, "Button2");
        shot("info");
        click(*form, "Button5");
        click(*form, "Button4");
        shot("daten");
        click(*form, "Button6");
        click(*form, "seriesButton");
        shot("messreihe");
        form->seriesPage()->analysisButton()->click();
        shot("auswertung");
        click(*form, "closeAnalysisButton");
        click(*form, "closeSeriesButton");
        shot("closed");
        if (profile == ColourProfile::Classic) {
            form->lab().hideSample("Kr-85");
            form->showLessonPage();
            lesson::LessonPage *page = form->lessonPage();
            QCoreApplication::processEvents();
            if (!page->grab().toImage().save(out.filePath(QStringLiteral("lesson-%1.png").arg(language))))
                std::exit(1);
            // A4 at 100 dpi, within margins of 15 mm.
            QImage paper(827, 1169, QImage::Format_RGB32);
            paper.fill(Qt::white);
            QPainter p(&paper);
            lesson::paintHandout(p, QRectF(59, 59, 709, 1051), page->handout());
            p.end();
            if (!paper.save(out.filePath(QStringLiteral("handout-%1.png").arg(language))))
                std::exit(1);
            page->close();
        }
        form.reset();
        TForm1Test::uninstallLanguage();
    }
    return 0;
}
