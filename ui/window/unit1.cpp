#include "unit1.h"

#include "lessonlocks.h"

#include "analysispage.h"
#include "askuser.h"
#include "clickplayer.h"
#include "counterclicks.h"
#include "fingertargets.h"
#include "formpages.h"
#include "formscale.h"
#include "infopage.h"
#include "language.h"
#include "observedlab.h"
#include "pagekit.h"
#include "pathpicture.h"
#include "pictures.h"
#include "seriespage.h"
#include "unit1_controls.h"
#include "unknownsampledialog.h"
#include "apparatusdialog.h"
#include "lessonpage.h"
#include "sessionfile.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

#ifdef Q_OS_WASM
#include <emscripten.h>
#include <emscripten/val.h>
#endif

namespace {

// The stand-in for the window's classic sans serif where it is missing.
QString windowFontFamily()
{
    const QString wanted = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::families().contains(wanted))
        return wanted;
    return QStringLiteral("Liberation Sans");
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent),
      lab_(new ObservedLab(model::PulseEngine(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count())),
                           this))
{
    setObjectName(QStringLiteral("Form1"));
    move(60, 150);
    resize(DesignSize);
    setAutoFillBackground(true);
    QFont f(windowFontFamily());
    f.setPixelSize(13);
    f.setBold(true);
    setFont(f);

    createControls();
    lab_->setLanguage(installedLanguage());
    startLanguage_ = lab_->presentation().language;
    showColours(lab_->presentation().colours);
    pages_ = std::make_unique<FormPages>(*this);
    connectHandlers();
    // The window shows the lab once in full, then what moves.
    showLab(ObservedLab::unseen(), lab_->versions());
    connect(lab_, &ObservedLab::changed, this, &TForm1::showChange);
    // The counter tube is heard while the sound is on; where no sound device
    // plays it, one note says so and everything else works as before.
    clicks_ = new CounterClicks(*lab_, makeClickPlayer(),
                                std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()), this);
    connect(clicks_, &CounterClicks::unavailable, this, &TForm1::showNote);
    // Every control, caption and picture follows the window's size.
    scaling_ = new FormScale(this, DesignSize);
    new FingerTargets(this);
    setMinimumSize(DesignSize * FormScale::MinimumScale);
    createShortcuts();
    setUpFiles();
    FormCreate();
}

TForm1::~TForm1()
{
    // The dialog goes while the lab is there: a value still being typed in
    // it is finished, and sent, as it closes.
    delete apparatusDialog_;
}

QColor TForm1::tubeColour(bool hit)
{
    // The apparatus' colours are the same in every profile.
    return kit::colour(hit ? Role::TubeHit : Role::TubeBody, ColourProfile::Classic);
}

QWidget *TForm1::controlOf(const ControlRow &row)
{
    return std::visit([this](auto member) -> QWidget * { return this->*member; }, row.member);
}

// The colours of the profile on every control of the table and on the
// window; the pages follow the same announcement themselves.
void TForm1::showChange(const LabChange &change)
{
    if (change.moved(&Presentation::language))
        showLanguage(change.shown.language);
    if (change.moved(&Presentation::colours))
        showColours(change.shown.colours);
    showLab(change.before, change.now);
    if (change.moved(&Presentation::locks) || change.moved(&Presentation::hidden) || change.moved(&Presentation::language))
        showLessonLimits();
    if (change.moved(&Presentation::page))
        showPage(change.shownBefore.page, change.shown.page);
}

