// The window's files: the session opened and saved, the table as CSV, the
// plots as pictures and the printed record. All go through bytes: on the
// desktop a dialog picks the file, in the browser (Q_OS_WASM) the same
// bytes are an upload or a download.
#include "unit1.h"

#include "analysispage.h"
#include "askuser.h"
#include "dataexport.h"
#include "fileactions.h"
#include "observedlab.h"
#include "seriespage.h"
#include "sessionfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#ifdef BETA_HAVE_PRINT
#include <QPrintDialog>
#include <QPrinter>
#endif

namespace {

QString openTitle() { return QCoreApplication::translate("TForm1", "Sitzung öffnen"); }

QString sessionFilter()
{
    return QCoreApplication::translate("TForm1", "Sitzungen (*.%1);;Alle Dateien (*)").arg(QLatin1String(sessionio::FileSuffix));
}

// "png" of "PNG-Bild (*.png)".
QString suffixOf(const QString &filter)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

void TForm1::setUpFiles()
{
    folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder_.isEmpty() || !QFileInfo(folder_).isDir())
        folder_ = QDir::homePath();

    Dialogs.saveFileName = [this](const QString &caption, const QString &suggested, const QStringList &filters) {
        QFileDialog d(this, caption, suggested, filters.join(QStringLiteral(";;")));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(suffixOf(filters.value(0)));
        // The type follows the suggested name's suffix, and the suffix the chosen type.
        for (const QString &f : filters)
            if (suffixOf(f) == QFileInfo(suggested).suffix())
                d.selectNameFilter(f);
        connect(&d, &QFileDialog::filterSelected, &d, [&d](const QString &f) { d.setDefaultSuffix(suffixOf(f)); });
        return d.exec() == QDialog::Accepted ? d.selectedFiles().value(0) : QString();
    };
    Dialogs.openFileName = [this](const QString &caption, const QString &filter) {
        return QFileDialog::getOpenFileName(this, caption, folder_, filter);
    };
    Dialogs.problem = [this](const QString &title, const QString &text) {
        askuser::tell(this, QMessageBox::Warning, title, text);
    };
    Dialogs.confirmReplace = [this](const QString &text) {
        return askuser::confirm(this, openTitle(), text, tr("Öffnen"), tr("Abbrechen"));
    };
#ifdef BETA_HAVE_PRINT
    Dialogs.choosePrinter = [this](QPrinter &printer) {
        QPrintDialog d(&printer, this);
        d.setWindowTitle(tr("Messprotokoll drucken"));
        return d.exec() == QDialog::Accepted;
    };
#endif
}

files::FileActions TForm1::fileActions(QWidget *plot, std::function<QString()> plotName)
{
    files::FileActions a;
    a.open = [this] { OpenClick(); };
    a.save = [this] { SaveClick(); };
    a.saveCsv = [this] { SaveCsvClick(); };
    a.savePlot = [this, plot, plotName = std::move(plotName)] { SavePlotClick(plot, plotName()); };
    a.print = [this] { PrintClick(); };
    return a;
}

bool TForm1::openSessionFile(const QString &path)
{
    const bool taken = openSession(QFileInfo(path).fileName(), sessionio::loadFile(path));
    if (taken)
        folder_ = QFileInfo(path).absolutePath();
    return taken;
}

bool TForm1::openSessionBytes(const QString &fileName, const QByteArray &bytes)
{
    return openSession(QFileInfo(fileName).fileName(), sessionio::fromJson(bytes));
}

bool TForm1::openSession(const QString &fileName, const sessionio::Loaded &loaded)
{
    if (!loaded.session) {
        Dialogs.problem(openTitle(), sessionio::openProblem(fileName, loaded.problem)
                                         + tr("\n\nDie Messreihe und die Einstellungen bleiben, wie sie waren."));
        return false;
    }
    // A lesson's seed, locks and hidden parts, checked before anything
    // changes.
    LessonSettings lesson;
    if (loaded.session->lesson)
        if (const QString problem = readSessionLesson(*loaded.session->lesson, lesson); !problem.isEmpty()) {
            Dialogs.problem(openTitle(), sessionio::openProblem(fileName, problem)
                                             + tr("\n\nDie Messreihe und die Einstellungen bleiben, wie sie waren."));
            return false;
        }
    const std::size_t rows = lab_->experiment().series().rows().size();
    if (rows > 0 && Dialogs.confirmReplace
        && !Dialogs.confirmReplace(tr("Die Sitzung aus „%1“ ersetzt die Messreihe, die jetzt %2 "
                                      "Messungen hat. Wer sie behalten will, speichert sie vorher.")
                                       .arg(fileName)
                                       .arg(rows)))
        return false;
    // A checked session is refused only where it differs from what the
    // lesson locked.
    if (!lab_->restore(*loaded.session)) {
        Dialogs.problem(openTitle(), tr("Die Sitzung aus „%1“ weicht von dem ab, was die Lehrkraft für diese "
                                        "Unterrichtsstunde festgelegt hat (Präparat, Magnetfeld, Messzeit oder Apparatur).")
                                             .arg(fileName)
                                         + tr("\n\nDie Messreihe und die Einstellungen bleiben, wie sie waren."));
        return false;
    }
    // After the values, locks last; a file adds locks and hidden parts
    // to those in force and takes none away.
    if (lesson.seed)
        lab_->useClassSeed(*lesson.seed);
    if (lesson.hidden) {
        HiddenParts hidden = lab_->presentation().hidden;
        for (const HiddenPartId &id : HiddenPartIds)
            hidden.*id.part = hidden.*id.part || (*lesson.hidden).*id.part;
        lab_->hideParts(hidden);
    }
    if (lesson.locks) {
        LessonLocks locks{lab_->state().locks, lab_->presentation().locks};
        for (const LockId &id : LockIds)
            if (isLocked(*lesson.locks, id))
                (id.lab ? locks.lab.*id.lab : locks.shown.*id.shown) = true;
        lab_->setLocks(locks.lab);
        lab_->setPresentationLocks(locks.shown);
    }
    sessionName_ = fileName;
    return true;
}

