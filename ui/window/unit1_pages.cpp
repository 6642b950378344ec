// The window's pages: built on first use, opened and closed by their
// buttons, a lesson link or the browser's layer. Which page is open is the
// lab's (Presentation::page); the window shows it.

#include "unit1.h"

#include "analysispage.h"
#include "formpages.h"
#include "observedlab.h"
#include "seriespage.h"

pages::InfoPage *TForm1::infoPage() { return pages_->info(); }
pages::DataPage *TForm1::dataPage() { return pages_->data(); }
pages::SeriesPage *TForm1::seriesPage() { return pages_->series(); }
pages::AnalysisPage *TForm1::analysisPage() { return pages_->analysis(); }

void TForm1::Button2Click() { lab_->openPage(PageId::Info); }
void TForm1::Button5Click() { lab_->closePage(); }
void TForm1::Button4Click() { lab_->openPage(PageId::Data); }
void TForm1::Button6Click() { lab_->closePage(); }
void TForm1::openSeriesPage() { lab_->openPage(PageId::Series); }
void TForm1::closeSeriesPage() { lab_->closePage(); }
void TForm1::showAnalysis() { lab_->openPage(PageId::Analysis); }
void TForm1::closeAnalysisPage() { lab_->closePage(); }
void TForm1::openPage(PageId page) { lab_->openPage(page); }
void TForm1::closePage() { lab_->closePage(); }

std::optional<PageId> TForm1::shownPage() const
{
    return lab_->presentation().page;
}

void TForm1::showPage(std::optional<PageId> before, std::optional<PageId> now)
{
    // A page is built before its panel shows it.
    if (now == PageId::Info)
        infoPage();
    if (now == PageId::Data)
        dataPage();
    if (now == PageId::Series || now == PageId::Analysis)
        seriesPage();
    if (now == PageId::Analysis)
        analysisPage();
    Panel5->setVisible(now == PageId::Info);
    Panel6->setVisible(now == PageId::Data);
    // Auswertung lies over Messreihe.
    seriesPanel->setVisible(now == PageId::Series || now == PageId::Analysis);
    analysisPanel->setVisible(now == PageId::Analysis);
    if (now == PageId::Analysis) {
        analysisPanel->raise();
        analysisPage()->firstFocusable()->setFocus();
    } else if (before == PageId::Analysis && now == PageId::Series) {
        // Back on the Messreihe page, where it was opened.
        seriesPage()->analysisButton()->setFocus();
    } else if (!now) {
        setFocus();
    }
}
