/*
 * Shows a notice or asks a yes-or-no question, with the branch for each build chosen at compile
 * time.
 */
#include "askuser.h"

#include <QPushButton>

#ifdef Q_OS_WASM
#include <emscripten/val.h>

#include <string>
#endif

namespace askuser {

void tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
#ifdef Q_OS_WASM
    // open() returns at once, so the box must outlive this call: it lives on the heap and deletes
    // itself when closed.
    auto *box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
#else
    QMessageBox(icon, title, text, QMessageBox::Ok, parent).exec();
#endif
}

bool confirm(QWidget *parent, const QString &title, const QString &text, const QString &yes, const QString &no)
{
#ifdef Q_OS_WASM
    Q_UNUSED(parent);
    Q_UNUSED(title);
    Q_UNUSED(yes);
    Q_UNUSED(no);
    return emscripten::val::global("window").call<bool>("confirm", text.toStdString());
#else
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton *accept = box.addButton(yes, QMessageBox::AcceptRole);
    box.addButton(no, QMessageBox::RejectRole);
    box.exec();
    // Escape or closing the box doesn't yield the accept button, so it counts as no.
    return box.clickedButton() == accept;
#endif
}

} // namespace askuser
