#pragma once

#include "controls.h"
#include "lessonsettings.h"
#include "experiment.h"
#include "sessionfile.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class FormPages;
class FormScale;
class PathPicture;
class QPrinter;

namespace pages {
struct FileActions;
class InfoPage;
class DataPage;
class SeriesPage;
class AnalysisPage;
}

// The main window: a view of the experiment in lab/. Controls are created
// from the table in unit1_controls.cpp and are public, like the fields of a
// form, so the handlers and the tests reach them by name. Each handler runs
// one command of Lab and shows its snapshot.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The experiment: nuclide, field, measurement, series, picture.
    lab::Experiment Lab;
    // The off-screen picture the paint box shows.
    const picture::Raster &TrackBitmap = Lab.picture();

    // Controls, with their captions (or what they show).
    Shape *Shape1 = nullptr;             // Shape1: Zählrohr
    Shape *Shape2 = nullptr;             // Shape2: Präparathalter
    Shape *Shape3 = nullptr;             // Shape3: Zähldraht
    Shape *Shape4 = nullptr;             // Shape4: Zählrohröffnung
    Shape *Shape5 = nullptr;             // Shape5: Leitung zum Zähler
    Shape *Shape6 = nullptr;             // Shape6: Leitung zur Feldregelung
    Shape *Shape7 = nullptr;             // Shape7: Leitung zur Präparatwahl
    Shape *Shape8 = nullptr;             // Shape8: Arbeitsfläche
    Shape *Shape9 = nullptr;             // Shape9: Rahmen der Schaltflächen
    Shape *Shape10 = nullptr;            // Shape10: Trennlinie
    Shape *Shape11 = nullptr;            // Shape11: Leitung zum Zähler
    Shape *Shape12 = nullptr;            // Shape12: linker Spaltblock
    Shape *Shape13 = nullptr;            // Shape13: rechter Spaltblock
    Shape *Shape14 = nullptr;            // Shape14: Umriss des Präparathalters
    Shape *Shape15 = nullptr;            // Shape15: Umriss des Zählrohrs
    Shape *Shape16 = nullptr;            // Shape16: Rahmen
    Shape *Shape17 = nullptr;            // Shape17: Rahmen
    Shape *Shape18 = nullptr;            // Shape18: Rahmen
    Shape *Shape19 = nullptr;            // Shape19: Unterlage
    Label *Label1 = nullptr;             // Label1: credit line on the info page
    Label *Label3 = nullptr;             // Label3: Zähler
    Label *Label4 = nullptr;             // Label4: Messzeit
    Label *Label5 = nullptr;             // Label5: "       Regelung des Magnetfeldes  "
    Label *Label6 = nullptr;             // Label6: magnetische Flußdichte (Tesla)
    Label *Label7 = nullptr;             // Label7: Zählrohr
    Label *Label8 = nullptr;             // Label8: Präparat
    Label *Label9 = nullptr;             // Label9: "      Präparate   "
    Label *Label10 = nullptr;            // Label10: reine Beta-Strahler
    Label *Label11 = nullptr;            // Label11: Beta-Gamma-Strahler
    Image *Image1 = nullptr;             // Image1: field region, background of the paths
    Image *Image2 = nullptr;             // Image2: label Ar-42
    Image *Image3 = nullptr;             // Image3: label P-32
    Image *Image4 = nullptr;             // Image4: label H-3
    Image *Image5 = nullptr;             // Image5: label Kr-85
    Image *Image6 = nullptr;             // Image6: label C-14
    Image *Image7 = nullptr;             // Image7: label Ar-41
    Image *Image8 = nullptr;             // Image8: label I-131
    Image *Image9 = nullptr;             // Image9: label Cs-137
    Image *Image12 = nullptr;            // Image12: label Y-90
    Image *Image13 = nullptr;            // Image13: label Pb-210
    Image *unknownSampleLabel = nullptr; // label X of the unknown sample
    Panel *Panel1 = nullptr;             // Panel1: Präparate
    Panel *Panel2 = nullptr;             // Panel2: Zähler
    Panel *Panel3 = nullptr;             // Panel3: Messzeit
    Panel *Panel4 = nullptr;             // Panel4: Regelung des Magnetfeldes
    Panel *Panel5 = nullptr;             // Panel5: the "Info" page
    Panel *Panel6 = nullptr;             // Panel6: the "Daten" page
    Panel *seriesPanel = nullptr; // the "Messreihe" page
    Panel *analysisPanel = nullptr; // the "Auswertung" page, over Messreihe
    Edit *Edit1 = nullptr;               // Edit1: flux density in tesla
    Edit *Edit2 = nullptr;               // Edit2: count rate fixed at Start (hidden)
    Edit *Edit3 = nullptr;               // Edit3: energy at the tube, MeV (hidden)
    Edit *Edit4 = nullptr;               // Edit4: counter ("Zähler")
    Edit *Edit6 = nullptr;               // Edit6: elapsed time ("Messzeit")
    Button *Button1 = nullptr;           // Button1: Start
    Button *Button2 = nullptr;           // Button2: Info
    Button *Button3 = nullptr;           // Button3: Ende
    Button *Button4 = nullptr;           // Button4: Daten
    Button *Button5 = nullptr;           // Button5: Schließen
    Button *Button6 = nullptr;           // Button6: schließen
    Button *Button7 = nullptr;           // Button7: Reset
    Button *seriesButton = nullptr; // Messreihe
    Button *closeSeriesButton = nullptr; // schließen (Messreihe)
    Button *closeAnalysisButton = nullptr; // schließen (Auswertung)
    RadioButton *RadioButton1 = nullptr; // RadioButton1: 5s
    RadioButton *RadioButton2 = nullptr; // RadioButton2: 10s
    RadioButton *RadioButton3 = nullptr; // RadioButton3: 15s
    RadioButton *RadioButton4 = nullptr; // RadioButton4: 20s
    RadioButton *RadioButton5 = nullptr; // RadioButton5: Tritium (H-3)
    RadioButton *RadioButton6 = nullptr; // RadioButton6: Kohlenstoff (C-14)
    RadioButton *RadioButton7 = nullptr; // RadioButton7: Phosphor (P-32)
    RadioButton *RadioButton8 = nullptr; // RadioButton8: Krypton (Kr-85)
    RadioButton *RadioButton9 = nullptr; // RadioButton9: Argon (Ar-42)
    RadioButton *RadioButton10 = nullptr; // RadioButton10: Argon (Ar-41)
    RadioButton *RadioButton11 = nullptr; // RadioButton11: Jod (I-131)
    RadioButton *RadioButton12 = nullptr; // RadioButton12: Cäsium (Cs-137)
    RadioButton *RadioButton13 = nullptr; // RadioButton13: Yttrium (Y-90)
    RadioButton *RadioButton14 = nullptr; // RadioButton14: Blei (Pb-210)
    PaintBox *PaintBox1 = nullptr;       // PaintBox1: Elektronenbahnen im Magnetfeld
    ProgressBar *ProgressBar1 = nullptr; // ProgressBar1: Fortschritt der Messung
    ScrollBar *ScrollBar1 = nullptr;     // ScrollBar1: Stärke des Magnetfeldes
    QTimer *Timer1 = nullptr;            // Timer1: the 100 ms tick of a measurement
    // The page contents, drawn by the program; built when first asked for.
    pages::InfoPage *infoPage();
    pages::DataPage *dataPage();
    pages::SeriesPage *seriesPage();
    pages::AnalysisPage *analysisPage();

    // Handlers
    void FormCreate();
    void FormActivate();
    void PaintBox1Paint(QPainter &canvas);
    void ScrollBar1Change();
    void Button1Click();
    void Button7Click();
    void Timer1Timer();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void RadioButton11Click();
    void RadioButton12Click();
    void RadioButton13Click();
    void RadioButton14Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void openSeriesPage();
    void closeSeriesPage();
    void closeAnalysisPage();
    // "Auswertung" on the Messreihe page.
    void showAnalysis();

    // Routines
    void ApplyMeasuringTime();
    void DrawTrajectories();
    // Shows what Lab holds now: texts, progress, tube colour, label picture,
    // slider steps, and runs Timer1 while a measurement runs.
    void showSnapshot();
    // The kinetic energy, MeV, of the electrons whose path meets the tube at
    // the field set now, in the user's numbers (three significant digits).
    QString tubeEnergyText() const;

    // Files (unit1_data.cpp), as the "Datei" menus of the Messreihe and
    // Auswertung pages offer them. A session that did not load gives one
    // message naming the file and what is wrong, and nothing changes.
    bool openSession(const QString &fileName, const sessionio::Loaded &loaded);
    // A file, and the bytes of one as a browser hands them over.
    bool openSessionFile(const QString &path);
    bool openSessionBytes(const QString &fileName, const QByteArray &bytes);
    void OpenClick();
    void SaveClick();
    void SaveCsvClick();
    void SavePlotClick(QWidget *plot, const QString &name);
    void PrintClick();
    // The dialogs those use; tests replace them.
    struct FileDialogs {
        // The file to save to, from a suggested path and name filters; "" when cancelled.
        std::function<QString(const QString &caption, const QString &suggested, const QStringList &filters)>
            saveFileName;
        std::function<QString(const QString &caption, const QString &filter)> openFileName;
        std::function<void(const QString &title, const QString &text)> problem;
        // Whether an opened session may replace the rows measured so far.
        std::function<bool(const QString &text)> confirmReplace;
        std::function<bool(QPrinter &)> choosePrinter;
    } Dialogs;


    // Unknown sample (Ctrl+Shift+U): the teacher picks a nuclide, or chance
    // does, and it shows as "X" until revealed. The questions are hooks so
    // tests can answer them: the id to hide ("" for a random one, nothing to
    // cancel), and whether to reveal.
    void toggleUnknownSample();
    std::function<std::optional<std::string>()> askUnknownSample;
    std::function<bool()> confirmReveal;

    // Starts as a lesson link or the command line asks: the nuclide (or a
    // task's unknown sample), the field, the measuring time, a page open.
    // The values are checked already.
    void startLesson(const LessonSettings &lesson);

    // "Automatische Messreihe" and "Nullrate messen" from the Messreihe page.
    void startScan(const lab::ScanSettings &settings);
    void startBackgroundMeasurement(int seconds);

    // The colour of the counter tube when electrons reach it, and when not.
    static QColor tubeColour(bool hit);

    // The form's content at 1x; it is shown scaled to fill the window.
    static constexpr QSize DesignSize{1025, 705};
    FormScale *scaling() const { return scaling_; }
    // F11: full screen on and off (in the browser the page's full screen).
    // The zoom keys are the scaling's.
    void toggleFullScreen();

