#include "gui/main/auxiliary_windows.h"

#include <QWindow>

#include "gui/appearance/theme_dialog.h"
#include "gui/help/about_window.h"
#include "gui/help/description_window.h"
#include "gui/people/people_window.h"

namespace orbilune {

AuxiliaryWindows::AuxiliaryWindows(QWidget* owner, ReportSource reportSource, std::function<QString&()> currentTheme)
    : m_owner(owner), m_reportSource(std::move(reportSource)), m_currentTheme(std::move(currentTheme))
{}

AuxiliaryWindows::~AuxiliaryWindows() = default;

// Makes the window in `slot` the first time it is asked for, with the owner's icon.
template <typename Window, typename Make>
Window* AuxiliaryWindows::ensure(std::unique_ptr<Window>& slot, Make make)
{
    if (!slot) {
        slot = make();
        slot->setWindowIcon(m_owner->windowIcon());
    }
    return slot.get();
}

ReportDialog* AuxiliaryWindows::reportDialog()
{
    return ensure(m_report, [this] { return std::make_unique<ReportDialog>(m_reportSource, m_owner); });
}

ThemeDialog* AuxiliaryWindows::themeDialog()
{
    return ensure(m_themes, [this] { return std::make_unique<ThemeDialog>(m_currentTheme, m_owner); });
}

AboutWindow* AuxiliaryWindows::aboutWindow()
{
    return ensure(m_about, [this] { return std::make_unique<AboutWindow>(m_owner); });
}

DescriptionWindow* AuxiliaryWindows::descriptionWindow()
{
    return ensure(m_description, [this] { return std::make_unique<DescriptionWindow>(m_owner); });
}

void AuxiliaryWindows::usePeopleBook(PeopleStore* store, std::function<void(const Person&)> open)
{
    m_peopleStore = store;
    m_openPerson = std::move(open);
}

PeopleWindow* AuxiliaryWindows::peopleWindow()
{
    return ensure(m_people, [this] { return std::make_unique<PeopleWindow>(*m_peopleStore, m_openPerson, m_owner); });
}

ChartWindow* AuxiliaryWindows::chartWindow()
{
    return ensure(m_chart, [this] { return std::make_unique<ChartWindow>(*m_peopleStore, m_chartHooks, m_owner); });
}

MoonWindow* AuxiliaryWindows::moonWindow()
{
    return ensure(m_moon, [this] { return std::make_unique<MoonWindow>(m_moonToday, m_owner); });
}

void AuxiliaryWindows::closeAll()
{
    for (QWidget* window : std::initializer_list<QWidget*>{m_report.get(),
                                                           m_themes.get(),
                                                           m_about.get(),
                                                           m_description.get(),
                                                           m_people.get(),
                                                           m_chart.get(),
                                                           m_moon.get()}) {
        if (window != nullptr)
            window->close();
    }
}

}  // namespace orbilune
