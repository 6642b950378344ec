// The window's files: the session opened and saved, the table as CSV, the
// plots as pictures and the printed record. All go through bytes: on the
// desktop a dialog picks the file, in the browser (Q_OS_WASM) the same
// bytes are an upload or a download.
#include "unit1.h"

#include "analysispage.h"
#include "askuser.h"
#include "dataexport.h"
#include "filemenu.h"
#include "pages.h"
#include "seriespage.h"
#include "sessionfile.h"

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

const QString OpenTitle = QStringLiteral("Sitzung öffnen");

QString sessionFilter()
{
    return QStringLiteral("Sitzungen (*.%1);;Alle Dateien (*)").arg(QLatin1String(sessionio::FileSuffix));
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
        return askuser::confirm(this, OpenTitle, text, QStringLiteral("Öffnen"), QStringLiteral("Abbrechen"));
    };
#ifdef BETA_HAVE_PRINT
    Dialogs.choosePrinter = [this](QPrinter &printer) {
        QPrintDialog d(&printer, this);
        d.setWindowTitle(QStringLiteral("Messprotokoll drucken"));
        return d.exec() == QDialog::Accepted;
    };
#endif
}

pages::FileActions TForm1::fileActions(QWidget *plot, const QString &plotName)
{
    pages::FileActions a;
    a.open = [this] { OpenClick(); };
    a.save = [this] { SaveClick(); };
    a.saveCsv = [this] { SaveCsvClick(); };
    a.savePlot = [this, plot, plotName] { SavePlotClick(plot, plotName); };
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
        Dialogs.problem(OpenTitle, sessionio::openProblem(fileName, loaded.problem)
                                       + QStringLiteral("\n\nDie Messreihe und die Einstellungen bleiben, wie sie "
                                                        "waren."));
        return false;
    }
    const std::size_t rows = Lab.series().rows().size();
    if (rows > 0 && Dialogs.confirmReplace
        && !Dialogs.confirmReplace(QStringLiteral("Die Sitzung aus „%1“ ersetzt die Messreihe, die jetzt %2 "
                                                  "Messungen hat. Wer sie behalten will, speichert sie vorher.")
                                       .arg(fileName)
                                       .arg(rows)))
        return false;
    Lab.restore(*loaded.session);
    sessionName_ = fileName;
    showSession();
    return true;
}

// The controls follow what Lab holds now (showSnapshot sets the radio
// buttons without running their handlers), and so do the pages.
void TForm1::showSession()
{
    showSnapshot();
    if (Image10)
        Image10->update();
    refreshSeriesPages();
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
                        QStringLiteral("Die Datei „%1“ ließ sich nicht speichern. %2").arg(QFileInfo(path).fileName(), problem));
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
    const QString path = Dialogs.openFileName(OpenTitle, sessionFilter());
    if (!path.isEmpty())
        openSessionFile(path);
#endif
}

void TForm1::SaveClick()
{
    const QString name = sessionName_.isEmpty() ? QStringLiteral("Messreihe.%1").arg(QLatin1String(sessionio::FileSuffix))
                                                : sessionName_;
    const lab::Session session = Lab.session();
    saveBytes(QStringLiteral("Sitzung speichern"), name,
              {QStringLiteral("Sitzungen (*.%1)").arg(QLatin1String(sessionio::FileSuffix))},
              [&](const QString &path) {
                  sessionName_ = QFileInfo(path).fileName();
                  return sessionio::toJson(session);
              });
}

void TForm1::SaveCsvClick()
{
    const dataexport::Settings settings = dataexport::settingsOf(Lab);
    saveBytes(QStringLiteral("Messreihe als CSV speichern"), QStringLiteral("Messreihe.csv"),
              {QStringLiteral("CSV-Tabellen (*.csv)")},
              [&](const QString &) { return dataexport::csv(Lab, settings, QLocale()); });
}

void TForm1::SavePlotClick(QWidget *plot, const QString &name)
{
    QStringList filters{QStringLiteral("PNG-Bild (*.png)")};
    if (dataexport::svgAvailable())
        filters << QStringLiteral("SVG-Grafik (*.svg)");
    filters << QStringLiteral("PDF-Dokument (*.pdf)");
    saveBytes(QStringLiteral("Diagramm speichern"), name + QStringLiteral(".png"), filters,
              [plot](const QString &path) { return dataexport::plotBytes(plot, dataexport::plotFormat(path)); });
}

void TForm1::PrintClick()
{
    const dataexport::Settings settings = dataexport::settingsOf(Lab);
#ifdef BETA_HAVE_PRINT
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Messprotokoll"));
    if (!Dialogs.choosePrinter || !Dialogs.choosePrinter(printer))
        return;
    QPainter p;
    if (!p.begin(&printer)) {
        Dialogs.problem(QStringLiteral("Drucken"), QStringLiteral("Der Drucker lässt sich nicht ansprechen."));
        return;
    }
    dataexport::paintRecord(p, QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
                            Lab, settings);
#else
    // Without print support (the browser): the record as a PDF.
    saveBytes(QStringLiteral("Messprotokoll speichern"), QStringLiteral("Messprotokoll.pdf"),
              {QStringLiteral("PDF-Dokument (*.pdf)")},
              [&](const QString &) { return dataexport::recordPdf(Lab, settings); });
#endif
}
