#include "unknownsampledialog.h"

#include "language.h"
#include "nuclides.h"

UnknownSampleDialog::UnknownSampleDialog(QWidget *parent) : QInputDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QStringList choices{tr("zufällig")};
    for (const auto &n : model::Nuclides)
        choices << nuclideCaption(n);
    setWindowTitle(tr("Unbekanntes Präparat"));
    setLabelText(tr("Welches Präparat sollen die Schülerinnen und Schüler bestimmen?\n"
                    "Es erscheint überall nur als „X“, bis Sie es mit Strg+Umschalt+U aufdecken."));
    setComboBoxItems(choices);
    setComboBoxEditable(false);
    connect(this, &QInputDialog::textValueSelected, this, [this](const QString &text) {
        std::optional<std::string> id = std::string();
        for (const auto &n : model::Nuclides)
            if (text == nuclideCaption(n))
                id = n.id;
        emit chosen(id);
    });
}
