// Screenshots of every window of the program in chosen themes, for looking at by eye:
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=2] build/tests/orbilune_window_shots FOLDER [THEME...]
// Without themes it takes the default, a dark and a warm one. Settings go to a scratch home.

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include <cstdio>

#include "gui/appearance/theme_dialog.h"
#include "gui/appearance/themes.h"
#include "gui/chart/chart_window.h"
#include "gui/help/about_window.h"
#include "gui/help/description_window.h"
#include "gui/main/main_window.h"
#include "gui/moon/moon_window.h"
#include "gui/people/pair_dialog.h"
#include "gui/people/people_commands.h"
#include "gui/people/people_window.h"
#include "gui/people/person_dialog.h"
#include "gui/report/report_dialog.h"
#include "tests/support/window_test_support.h"

#include <QElapsedTimer>

using namespace orbilune;

namespace {

void Save(QWidget* window, const QString& path)
{
    QCoreApplication::processEvents();
    if (!window->grab().save(path))
        std::fprintf(stderr, "window_shots: %s not written\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: orbilune_window_shots FOLDER [THEME...]\n", stderr);
        return 2;
    }
    const testing::ScratchHome home;
    testing::PrepareWindowTests();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QStringList themes;
    for (int i = 2; i < argc; ++i)
        themes.append(QString::fromLocal8Bit(argv[i]));
    if (themes.isEmpty())
        themes = {QStringLiteral("Neutral"), QStringLiteral("DarkGlass"), QStringLiteral("Desert")};

    for (const QString& theme : themes) {
        StoreTheme(theme);
        MainWindow window([] { return QDate(2026, 12, 13); });
        window.show();
        const QString prefix = folder + QLatin1Char('/') + theme + QLatin1Char('-');
        Save(&window, prefix + QStringLiteral("1-start.png"));
        testing::PickBirthDate(&window, {15, 3, 1985});
        testing::Find<QLineEdit>(&window, "EditName")->setText(QStringLiteral("Иван"));
        testing::Find<QLineEdit>(&window, "EditSurname")->setText(QStringLiteral("Петров"));
        testing::Find<QPushButton>(&window, "BMain")->click();
        Save(&window, prefix + QStringLiteral("2-main.png"));
        window.openPage(Page::Zodiac, PageOrigin::Button);
        Save(&window, prefix + QStringLiteral("3-text.png"));
        window.openPage(Page::Biorhythms, PageOrigin::Button);
        Save(&window, prefix + QStringLiteral("4-biorhythms.png"));
        window.reportDialog()->show();  // nobody compared yet: the dialog says why
        Save(window.reportDialog(), prefix + QStringLiteral("5-report-no-pair.png"));
        window.reportDialog()->close();
        window.showCompatibility({{15, 3, 1985}, "Иван", "Петров"}, {{31, 1, 1990}, "Мария", "Сидорова"});
        Save(&window, prefix + QStringLiteral("9-compatibility.png"));
        QScrollBar* scroll = testing::Find<QTextEdit>(&window, "EMain")->verticalScrollBar();
        scroll->setValue(scroll->maximum());  // the pair chart at the end of the page
        Save(&window, prefix + QStringLiteral("9-compatibility-chart.png"));
        window.showMainPage(true);
        // The natal chart of a birth with a time and a place, at the smallest size and a larger one;
        // the time it takes to open is printed.
        Person ivan{0,
                    {15, 3, 1985},
                    "Иван",
                    "Петров",
                    {},
                    0,
                    ClockTime{14, 30},
                    PersonPlace{"Москва", {55.7558, 37.6173, "Europe/Moscow", {}}}};
        if (const Result<Added> added = window.peopleCommands()->store().add(ivan))
            window.peopleCommands()->open(added->person);
        QElapsedTimer opening;
        opening.start();
        window.openChart();
        QCoreApplication::processEvents();
        std::fprintf(stderr,
                     "window_shots: %s chart window opened in %lld ms\n",
                     qPrintable(theme),
                     static_cast<long long>(opening.elapsed()));
        window.chartWindow()->resize(668, 552);
        Save(window.chartWindow(), prefix + QStringLiteral("d-chart-small.png"));
        window.chartWindow()->resize(1000, 700);
        Save(window.chartWindow(), prefix + QStringLiteral("d-chart.png"));
        window.chartWindow()->close();
        // The Moon calendar on the clock's month at the default place, then a southern one; the
        // time the first month takes is printed.
        opening.restart();
        window.openMoonCalendar();
        QCoreApplication::processEvents();
        std::fprintf(stderr,
                     "window_shots: %s Moon calendar opened in %lld ms\n",
                     qPrintable(theme),
                     static_cast<long long>(opening.elapsed()));
        MoonWindow* moon = window.moonWindow();
        moon->choose(QDate(2026, 12, 24));
        Save(moon, prefix + QStringLiteral("e-moon.png"));
        moon->resize(moon->minimumSize());
        Save(moon, prefix + QStringLiteral("e-moon-small.png"));
        auto* moonPlace = testing::Find<QLineEdit>(moon, "MoonPlace");
        moonPlace->setText(QStringLiteral("Сидней"));
        emit moonPlace->returnPressed();
        moon->resize(1000, 660);
        Save(moon, prefix + QStringLiteral("e-moon-south.png"));
        moonPlace->setText(QStringLiteral("Москва"));
        emit moonPlace->returnPressed();
        moon->close();
        (void)window.peopleCommands()->store().add({0, {29, 2, 2000}, "Анна", "Иванова-Преображенская", "сестра", 0});
        PersonDialog remember(&window, QStringLiteral("Запомнить человека"), {}, PersonDialog::NoNamesHint());
        PairDialog pair(&window,
                        {{QStringLiteral("В полях окна: Иван Петров, 15.03.1985"), {}},
                         {QStringLiteral("Анна Иванова-Преображенская, 29.02.2000"), {}}});
        const QList<QWidget*> others = {window.reportDialog(),
                                        window.themeDialog(),
                                        window.aboutWindow(),
                                        window.descriptionWindow(),
                                        window.peopleWindow(),
                                        &remember,
                                        &pair};
        const QStringList names = {QStringLiteral("5-report"),
                                   QStringLiteral("6-themes"),
                                   QStringLiteral("7-about"),
                                   QStringLiteral("8-description"),
                                   QStringLiteral("a-people"),
                                   QStringLiteral("b-person"),
                                   QStringLiteral("c-pair")};
        for (int i = 0; i < others.size(); ++i) {
            others[i]->show();
            Save(others[i], prefix + names[i] + QStringLiteral(".png"));
            others[i]->close();
        }
    }
    testing::ReleaseStandIns();
    return 0;
}
