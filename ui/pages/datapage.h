#pragma once

#include "presentation.h"

#include <QWidget>

class ObservedLab;
class QLabel;

namespace pages {

class NuclideSymbol;

// "Daten" page: half-lives and nuclear masses of the ten nuclides, the
// electron mass and the atomic mass unit. 800x600, white; in the lab's
// colours.
class DataPage : public QWidget {
public:
    explicit DataPage(const ObservedLab *lab, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    // In another language: every text said again where it stands.
    void changeEvent(QEvent *e) override;

public:
    static constexpr int Rows = 10;  // the nuclides of the table

private:
    void retranslate();

    QLabel *heading_, *headers_[4], *electron_, *unit_;
    NuclideSymbol *symbols_[Rows];
    QLabel *cells_[Rows][3];  // half-life, the two masses
    ColourProfile profile_ = ColourProfile::Classic;
};

} // namespace pages
