#pragma once

#include <QWidget>

namespace pages {

// "Daten" page: half-lives and nuclear masses of the ten nuclides, the
// electron mass and the atomic mass unit. 800x600, white.
class DataPage : public QWidget {
public:
    explicit DataPage(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace pages
