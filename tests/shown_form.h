#pragma once

// A window shown and active, as after start-up, for tests that type keys
// into it; null when the platform did not activate it.

#include "unit1.h"

#include <QtTest>

#include <memory>

inline std::unique_ptr<TForm1> shownForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}
