/*
 * Keeps two strings in a per-user INI file. Each call opens its own short-lived QSettings, whose
 * destructor writes pending changes, so no function relies on another having run first.
 */
#include "rememberedsettings.h"

#include "lessonsettings.h"

#include <QSettings>

namespace {

QSettings userSettings()
{
    // QSettings can be neither copied nor moved; returning an unnamed temporary builds it directly
    // in the caller.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("betaspektrometer"),
                     QStringLiteral("betaspektrometer"));
}

const QString ColoursKey = QStringLiteral("colors");
const QString SchoolAddressKey = QStringLiteral("schoolAddress");

} // namespace

std::optional<ColourProfile> rememberedColourProfile()
{
    // A value edited by hand that is no profile is as if none were kept.
    return colourProfileById(userSettings().value(ColoursKey).toString());
}

void rememberColourProfile(ColourProfile profile)
{
    QSettings settings = userSettings();
    settings.setValue(ColoursKey, colourProfileId(profile));
}

QString rememberedSchoolAddress()
{
    return userSettings().value(SchoolAddressKey).toString();
}

void rememberSchoolAddress(const QString &address)
{
    QSettings settings = userSettings();
    settings.setValue(SchoolAddressKey, address);
}