void TForm1::showColours(ColourProfile profile)
{
    const auto colour = [profile](Role role) { return kit::colour(role, profile); };
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour(Role::FormBackground));
    pal.setColor(QPalette::WindowText, colour(Role::PageText));
    setPalette(pal);
    for (const ControlRow &row : TForm1Definition()) {
        QWidget *w = controlOf(row);
        // A font colour: the text colour of an edit, elsewhere the caption
        // colour, which children inherit. Push buttons keep the system's
        // button text colour.
        if (row.fontValue.colour && !qobject_cast<QPushButton *>(w)) {
            QPalette pal = w->palette();
            const QPalette::ColorRole role = qobject_cast<Edit *>(w) ? QPalette::Text : QPalette::WindowText;
            pal.setColor(role, colour(*row.fontValue.colour));
            // A control that takes nothing (locked by the lesson, or the
            // unknown sample's nuclides) shows its caption faint.
            QColor faint = colour(*row.fontValue.colour);
            faint.setAlpha(110);
            pal.setColor(QPalette::Disabled, role, faint);
            w->setPalette(pal);
        }
        if (auto *s = qobject_cast<Shape *>(w)) {
            // The tube's colour shows whether electrons reach it: showLab's.
            if (row.colourValue && *row.colourValue != Role::TubeBody)
                s->setBrushColor(colour(*row.colourValue));
            if (row.penValue != Role::TubeBody)
                s->setPenColor(colour(row.penValue));
        } else if (auto *l = qobject_cast<Label *>(w); l && row.colourValue) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, colour(*row.colourValue));
            l->setPalette(pal);
        } else if (auto *p = qobject_cast<Panel *>(w)) {
            if (row.colourValue)
                p->setColor(colour(*row.colourValue));
            p->setProfile(profile);
        } else if (auto *e = qobject_cast<Edit *>(w)) {
            QPalette pal = e->palette();
            pal.setColor(QPalette::Base, colour(Role::Field));
            e->setPalette(pal);
        }
    }
    ScrollBar1->setProfile(profile);
    QPalette bar = ProgressBar1->palette();
    bar.setColor(QPalette::Base, colour(Role::ProgressTrack));
    bar.setColor(QPalette::Window, colour(Role::ProgressTrack));
    bar.setColor(QPalette::Highlight, colour(Role::ProgressFill));
    ProgressBar1->setPalette(bar);
    // The labels on the source holder, each drawn when it is first shown:
    // one nuclide's at a time.
    for (const NuclideControlRow &c : TForm1NuclideControls()) {
        const model::NuclideParameters &n = *model::nuclideById(c.nuclide);
        Image *img = this->*c.label;
        img->setPictureSource([&n, profile](QSize size) { return makeLabelPicture(n, size, profile); }, QSize(37, 40));
    }
    unknownSampleLabel->setPictureSource([profile](QSize size) { return makeUnknownLabelPicture(size, profile); },
                                         QSize(37, 40));
    update();
}

void TForm1::createControls()
{
    shownLanguage_ = installedLanguage();
    for (const ControlRow &row : TForm1Definition()) {
        QWidget *parent = row.parent ? static_cast<QWidget *>(this->*row.parent) : this;
        QWidget *w = std::visit(
            [&](auto member) -> QWidget * {
                using W = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                auto *c = new W(parent);
                this->*member = c;
                return c;
            },
            row.member);
        w->setObjectName(QString::fromUtf8(row.objectName));
        w->setGeometry(row.place);

        if (row.fontValue.pixelSize) {
            QFont f = parent->font();
            f.setPixelSize(row.fontValue.pixelSize);
            f.setBold(row.fontValue.bold);
            f.setUnderline(row.fontValue.underline);
            w->setFont(f);
        }
        if (auto *s = qobject_cast<Shape *>(w)) {
            s->setPenWidth(row.penWidthValue);
            s->setClearBrush(row.clearBrush);
        } else if (auto *e = qobject_cast<Edit *>(w)) {
            e->setText(row.caption ? tr(row.caption) : QString());
            e->setReadOnly(row.readOnlyValue);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (row.checkedValue)
                b->setChecked(true);
        } else if (auto *sb = qobject_cast<ScrollBar *>(w)) {
            // The field grows to the right in every language, as the
            // apparatus it sets is never mirrored.
            sb->setLayoutDirection(Qt::LeftToRight);
            sb->setRange(lab::FirstPosition, lab::LastPosition);
            sb->setValue(lab::StartPosition);
            sb->setSingleStep(1);
            sb->setPageStep(10);
        } else if (auto *pb = qobject_cast<ProgressBar *>(w)) {
            pb->setMinimum(0);
            pb->setValue(0);
        }

        if (!row.visible)
            w->hide();
    }
    showCaptions();

    // Windowed controls lie above the drawn ones of the same parent.
    for (const ControlRow &row : TForm1Definition()) {
        QWidget *w = findChild<QWidget *>(QString::fromUtf8(row.objectName));
        if (!qobject_cast<Shape *>(w) && !qobject_cast<Label *>(w) && !qobject_cast<Image *>(w)
            && !qobject_cast<PaintBox *>(w))
            w->raise();
    }

    const auto &order = TForm1TabOrder();
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(findChild<QWidget *>(QString::fromUtf8(order[i - 1])),
                    findChild<QWidget *>(QString::fromUtf8(order[i])));

    showFieldPicture();

    auto *teacher = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), this);
    connect(teacher, &QShortcut::activated, this, &TForm1::toggleUnknownSample);
    // The lesson page from the keyboard too, out of the pupils' way.
    auto *lesson = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), this);
    connect(lesson, &QShortcut::activated, this, &TForm1::showLessonPage);
}

