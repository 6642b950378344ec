#include "infopage.h"

#include "formula.h"
#include "pagekit.h"
#include "sketch.h"
#include "spectrumplot.h"

#include "experiment.h"
#include "nuclides.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace pages {

using namespace kit;

QString creditLine()
{
    return QCoreApplication::translate("InfoPage", "Simulation für Schulen");
}

namespace {

// Every function of the window can be reached by keyboard; these are the keys.
// The teacher's unknown-sample key is left out: pupils read this page.
void addKeyList(QWidget *page, int x, int y, int width)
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
    const auto tr = [](const char *text) { return QCoreApplication::translate("InfoPage", text); };
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    for (const auto &[key, what] : keys)
        html += QStringLiteral("<tr><td style=\"white-space:nowrap; padding-right:12px\"><b>%1</b></td>"
                               "<td width=\"100%\">%2</td></tr>")
                    .arg(tr(key).toHtmlEscaped(), tr(what).toHtmlEscaped());
    html += QStringLiteral("</table>");
    QLabel *heading = addLabel(page, QCoreApplication::translate("InfoPage", "Tastatur"), pageFont(15, true), x, y, 0, false);
    colourHeading(heading);
    QLabel *list = addLabel(page, html, pageFont(13), x, y + heading->height() + 2, width, true);
    list->setAccessibleDescription(heading->text());
}

} // namespace

