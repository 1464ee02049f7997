#pragma once

#include <QWidget>

// The window's control of that objectName. A missing one is a broken test fixture, so
// the test stops at once instead of dereferencing null.
template <typename T = QWidget> T *findControl(const QWidget *window, const QString &name) {
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}