void TForm1::createShortcuts()
{
    const auto add = [this](const QKeySequence &keys, auto *receiver, auto slot) {
        connect(new QShortcut(keys, this), &QShortcut::activated, receiver, slot);
    };
    add(QKeySequence(Qt::Key_F11), this, &TForm1::toggleFullScreen);
    add(QKeySequence(Qt::CTRL | Qt::Key_0), scaling_, &FormScale::zoomToClassicSize);
    add(QKeySequence::ZoomIn, scaling_, &FormScale::zoomIn);
    add(QKeySequence(Qt::CTRL | Qt::Key_Equal), scaling_, &FormScale::zoomIn);
    add(QKeySequence::ZoomOut, scaling_, &FormScale::zoomOut);
}

#ifdef Q_OS_WASM
// The page's full screen: the program's window always fills the page. It
// needs the user's gesture, which the click or key that got here is.
EM_JS(void, toggleBrowserFullScreen, (), {
    const d = document;
    const el = d.documentElement;
    if (d.fullscreenElement || d.webkitFullscreenElement) {
        (d.exitFullscreen || d.webkitExitFullscreen).call(d);
        return;
    }
    const request = el.requestFullscreen || el.webkitRequestFullscreen;
    const r = request ? request.call(el) : null;
    if (r && r.catch)
        r.catch(() => {});
});
#endif

void TForm1::toggleFullScreen()
{
#ifdef Q_OS_WASM
    toggleBrowserFullScreen();
#else
    setWindowState(windowState() ^ Qt::WindowFullScreen);
#endif
}

// On the "Präparate" caption the teacher's unknown sample, out of the
// pupils' sight (the same as Ctrl+Shift+U); anywhere else the window's size,
// as its keys set it. So nothing needs a keyboard, on a tablet either.
void TForm1::contextMenuEvent(QContextMenuEvent *e)
{
    // The caption, and as much around it as a finger covers.
    const QRect caption(Label9->mapTo(this, QPoint(0, 0)), Label9->size());
    if (Label9->isVisible() && FingerTargets::fingerArea(caption).contains(e->pos()) && !lab_->presentation().page) {
        toggleUnknownSample();
        return;
    }
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("windowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [menu](const QString &text, const QKeySequence &keys, auto *receiver, auto slot) {
        // Left-to-right marks keep "Ctrl++" whole in a right-to-left menu.
        const QChar ltr(0x200E);
        QAction *a = menu->addAction(text + QLatin1Char('\t') + ltr + keys.toString(QKeySequence::NativeText) + ltr);
        connect(a, &QAction::triggered, receiver, slot);
        return a;
    };
    add(tr("Vollbild ein/aus"), QKeySequence(Qt::Key_F11), this, &TForm1::toggleFullScreen);
    add(tr("Originalgröße (1:1)"), QKeySequence(Qt::CTRL | Qt::Key_0), scaling_, &FormScale::zoomToClassicSize);
    add(tr("Größer"), QKeySequence(QKeySequence::ZoomIn), scaling_, &FormScale::zoomIn);
    add(tr("Kleiner"), QKeySequence(QKeySequence::ZoomOut), scaling_, &FormScale::zoomOut);
    menu->addSeparator();
    const auto toggle = [menu](const QString &text, bool on, auto act) {
        QAction *a = menu->addAction(text);
        a->setCheckable(true);
        a->setChecked(on);
        connect(a, &QAction::toggled, menu, act);
        return a;
    };
    // What the lesson locked shows, with the reason as its tooltip.
    menu->setToolTipsVisible(true);
    const PresentationLocks &locks = lab_->presentation().locks;
    kit::showLocked(toggle(tr("Projektorfarben (hell)"), lab_->presentation().colours == ColourProfile::Projector,
                           [this](bool on) { lab_->setColourProfile(on ? ColourProfile::Projector : ColourProfile::Classic); }),
                    locks.colours);
    toggle(tr("Ton: Klicks des Zählrohrs"), lab_->presentation().sound, [this](bool on) { lab_->setSound(on); });
    QAction *apparatus = menu->addAction(tr("Apparatur …"));
    connect(apparatus, &QAction::triggered, this, &TForm1::showApparatusDialog);
    kit::showLocked(apparatus, lab_->state().locks.apparatus);
    // Each language by its own name, so that a pupil finds theirs in any.
    QMenu *languages = menu->addMenu(tr("Sprache"));
    languages->setObjectName(QStringLiteral("languageMenu"));
    kit::showLocked(languages->menuAction(), locks.language);
    auto *group = new QActionGroup(languages);
    for (const QString &lang : programLanguages()) {
        QAction *a = languages->addAction(languageOwnName(lang));
        a->setData(lang);
        a->setCheckable(true);
        a->setChecked(lang == installedLanguage());
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, lang] { setLanguage(lang); });
    }
    // The teacher's, last and apart from what a pupil looks for.
    menu->addSeparator();
    add(tr("Unterricht vorbereiten …"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), this, &TForm1::showLessonPage)
        ->setObjectName(QStringLiteral("lessonPageAction"));
    // Not exec(): the browser has no nested event loop.
    menu->popup(e->globalPos());
}

