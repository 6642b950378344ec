/*
 * Explains the simulated spectrometer in a column of text and formulas on the left, with a sketch
 * of the apparatus and a spectrum plot on the right. The constructor creates the widgets in
 * reading order and leaves the translated texts to retranslate(), which also stacks the left
 * column from top to bottom by the measured height of each part. The same method runs again on a
 * language change. When the lab reports a change, the page renews the plot's description or shows
 * or hides the plot; the nuclide and the axis limit are read through state_ at each call, so no
 * copy can go stale.
 */
#include "infopage.h"

#include "formscale.h"
#include "formula.h"
#include "pagekit.h"
#include "sketch.h"
#include "spectrumplot.h"

#include "experiment.h"
#include "observedlab.h"
#include "nuclides.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace pages {

using namespace kit;

// Translated at each call, so a caller that displays it has to ask again after a language change.
QString creditLine()
{
    return QCoreApplication::translate("InfoPage", "Simulation für Schulen");
}

namespace {

// The text column ends at 26 + 545 = 571, short of the plot that starts at 590. FormulaPx is the
// size of the formulas and also bounds the gap between the two that share a line.
constexpr int Left = 26, TextWidth = 545, FormulaIndent = 24, FormulaPx = 21;

// For texts held in a table. The translation tools cannot collect a string from a variable, so
// each text passed here has to be marked with QT_TRANSLATE_NOOP where it is written; an unmarked
// one such as F11 comes back unchanged as long as no translation has an entry for it.
QString infoText(const char *text)
{
    return QCoreApplication::translate("InfoPage", text);
}

// Every function of the window can be reached by keyboard; these are the keys.
// The teacher's unknown-sample key is left out: pupils read this page.
QString keyListHtml()
{
    static const char *const keys[][2] = {
        {QT_TRANSLATE_NOOP("InfoPage", "Tab, Umschalt+Tab"),
         QT_TRANSLATE_NOOP("InfoPage", "zum nächsten, zum vorigen Bedienelement")},
        {QT_TRANSLATE_NOOP("InfoPage", "Leertaste"), QT_TRANSLATE_NOOP("InfoPage", "drückt den Knopf, der den Fokus hat")},
        {QT_TRANSLATE_NOOP("InfoPage", "Pfeiltasten"),
         QT_TRANSLATE_NOOP("InfoPage", "wählen Präparat und Messzeit; Regler in kleinen Schritten")},
        {QT_TRANSLATE_NOOP("InfoPage", "Bild↑, Bild↓, Pos1, Ende"),
         QT_TRANSLATE_NOOP("InfoPage", "Regler in großen Schritten, an den Anfang, an das Ende")},
        {QT_TRANSLATE_NOOP("InfoPage", "←, → im Kurie-Diagramm"),
         QT_TRANSLATE_NOOP("InfoPage", "untere Grenze des Bereichs, mit Umschalt die obere")},
        {"F11", QT_TRANSLATE_NOOP("InfoPage", "Vollbild ein und aus")},
        {QT_TRANSLATE_NOOP("InfoPage", "Strg+Plus, Strg+Minus, Strg+0"),
         QT_TRANSLATE_NOOP("InfoPage", "größer, kleiner, Originalgröße (1:1)")},
    };
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    // Escaped after translating, so a character such as & or < in a translation shows as itself
    // instead of becoming markup. Both texts go into one arg() call, which fills the places in a
    // single pass: a %2 inside the first text would not be replaced.
    for (const auto &[key, what] : keys)
        html += QStringLiteral("<tr><td style=\"white-space:nowrap; padding-right:12px\"><b>%1</b></td>"
                               "<td width=\"100%\">%2</td></tr>")
                    .arg(infoText(key).toHtmlEscaped(), infoText(what).toHtmlEscaped());
    html += QStringLiteral("</table>");
    return html;
}

} // namespace

