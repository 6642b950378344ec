// The window's words in the program's language: the captions of the
// control table, the field's word, and a switch of language while the
// program runs, which shows them all again and keeps the lab as it is.

#include "unit1.h"

#include "apparatusdialog.h"
#include "formpages.h"
#include "formscale.h"
#include "infopage.h"
#include "language.h"
#include "nuclides.h"
#include "observedlab.h"
#include "pictures.h"
#include "trajectories.h"
#include "unit1_controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>

#include <algorithm>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

// The captions of the table, the nuclides' names and the names screen
// readers read, in the program's language.
void TForm1::showCaptions()
{
    setWindowTitle(tr("Magnetfeldspektrometer für Betastrahlung"));
    for (const ControlRow &row : TForm1Definition()) {
        QWidget *w = controlOf(row);
        const QString caption = row.caption ? tr(row.caption) : QString();
        if (auto *l = qobject_cast<Label *>(w)) {
            showLabelText(l, row.place, l == Label1 ? pages::creditLine() : caption);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            b->setText(caption);
        }
        w->setAccessibleName(row.accessibleName ? tr(row.accessibleName) : caption.trimmed());
    }
    // The nuclides' names come from their table, in the program's language.
    for (const NuclideControlRow &c : TForm1NuclideControls()) {
        RadioButton *b = this->*c.button;
        b->setText(nuclideCaption(*model::nuclideById(c.nuclide)));
        b->setAccessibleName(b->text());
    }
}

// A label sizes itself to its text: grown where this font (or the language)
// makes it wider, with a little room for the text set at a scaled size,
// whose widths round differently. Right to left, it grows to the left: its
// text keeps its right edge, where it begins.
void TForm1::showLabelText(Label *l, const QRect &design, const QString &text)
{
    l->setText(text);
    QRect place = design;
    // Its width at 1:1, and at twice the size (a projector's), halved.
    const QFont font = FormScale::designFont(l);
    QFont twice = font;
    if (font.pixelSize() > 0)
        twice.setPixelSize(2 * font.pixelSize());
    const int needed = std::max(QFontMetrics(font).horizontalAdvance(text),
                                (QFontMetrics(twice).horizontalAdvance(text) + 1) / 2);
    if (needed > place.width())
        place.setWidth(needed + 3);
    // A letter that reaches far below the line (Arabic's final seen) keeps
    // its tail: the label is as tall as the text's ink from its top.
    const QFontMetrics fm(font);
    const int inkBottom = fm.ascent() + fm.boundingRect(text).bottom() + 1;
    if (inkBottom > place.height())
        place.setHeight(inkBottom);
    if (layoutDirection() == Qt::RightToLeft)
        place.moveRight(design.right());
    FormScale::setDesignGeometry(l, place);
}

// The field's picture carries the word "Magnetfeld" in the program's language.
void TForm1::showFieldPicture()
{
    // Drawn only when asked for: the path picture covers it.
    Image1->setPictureSource([](QSize size) { return makeFieldImage(size.width()); },
                             QSize(picture::PictureSize, picture::PictureSize));
}

void TForm1::setLanguage(const QString &lang)
{
    if (lang == installedLanguage() || !isProgramLanguage(lang))
        return;
    if (!languageAvailable(lang)) {
        fetchLanguage(lang);
        return;
    }
    installLanguage(lang);
    showLanguage();
}

// A language installed elsewhere (the toolkit tells every window a moment
// later): the window follows.
void TForm1::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange && lab_ && shownLanguage_ != installedLanguage())
        showLanguage();
}

// Everything the window says, said again in the language installed now; the
// lab, its measurements and every setting stay as they are.
void TForm1::showLanguage()
{
    shownLanguage_ = installedLanguage();
    showCaptions();
    showFieldPicture();
    pages_->rebuild();
    if (apparatusDialog_) {
        const bool shown = apparatusDialog_->isVisible();
        delete apparatusDialog_;
        apparatusDialog_ = nullptr;
        if (shown)
            showApparatusDialog();
    }
    showLab(ObservedLab::unseen(), lab_->versions());
    update();
    emit languageShown();
}

#ifdef Q_OS_WASM
// The page fetches the language's files and then gives the command
// "language" (accessiblelayer.cpp), which hands them over and comes back here.
EM_JS(void, fetchLanguageOnPage, (const char *lang), {
    const page = window.betaspektrometer;
    if (page && page.switchLanguage)
        page.switchLanguage(UTF8ToString(lang));
});
#endif

void TForm1::fetchLanguage(const QString &lang)
{
#ifdef Q_OS_WASM
    fetchLanguageOnPage(lang.toUtf8().constData());
#else
    Q_UNUSED(lang);
#endif
}
