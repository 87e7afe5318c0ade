#pragma once

#include <QDate>
#include <QMainWindow>

#include <functional>
#include <optional>
#include <utility>

#include "core/compatibility/compatibility.h"
#include "core/people/person.h"
#include "core/profile/calculation_pass.h"
#include "core/profile/date_lists.h"
#include "gui/main/auxiliary_windows.h"
#include "gui/main/main_window_ui.h"
#include "gui/main/page_commands.h"

class QMenu;
class QTextEdit;

namespace orbilune {

class AboutWindow;
class ChartWindow;
class PairDialog;
class BiorhythmPage;
class DescriptionWindow;
class MoonWindow;
class PeopleCommands;
class PeopleWindow;
class ReportDialog;
class ThemeDialog;

// The main window (form FormMain): the date and name entry, the summary of every reading on the
// main page, the text page and the biorhythm page. It keeps the birth profile of the last
// calculation pass and only puts on its controls what the core computes.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    using Clock = std::function<QDate()>;

    // `clock` gives today's date: read once at start, and again when the biorhythm page opens.
    explicit MainWindow(Clock clock = &QDate::currentDate, QWidget* parent = nullptr);
    ~MainWindow() override;

    const BirthProfile& profile() const { return m_profile; }
    bool calculationDone() const { return m_calculationDone; }
    bool biorhythmPending() const { return m_biorhythmPending; }
    const DateListModel& dateLists() const { return m_dateLists; }
    QMenu* popupMenu() const { return m_ui.popup; }
    // The name of the theme in use, as read at start and replaced by every theme applied.
    const QString& currentTheme() const { return m_currentTheme; }

    // The auxiliary windows, each made when first asked for.
    ReportDialog* reportDialog() { return m_windows.reportDialog(); }
    ThemeDialog* themeDialog() { return m_windows.themeDialog(); }
    AboutWindow* aboutWindow() { return m_windows.aboutWindow(); }
    DescriptionWindow* descriptionWindow() { return m_windows.descriptionWindow(); }

    // False while an auxiliary window is open over this one: its controls and menus are disabled.
    bool takesInput() const;

    // The compatibility page of two people; the pair is kept for the page and the report dialog.
    void showCompatibility(const ComparedPerson& first, const ComparedPerson& second);

    // For tests: answers the dialog that chooses two people instead of a person (true: compare).
    using PairChooserHook = std::function<bool(PairDialog&)>;
    static PairChooserHook& PairChooser();

    // Opens a page as its navigation button, pop-up item or summary label does.
    void openPage(Page page, PageOrigin origin);

    // Shows the main page layer (true) or the page layer (false).
    void showMainPage(bool on);

    // The people book: its commands (menu "Люди") and its window, made when first opened.
    PeopleCommands* peopleCommands() const { return m_people; }
    PeopleWindow* peopleWindow() { return m_windows.peopleWindow(); }
    // The natal chart window (Ctrl+K), made when first opened.
    ChartWindow* chartWindow() { return m_windows.chartWindow(); }
    void openChart();
    // The Moon calendar window (Ctrl+M), made when first opened on today's month.
    MoonWindow* moonWindow() { return m_windows.moonWindow(); }
    void openMoonCalendar();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectControls();
    void runCalculationPass();
    void showPassResults(const MainPageTexts& texts);
    void syncDateLists();
    void showTextPage(const std::string& text);
    void printShownPage();
    std::string textOfPage(Page page, PageOrigin origin);
    void openBiorhythmPage();
    BiorhythmPage* biorhythmPage();
    void openOver(QWidget* window);

public:
    // The pop-up menu of a text box of the window: its own commands, then the window's.
    QMenu* contextMenuOf(QTextEdit* box) const;

private:
    void chooseCycles(CycleSet cycles);

    // The people book (main_window_people.cpp).
    void setUpPeopleBook();
    void chooseComparedPair();
    Person personInControls() const;
    // The person of the book last opened (or saved from the chart window), with their birth time
    // and place, while `shown` still has their date and names (case and ё aside).
    std::optional<Person> bookPersonFor(const Person& shown) const;
    // The person in the controls, or the book's one as bookPersonFor finds them.
    Person personForChart() const;
    // The book's person of the last calculation pass, for the report's natal chart.
    std::optional<Person> bookPersonReported() const;
    void showPerson(const Person& person);

    Clock m_clock;
    QDate m_today;
    DateListModel m_dateLists;
    BirthProfile m_profile;
    bool m_calculationDone = false;
    bool m_biorhythmPending = false;
    CycleSet m_cycles = CycleSet::Program;
    Page m_textPage = Page::Zodiac;  // the text page shown last
    QString m_currentTheme;

    MainWindowUi m_ui;
    BiorhythmPage* m_bioPage = nullptr;  // made when first opened
    AuxiliaryWindows m_windows;
    std::optional<std::pair<ComparedPerson, ComparedPerson>> m_compared;  // the pair last compared
    PeopleCommands* m_people = nullptr;  // a child: it outlives the windows that use its book
    std::optional<Person> m_bookPerson;  // the person last opened from the book, as it holds them
};

}  // namespace orbilune
