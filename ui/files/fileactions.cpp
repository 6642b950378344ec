#include "fileactions.h"

#include "pagekit.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>

namespace files {

using namespace kit;

QPushButton *addFileMenu(QWidget *page, const FileActions *actions)
{
    auto *button = new QPushButton(QCoreApplication::translate("FileMenu", "Datei"), page);
    button->setFont(pageFont(15, true));
    button->setAutoDefault(false);
    button->setAccessibleName(button->text());
    button->setAccessibleDescription(
        QCoreApplication::translate("FileMenu", "Sitzung öffnen oder speichern, Messreihe als CSV-Tabelle, Diagramm speichern, Drucken"));
    auto *menu = new QMenu(button);
    menu->setAccessibleName(button->text());
    const struct {
        const char *text;
        const char *description;
        std::function<void()> FileActions::*action;
    } entries[] = {
        {QT_TRANSLATE_NOOP("FileMenu", "Öffnen…"),
         QT_TRANSLATE_NOOP("FileMenu", "Eine gespeicherte Sitzung öffnen: Präparat, Einstellungen und Messreihe"),
         &FileActions::open},
        {QT_TRANSLATE_NOOP("FileMenu", "Speichern…"),
         QT_TRANSLATE_NOOP("FileMenu", "Präparat, Einstellungen und Messreihe als Sitzungsdatei speichern"),
         &FileActions::save},
        {QT_TRANSLATE_NOOP("FileMenu", "Speichern als CSV…"),
         QT_TRANSLATE_NOOP("FileMenu", "Die Messreihe als Tabelle für eine Tabellenkalkulation speichern"),
         &FileActions::saveCsv},
        {QT_TRANSLATE_NOOP("FileMenu", "Diagramm speichern…"),
         QT_TRANSLATE_NOOP("FileMenu", "Das Diagramm dieser Seite als Bild (PNG, SVG) oder PDF speichern"),
         &FileActions::savePlot},
        {QT_TRANSLATE_NOOP("FileMenu", "Drucken…"), QT_TRANSLATE_NOOP("FileMenu", "Ein Messprotokoll auf einer Seite drucken"),
         &FileActions::print},
    };
    for (const auto &e : entries) {
        QAction *a = menu->addAction(QCoreApplication::translate("FileMenu", e.text));
        const QString description = QCoreApplication::translate("FileMenu", e.description);
        a->setToolTip(description);
        a->setStatusTip(description);
        QObject::connect(a, &QAction::triggered, button, [actions, action = e.action] {
            if (actions->*action)
                (actions->*action)();
        });
    }
#ifdef Q_OS_WASM
    // A button's own menu waits in a nested event loop, which the browser
    // does not have: there the menu pops up and the click returns.
    QObject::connect(button, &QPushButton::clicked, menu,
                     [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
#else
    button->setMenu(menu);
#endif
    return button;
}

} // namespace files
