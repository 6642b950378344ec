#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class ObservedLab;
struct LabChange;

namespace pages {

// The Messreihe as a table model over the lab's series: one row per
// measurement, the columns of kit::seriesHeadings, numbers in the user's
// locale. It follows the lab's announcements: a new measurement is one
// rowsInserted, a row whose texts changed (a net rate after a background
// measurement) one dataChanged, and only a change of columns, a cleared or
// replaced series resets it. Read only.
class SeriesTableModel : public QAbstractTableModel {
public:
    SeriesTableModel(ObservedLab *lab, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // In another language (and its numbers): every text said again where
    // it stands.
    void retranslate();

private:
    void follow(const LabChange &change);
    // Takes the lab's table as it is now and tells the views what moved.
    void update();

    ObservedLab *lab_;
    QStringList headings_;
    std::vector<QStringList> cells_;
};

} // namespace pages
