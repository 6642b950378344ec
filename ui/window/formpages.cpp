/*
 * Hands out the window's pages, one accessor per page, which builds it on the first call and later
 * returns the same pointer. place() sets a new page's name, position and depth on its panel. The
 * series and analysis pages are then linked into the keyboard order and given the callbacks
 * through which they reach the window.
 */
#include "formpages.h"

#include "analysispage.h"
#include "datapage.h"
#include "infopage.h"
#include "labtools.h"
#include "kurieplot.h"
#include "observedlab.h"
#include "seriesplot.h"
#include "seriespage.h"
#include "unit1.h"

#include <QSpinBox>
#include <QTableView>

namespace {

// A page's content lies under its panel's close button and plate.
template <class Page>
Page *place(Page *page, const char *name, QPoint at)
{
    page->setObjectName(QString::fromLatin1(name));
    page->move(at);
    page->lower();
    // Qt leaves a child hidden when it is added to a parent already on screen, so it is shown
    // explicitly.
    page->show();
    return page;
}

} // namespace

pages::InfoPage *FormPages::info()
{
    if (!info_)
        info_ = place(new pages::InfoPage(form_.lab_, form_.Panel5), "Image10", QPoint(22, 0));
    return info_;
}

pages::DataPage *FormPages::data()
{
    if (!data_)
        data_ = place(new pages::DataPage(form_.lab_, form_.Panel6), "Image11", QPoint(104, 24));
    return data_;
}

pages::SeriesPage *FormPages::series()
{
    if (series_)
        return series_;
    TForm1 &f = form_;
    pages::SeriesPage *page = place(new pages::SeriesPage(f.lab_, f.seriesPanel), "seriesPage", QPoint(22, 0));
    series_ = page;
    // Each call moves its second widget directly behind its first, so the links run front to back.
    // chainTabOrder() belongs between the fromBox() and lastFocusable() links.
    QWidget::setTabOrder(f.Button6, page->table());
    QWidget::setTabOrder(page->table(), page->tools()->fromBox());
    page->tools()->chainTabOrder();
    QWidget::setTabOrder(page->tools()->lastFocusable(), page->copyButton());
    QWidget::setTabOrder(page->copyButton(), page->clearButton());
    QWidget::setTabOrder(page->clearButton(), page->analysisButton());
    QWidget::setTabOrder(page->analysisButton(), page->fileButton());
    QWidget::setTabOrder(page->fileButton(), f.closeSeriesButton);

    // The name is passed as a function, so its translation is looked up at each call and not fixed
    // while the page is built.
    page->fileActions = f.fileActions(page->plot(), [] { return TForm1::tr("Messreihe", "file name of the saved plot"); });
    page->openAnalysis = [&f] { f.showAnalysis(); };
    return page;
}

pages::AnalysisPage *FormPages::analysis()
{
    if (analysis_)
        return analysis_;
    TForm1 &f = form_;
    pages::AnalysisPage *page = place(new pages::AnalysisPage(f.lab_, f.analysisPanel), "analysisPage", QPoint(22, 0));
    analysis_ = page;
    // Carries on from closeSeriesButton, where the chain made in series() ends.
    QWidget::setTabOrder(f.closeSeriesButton, page->firstFocusable());
    page->chainTabOrder();
    QWidget::setTabOrder(page->lastFocusable(), f.closeAnalysisButton);
    page->fileActions = f.fileActions(page->plot(), [] { return TForm1::tr("Kurie-Diagramm", "file name of the saved plot"); });
    return page;
}
