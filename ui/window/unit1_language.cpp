// The window's words in the program's language: the captions of the
// control table, the field's word, and a switch of language while the
// program runs, which every widget follows where it stands, keeping the lab
// as it is.

#include "unit1.h"

#include "formscale.h"
#include "infopage.h"
#include "language.h"
#include "nuclides.h"
#include "observedlab.h"
#include "pagekit.h"
#include "pictures.h"
#include "trajectories.h"
#include "unit1_controls.h"

#include <QCoreApplication>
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
    if (lang == lab_->presentation().language || !isProgramLanguage(lang) || lab_->presentation().locks.language)
        return;
    if (!languageAvailable(lang)) {
        fetchLanguage(lang);
        return;
    }
    lab_->setLanguage(lang);
}

// The language the lab speaks, installed. The toolkit then posts the change
// to every window; the window takes it at once, so that it shows the new
// language in one step.
void TForm1::showLanguage(const QString &lang)
{
    if (installedLanguage() != lang && !installLanguage(lang))
        return;
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(this, &change);
}

// A change of language, sent at once by setLanguage() or posted by the
// toolkit after a language was installed elsewhere: every widget, page and
// open dialog says its texts again where it stands (QWidget hands the event
// to the children after the window's own changeEvent), and the fields show
// their numbers in the language's locale. Nothing is built anew, so focus,
// scroll positions, open dialogs and what is being typed stay; the lab, its
// measurements and every setting stay as they are.
bool TForm1::languageEvent(QEvent *e)
{
    if (!lab_ || shownLanguage_ == installedLanguage())
        return true;  // shown already: the toolkit's copy of one taken at once
    shownLanguage_ = installedLanguage();
    kit::followDefaultLocale(this);
    const bool result = QWidget::event(e);
    showLab(ObservedLab::unseen(), lab_->versions());
    // A language installed elsewhere: the lab speaks it too.
    lab_->setLanguage(shownLanguage_);
    return result;
}

// The window's own words: the captions of its table and the field's picture.
void TForm1::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        showCaptions();
        showFieldPicture();
    }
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
