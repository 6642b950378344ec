#include "unknownsampledialog.h"

#include "language.h"
#include "lessonsettings.h"
#include "nuclides.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRandomGenerator>

UnknownSampleDialog::UnknownSampleDialog(QWidget *parent, const QString &pageAddress)
    : QInputDialog(parent), pageAddress_(pageAddress)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QStringList choices{tr("zufällig")};
    for (const auto &n : model::Nuclides)
        choices << nuclideCaption(n);
    setWindowTitle(tr("Unbekanntes Präparat"));
    explanation_ = tr("Welches Präparat sollen die Schülerinnen und Schüler bestimmen?\n"
                      "Es erscheint überall nur als „X“, bis Sie es aufdecken: Strg+Umschalt+U,\n"
                      "oder lange auf „Präparate“ drücken (mit der Maus: dort rechts klicken).");
    setLabelText(explanation_);
    setComboBoxItems(choices);
    setComboBoxEditable(false);
    connect(this, &QInputDialog::textValueSelected, this, [this] {
        const std::optional<std::string> id = choice();
        emit chosen(id ? id : linked_ ? linked_ : std::string());
    });
    // Another choice after a link was made is a new task.
    connect(this, &QInputDialog::textValueChanged, this, [this] {
        linked_.reset();
        setLabelText(explanation_);
    });
    if (pageAddress_.isEmpty())
        return;
    (void)okButtonText();  // the dialog makes its buttons now, not when first shown
    auto *buttons = findChild<QDialogButtonBox *>();
    if (!buttons)
        return;
    QPushButton *copy = buttons->addButton(tr("Link für diese Aufgabe kopieren"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyTaskLinkButton"));
    connect(copy, &QPushButton::clicked, this, [this] {
        const QString link = taskLink();
        QGuiApplication::clipboard()->setText(link);
        // Shown as well: where the page may not write to the clipboard, the
        // teacher copies it from here.
        setLabelText(explanation_ + QStringLiteral("\n\n") + tr("Link für diese Aufgabe (kopiert):") + QLatin1Char('\n') + link);
    });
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
