#pragma once

// Drives the main window as a user does, on the offscreen platform, with a fixed clock and the
// message boxes recorded instead of shown. The window tests derive from it beside QObject.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "gui/main/main_window.h"
#include "gui/widgets/message_box.h"
#include "tests/support/window_test_support.h"

namespace orbilune::testing {

struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
};

inline QStringList Strings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

class MainWindowDriver {
protected:
    QDate m_today{2005, 12, 11};
    std::unique_ptr<MainWindow> m_window;
    QList<ShownBox> m_boxes;

    template <typename T>
    T* find(const char* name) const
    {
        return Find<T>(m_window.get(), name);
    }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    QString box(const char* edit) const { return find<QTextEdit>(edit)->toPlainText(); }
    QString page() const { return box("EMain"); }
    QAction* action(const char* name) const { return find<QAction>(name); }

    // For initTestCase.
    void recordMessageBoxes()
    {
        PrepareWindowTests();
        SetMessageBoxHandler(
            [this](QWidget*, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons) {
                m_boxes.append({caption, text, buttons});
            });
    }

    void open(QDate today)
    {
        m_today = today;
        m_window = std::make_unique<MainWindow>([this] { return m_today; });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Picks a date as the user would, list by list.
    void pickDate(int day, int month, int year) { PickBirthDate(m_window.get(), {day, month, year}); }

    void pass(int day, int month, int year, const QString& name, const QString& surname)
    {
        pickDate(day, month, year);
        find<QLineEdit>("EditName")->setText(name);
        find<QLineEdit>("EditSurname")->setText(surname);
        QTest::mouseClick(find<QPushButton>("BMain"), Qt::LeftButton);
    }

    bool mainPageShown() const { return find<QGroupBox>("GMain")->isVisible(); }
};

}  // namespace orbilune::testing
