#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Message boxes that work in both builds. The browser has no nested event
// loop, so a modal box cannot wait there for its answer.
namespace askuser {

// Modal on the desktop; in the browser the box shows and the call returns.
void tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

// True when the user chose `yes`. In the browser its own dialog asks, which
// blocks (and has OK and Cancel for buttons).
bool confirm(QWidget *parent, const QString &title, const QString &text, const QString &yes, const QString &no);

} // namespace askuser