protected:
    bool event(QEvent *e) override;
    // The right mouse button, or a finger held still: see unit1.cpp.
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    void hideSample(const std::optional<std::string> &id);
    void fitIntoScreen();
    void createShortcuts();

    FormScale *scaling_ = nullptr;
    bool fitted_ = false;
    std::unique_ptr<PathPicture> pathPicture_;
    friend class FormPages;  // wires the pages to the handlers and file actions
    std::unique_ptr<FormPages> pages_;

    void createControls();
    void connectHandlers();
    void selectNuclide(RadioButton *TForm1::*button);
    // Files (unit1_data.cpp).
    void setUpFiles();
    pages::FileActions fileActions(QWidget *plot, const QString &plotName);
    void saveBytes(const QString &caption, const QString &suggested, const QStringList &filters,
                   const std::function<QByteArray(const QString &path)> &bytes);
    QString folder_;       // where the last file was opened or saved
    QString sessionName_;  // the session file's name, suggested when saving

    // Zeitraffer: ticks in batches as fast as the machine allows, the window
    // shown between batches.
    void runFastTicks();

    bool activated_ = false;
    const model::NuclideParameters *shownNuclide_ = nullptr;  // whose label shows
    bool shownHidden_ = false;
    bool announcedRunning_ = false;  // a measurement whose end is still to be announced
    void describeForScreenReaders(const lab::Snapshot &v);
    lab::Versions shownVersions_;  // what of Lab the window and its pages show
    QTimer *fastTicks_ = nullptr;
};
