#pragma once

// "Unterricht vorbereiten": the teacher composes a lesson (language, sample,
// field, time, page, colours, sound, apparatus, class seed, locks, hidden
// parts) and takes it away as a link, its QR code (PNG, SVG), a one-page
// handout (PDF, print) and a session file. Opened from the window menu;
// the window shows it the lesson it runs now (showLesson).

#include "handout.h"
#include "lessonsettings.h"
#include "qrcode.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QFormLayout;

namespace lesson {

// What a choice of the sample is.
enum class SampleChoice {
    Shown,    // the nuclide, named
    Unknown,  // the chosen nuclide as the unknown sample X
    Drawn,    // an unknown sample X drawn when the link is made
};

class LessonPage : public QDialog {
    Q_OBJECT
public:
    // What the page does with files and the printer; the window fills these
    // in with its own, so that the browser gets a download.
    struct Actions {
        std::function<void(const QString &caption, const QString &suggested, const QStringList &filters,
                           const std::function<QByteArray(const QString &path)> &bytes)>
            save;
        std::function<bool(QPrinter &)> choosePrinter;
        std::function<void(const QString &title, const QString &text)> problem;
        // The lesson's starting state as a session file's bytes; none: no
        // session file is offered (the browser).
        std::function<QByteArray(const LessonSettings &lesson)> sessionBytes;
    };
    // `pageAddress`: the address the program is served from (in the
    // browser); empty on the desktop, where the teacher types the school's,
    // kept for the next time.
    LessonPage(Actions actions, const QString &pageAddress, QWidget *parent = nullptr);

    // Sets every choice to the lesson's; what it leaves unset is shown as
    // the program starts without it.
    void showLesson(const LessonSettings &lesson);
    // The lesson as chosen, with a drawn sample drawn: the settings the link
    // holds.
    const LessonSettings &lesson() const { return lesson_; }
    // The whole link (base address, "?", the query) and its QR code.
    const QString &link() const { return link_; }
    const QrModules &code() const { return code_; }
    QString baseAddress() const;
    Handout handout() const { return handoutOf(lesson_, link_); }

    // The buttons' actions.
    void copyLink();
    void saveCode();
    void saveHandout();
    void printHandout();
    void saveSession();
    // The code alone on the whole screen, as large as it fits (at least
    // MinPixelsPerModule where the screen allows), with the link under it:
    // for the projector. A click or a key closes it.
    void showCodeLarge();

protected:
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    friend struct LessonPageTest;
    void retranslate();
    void fillChoices();
    // Reads the choices, draws a drawn sample, makes the link and its code.
    void makeLink();
    LessonSettings chosen() const;
    void enableChoices();

    Actions actions_;
    QString pageAddress_;
    LessonSettings lesson_;
    QString link_;
    QrModules code_;
    std::string drawn_;  // the drawn sample of the link shown
    bool showing_ = false;  // while showLesson sets the choices

    QFormLayout *form_ = nullptr;
    QComboBox *language_ = nullptr;
    QComboBox *sampleKind_ = nullptr;
    QComboBox *nuclide_ = nullptr;
    QSpinBox *position_ = nullptr;
    QComboBox *time_ = nullptr;
    QComboBox *page_ = nullptr;
    QComboBox *colours_ = nullptr;
    QCheckBox *sound_ = nullptr;
    QComboBox *apparatus_ = nullptr;
    QComboBox *check_ = nullptr;      // the pupils' self-check: its tries
    QPushButton *oneFile_ = nullptr;  // the lesson as one HTML file (browser)
    QLineEdit *seed_ = nullptr;
    QPushButton *newSeed_ = nullptr;
    QGroupBox *lockBox_ = nullptr;
    QGroupBox *hideBox_ = nullptr;
    std::vector<QCheckBox *> locks_;   // in the order of LockIds
    std::vector<QCheckBox *> hidden_;  // in the order of HiddenPartIds
    QLineEdit *address_ = nullptr;
    QLineEdit *linkText_ = nullptr;
    QLabel *codePicture_ = nullptr;
    QPushButton *showCode_ = nullptr;  // the code alone, large, for the projector
    QPushButton *copy_ = nullptr;
    QPushButton *saveCode_ = nullptr;
    QPushButton *saveHandout_ = nullptr;
    QPushButton *printHandout_ = nullptr;
    QPushButton *saveSession_ = nullptr;
    QPushButton *close_ = nullptr;
};

// A new class seed to offer: two words' worth of letters and digits that
// read aloud easily ("klasse-4821").
QString newClassSeed();

} // namespace lesson
