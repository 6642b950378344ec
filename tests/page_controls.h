#pragma once

#include <QObject>
#include <QString>

// A page's control by its object name, as a tester outside the program
// finds it; a missing one ends the test run with its name.
template <class W>
W *control(const QObject *page, const char *name)
{
    W *w = page->findChild<W *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control named %s of that kind", name);
    return w;
}
