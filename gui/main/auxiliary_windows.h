#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "gui/chart/chart_window.h"
#include "gui/moon/moon_window.h"
#include "gui/report/report_dialog.h"

class QWidget;

namespace orbilune {

class AboutWindow;
class DescriptionWindow;
class PeopleStore;
class PeopleWindow;
class ThemeDialog;
struct Person;

// The windows the main window opens over itself: the report dialog, the theme chooser, About,
// Description and the people book; and the natal chart and the Moon calendar beside it. Each is made the first time it
// is asked for and then kept for the whole run. Each is owned by the main window: the window manager keeps it in front
// of the main window, and it goes when the main window goes.
class AuxiliaryWindows {
public:
    // `reportSource` is what the report dialog reads; `currentTheme` the main window's record
    // of the theme in use, which the theme chooser reads and replaces.
    AuxiliaryWindows(QWidget* owner, ReportSource reportSource, std::function<QString&()> currentTheme);
    ~AuxiliaryWindows();

    // Each window, made now if it was not made yet.
    ReportDialog* reportDialog();
    ThemeDialog* themeDialog();
    AboutWindow* aboutWindow();
    DescriptionWindow* descriptionWindow();

    // The people book window: `store` is the book it shows, `open` puts a person into the main
    // window. Given once, before the window is first asked for; it is made only on demand.
    void usePeopleBook(PeopleStore* store, std::function<void(const Person&)> open);
    PeopleWindow* peopleWindow();

    // The natal chart window, on the same book; `hooks` given once, before it is first asked for.
    void useChart(ChartHooks hooks) { m_chartHooks = std::move(hooks); }
    ChartWindow* chartWindow();

    // The Moon calendar window; `today` (the main window's clock) given before it is first asked for.
    void useMoon(std::function<QDate()> today) { m_moonToday = std::move(today); }
    MoonWindow* moonWindow();

    // Closes every window made so far; the main window does it when it closes itself.
    void closeAll();

private:
    template <typename Window, typename Make>
    Window* ensure(std::unique_ptr<Window>& slot, Make make);

    QWidget* m_owner;
    ReportSource m_reportSource;
    std::function<QString&()> m_currentTheme;
    std::unique_ptr<ReportDialog> m_report;
    std::unique_ptr<ThemeDialog> m_themes;
    std::unique_ptr<AboutWindow> m_about;
    std::unique_ptr<DescriptionWindow> m_description;
    PeopleStore* m_peopleStore = nullptr;
    std::function<void(const Person&)> m_openPerson;
    std::unique_ptr<PeopleWindow> m_people;
    ChartHooks m_chartHooks;
    std::unique_ptr<ChartWindow> m_chart;
    std::function<QDate()> m_moonToday;
    std::unique_ptr<MoonWindow> m_moon;
};

}  // namespace orbilune
