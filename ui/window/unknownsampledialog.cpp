#include "unknownsampledialog.h"

#include "language.h"
#include "lessonsettings.h"
#include "nuclides.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>

UnknownSampleDialog::UnknownSampleDialog(QWidget *parent, const QString &pageAddress)
    : QInputDialog(parent), pageAddress_(pageAddress)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setComboBoxEditable(false);
    retranslate();
    connect(this, &QInputDialog::textValueSelected, this, [this] {
        const std::optional<std::string> id = choice();
        emit chosen(id ? id : linked_ ? linked_ : std::string());
    });
    // Another choice after a link was made is a new task.
    connect(this, &QInputDialog::textValueChanged, this, [this] {
        linked_.reset();
        shownLink_.clear();
        showExplanation();
    });
    if (pageAddress_.isEmpty())
        return;
    (void)okButtonText();  // the dialog makes its buttons now, not when first shown
    auto *buttons = findChild<QDialogButtonBox *>();
    if (!buttons)
        return;
    copy_ = buttons->addButton(tr("Link für diese Aufgabe kopieren"), QDialogButtonBox::ActionRole);
    copy_->setObjectName(QStringLiteral("copyTaskLinkButton"));
    connect(copy_, &QPushButton::clicked, this, [this] {
        shownLink_ = taskLink();
        QGuiApplication::clipboard()->setText(shownLink_);
        // Shown as well: where the page may not write to the clipboard, the
        // teacher copies it from here.
        showExplanation();
    });
}

void UnknownSampleDialog::changeEvent(QEvent *e)
{
    QInputDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        retranslate();
}

// Its texts in the language installed now; the nuclide chosen and a link
// shown stay.
void UnknownSampleDialog::retranslate()
{
    QStringList choices{tr("zufällig")};
    for (const auto &n : model::Nuclides)
        choices << nuclideCaption(n);
    const int chosen = int(choicesShown_.indexOf(textValue()));
    choicesShown_ = choices;
    {
        // The same choice in other words is no new task.
        const QSignalBlocker quiet(this);
        setComboBoxItems(choices);
        if (chosen >= 0)
            setTextValue(choices[chosen]);
    }
    setWindowTitle(tr("Unbekanntes Präparat"));
    if (copy_)
        copy_->setText(tr("Link für diese Aufgabe kopieren"));
    showExplanation();
}

void UnknownSampleDialog::showExplanation()
{
    QString text = tr("Welches Präparat sollen die Schülerinnen und Schüler bestimmen?\n"
                      "Es erscheint überall nur als „X“, bis Sie es aufdecken: Strg+Umschalt+U,\n"
                      "oder lange auf „Präparate“ drücken (mit der Maus: dort rechts klicken).");
    if (!shownLink_.isEmpty())
        text += QStringLiteral("\n\n") + tr("Link für diese Aufgabe (kopiert):") + QLatin1Char('\n') + shownLink_;
    setLabelText(text);
}

std::optional<std::string> UnknownSampleDialog::choice() const
{
    for (const auto &n : model::Nuclides)
        if (textValue() == nuclideCaption(n))
            return std::string(n.id);
    return std::nullopt;
}

QString UnknownSampleDialog::taskLink()
{
    std::optional<std::string> id = choice();
    if (!id) {
        if (!linked_)
            linked_ = model::Nuclides[QRandomGenerator::global()->bounded(int(model::Nuclides.size()))].id;
        id = linked_;
    }
    return pageAddress_ + QLatin1Char('?') + taskQuery(*id, installedLanguage());
}
