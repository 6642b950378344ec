#pragma once

#include <QString>

class QAction;
class QWidget;

namespace kit {

// Why a control takes nothing: the lesson fixed it. One sentence for every
// locked control, in the language installed.
QString lockedReason();

// Shows a control as the lesson leaves it: disabled with the reason as its
// tooltip and accessible description when locked, and as it was when not.
// `description` is what the control says otherwise ("" for nothing).
void showLocked(QWidget *control, bool locked, const QString &description = QString());
void showLocked(QAction *action, bool locked);

} // namespace kit
