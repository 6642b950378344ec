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
// subscribed to the window's lab. Pages not yet built are null. Once built,
// a page stays for the window's life: in another language it says its
// texts again where it stands.
class FormPages {
public:
    explicit FormPages(TForm1 &form) : form_(form) {}

    pages::InfoPage *info();
    pages::DataPage *data();
    pages::SeriesPage *series();
    pages::AnalysisPage *analysis();


private:
    TForm1 &form_;
    pages::InfoPage *info_ = nullptr;
    pages::DataPage *data_ = nullptr;
    pages::SeriesPage *series_ = nullptr;
    pages::AnalysisPage *analysis_ = nullptr;
};
