#pragma once

#include <QInputDialog>

class QPushButton;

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

protected:
    // In another language: its texts said again; the choice stays.
    void changeEvent(QEvent *e) override;

private:
    std::optional<std::string> choice() const;
    void retranslate();
    void showExplanation();

    QString pageAddress_;
    QStringList choicesShown_;  // the choices in the language shown
    QString shownLink_;         // the task link shown below the question
    QPushButton *copy_ = nullptr;
    std::optional<std::string> linked_;  // the random nuclide a link was made for
};
