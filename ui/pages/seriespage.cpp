#include "seriespage.h"

#include "askuser.h"
#include "analysistext.h"
#include "experiment.h"
#include "formscale.h"
#include "labtools.h"
#include "language.h"
#include "observedlab.h"
#include "pagekit.h"
#include "seriesplot.h"
#include "seriestable.h"
#include "seriestablemodel.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <algorithm>
#include <cmath>


namespace pages {

using namespace kit;

namespace {

// The table's frame is drawn in the highlight colour while the table has the
// keyboard focus (a focus change repaints the table anyway): the style marks
// a focused item only, and an empty table or one without a current row would
// show no focus at all.
class FocusFramedTable : public QTableView {
public:
    using QTableView::QTableView;

protected:
    bool event(QEvent *e) override
    {
        const bool done = QTableView::event(e);
        if (e->type() == QEvent::Paint && hasFocus() && frameWidth() > 0) {
            QPainter p(this);
            const int w = std::max(2, frameWidth());
            QPen pen(palette().color(QPalette::Highlight), w);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
        }
        return done;
    }
};


// A header that applies its resize modes when told, not only at its next
// timer: the table is settled when the command that changed it is done.
class SettlingHeader : public QHeaderView {
public:
    explicit SettlingHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
    {
        // As a table view's own header.
        setSectionsClickable(true);
        setHighlightSections(true);
    }
    void settle() { resizeSections(); }
};

} // namespace

SeriesPage::SeriesPage(ObservedLab *lab, QWidget *parent) : QWidget(parent), lab_(lab)
{
    makePage(this, 962, 689);
    heading_ = addLabel(this, QString(), pageFont(26, true), 26, 14, 300, false);
    // The page and its heading in the lab's colours; its painted parts
    // follow them themselves.
    followColours(this, lab, [this](ColourProfile profile) {
        colourPage(this, profile);
        colourHeading(heading_, profile);
    });
    intro_ = addLabel(this, QString(), pageFont(14), 26, 52, 540, true);

    table_ = new FocusFramedTable(this);
    table_->setModel(new SeriesTableModel(lab, table_));
    table_->setGeometry(26, 100, 540, 360);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);  // Tab leaves the table; arrows move inside
    table_->setFont(pageFont(15));
    table_->horizontalHeader()->setFont(pageFont(13, true));
    // The columns fit their texts and the last one fills the rest: the
    // header's own resize modes, applied as soon as the model tells of new
    // texts, so that the table is settled when the command is done (the
    // header by itself waits for a timer).
    auto *header = new SettlingHeader(table_);
    table_->setHorizontalHeader(header);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    const auto fit = [header] { header->settle(); };
    QAbstractItemModel *model = table_->model();
    connect(model, &QAbstractItemModel::modelReset, header, fit);
    connect(model, &QAbstractItemModel::dataChanged, header, fit);
    connect(model, &QAbstractItemModel::headerDataChanged, header, fit);
    connect(model, &QAbstractItemModel::rowsInserted, table_, [this, fit] {
        fit();
        table_->scrollToBottom();  // a new measurement shows at the bottom
    });
    fit();

    copy_ = new QPushButton(this);
    copy_->setGeometry(26, 584, 110, 28);
    clear_ = new QPushButton(this);
    clear_->setGeometry(146, 584, 110, 28);
    analysis_ = new QPushButton(this);
    analysis_->setGeometry(266, 584, 130, 28);
    for (QPushButton *b : {copy_, clear_, analysis_}) {
        b->setFont(pageFont(15, true));
        b->setAutoDefault(false);
    }
    file_ = files::addFileMenu(this, &fileActions);
    file_->setGeometry(406, 584, 110, 28);

    tools_ = new LabTools(lab, this);
    tools_->move(26, 468);

    plot_ = new SeriesPlot(lab, this);
    plot_->setGeometry(580, 40, 370, 580);

    connect(copy_, &QPushButton::clicked, this, &SeriesPage::copyToClipboard);
    connect(clear_, &QPushButton::clicked, this, &SeriesPage::clearSeries);
    connect(analysis_, &QPushButton::clicked, this, [this] {
        if (openAnalysis)
            openAnalysis();
    });
    setTabOrder(table_, tools_->fromBox());
    tools_->chainTabOrder();
    setTabOrder(tools_->lastFocusable(), copy_);
    setTabOrder(copy_, clear_);
    setTabOrder(clear_, analysis_);
    setTabOrder(analysis_, file_);
    retranslate();
    refresh();
    connect(lab, &ObservedLab::changed, this, [this](const LabChange &change) {
        if (change.moved(&lab::Versions::series) || change.moved(&lab::Versions::settings)
            || change.moved(&Presentation::hidden))
            refresh();
    });
}

void SeriesPage::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        retranslate();
        // The table's headings and cells in the language and numbers
        // installed now, where they stand: the rows, the current cell and
        // the scroll position stay.
        static_cast<SeriesTableModel *>(table_->model())->retranslate();
    }
}

// The page's own captions in the language installed now.
void SeriesPage::retranslate()
{
    setAccessibleName(QCoreApplication::translate("SeriesPage", "Messreihe"));
    placeLabel(heading_, QCoreApplication::translate("SeriesPage", "Messreihe"), 26, 14, 300, false);
    placeLabel(intro_,
               QCoreApplication::translate("SeriesPage", "Jede Messung, die bis zum Ende der Messzeit läuft, kommt als neue Zeile "
                                                         "hinzu. Die Messreihe gilt nur, solange das Programm läuft."),
               26, 52, 540, true);
    table_->setAccessibleName(QCoreApplication::translate("SeriesPage", "Tabelle der Messreihe"));
    const auto name = [](QPushButton *b, const QString &caption, const QString &description) {
        b->setText(caption);
        b->setAccessibleName(caption);
        b->setAccessibleDescription(description);
    };
    name(copy_, QCoreApplication::translate("SeriesPage", "Kopieren"),
         QCoreApplication::translate("SeriesPage", "Messreihe als Tabelle in die Zwischenablage kopieren"));
    name(clear_, QCoreApplication::translate("SeriesPage", "Löschen"),
         QCoreApplication::translate("SeriesPage", "Alle Messungen der Messreihe löschen"));
    name(analysis_, QCoreApplication::translate("SeriesPage", "Auswertung"),
         QCoreApplication::translate("SeriesPage", "Kurie-Diagramm und Maximalenergie aus den Messungen des gewählten Präparats"));
}

void SeriesPage::refresh()
{
    analysis_->setVisible(!lab_->presentation().hidden.analysis);
    plot_->describe();
    plot_->update();
}

QString SeriesPage::copyText() const
{
    QString text;
    for (const QStringList &line : seriesTableLines(lab_->experiment(), QLocale(), !lab_->presentation().hidden.analysis))
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

void SeriesPage::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(copyText());
}

void SeriesPage::clearSeries()
{
    if (lab_->experiment().series().rows().empty()
        || !askuser::confirm(this, QCoreApplication::translate("SeriesPage", "Messreihe löschen"),
                             QCoreApplication::translate("SeriesPage", "Alle Messungen der Messreihe löschen?"),
                             QCoreApplication::translate("SeriesPage", "Löschen"),
                             QCoreApplication::translate("SeriesPage", "Abbrechen")))
        return;
    lab_->clearSeries();
}

} // namespace pages