// Keeps the address of the lab's state, which must therefore stay valid for as long as the page is
// in use.
InfoPage::InfoPage(const ObservedLab *lab, QWidget *parent)
    : QWidget(parent), state_(&lab->state())
{
    makePage(this, 962, 689);

    // Made in reading order: screen readers read the page in creation order.
    // retranslate() gives them their texts and places.
    const QFont body = pageFont(16);
    heading_ = addLabel(this, QString(), pageFont(24, true), Left, 0, 0, false);
    const auto paragraph = [&] { return addLabel(this, QString(), body, Left, 0, TextWidth, true); };
    intro_ = paragraph();

    // These two nodes are shared by the formulas below, so a symbol looks the same wherever it
    // occurs.
    const Node ek = E("k"), e0 = E("0");
    // For r = 3 cm and B = 0.1 T, e·r·c·B is about 0.899 MeV, and Ek = √(0.511² + 0.899²) − 0.511
    // is about 0.523 MeV. The formula is given twice, as nodes and as plain text, and both have to
    // be changed together.
    energy_ = new FormulaView(row({ek, op(QStringLiteral("=")),
                                   root(row({E0Squared(), op(QStringLiteral("+")),
                                             sup(row({num(QStringLiteral("(")), var(QStringLiteral("e")), dot(),
                                                      var(QStringLiteral("r")), dot(), var(QStringLiteral("c")), dot(),
                                                      var(QStringLiteral("B")), num(QStringLiteral(")"))}),
                                                 num(QStringLiteral("2")))})),
                                   op(QStringLiteral("−")), e0}),
                              FormulaPx, QStringLiteral("Ek = √(E0² + (e·r·c·B)²) − E0"), QString(), lab, this);

    rateIntro_ = paragraph();

    // The squared factor brings the rate down to zero as Ek reaches Emax, which is the upper end
    // of the spectrum.
    rate_ = new FormulaView(row({var(QStringLiteral("N")), op(QStringLiteral("=")), var(QStringLiteral("k")), dot(),
                                 num(QStringLiteral("(")), ek, op(QStringLiteral("+")), e0, num(QStringLiteral(")")),
                                 dot(),
                                 root(row({EkSquared(), op(QStringLiteral("+")), num(QStringLiteral("2")), dot(), e0,
                                           dot(), ek})),
                                 dot(),
                                 sup(row({num(QStringLiteral("(")), E("max"), op(QStringLiteral("−")), ek,
                                          num(QStringLiteral(")"))}),
                                     num(QStringLiteral("2"))),
                                 dot(), var(QStringLiteral("F"))}),
                            FormulaPx, QStringLiteral("N = k·(Ek + E0)·√(Ek² + 2·E0·Ek)·(Emax − Ek)²·F"), QString(), lab, this);

    // "mit" and F and β side by side on one line, which leaves the room for
    // the keys below.
    const Node beta = var(QStringLiteral("β")), gamma = var(QStringLiteral("γ"));
    with_ = addLabel(this, QString(), body, Left, 0, 0, false);
    // For Z′ = 40 and β = 0.9, x = 2π·40 / (137·0.9) is about 2.04 and F about 2.04 / (1 − 0.13) =
    // 2.34. As x goes to 0, F goes to 1.
    fermi_ = new FormulaView(
        row({var(QStringLiteral("F")), op(QStringLiteral("=")),
             frac(var(QStringLiteral("x")),
                  row({num(QStringLiteral("1")), op(QStringLiteral("−")),
                       sup(var(QStringLiteral("e")), row({num(QStringLiteral("−")), var(QStringLiteral("x"))}))})),
             num(QStringLiteral(",")), space(1.6), var(QStringLiteral("x")), op(QStringLiteral("=")),
             frac(row({num(QStringLiteral("2")), var(QStringLiteral("π")), dot(), var(QStringLiteral("Z′"))}),
                  row({num(QStringLiteral("137")), dot(), beta}))}),
        FormulaPx, QStringLiteral("F = x/(1 − e^(−x)), x = 2π·Z′/(137·β)"), QString(), lab, this);
    // At Ek = E0 = 0.511 MeV, γ is 2 and β = √(1 − 1/4), about 0.866.
    speed_ = new FormulaView(
        row({beta, op(QStringLiteral("=")),
             root(row({num(QStringLiteral("1")), op(QStringLiteral("−")),
                       frac(num(QStringLiteral("1")), sup(gamma, num(QStringLiteral("2"))))})),
             num(QStringLiteral(",")), space(1.6), gamma, op(QStringLiteral("=")), frac(ek, e0),
             op(QStringLiteral("+")), num(QStringLiteral("1"))}),
        FormulaPx, QStringLiteral("β = √(1 − 1/γ²), γ = Ek/E0 + 1"), QString(), lab, this);

    symbols_ = paragraph();
    noise_ = paragraph();
    keysHeading_ = addLabel(this, QString(), pageFont(15, true), Left, 0, 0, false);
    // The page and its headings in the lab's colours; its painted parts
    // follow them themselves.
    followColours(this, lab, [this](ColourProfile profile) {
        // Uses both headings, which is why they are created before the callback is registered.
        colourPage(this, profile);
        colourHeading(heading_, profile);
        colourHeading(keysHeading_, profile);
    });
    keys_ = addLabel(this, QString(), pageFont(13), Left, 0, TextWidth, true);

    // Right column: sketch above, spectrum below; the top right corner stays
    // free for the window's credit line, the bottom for the close button.
    auto *sketch = new ApparatusSketch(lab, this);
    // Needs no member, since nothing on the page touches it later; as a child it is deleted with
    // the page.
    sketch->setGeometry(600, 54, 340, 270);
    plot_ = new SpectrumPlot(lab, this);
    plot_->setGeometry(590, 328, 360, 294);
    // Its plot shows the chosen nuclide, unless the lesson hides it.
    plot_->setVisible(!lab->presentation().hidden.spectrum);
    // With the page as context object the connection ends when the page is destroyed, so the
    // handler cannot run on a deleted page.
    connect(lab, &ObservedLab::changed, this, [this, lab](const LabChange &change) {
        if (change.moved(&lab::Versions::settings))
            refresh();
        if (change.moved(&Presentation::hidden))
            plot_->setVisible(!lab->presentation().hidden.spectrum);
    });

    // Comes last because it sets texts on, measures and moves the widgets made above.
    retranslate();
}

