#pragma once

// Helpers shared by the window tests, the screenshot tool and the window benches: finding
// controls by object name, a home folder of the program's own, the Russian surroundings, and
// picking a date as the user does.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <source_location>
#include <type_traits>

#include "core/base/calendar.h"

namespace orbilune::testing {

// Called when `parent` has no child `name` of the type `type`: fails the running test with a
// message naming both (or warns when no test runs), closes a modal dialog that would otherwise
// wait for a click that never comes, and keeps `standIn` until ReleaseStandIns.
void ReportMissingChild(const QObject* parent, const char* name, const char* type, QObject* standIn,
                        const std::source_location& where);

// Deletes the stand-ins handed out for missing children; call while the application still lives.
void ReleaseStandIns();

// The child of `parent` with the object name `name`. When there is none the running test fails
// with that name at the caller's line, and a detached stand-in of the same type comes back, so
// that the test's next statement neither crashes nor stops the other tests: the first failure
// reported for the test names the missing control.
template <typename T>
T* Find(const QObject* parent, const char* name, const std::source_location& where = std::source_location::current())
{
    static_assert(std::is_default_constructible_v<T>, "a stand-in of T must be constructible");
    if (parent != nullptr) {
        if (T* child = parent->findChild<T*>(QString::fromLatin1(name)))
            return child;
    }
    T* standIn = new T;
    ReportMissingChild(parent, name, T::staticMetaObject.className(), standIn, where);
    return standIn;
}

// A home folder in the temporary folder, made the process's HOME with the XDG folder variables
// removed: the settings, the people book and the documents folder all lie inside it, never in the
// user's home, and programs started from the test inherit it. It goes with everything in it.
class ScratchHome {
public:
    ScratchHome();
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    bool made() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    // Removes everything inside, so that the next start finds a home never used.
    void empty() const;

private:
    QTemporaryDir m_folder;
};

// Qt's own words in Russian and the Russian locale, as the program has them.
void PrepareWindowTests();

// Picks an item of a combo box as the user does, so that its handler runs.
void PickListItem(const QObject* window, const char* list, int position,
                  const std::source_location& where = std::source_location::current());

// Picks a birth date in the main window's lists: year, month, then day.
void PickBirthDate(const QObject* window, const CivilDate& date,
                   const std::source_location& where = std::source_location::current());

QStringList Strings(std::initializer_list<const char*> texts);

}  // namespace orbilune::testing