void TForm1::saveBytes(const QString &caption, const QString &suggested, const QStringList &filters,
                       const std::function<QByteArray(const QString &path)> &bytes)
{
#ifdef Q_OS_WASM
    Q_UNUSED(caption);
    Q_UNUSED(filters);
    QFileDialog::saveFileContent(bytes(suggested), suggested);
#else
    const QString path = Dialogs.saveFileName(caption, QDir(folder_).filePath(suggested), filters);
    if (path.isEmpty())
        return;
    folder_ = QFileInfo(path).absolutePath();
    const QString problem = sessionio::writeFile(path, bytes(path));
    if (!problem.isEmpty())
        Dialogs.problem(caption,
                        tr("Die Datei „%1“ ließ sich nicht speichern. %2").arg(QFileInfo(path).fileName(), problem));
#endif
}

void TForm1::OpenClick()
{
#ifdef Q_OS_WASM
    QFileDialog::getOpenFileContent(sessionFilter(), [this](const QString &name, const QByteArray &bytes) {
        if (!name.isEmpty())
            openSessionBytes(name, bytes);
    });
#else
    const QString path = Dialogs.openFileName(openTitle(), sessionFilter());
    if (!path.isEmpty())
        openSessionFile(path);
#endif
}

void TForm1::SaveClick()
{
    const QString name = sessionName_.isEmpty() ? tr("Messreihe.%1", "file name").arg(QLatin1String(sessionio::FileSuffix))
                                                : sessionName_;
    const lab::Session session = lab_->experiment().session();
    saveBytes(tr("Sitzung speichern"), name, {tr("Sitzungen (*.%1)").arg(QLatin1String(sessionio::FileSuffix))},
              [&](const QString &path) {
                  sessionName_ = QFileInfo(path).fileName();
                  return sessionio::toJson(session);
              });
}

dataexport::Settings TForm1::recordSettings() const
{
    dataexport::Settings settings = dataexport::settingsOf(lab_->experiment());
    settings.hidden = lab_->presentation().hidden;
    return settings;
}

void TForm1::SaveCsvClick()
{
    const dataexport::Settings settings = recordSettings();
    saveBytes(tr("Messreihe als CSV speichern"), tr("Messreihe.csv", "file name"), {tr("CSV-Tabellen (*.csv)")},
              [&](const QString &) { return dataexport::csv(lab_->experiment(), settings, QLocale()); });
}

void TForm1::SavePlotClick(QWidget *plot, const QString &name)
{
    QStringList filters{tr("PNG-Bild (*.png)")};
    if (dataexport::svgAvailable())
        filters << tr("SVG-Grafik (*.svg)");
    filters << tr("PDF-Dokument (*.pdf)");
    saveBytes(tr("Diagramm speichern"), name + QStringLiteral(".png"), filters,
              [this, plot](const QString &path) {
                  return dataexport::plotBytes(plot, dataexport::plotFormat(path), lab_->presentation().colours);
              });
}

void TForm1::PrintClick()
{
    const dataexport::Settings settings = recordSettings();
#ifdef BETA_HAVE_PRINT
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(tr("Messprotokoll"));
    if (!Dialogs.choosePrinter || !Dialogs.choosePrinter(printer))
        return;
    QPainter p;
    if (!p.begin(&printer)) {
        Dialogs.problem(tr("Drucken"), tr("Der Drucker lässt sich nicht ansprechen."));
        return;
    }
    dataexport::paintRecord(p, QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
                            lab_->experiment(), settings);
#else
    // Without print support (the browser): the record as a PDF.
    saveBytes(tr("Messprotokoll speichern"), tr("Messprotokoll.pdf", "file name"), {tr("PDF-Dokument (*.pdf)")},
              [&](const QString &) { return dataexport::recordPdf(lab_->experiment(), settings); });
#endif
}
