#pragma once

#include <QInputDialog>

#include <optional>
#include <string>

// The teacher's choice of the unknown sample: a nuclide, or a random one.
// Opened with open(), not exec(): the browser has no nested event loop.
// Given the page's address (in the browser), it also copies a link that
// sets the same task for the pupils.
class UnknownSampleDialog : public QInputDialog {
    Q_OBJECT
public:
    explicit UnknownSampleDialog(QWidget *parent, const QString &pageAddress = {});

    // The task link for the choice now: a random choice is drawn here, and
    // the dialog then hides that one, so the teacher's sample is the link's.
    QString taskLink();

signals:
    // The nuclide's id, or an empty id for a random one.
    void chosen(const std::optional<std::string> &id);

private:
    std::optional<std::string> choice() const;

    QString pageAddress_;
    QString explanation_;
    std::optional<std::string> linked_;  // the random nuclide a link was made for
};
