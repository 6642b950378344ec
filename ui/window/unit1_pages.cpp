// The window's pages: built on first use, opened and closed by their
// buttons, a lesson link or the browser's layer.

#include "unit1.h"

#include "analysispage.h"
#include "formpages.h"
#include "seriespage.h"

pages::InfoPage *TForm1::infoPage() { return pages_->info(); }
pages::DataPage *TForm1::dataPage() { return pages_->data(); }
pages::SeriesPage *TForm1::seriesPage() { return pages_->series(); }
pages::AnalysisPage *TForm1::analysisPage() { return pages_->analysis(); }

void TForm1::Button2Click()
{
    infoPage();
    Panel5->show();
    emit pageShown();
}

void TForm1::Button5Click()
{
    Panel5->hide();
    setFocus();
    emit pageShown();
}

void TForm1::Button4Click()
{
    dataPage();
    Panel6->show();
    emit pageShown();
}

void TForm1::Button6Click()
{
    Panel6->hide();
    setFocus();
    emit pageShown();
}

void TForm1::openSeriesPage()
{
    seriesPage();
    seriesPanel->show();
    emit pageShown();
}

void TForm1::closeSeriesPage()
{
    seriesPanel->hide();
    setFocus();
    emit pageShown();
}

void TForm1::showAnalysis()
{
    pages::AnalysisPage *page = analysisPage();
    analysisPanel->show();
    analysisPanel->raise();
    page->firstFocusable()->setFocus();
    emit pageShown();
}

void TForm1::closeAnalysisPage()
{
    analysisPanel->hide();
    // Back on the Messreihe page, where it was opened.
    if (pages::SeriesPage *page = pages_->builtSeries(); page && seriesPanel->isVisible())
        page->analysisButton()->setFocus();
    else
        setFocus();
    emit pageShown();
}

void TForm1::openPage(PageId page)
{
    switch (page) {
    case PageId::Info: Button2Click(); break;
    case PageId::Data: Button4Click(); break;
    case PageId::Series: openSeriesPage(); break;
    case PageId::Analysis:
        openSeriesPage();
        showAnalysis();
        break;
    }
}

void TForm1::closePage()
{
    if (analysisPanel->isVisible())
        closeAnalysisPage();
    else if (seriesPanel->isVisible())
        closeSeriesPage();
    else if (Panel5->isVisible())
        Button5Click();
    else if (Panel6->isVisible())
        Button6Click();
}

std::optional<PageId> TForm1::shownPage() const
{
    if (analysisPanel->isVisible())
        return PageId::Analysis;
    if (seriesPanel->isVisible())
        return PageId::Series;
    if (Panel5->isVisible())
        return PageId::Info;
    if (Panel6->isVisible())
        return PageId::Data;
    return std::nullopt;
}
