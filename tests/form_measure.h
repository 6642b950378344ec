#pragma once

// One whole measurement on the window at a slider position: Start, then the
// timer's ticks by hand until it stops.

#include "unit1.h"
#include "form_access.h"

inline void measure(TForm1 &form, int position)
{
    ui(form).ScrollBar1->setValue(position);
    ui(form).Button1->click();
    for (int i = 0; i < 1000 && TForm1Test::timer(form)->isActive(); ++i)
        TForm1Test::tick(form);
}