void InfoPage::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        retranslate();
}

// The texts in the language installed now, and the column laid out again
// for their lengths.
void InfoPage::retranslate()
{
    setAccessibleName(QCoreApplication::translate("InfoPage", "Info"));
    // Top of the next part of the column. Each step below places a part and then moves y past it,
    // so the order of the calls is the order on the page.
    int y = 16;
    placeLabel(heading_, QCoreApplication::translate("InfoPage", "Das Energiespektrum eines Betastrahlers"), Left, y, 0, false);
    y += FormScale::designGeometry(heading_).height() + 12;

    // The label has to be placed before its height is read, since the height follows from the
    // wrapped text. A paragraph at y = 100 that becomes 60 high with a gap of 10 puts the next
    // part at 170.
    const auto paragraph = [&y](QLabel *l, const QString &html, int gapAfter) {
        placeLabel(l, html, Left, y, TextWidth, true);
        y += FormScale::designGeometry(l).height() + gapAfter;
    };
    // The formula itself is the same in each language, so only its spoken meaning is renewed. It
    // still has to be moved, because the paragraphs above it may have changed height.
    const auto formula = [&y](FormulaView *f, const QString &meaning, int gapAfter) {
        f->setAccessibleDescription(meaning);
        moveTo(f, Left + FormulaIndent, y);
        y += FormScale::designGeometry(f).height() + gapAfter;
    };

    paragraph(intro_, QCoreApplication::translate("InfoPage", "Das Programm simuliert ein magnetisches Spektrometer, mit dem das "
                  "Energiespektrum eines Betastrahlers aufgenommen wird. Die Elektronen aus dem "
                  "Präparat durchlaufen in einem homogenen Magnetfeld einen Viertelkreis mit dem "
                  "Radius <i>r</i> = 3 cm und gelangen so in das Zählrohr. Nur Elektronen mit "
                  "passender Energie treffen das Zählrohr: Mit der Flussdichte <i>B</i> wählt "
                  "man also die Energie der gezählten Elektronen. Ihre kinetische Energie ist"),
              10);
    formula(energy_, QCoreApplication::translate("InfoPage", "Kinetische Energie der Elektronen, die das Zählrohr erreichen"), 12);
    paragraph(rateIntro_, QCoreApplication::translate("InfoPage", "Für die Zählrate <i>N</i> bei dieser Energie gilt"), 8);
    formula(rate_, QCoreApplication::translate("InfoPage", "Zählrate in Abhängigkeit von der kinetischen Energie"), 10);

    const QFont body = FormScale::designFont(with_);
    placeLabel(with_, QCoreApplication::translate("InfoPage", "mit"), Left, y, 0, false);
    fermi_->setAccessibleDescription(QCoreApplication::translate("InfoPage", "Fermi-Faktor F und seine Hilfsgröße x"));
    speed_->setAccessibleDescription(QCoreApplication::translate("InfoPage", "Geschwindigkeit der Elektronen in Einheiten der Lichtgeschwindigkeit"));
    const QSize fermiSize = FormScale::designGeometry(fermi_).size(), speedSize = FormScale::designGeometry(speed_).size();
    // The larger of the two baselines, so that neither formula rises above y. With baselines of 30
    // and 24, the first formula starts at y and the second at y + 6.
    const int baseline = std::max(fermi_->baseline(), speed_->baseline());
    // The usual formula indent, or more where the translated word needs it: a label 25 wide gives
    // 31.
    const int indent = std::max(FormulaIndent, FormScale::designGeometry(with_).width() + 6);
    // The room left over on the line, kept between 21 and 42. With an indent of 31 and widths of
    // 250 and 240 it is 24; widths of 200 and 200 would leave 114, which is cut to 42. The lower
    // limit keeps the formulas apart even if the line then grows wider than the text.
    const int gap = std::clamp(TextWidth - indent - fermiSize.width() - speedSize.width(), FormulaPx, 2 * FormulaPx);
    // Raises the word by its font's ascent from the common baseline, so it stands on the same line
    // as the formulas.
    moveTo(with_, Left, y + baseline - QFontMetrics(body).ascent());
    const int fermiTop = y + baseline - fermi_->baseline(), speedTop = y + baseline - speed_->baseline();
    moveTo(fermi_, Left + indent, fermiTop);
    moveTo(speed_, Left + indent + fermiSize.width() + gap, speedTop);
    // Whichever formula reaches lower decides, as the one with the higher baseline need not be the
    // one that ends last.
    y = std::max(fermiTop + fermiSize.height(), speedTop + speedSize.height()) + 10;

    paragraph(symbols_, QCoreApplication::translate("InfoPage", "Dabei ist <i>E</i><sub>0</sub> = 0,511 MeV die Ruheenergie des Elektrons, "
                  "<i>e</i> die Elementarladung, <i>r</i> = 3 cm der Bahnradius, <i>c</i> die "
                  "Lichtgeschwindigkeit und <i>B</i> die magnetische Flussdichte. <i>Z</i>′ ist "
                  "die Kernladungszahl des Tochterkerns, <i>k</i> berücksichtigt die Aktivität des "
                  "Präparats, und <i>E</i><sub>max</sub> ist die Maximalenergie der "
                  "Betastrahlung."),
              14);
    paragraph(noise_, QCoreApplication::translate("InfoPage", "Die berechneten Zählraten werden zufällig gestreut, wie bei einer echten "
                  "Messung. Eine Nullrate (Untergrund) wird nicht berücksichtigt."),
              12);

    placeLabel(keysHeading_, QCoreApplication::translate("InfoPage", "Tastatur"), Left, y, 0, false);
    // The last part of the column, so y is not moved on any further.
    placeLabel(keys_, keyListHtml(), Left, y + FormScale::designGeometry(keysHeading_).height() + 2, TextWidth, true);
    // Read back from the heading, which by now has its text in the new language.
    keys_->setAccessibleDescription(keysHeading_->text());
}

const model::NuclideParameters *InfoPage::plottedNuclide() const
{
    return state_->nuclide;
}

// Runs when the lab's settings version moved. The description has to be renewed explicitly, as a
// repaint alone would leave the old one in place for screen readers.
void InfoPage::refresh()
{
    plot_->describe();
    update();
}

// Worked out from the current EMax at each call; niceAxis() chooses the limit, so it need not
// equal EMax itself.
double InfoPage::energyAxisMaximum() const
{
    return niceAxis(state_->loaded.EMax).max;
}

} // namespace pages
