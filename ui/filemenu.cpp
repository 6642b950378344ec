/*
 * Builds a push button with a drop-down menu from a local table, in which each entry names a
 * callback field of FileActions. The callbacks are looked up when an entry is chosen, so they may
 * be filled in or replaced after the menu is built.
 */
#include "filemenu.h"

#include "pagekit.h"

#include <QMenu>
#include <QPushButton>

namespace pages {

QPushButton *addFileMenu(QWidget *page, const FileActions *actions)
{
    auto *button = new QPushButton(QStringLiteral("Datei"), page);
    button->setFont(pageFont(15, true));
    button->setAutoDefault(false);
    button->setAccessibleName(QStringLiteral("Datei"));
    button->setAccessibleDescription(
        QStringLiteral("Sitzung öffnen oder speichern, Messreihe als CSV-Tabelle, Diagramm speichern, Drucken"));
    auto *menu = new QMenu(button);
    menu->setAccessibleName(QStringLiteral("Datei"));
    const struct {
        const char *text;
        const char *description;
        // A pointer to the member, not a copy of the function, so the entry follows later changes
        // to the field.
        std::function<void()> FileActions::*action;
    } entries[] = {
        {"Öffnen…", "Eine gespeicherte Sitzung öffnen: Präparat, Einstellungen und Messreihe", &FileActions::open},
        {"Speichern…", "Präparat, Einstellungen und Messreihe als Sitzungsdatei speichern", &FileActions::save},
        {"Speichern als CSV…", "Die Messreihe als Tabelle für eine Tabellenkalkulation speichern",
         &FileActions::saveCsv},
        {"Diagramm speichern…", "Das Diagramm dieser Seite als Bild (PNG, SVG) oder PDF speichern",
         &FileActions::savePlot},
        {"Drucken…", "Ein Messprotokoll auf einer Seite drucken", &FileActions::print},
    };
    for (const auto &e : entries) {
        QAction *a = menu->addAction(QString::fromUtf8(e.text));
        a->setToolTip(QString::fromUtf8(e.description));
        a->setStatusTip(QString::fromUtf8(e.description));
        // The lambda keeps the bare `actions` pointer, so that object must live as long as the
        // button. The table is local, so the member pointer is captured by value. An empty
        // callback makes the entry do nothing.
        QObject::connect(a, &QAction::triggered, button, [actions, action = e.action] {
            if (actions->*action)
                (actions->*action)();
        });
    }
    // setMenu() takes no ownership; the menu goes with the button because it is its child.
    button->setMenu(menu);
    return button;
}

} // namespace pages
