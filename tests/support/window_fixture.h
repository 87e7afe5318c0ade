#pragma once

// What every window test runs on: a home of its own (settings, the people book and documents
// never touch the user's), Qt's words and the locale in Russian, the message boxes recorded
// instead of shown, and the main window, made on demand with a clock fixed by the test. A window
// test class derives from it beside QObject; the finders fail the running test, naming the
// control, when it is not there.

#include <QAction>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>
#include <source_location>

#include "gui/main/main_window.h"
#include "tests/support/window_test_support.h"

namespace orbilune::testing {

struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
};

class WindowFixture {
protected:
    using Where = std::source_location;

    WindowFixture();
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    ScratchHome m_home;
    QDate m_today{2005, 12, 11};  // what the main window's clock says
    std::unique_ptr<MainWindow> m_window;
    QList<ShownBox> m_boxes;  // every message box since the test last cleared them

    // The texts of the recorded message boxes, in turn.
    QStringList shownTexts() const;

    // Closes the main window there is, then makes a new one whose clock says `today`, applies
    // `theme` to the program when one is named, and shows the window.
    void open(QDate today, const QString& theme = QString());

    // The main window's child `name`; see Find for what a missing one does.
    template <typename T>
    T* find(const char* name, const Where& where = Where::current()) const
    {
        return Find<T>(m_window.get(), name, where);
    }
    // The child `name` of another window, a dialog of the main window for one.
    template <typename T>
    T* in(const QObject* parent, const char* name, const Where& where = Where::current()) const
    {
        return Find<T>(parent, name, where);
    }
    QString text(const char* label, const Where& where = Where::current()) const
    {
        return find<QLabel>(label, where)->text();
    }
    QString box(const char* edit, const Where& where = Where::current()) const
    {
        return find<QTextEdit>(edit, where)->toPlainText();
    }
    QString page(const Where& where = Where::current()) const { return box("EMain", where); }
    QAction* action(const char* name, const Where& where = Where::current()) const
    {
        return find<QAction>(name, where);
    }

    // Picks a date as the user would, list by list.
    void pickDate(int day, int month, int year, const Where& where = Where::current())
    {
        PickBirthDate(m_window.get(), {day, month, year}, where);
    }

    // The date and names typed in, then "Принять" clicked.
    void pass(int day, int month, int year, const QString& name, const QString& surname,
              const Where& where = Where::current());

    bool mainPageShown(const Where& where = Where::current()) const
    {
        return find<QGroupBox>("GMain", where)->isVisible();
    }
};

}  // namespace orbilune::testing
