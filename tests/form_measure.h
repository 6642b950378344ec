#pragma once

// One whole measurement on the window at a slider position: Start, then the
// timer's ticks by hand until it stops.

#include "unit1.h"

inline void measure(TForm1 &form, int position)
{
    form.ScrollBar1->setValue(position);
    form.Button1->click();
    for (int i = 0; i < 1000 && form.Timer1->isActive(); ++i)
        form.Timer1Timer();
}
