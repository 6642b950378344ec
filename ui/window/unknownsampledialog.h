#pragma once

#include <QInputDialog>

#include <optional>
#include <string>

// The teacher's choice of the unknown sample: a nuclide, or a random one.
// Opened with open(), not exec(): the browser has no nested event loop.
class UnknownSampleDialog : public QInputDialog {
    Q_OBJECT
public:
    explicit UnknownSampleDialog(QWidget *parent);

signals:
    // The nuclide's id, or an empty id for a random one.
    void chosen(const std::optional<std::string> &id);
};
