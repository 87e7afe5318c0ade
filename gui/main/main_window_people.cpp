// The people book in the main window: the menu "Люди" beside "Файл" and in the pop-up
// menu, and a person of the book put into the date lists and name fields.

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "core/people/people_book_path.h"
#include "core/people/person.h"
#include "gui/chart/chart_window.h"
#include "gui/main/main_window.h"
#include "gui/moon/moon_window.h"
#include "gui/people/people_commands.h"
#include "gui/people/people_window.h"
#include "gui/widgets/name_field.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {

void MainWindow::setUpPeopleBook()
{
    m_people = new PeopleCommands(this,
                                  PeopleBookPath(),
                                  {[this] { return personInControls(); },
                                   [this](const Person& person) {
                                       m_bookPerson = person;
                                       showPerson(person);
                                   },
                                   [this] { openOver(peopleWindow()); },
                                   [this](const QString& text) { statusBar()->showMessage(text); }});
    m_windows.usePeopleBook(&m_people->store(), [this](const Person& person) { m_people->open(person); });

    // Second in the menu bar, after "Файл"; in the pop-up menu after "Открыть...".
    QMenu* menu = m_people->menu();
    menu->addSeparator();
    QAction* compare = menu->addAction(QStringLiteral("Совместимость..."));
    compare->setObjectName(QStringLiteral("MenuCompatibility"));
    connect(compare, &QAction::triggered, this, &MainWindow::chooseComparedPair);
    QAction* chart = menu->addAction(QStringLiteral("Натальная карта..."));
    chart->setObjectName(QStringLiteral("MenuChart"));
    chart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(chart, &QAction::triggered, this, &MainWindow::openChart);
    connect(m_ui.chart, &QPushButton::clicked, this, &MainWindow::openChart);
    connect(m_ui.popupChart, &QAction::triggered, this, &MainWindow::openChart);
    QAction* moon = menu->addAction(QStringLiteral("Лунный календарь..."));
    moon->setObjectName(QStringLiteral("MenuMoon"));
    moon->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(moon, &QAction::triggered, this, &MainWindow::openMoonCalendar);
    connect(m_ui.moon, &QPushButton::clicked, this, &MainWindow::openMoonCalendar);
    connect(m_ui.popupMoon, &QAction::triggered, this, &MainWindow::openMoonCalendar);
    m_windows.useMoon(m_clock);
    m_windows.useChart({[this] { return personForChart(); }, [this](const Person& person) { m_bookPerson = person; }});
    menuBar()->insertMenu(menuBar()->actions().value(1), menu);
    m_ui.popup->insertMenu(m_ui.popupReport, menu);

    // The status line under the window: what was just done, or the note on the name's length,
    // until the next edit of the fields or the next pass.
    statusBar()->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->setSizeGripEnabled(false);
    ReportNameLimit(m_ui.name, [this](const QString& note) { statusBar()->showMessage(note); });
    connect(m_ui.surname, &QLineEdit::textEdited, statusBar(), &QStatusBar::clearMessage);
    for (QComboBox* list : {m_ui.day, m_ui.month, m_ui.year})
        connect(list, &QComboBox::activated, statusBar(), &QStatusBar::clearMessage);

    // A damaged book is reported once the window is on screen.
    QTimer::singleShot(0, m_people, &PeopleCommands::openBook);
}

Person MainWindow::personInControls() const
{
    Person person;
    person.birth = m_dateLists.selectedDate();
    person.name = m_ui.name->text().trimmed().toStdString();
    person.surname = m_ui.surname->text().trimmed().toStdString();
    return person;
}

std::optional<Person> MainWindow::bookPersonFor(const Person& shown) const
{
    if (m_bookPerson && m_bookPerson->birth == shown.birth && FoldText(m_bookPerson->name) == FoldText(shown.name) &&
        FoldText(m_bookPerson->surname) == FoldText(shown.surname))
        return *m_bookPerson;
    return std::nullopt;
}

Person MainWindow::personForChart() const
{
    const Person shown = personInControls();
    return bookPersonFor(shown).value_or(shown);
}

std::optional<Person> MainWindow::bookPersonReported() const
{
    if (!m_calculationDone)
        return std::nullopt;
    Person reported = personInControls();
    reported.birth = m_profile.birthDate();
    return bookPersonFor(reported);
}

void MainWindow::openChart() { chartWindow()->openForPerson(); }

void MainWindow::openMoonCalendar() { moonWindow()->openForToday(); }

// As if the user had picked the date, typed the names and pressed "Принять".
void MainWindow::showPerson(const Person& person)
{
    if (!m_dateLists.selectDate(person.birth))
        return;
    syncDateLists();
    m_ui.name->setText(ToQString(person.name));
    m_ui.surname->setText(ToQString(person.surname));
    runCalculationPass();
}

}  // namespace orbilune
