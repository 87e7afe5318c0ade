#pragma once

// Helpers shared by the window tests: finding controls by object name, picking a date as the
// user does, and the settings every window test runs under.

#include <QObject>
#include <QString>

#include <string_view>

#include "core/base/calendar.h"

namespace orbilune::testing {

// The child of `parent` with the object name `name`; the test stops at once when there is none.
template <typename T>
T* Find(const QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no control %s", name);
    return child;
}

// Settings in QtTest's own folder (never the user's) and the Russian locale: call from
// initTestCase.
void PrepareWindowTests();

// Picks an item of a combo box as the user does, so that its handler runs.
void PickListItem(const QObject* window, const char* list, int position);

// Picks a birth date in the main window's lists: year, month, then day.
void PickBirthDate(const QObject* window, const CivilDate& date);

}  // namespace orbilune::testing
