#pragma once

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/people/people_store.h"

class QAction;
class QMenu;
class QWidget;

namespace orbilune {

// What the people commands need from the main window.
struct PeopleHooks {
    std::function<Person()> current;              // the date and names now in the controls
    std::function<void(const Person&)> show;      // into the controls, then the calculation pass
    std::function<void()> openBook;               // shows the book window
    std::function<void(const QString&)> confirm;  // a line that stays in the window: what was done
};

// The people book as the main window offers it: the menu "Люди" ("Запомнить человека" Ctrl+S,
// "Список людей..." Ctrl+L, then the five people opened last), the saving of the person in the
// controls, and the book file itself, opened when first needed and kept for the whole run.
class PeopleCommands : public QObject {
    Q_OBJECT

public:
    static constexpr int kRecentCount = 5;

    // `path` is where the book lives (empty when the system gives no place for it).
    PeopleCommands(QWidget* owner, const std::string& path, PeopleHooks hooks);
    ~PeopleCommands() override;

    PeopleStore& store() { return *m_store; }
    QMenu* menu() const { return m_menu; }

    // Opens the book file if there is one, so that a damaged file is reported (and moved aside)
    // as soon as the program starts.
    void openBook();

    // "Запомнить человека": saves the date and names in the controls. Both names typed: saved at
    // once; otherwise a note is asked for. The same person saved before: asks about the note.
    void remember();

    // Puts a person of the book into the controls and makes them the most recently opened.
    void open(const Person& person);

    // Reads the most recently opened people into the menu (done whenever the menu is shown).
    void refreshRecent();

private:
    void updateNote(Person stored, const Person& given);
    // Shows the reason of a failed call, or the book's notice after one that went through.
    template <typename T>
    void say(const Result<T>& result)
    {
        say(result.ok() ? nullptr : &result.reason());
    }
    void say(const std::string* failure);

    QWidget* m_owner;
    std::unique_ptr<PeopleStore> m_store;
    PeopleHooks m_hooks;
    QMenu* m_menu = nullptr;
    QAction* m_recentSeparator = nullptr;
    std::array<QAction*, kRecentCount> m_recent{};
    std::array<Person, kRecentCount> m_recentPeople{};
};

}  // namespace orbilune
