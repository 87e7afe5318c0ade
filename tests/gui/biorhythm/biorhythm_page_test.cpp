// The biorhythm page in the main window: everything on it describes the calendar's date, on the
// way testers took as well, and the critical days of a month are always shown whole.

#include <QCalendarWidget>
#include <QList>
#include <QProgressBar>
#include <QRadioButton>

#include "core/biorhythm/biorhythm.h"
#include "gui/appearance/themes.h"
#include "gui/biorhythm/biorhythm_chart.h"
#include "gui/biorhythm/biorhythm_page.h"
#include "qtglue/qt_conversions.h"
#include "tests/support/window_fixture.h"

using namespace orbilune;
using namespace orbilune::testing;

class BiorhythmPageTest : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { m_window.reset(); }

    // Paging the calendar to the next month, going back to the main page and taking a person
    // again: the next opening shows today, and the calendar selects today.
    void theCalendarAndTheValuesDescribeOneDate()
    {
        const CivilDate birth{29, 2, 2000};
        open(QDate(2026, 12, 13));
        pass(29, 2, 2000, QStringLiteral("Анна"), QString());
        find<QPushButton>("BBio")->click();
        expectPageDescribes(birth, QDate(2026, 12, 13));
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 26 лет"));

        auto* calendar = find<QCalendarWidget>("BioCalendar");
        calendar->showNextMonth();
        expectPageDescribes(birth, QDate(2027, 1, 13));
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 26 лет"));  // her birthday is still ahead

        find<QPushButton>("BNavMain")->click();
        find<QPushButton>("BMain")->click();
        find<QPushButton>("BBio")->click();
        QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 13));
        QCOMPARE(calendar->monthShown(), 12);
        expectPageDescribes(birth, QDate(2026, 12, 13));

        // The other cycles keep the date.
        calendar->setSelectedDate(QDate(2027, 3, 1));
        find<QRadioButton>("RadioClassicCycles")->click();
        expectPageDescribes(birth, QDate(2027, 3, 1), CycleSet::Classic);
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 27 лет"));  // 1 March in a common year
        find<QRadioButton>("RadioProgramCycles")->click();
    }

    // The months with the longest lists of critical days, found by the core over birth dates of
    // sixty years and both cycle kinds, shown on the page in every look: the label holds the whole
    // caption and has room for all its lines.
    void theCriticalDaysAreShownWhole()
    {
        struct Month {
            CivilDate birth;
            int month;
            CycleSet cycles;
            QString caption;
        };
        QList<Month> months;
        for (CycleSet cycles : {CycleSet::Program, CycleSet::Classic}) {
            for (CivilDate birth{1, 1, 1950}; birth < CivilDate{1, 1, 2010}; birth = AddDays(birth, 5)) {
                for (int month = 1; month <= 12; ++month)
                    months.append({birth,
                                   month,
                                   cycles,
                                   ToQString(CriticalDaysCaption(CriticalDaysOfMonth(birth, month, 2026, cycles)))});
            }
        }
        std::stable_sort(months.begin(), months.end(), [](const Month& a, const Month& b) {
            return a.caption.size() > b.caption.size();
        });
        months.resize(40);
        QVERIFY(months.front().caption.size() > 100);  // months of eight entries, the longest there are

        for (const QString& theme : ThemeChoices()) {
            open(QDate(2026, 6, 15), theme);
            pass(15, 3, 1985, QString(), QString());
            find<QPushButton>("BBio")->click();
            auto* page = m_window->findChild<BiorhythmPage*>(QStringLiteral("BiorhythmPage"));
            QVERIFY(page != nullptr);
            auto* calendar = find<QCalendarWidget>("BioCalendar");
            auto* label = find<QLabel>("LCritical");
            QVERIFY(label->geometry().bottom() < find<QWidget>("BioChart")->geometry().top());
            for (const Month& m : months) {
                page->setBirthDate(m.birth);  // shown from the next computation on
                page->setCycles(m.cycles);
                calendar->setSelectedDate(QDate(2026, m.month, 10));
                QCOMPARE(label->text(), m.caption);
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(theme + QStringLiteral(": ") + m.caption));
            }
        }
    }

private:
    void expectPageDescribes(const CivilDate& birth, const QDate& date, CycleSet cycles = CycleSet::Program,
                             const Where& where = Where::current())
    {
        const CivilDate day = ToCivil(date);
        QCOMPARE(find<QCalendarWidget>("BioCalendar", where)->selectedDate(), date);
        QCOMPARE(text("LDnPro", where), ToQString(DaysLivedCaption(DaysBetween(birth, day))));
        QCOMPARE(text("LLetPr", where), ToQString(YearsLivedCaption(CompletedYears(birth, day))));
        const BiorhythmValues values = ComputeBiorhythms(birth, day, cycles);
        QCOMPARE(find<QProgressBar>("GauPhys", where)->value(), static_cast<int>(values.percentOf(Cycle::Physical)));
        QCOMPARE(find<QProgressBar>("GauEmot", where)->value(), static_cast<int>(values.percentOf(Cycle::Emotional)));
        QCOMPARE(find<QProgressBar>("GauIntel", where)->value(),
                 static_cast<int>(values.percentOf(Cycle::Intellectual)));
        QCOMPARE(text("LCritical", where),
                 ToQString(CriticalDaysCaption(CriticalDaysOfMonth(birth, date.month(), date.year(), cycles))));
        const auto& points = find<BiorhythmChart>("BioChart", where)->points();
        QCOMPARE(points.at(BiorhythmChart::kDaysEachWay).date, day);
        QCOMPARE(points.at(BiorhythmChart::kDaysEachWay).values.percent, values.percent);
    }
};

QTEST_MAIN(BiorhythmPageTest)
#include "biorhythm_page_test.moc"
