#pragma once

// Answers the question a modal message box asks while `act` runs, as a user
// would: by pressing its accepting or its rejecting button. Returns how many
// questions were asked.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

inline int answerQuestions(const std::function<void()> &act, const std::function<bool()> &answer)
{
    int asked = 0;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++asked;
        const bool yes = answer();
        for (QAbstractButton *b : box->buttons())
            if ((box->buttonRole(b) == QMessageBox::AcceptRole) == yes) {
                b->click();
                return;
            }
    });
    poll.start();
    act();
    return asked;
}
