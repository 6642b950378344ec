#pragma once

#include "controls.h"
#include "experiment.h"
#include "lessonsettings.h"
#include "pageids.h"
#include "sessionfile.h"
#include "unit1_controls.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CounterClicks;
struct LabChange;
class ApparatusDialog;
class FormPages;
class FormScale;
class ObservedLab;
class PathPicture;
class QPrinter;

namespace dataexport {
struct Settings;
}
namespace files {
struct FileActions;
}
namespace lesson {
class LessonPage;
}
namespace pages {
class InfoPage;
class DataPage;
class SeriesPage;
class AnalysisPage;
}

// The main window: a view of the experiment. Its controls are created from
// the table in unit1_controls.cpp; each handler runs one command of the
// observed lab, which announces what moved, and the window, its pages and
// tools each show what of it they show. Users of the window reach the
// experiment through lab(); tests reach the rest through TForm1Test
// (tests/form_access.h).
class TForm1 : public QWidget, private TForm1Controls {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The experiment and its commands.
    ObservedLab &lab() { return *lab_; }
    const ObservedLab &lab() const { return *lab_; }

    // The page contents, drawn by the program; built when first asked for.
    pages::InfoPage *infoPage();
    pages::DataPage *dataPage();
    pages::SeriesPage *seriesPage();
    pages::AnalysisPage *analysisPage();
    // Opens a page as its button does ("Auswertung" over "Messreihe"), and
    // closes the page on top as its close button does.
    void openPage(PageId page);
    void closePage();
    std::optional<PageId> shownPage() const;

    // What a screen reader hears: the field the slider sets with the energy
    // it selects ("B = 0,1000 T, Ek = 0,524 MeV"), the picture, and how the
    // last measurement ended ("" while one runs or before any ended).
    QString fieldDescription() const;
    QString pictureDescription() const;
    QString measurementEnded() const;

    // Files, as the "Datei" menus of the Messreihe and Auswertung pages
    // offer them (unit1_files.cpp). A session that did not load gives one
    // message naming the file and what is wrong, and nothing changes.
    bool openSession(const QString &fileName, const sessionio::Loaded &loaded);
    // A file, and the bytes of one as a browser hands them over.
    bool openSessionFile(const QString &path);
    bool openSessionBytes(const QString &fileName, const QByteArray &bytes);

    // Starts as a lesson link or the command line asks: the nuclide (or a
    // task's unknown sample), the field, the measuring time, a page open.
    // The values are checked already.
    void startLesson(const LessonSettings &lesson);
    // The lesson the program runs now: what it started with (a link, the
    // command line) and the lab as it stands (nuclide or unknown sample,
    // field, time, page, colours, sound, apparatus, seed, locks, hidden
    // parts, language).
    LessonSettings currentLesson() const;
    // "Unterricht vorbereiten" from the window menu: the lesson page, showing
    // the lesson the program runs now. Built on first use.
    void showLessonPage();
    lesson::LessonPage *lessonPage();

    // The colour of the counter tube when electrons reach it, and when not.
    static QColor tubeColour(bool hit);

    // The form's content at 1x; it is shown scaled to fill the window.
    static constexpr QSize DesignSize{1025, 705};
    // F11: full screen on and off (in the browser the page's full screen).
    // The zoom keys are the scaling's.
    void toggleFullScreen();
    // The teacher's settings of the apparatus (ideal or real), from the
    // window menu.
    void showApparatusDialog();
    // The address the page runs from, the base of a lesson's link.
    static QString pageAddress();
    // The window menu's "Sprache": the program speaks another of its
    // languages at once, keeping every measurement and setting, and every
    // page and dialog where it stands, with what is typed in it. In the
    // browser a language not fetched yet comes a moment later.
    void setLanguage(const QString &lang);

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    // The right mouse button, or a finger held still: see unit1.cpp.
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    friend class FormPages;  // wires the pages to the window
    friend struct TForm1Test;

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
    // The "Datei" menus' entries.
    void OpenClick();
    void SaveClick();
    void SaveCsvClick();
    void SavePlotClick(QWidget *plot, const QString &name);
    void PrintClick();
    // What the CSV and the record name: the lab's settings, and what the
    // lesson hides.
    dataexport::Settings recordSettings() const;

    // Routines
    void ApplyMeasuringTime();
    void DrawTrajectories();
    // Shows what moved in the lab: texts, progress, tube colour, label
    // picture, slider steps, the paths; subscribed to ObservedLab::changed.
    void showLab(const lab::Versions &before, const lab::Versions &now);
    // Shows whatever one announcement of the lab says moved: the language,
    // the colours, the lab itself, the page open.
    void showChange(const LabChange &change);
    // Shows the page the lab has open (none: the apparatus) and puts the
    // keyboard where a user continues.
    void showPage(std::optional<PageId> before, std::optional<PageId> now);
    // Shows what the lesson locked (disabled, with the reason) and hides
    // what it hid.
    void showLessonLimits();
    // The kinetic energy, MeV, of the electrons whose path meets the tube at
    // the field set now, in the user's numbers (three significant digits).
    QString tubeEnergyText() const;

    // Unknown sample (Ctrl+Shift+U, or a finger held on "Präparate"): the
    // teacher picks a nuclide, or chance does, and it shows as "X" until
    // revealed. Tests may answer the questions in place of the dialogs: the
    // id to hide ("" for a random one, nothing to cancel), and whether to
    // reveal.
    void toggleUnknownSample();
    std::function<std::optional<std::string>()> askUnknownSample;
    std::function<bool()> confirmReveal;
    void hideSample(const std::optional<std::string> &id);
    void showCaptions();
    void showLabelText(Label *l, const QRect &design, const QString &text);
    void showFieldPicture();
    // Installs the language the lab speaks and shows every text in it.
    void showLanguage(const QString &lang);
    bool languageEvent(QEvent *e);
    void fetchLanguage(const QString &lang);
    void fitIntoScreen();
    void createShortcuts();
    void createControls();
    QWidget *controlOf(const ControlRow &row);
    void showColours(ColourProfile profile);
    void connectHandlers();
    void selectNuclide(RadioButton *TForm1Controls::*button);
    // The dialogs the files use; tests replace them.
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
    // Files (unit1_files.cpp).
    void setUpFiles();
    // The plot's file name is asked for when saving, in the language then.
    files::FileActions fileActions(QWidget *plot, std::function<QString()> plotName);
    void saveBytes(const QString &caption, const QString &suggested, const QStringList &filters,
                   const std::function<QByteArray(const QString &path)> &bytes);
    void describeForScreenReaders(const lab::Snapshot &v);
    void showNote(const QString &text);

    ObservedLab *lab_ = nullptr;
    CounterClicks *clicks_ = nullptr;  // the counter tube's clicks, heard while the sound is on
    FormScale *scaling_ = nullptr;
    bool fitted_ = false;
    ApparatusDialog *apparatusDialog_ = nullptr;
    lesson::LessonPage *lessonPage_ = nullptr;
    LessonSettings startedLesson_;  // as startLesson was given it
    QString startLanguage_;         // the language spoken when it started
    std::unique_ptr<PathPicture> pathPicture_;
    std::unique_ptr<FormPages> pages_;
    QString folder_;       // where the last file was opened or saved
    QString sessionName_;  // the session file's name, suggested when saving
    bool activated_ = false;
    QString shownLanguage_;  // the language of the texts shown
    bool announcedRunning_ = false;  // a measurement whose end is still to be announced
    QString measurementEnded_;
};