InfoPage::InfoPage(const lab::ExperimentState *state, QWidget *parent)
    : QWidget(parent), state_(state)
{
    makePage(this, 962, 689);
    setAccessibleName(QCoreApplication::translate("InfoPage", "Info"));

    constexpr int Left = 26, TextWidth = 545, FormulaIndent = 24, FormulaPx = 21;
    const QFont body = pageFont(16);
    int y = 16;
    QLabel *heading = addLabel(this, QCoreApplication::translate("InfoPage", "Das Energiespektrum eines Betastrahlers"),
                               pageFont(24, true), Left, y, 0, false);
    colourHeading(heading);
    y += heading->height() + 12;

    const auto paragraph = [&](const QString &html, int gapAfter) {
        QLabel *l = addLabel(this, html, body, Left, y, TextWidth, true);
        y += l->height() + gapAfter;
    };
    const auto formula = [&](Node f, const QString &plain, const QString &meaning, int gapAfter) {
        auto *w = new FormulaView(std::move(f), FormulaPx, plain, meaning, this);
        w->move(Left + FormulaIndent, y);
        y += w->height() + gapAfter;
    };

    paragraph(QCoreApplication::translate("InfoPage", "Das Programm simuliert ein magnetisches Spektrometer, mit dem das "
                  "Energiespektrum eines Betastrahlers aufgenommen wird. Die Elektronen aus dem "
                  "Präparat durchlaufen in einem homogenen Magnetfeld einen Viertelkreis mit dem "
                  "Radius <i>r</i> = 3 cm und gelangen so in das Zählrohr. Nur Elektronen mit "
                  "passender Energie treffen das Zählrohr: Mit der Flussdichte <i>B</i> wählt "
                  "man also die Energie der gezählten Elektronen. Ihre kinetische Energie ist"),
              10);

    const Node ek = E("k"), e0 = E("0");
    formula(row({ek, op(QStringLiteral("=")),
                 root(row({E0Squared(), op(QStringLiteral("+")),
                           sup(row({num(QStringLiteral("(")), var(QStringLiteral("e")), dot(),
                                    var(QStringLiteral("r")), dot(), var(QStringLiteral("c")), dot(),
                                    var(QStringLiteral("B")), num(QStringLiteral(")"))}),
                               num(QStringLiteral("2")))})),
                 op(QStringLiteral("−")), e0}),
            QStringLiteral("Ek = √(E0² + (e·r·c·B)²) − E0"),
            QCoreApplication::translate("InfoPage", "Kinetische Energie der Elektronen, die das Zählrohr erreichen"), 12);

    paragraph(QCoreApplication::translate("InfoPage", "Für die Zählrate <i>N</i> bei dieser Energie gilt"), 8);

    formula(row({var(QStringLiteral("N")), op(QStringLiteral("=")), var(QStringLiteral("k")), dot(),
                 num(QStringLiteral("(")), ek, op(QStringLiteral("+")), e0, num(QStringLiteral(")")),
                 dot(),
                 root(row({EkSquared(), op(QStringLiteral("+")), num(QStringLiteral("2")), dot(), e0,
                           dot(), ek})),
                 dot(),
                 sup(row({num(QStringLiteral("(")), E("max"), op(QStringLiteral("−")), ek,
                          num(QStringLiteral(")"))}),
                     num(QStringLiteral("2"))),
                 dot(), var(QStringLiteral("F"))}),
            QStringLiteral("N = k·(Ek + E0)·√(Ek² + 2·E0·Ek)·(Emax − Ek)²·F"),
            QCoreApplication::translate("InfoPage", "Zählrate in Abhängigkeit von der kinetischen Energie"), 10);

    // "mit" and F and β side by side on one line, which leaves the room for
    // the keys below.
    const Node beta = var(QStringLiteral("β")), gamma = var(QStringLiteral("γ"));
    // Created first: screen readers read the page in creation order.
    QLabel *with = addLabel(this, QCoreApplication::translate("InfoPage", "mit"), body, Left, y, 0, false);
    auto *fermi = new FormulaView(
        row({var(QStringLiteral("F")), op(QStringLiteral("=")),
             frac(var(QStringLiteral("x")),
                  row({num(QStringLiteral("1")), op(QStringLiteral("−")),
                       sup(var(QStringLiteral("e")), row({num(QStringLiteral("−")), var(QStringLiteral("x"))}))})),
             num(QStringLiteral(",")), space(1.6), var(QStringLiteral("x")), op(QStringLiteral("=")),
             frac(row({num(QStringLiteral("2")), var(QStringLiteral("π")), dot(), var(QStringLiteral("Z′"))}),
                  row({num(QStringLiteral("137")), dot(), beta}))}),
        FormulaPx, QStringLiteral("F = x/(1 − e^(−x)), x = 2π·Z′/(137·β)"),
        QCoreApplication::translate("InfoPage", "Fermi-Faktor F und seine Hilfsgröße x"), this);
    auto *speed = new FormulaView(
        row({beta, op(QStringLiteral("=")),
             root(row({num(QStringLiteral("1")), op(QStringLiteral("−")),
                       frac(num(QStringLiteral("1")), sup(gamma, num(QStringLiteral("2"))))})),
             num(QStringLiteral(",")), space(1.6), gamma, op(QStringLiteral("=")), frac(ek, e0),
             op(QStringLiteral("+")), num(QStringLiteral("1"))}),
        FormulaPx, QStringLiteral("β = √(1 − 1/γ²), γ = Ek/E0 + 1"),
        QCoreApplication::translate("InfoPage", "Geschwindigkeit der Elektronen in Einheiten der Lichtgeschwindigkeit"),
        this);
    const int baseline = std::max(fermi->baseline(), speed->baseline());
    const int indent = std::max(FormulaIndent, with->width() + 6);
    const int gap = std::clamp(TextWidth - indent - fermi->width() - speed->width(), FormulaPx, 2 * FormulaPx);
    with->move(Left, y + baseline - QFontMetrics(body).ascent());
    fermi->move(Left + indent, y + baseline - fermi->baseline());
    speed->move(fermi->geometry().right() + 1 + gap, y + baseline - speed->baseline());
    y = std::max(fermi->geometry().bottom(), speed->geometry().bottom()) + 1 + 10;

    paragraph(QCoreApplication::translate("InfoPage", "Dabei ist <i>E</i><sub>0</sub> = 0,511 MeV die Ruheenergie des Elektrons, "
                  "<i>e</i> die Elementarladung, <i>r</i> = 3 cm der Bahnradius, <i>c</i> die "
                  "Lichtgeschwindigkeit und <i>B</i> die magnetische Flussdichte. <i>Z</i>′ ist "
                  "die Kernladungszahl des Tochterkerns, <i>k</i> berücksichtigt die Aktivität des "
                  "Präparats, und <i>E</i><sub>max</sub> ist die Maximalenergie der "
                  "Betastrahlung."),
              14);
    paragraph(QCoreApplication::translate("InfoPage", "Die berechneten Zählraten werden zufällig gestreut, wie bei einer echten "
                  "Messung. Eine Nullrate (Untergrund) wird nicht berücksichtigt."),
              12);
    addKeyList(this, Left, y, TextWidth);

    // Right column: sketch above, spectrum below; the top right corner stays
    // free for the window's credit line, the bottom for the close button.
    auto *sketch = new ApparatusSketch(this);
    sketch->setGeometry(600, 54, 340, 270);
    plot_ = new SpectrumPlot(state_, this);
    plot_->setGeometry(590, 328, 360, 294);
}

const model::NuclideParameters *InfoPage::plottedNuclide() const
{
    return state_->nuclide;
}

void InfoPage::refresh()
{
    plot_->describe();
    update();
}

double InfoPage::energyAxisMaximum() const
{
    return niceAxis(state_->loaded.EMax).max;
}

} // namespace pages