// A note beside the work, not in its way: the user reads it and goes on.
void TForm1::showNote(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("note"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

// The window opens inside the screen's free area, whatever the screen's
// size and scale factor: smaller where needed, moved in where it would
// stick out. The content follows the size.
void TForm1::fitIntoScreen()
{
    QScreen *sc = screen();
    if (!sc)
        return;
    // At a fractional device pixel ratio a window that fits exactly may
    // round one screen pixel past the edge.
    const qreal dpr = sc->devicePixelRatio();
    const int slack = dpr == std::floor(dpr) ? 0 : 1;
    const QRect avail = sc->availableGeometry().adjusted(0, 0, -slack, -slack);
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize room = avail.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    setMinimumSize(minimumSize().boundedTo(room));
    QRect g = geometry();
    g.setSize(g.size().boundedTo(room));
    g.moveLeft(std::clamp(g.left(), avail.left() + frame.left(), avail.right() - frame.right() - g.width() + 1));
    g.moveTop(std::clamp(g.top(), avail.top() + frame.top(), avail.bottom() - frame.bottom() - g.height() + 1));
    if (g != geometry())
        setGeometry(g);
}

void TForm1::connectHandlers()
{
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(seriesButton, &QPushButton::clicked, this, &TForm1::openSeriesPage);
    connect(closeSeriesButton, &QPushButton::clicked, this, &TForm1::closeSeriesPage);
    connect(closeAnalysisButton, &QPushButton::clicked, this, &TForm1::closeAnalysisPage);
    pathPicture_ = std::make_unique<PathPicture>(lab_->experiment(), PaintBox1);
    PaintBox1->onPaint = [this](QPainter &p) { PaintBox1Paint(p); };

    // Radio handlers run when their button becomes checked, by mouse or
    // keyboard; a click on the checked button changes nothing.
    const std::pair<RadioButton *, void (TForm1::*)()> radios[] = {
        {RadioButton1, &TForm1::RadioButton1Click},   {RadioButton2, &TForm1::RadioButton2Click},
        {RadioButton3, &TForm1::RadioButton3Click},   {RadioButton4, &TForm1::RadioButton4Click},
        {RadioButton5, &TForm1::RadioButton5Click},   {RadioButton6, &TForm1::RadioButton6Click},
        {RadioButton7, &TForm1::RadioButton7Click},   {RadioButton8, &TForm1::RadioButton8Click},
        {RadioButton9, &TForm1::RadioButton9Click},   {RadioButton10, &TForm1::RadioButton10Click},
        {RadioButton11, &TForm1::RadioButton11Click}, {RadioButton12, &TForm1::RadioButton12Click},
        {RadioButton13, &TForm1::RadioButton13Click}, {RadioButton14, &TForm1::RadioButton14Click},
    };
    for (const auto &[button, handler] : radios)
        connect(button, &QAbstractButton::toggled, this, [this, handler = handler](bool on) {
            if (on)
                (this->*handler)();
        });
}

bool TForm1::event(QEvent *e)
{
    if (e->type() == QEvent::Show && !fitted_) {
        fitted_ = true;
        fitIntoScreen();
    }
    if (e->type() == QEvent::LanguageChange)
        return languageEvent(e);
    const bool result = QWidget::event(e);
    // Only the first activation draws; coming back from another program just
    // repaints from TrackBitmap.
    if (e->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate();
    }
    return result;
}

void TForm1::FormCreate()
{
    ApplyMeasuringTime();
    // Lab has drawn the start picture on the background; the tube is grey.
    QCoreApplication::processEvents();
    DrawTrajectories();
}

void TForm1::FormActivate()
{
    QCoreApplication::processEvents();
    // A page a lesson opened keeps the keyboard.
    if (!lab_->presentation().page)
        ScrollBar1->setFocus();
    DrawTrajectories();
}

void TForm1::PaintBox1Paint(QPainter &canvas)
{
    pathPicture_->paint(canvas);
}

void TForm1::toggleUnknownSample()
{
    // A lesson that fixed the nuclide fixed its sample too.
    if (lab_->state().locks.nuclide) {
        askuser::tell(this, QMessageBox::Information, tr("Präparate"), kit::lockedReason());
        return;
    }
    if (lab_->state().options.hidden) {
        const bool reveal = confirmReveal ? confirmReveal()
                                          : askuser::confirm(this, tr("Präparat aufdecken"),
                                                             tr("Das unbekannte Präparat jetzt aufdecken?"),
                                                             tr("Aufdecken"), tr("Abbrechen"));
        if (!reveal)
            return;
        lab_->revealSample();
        askuser::tell(this, QMessageBox::Information, tr("Präparat aufgedeckt"),
                      tr("Das Präparat X ist %1.").arg(nuclideCaption(*lab_->state().nuclide)));
        return;
    }
    if (askUnknownSample) {
        hideSample(askUnknownSample());
        return;
    }
    // The page's own address, for a link to the same task.
    auto *dialog = new UnknownSampleDialog(this, pageAddress());
    connect(dialog, &UnknownSampleDialog::chosen, this, &TForm1::hideSample);
    dialog->open();
}

// In the browser the page's address without its query and fragment (a file
// opened from a disk has no origin: the whole address counts); on the
// desktop none.
QString TForm1::pageAddress()
{
#ifdef Q_OS_WASM
    const QUrl page(QString::fromStdString(emscripten::val::global("location")["href"].as<std::string>()));
    return page.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
#else
    return {};
#endif
}

void TForm1::showApparatusDialog()
{
    if (!apparatusDialog_)
        apparatusDialog_ = new ApparatusDialog(lab_, this);
    apparatusDialog_->show();
    apparatusDialog_->raise();
    apparatusDialog_->activateWindow();
}

lesson::LessonPage *TForm1::lessonPage()
{
    if (lessonPage_)
        return lessonPage_;
    lesson::LessonPage::Actions actions;
    actions.save = [this](const QString &caption, const QString &suggested, const QStringList &filters,
                          const std::function<QByteArray(const QString &path)> &bytes) {
        saveBytes(caption, suggested, filters, bytes);
    };
    actions.choosePrinter = [this](QPrinter &printer) { return Dialogs.choosePrinter && Dialogs.choosePrinter(printer); };
    actions.problem = [this](const QString &title, const QString &text) { Dialogs.problem(title, text); };
    // The page's own address: the link starts the program the class opens.
    const QString page = pageAddress();
#ifndef Q_OS_WASM
    actions.sessionBytes = [](const LessonSettings &lesson) { return sessionio::toJson(lessonSession(lesson)); };
#endif
    lessonPage_ = new lesson::LessonPage(std::move(actions), page, this);
    return lessonPage_;
}

void TForm1::showLessonPage()
{
    lesson::LessonPage *page = lessonPage();
    page->showLesson(currentLesson());
    page->show();
    page->raise();
    page->activateWindow();
}

LessonSettings TForm1::currentLesson() const
{
    LessonSettings l = startedLesson_;
    const lab::ExperimentState &s = lab_->state();
    const Presentation &shown = lab_->presentation();
    if (s.options.hidden) {
        l.hiddenNuclide = s.nuclide->id;
        l.nuclide.reset();
    } else {
        l.nuclide = s.nuclide->id;
        l.hiddenNuclide.reset();
    }
    l.position = s.field.position;
    l.timeOption = s.measurement.timeOption;
    l.page = shown.page ? pageIdText(*shown.page) : QString();
    // A lesson that left the language to the device keeps doing so, until
    // someone chooses one.
    if (!l.language.isEmpty() || shown.language != startLanguage_)
        l.language = shown.language;
    l.colours = shown.colours;
    l.sound = shown.sound;
    l.apparatus = s.apparatus.kind;
    l.seed = s.classSeed.empty() ? std::nullopt : std::optional(s.classSeed);
    const LessonLocks locks{s.locks, shown.locks};
    l.locks = locks == LessonLocks{} ? std::nullopt : std::optional(locks);
    l.hidden = shown.hidden == HiddenParts{} ? std::nullopt : std::optional(shown.hidden);
    return l;
}

void TForm1::startLesson(const LessonSettings &lesson)
{
    startedLesson_ = lesson;
    // Before anything draws: a drawn unknown sample follows the seed too.
    if (lesson.seed)
        lab_->useClassSeed(*lesson.seed);
    // Hidden first: a hidden page does not open.
    if (lesson.hidden)
        lab_->hideParts(*lesson.hidden);
    // The self-check's tries before the sample: a new sample keeps them.
    if (lesson.check)
        lab_->setCheckTries(*lesson.check);
    if (lesson.hiddenNuclide)
        hideSample(lesson.hiddenNuclide);
    else if (lesson.nuclide && *lesson.nuclide != lab_->state().nuclide->id)
        lab_->chooseNuclide(*lesson.nuclide);
    if (lesson.timeOption)
        lab_->chooseMeasuringTime(*lesson.timeOption);
    if (lesson.position)
        lab_->setField(*lesson.position);
    if (lesson.apparatus) {
        lab::ApparatusSettings apparatus = lab_->state().apparatus;
        apparatus.kind = *lesson.apparatus;
        lab_->setApparatus(apparatus);
    }
    if (lesson.colours)
        lab_->setColourProfile(*lesson.colours);
    if (lesson.sound)
        lab_->setSound(*lesson.sound);
    if (const std::optional<PageId> page = pageById(lesson.page))
        openPage(*page);
    // Locked last: locking keeps the values set above.
    if (lesson.locks) {
        lab_->setLocks(lesson.locks->lab);
        lab_->setPresentationLocks(lesson.locks->shown);
    }
    startLanguage_ = lab_->presentation().language;
}

void TForm1::hideSample(const std::optional<std::string> &id)
{
    if (!id || !lab_->hideSample(*id))
        return;
    ScrollBar1->setFocus();
}

void TForm1::ApplyMeasuringTime()
{
    for (std::size_t option = 0; option < lab::MeasuringTimes.size(); ++option)
        if ((this->*TForm1MeasuringTimeButtons()[option])->isChecked())
            lab_->chooseMeasuringTime(int(option));
}

void TForm1::DrawTrajectories()
{
    lab_->redraw();
}

void TForm1::ScrollBar1Change()
{
    lab_->setField(ScrollBar1->value());
}

void TForm1::Button1Click()
{
    lab_->start();
}

void TForm1::Timer1Timer()
{
    lab_->tick();
}

void TForm1::Button7Click()
{
    lab_->reset();
    Button1->setFocus();
}

void TForm1::RadioButton1Click() { ApplyMeasuringTime(); }
void TForm1::RadioButton2Click() { ApplyMeasuringTime(); }
void TForm1::RadioButton3Click() { ApplyMeasuringTime(); }
void TForm1::RadioButton4Click() { ApplyMeasuringTime(); }

void TForm1::RadioButton5Click() { selectNuclide(&TForm1::RadioButton5); }
void TForm1::RadioButton6Click() { selectNuclide(&TForm1::RadioButton6); }
void TForm1::RadioButton7Click() { selectNuclide(&TForm1::RadioButton7); }
void TForm1::RadioButton8Click() { selectNuclide(&TForm1::RadioButton8); }
void TForm1::RadioButton9Click() { selectNuclide(&TForm1::RadioButton9); }
void TForm1::RadioButton10Click() { selectNuclide(&TForm1::RadioButton10); }
void TForm1::RadioButton11Click() { selectNuclide(&TForm1::RadioButton11); }
void TForm1::RadioButton12Click() { selectNuclide(&TForm1::RadioButton12); }
void TForm1::RadioButton13Click() { selectNuclide(&TForm1::RadioButton13); }
void TForm1::RadioButton14Click() { selectNuclide(&TForm1::RadioButton14); }

void TForm1::selectNuclide(RadioButton *TForm1Controls::*button)
{
    for (const NuclideControlRow &c : TForm1NuclideControls())
        if (c.button == button)
            lab_->chooseNuclide(c.nuclide);
    ScrollBar1->setFocus();
}

void TForm1::Button3Click() { close(); }
