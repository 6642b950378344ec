/*
 * Puts the locked or free state of a lesson onto widgets and actions, with the reason as text.
 */
#include "lessonlocks.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace kit {

QString lockedReason()
{
    return QCoreApplication::translate("LessonLocks", "Für diese Unterrichtsstunde von der Lehrkraft festgelegt.");
}

void showLocked(QWidget *control, bool locked, const QString &description)
{
    // The setters run only on a difference, so repeated calls cause no needless change events.
    if (control->isEnabled() == locked)
        control->setEnabled(!locked);
    const QString tip = locked ? lockedReason() : QString();
    if (control->toolTip() != tip)
        control->setToolTip(tip);
    const QString said = locked ? (description.isEmpty() ? tip : description + QLatin1String(". ") + tip) : description;
    if (control->accessibleDescription() != said)
        control->setAccessibleDescription(said);
}

void showLocked(QAction *action, bool locked)
{
    action->setEnabled(!locked);
    // With an empty tooltip, QAction falls back to its own text.
    action->setToolTip(locked ? lockedReason() : QString());
}

} // namespace kit
