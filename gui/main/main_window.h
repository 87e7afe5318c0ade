#pragma once

#include <QDate>
#include <QMainWindow>

#include <functional>

#include "core/profile/calculation_pass.h"
#include "core/profile/date_lists.h"
#include "gui/main/auxiliary_windows.h"
#include "gui/main/main_window_ui.h"
#include "gui/main/page_commands.h"

class QMenu;

namespace orbilune {

class AboutWindow;
class BiorhythmPage;
class DescriptionWindow;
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

    // Makes the four auxiliary windows in their fixed order (About, report, themes, Description).
    // The program calls it right after the main window is on screen.
    void createAuxiliaryWindows() { m_windows.makeAll(); }

    // Opens a page as its navigation button, pop-up item or summary label does.
    void openPage(Page page, PageOrigin origin);

    // Shows the main page layer (true) or the page layer (false).
    void showMainPage(bool on);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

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
    void chooseCycles(CycleSet cycles);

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
};

}  // namespace orbilune
