#pragma once

class TForm1;

namespace pages {
class InfoPage;
class DataPage;
class SeriesPage;
class AnalysisPage;
}

// The window's four pages: each is built when first shown (start-up stays
// quick and small), placed on its panel, put into the window's tab order and
// subscribed to the window's lab. Pages not yet built are null.
class FormPages {
public:
    explicit FormPages(TForm1 &form) : form_(form) {}

    pages::InfoPage *info();
    pages::DataPage *data();
    pages::SeriesPage *series();
    pages::AnalysisPage *analysis();

    pages::InfoPage *builtInfo() const { return info_; }
    pages::DataPage *builtData() const { return data_; }
    pages::SeriesPage *builtSeries() const { return series_; }
    pages::AnalysisPage *builtAnalysis() const { return analysis_; }

    // Builds the pages anew (in another language): the pages shown now at
    // once, the others when next asked for. What they show comes from the lab.
    void rebuild();

private:
    TForm1 &form_;
    pages::InfoPage *info_ = nullptr;
    pages::DataPage *data_ = nullptr;
    pages::SeriesPage *series_ = nullptr;
    pages::AnalysisPage *analysis_ = nullptr;
};
