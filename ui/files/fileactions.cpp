#include "fileactions.h"

#include "pagekit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>

namespace files {

using namespace kit;

namespace {

struct Entry {
    const char *text;
    const char *description;
    std::function<void()> FileActions::*action;
};

const Entry Entries[] = {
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

// The button with its menu, which says its texts again in another language.
class FileMenuButton : public QPushButton {
public:
    FileMenuButton(QWidget *page, const FileActions *actions) : QPushButton(page), menu_(new QMenu(this))
    {
        for (const Entry &e : Entries) {
            QAction *a = menu_->addAction(QString());
            QObject::connect(a, &QAction::triggered, this, [actions, action = e.action] {
                if (actions->*action)
                    (actions->*action)();
            });
        }
        retranslate();
    }

    QMenu *entryMenu() const { return menu_; }

protected:
    void changeEvent(QEvent *e) override
    {
        QPushButton::changeEvent(e);
        if (e->type() == QEvent::LanguageChange)
            retranslate();
    }

private:
    void retranslate()
    {
        setText(QCoreApplication::translate("FileMenu", "Datei"));
        setAccessibleName(text());
        setAccessibleDescription(QCoreApplication::translate(
            "FileMenu", "Sitzung öffnen oder speichern, Messreihe als CSV-Tabelle, Diagramm speichern, Drucken"));
        menu_->setAccessibleName(text());
        const QList<QAction *> actions = menu_->actions();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const Entry &e = Entries[i];
            actions[i]->setText(QCoreApplication::translate("FileMenu", e.text));
            const QString description = QCoreApplication::translate("FileMenu", e.description);
            actions[i]->setToolTip(description);
            actions[i]->setStatusTip(description);
        }
    }

    QMenu *menu_;
};

} // namespace

QPushButton *addFileMenu(QWidget *page, const FileActions *actions)
{
    auto *button = new FileMenuButton(page, actions);
    button->setFont(pageFont(15, true));
    button->setAutoDefault(false);
    QMenu *menu = button->entryMenu();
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
