/*
 * Keeps the lab's series table as ready-made strings and serves them to Qt views, so data() looks
 * texts up and formats nothing. The constructor fills headings_ and cells_ once and then listens
 * to ObservedLab::changed. From there follow() picks out the changes that matter, and update()
 * builds a fresh table, compares it with the held one and announces the difference. retranslate()
 * goes the same way, since the locale is read anew on each build.
 */
#include "seriestablemodel.h"

#include "experiment.h"
#include "observedlab.h"
#include "seriestable.h"

#include <QLocale>

namespace pages {

SeriesTableModel::SeriesTableModel(ObservedLab *lab, QObject *parent) : QAbstractTableModel(parent), lab_(lab)
{
    const lab::SeriesTable t = lab_->experiment().seriesTable();
    headings_ = kit::seriesHeadings(t);
    const QLocale locale;
    for (const lab::TableRow &row : t.rows)
        cells_.push_back(kit::seriesCells(t, row, locale));
    connect(lab_, &ObservedLab::changed, this, &SeriesTableModel::follow);
}

int SeriesTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(cells_.size());
}

int SeriesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(headings_.size());
}

QVariant SeriesTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(cells_.size()) || index.column() >= int(headings_.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const QStringList &row = cells_[std::size_t(index.row())];
        return index.column() < row.size() ? row[index.column()] : QString();
    }
    if (role == Qt::TextAlignmentRole)  // the nuclide's name to the left, numbers to the right
        return QVariant::fromValue(index.column() == 1 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant SeriesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headings_.size())
        return headings_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void SeriesTableModel::follow(const LabChange &change)
{
    if (change.moved(&lab::Versions::series) || change.moved(&lab::Versions::settings))
        update();
}

void SeriesTableModel::retranslate()
{
    update();
}

void SeriesTableModel::update()
{
    const lab::SeriesTable t = lab_->experiment().seriesTable();
    const QStringList headings = kit::seriesHeadings(t);
    const QLocale locale;
    std::vector<QStringList> cells;
    cells.reserve(t.rows.size());
    for (const lab::TableRow &row : t.rows)
        cells.push_back(kit::seriesCells(t, row, locale));
    // With another column count or fewer rows the views start afresh: 5 rows before and 3 now is a
    // reset. Past this point each held row has a counterpart in cells, which the comparison below
    // needs.
    if (headings.size() != headings_.size() || cells.size() < cells_.size()) {
        beginResetModel();
        headings_ = headings;
        cells_ = std::move(cells);
        endResetModel();
        return;
    }
    if (headings != headings_) {
        headings_ = headings;
        emit headerDataChanged(Qt::Horizontal, 0, int(headings_.size()) - 1);
    }
    // Rows that were there and now read otherwise.
    const std::size_t kept = cells_.size();
    // Changed rows are reported as one span: if rows 2 and 5 differ, dataChanged covers 2 to 5,
    // with the unchanged rows between them.
    int first = -1, last = -1;
    for (std::size_t r = 0; r < kept; ++r)
        if (cells[r] != cells_[r]) {
            if (first < 0)
                first = int(r);
            last = int(r);
            cells_[r] = cells[r];
        }
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, int(headings_.size()) - 1));
    if (cells.size() > kept) {
        // The new rows must enter cells_ between the begin and end calls. The indices are
        // inclusive: 4 kept rows and 6 in all announce 4 to 5.
        beginInsertRows(QModelIndex(), int(kept), int(cells.size()) - 1);
        cells_.insert(cells_.end(), std::make_move_iterator(cells.begin() + std::ptrdiff_t(kept)),
                      std::make_move_iterator(cells.end()));
        endInsertRows();
    }
}

} // namespace pages
