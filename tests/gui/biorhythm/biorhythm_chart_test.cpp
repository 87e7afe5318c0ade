// The biorhythm chart: the days it draws, the values it draws for them and the day it marks,
// alone and on the biorhythm page beside the gauges.

#include <QCalendarWidget>
#include <QImage>
#include <QProgressBar>
#include <QTest>

#include "core/biorhythm/biorhythm.h"
#include "gui/biorhythm/biorhythm_chart.h"
#include "gui/biorhythm/biorhythm_page.h"
#include "tests/support/window_fixture.h"

using namespace orbilune;

Q_DECLARE_METATYPE(orbilune::CivilDate)

class BiorhythmChartTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private slots:
    void drawsThirtyOneDaysAroundTheChosenOne_data()
    {
        QTest::addColumn<CivilDate>("chosen");
        QTest::addColumn<CivilDate>("first");
        QTest::addColumn<CivilDate>("last");
        QTest::newRow("inside a month") << CivilDate{15, 12, 2005} << CivilDate{30, 11, 2005}
                                        << CivilDate{30, 12, 2005};
        QTest::newRow("over the new year")
            << CivilDate{5, 1, 2006} << CivilDate{21, 12, 2005} << CivilDate{20, 1, 2006};
        QTest::newRow("leap February") << CivilDate{1, 3, 2004} << CivilDate{15, 2, 2004} << CivilDate{16, 3, 2004};
        // 1900 is a common year: the chart counts days as the gauges do, with the core's calendar.
        QTest::newRow("February 1900") << CivilDate{1, 3, 1900} << CivilDate{14, 2, 1900} << CivilDate{16, 3, 1900};
        QTest::newRow("February 2100") << CivilDate{1, 3, 2100} << CivilDate{14, 2, 2100} << CivilDate{16, 3, 2100};
    }

    void drawsThirtyOneDaysAroundTheChosenOne()
    {
        QFETCH(CivilDate, chosen);
        QFETCH(CivilDate, first);
        QFETCH(CivilDate, last);
        const CivilDate birth{1, 1, 1900};
        BiorhythmChart chart;
        QVERIFY(chart.points().empty());
        chart.showAround(birth, chosen);

        const auto& points = chart.points();
        QCOMPARE(points.size(), std::size_t{2 * BiorhythmChart::kDaysEachWay + 1});
        QCOMPARE(points.front().date, first);
        QCOMPARE(points[BiorhythmChart::kDaysEachWay].date, chosen);
        QCOMPARE(points.back().date, last);
        for (std::size_t k = 0; k < points.size(); ++k) {
            // Each day is the next one, and carries what the gauges would show for it.
            if (k > 0)
                QCOMPARE(points[k].values.daysLived, points[k - 1].values.daysLived + 1);
            const BiorhythmValues expected = ComputeBiorhythms(birth, points[k].date);
            QCOMPARE(points[k].values.daysLived, expected.daysLived);
            QCOMPARE(points[k].values.percent, expected.percent);
        }
    }

    void paintsTheThreeCurvesInTheirColours()
    {
        BiorhythmChart chart;
        chart.resize(526, 172);
        chart.showAround({15, 3, 1985}, {15, 6, 2026});
        const QImage image = chart.grab().toImage();
        for (Cycle c : kCycles) {
            const QRgb colour = CycleColour(c).rgb();
            bool found = false;
            for (int y = 0; y < image.height() && !found; ++y) {
                for (int x = 0; x < image.width() && !found; ++x)
                    found = image.pixel(x, y) == colour;
            }
            QVERIFY2(found, qPrintable(CycleColour(c).name()));
        }
    }

    void onThePageTheChartMarksTheCalendarsDay()
    {
        BiorhythmPage page(QDate(2026, 12, 13));
        page.setBirthDate({15, 3, 1985});
        page.calendar()->setSelectedDate(QDate(2026, 6, 15));

        const auto& points = page.chart()->points();
        QCOMPARE(points.size(), std::size_t{31});
        const BiorhythmChart::Point& marked = points[BiorhythmChart::kDaysEachWay];
        QCOMPARE(marked.date, (CivilDate{15, 6, 2026}));
        QCOMPARE(marked.values.daysLived, 15067);
        // The gauges show the marked day.
        QCOMPARE(testing::Find<QProgressBar>(&page, "GauPhys")->value(),
                 static_cast<int>(marked.values.percentOf(Cycle::Physical)));
        QCOMPARE(testing::Find<QProgressBar>(&page, "GauIntel")->value(),
                 static_cast<int>(marked.values.percentOf(Cycle::Intellectual)));
    }

    void marksTheCriticalDays()
    {
        // Classical cycles from 1 January 2000, around 1 March: the physical cycle crosses the
        // middle at 46, 57.5 and 69 days, the emotional at 56 and 70, the intellectual at 49.5
        // and 66.
        BiorhythmChart chart;
        chart.showAround({1, 1, 2000}, {1, 3, 2000}, CycleSet::Classic);
        QList<QPair<int, double>> marks;
        for (const CycleCrossing& c : chart.crossings())
            marks.append({static_cast<int>(c.cycle), static_cast<double>(c.offset)});
        // The chart begins on 15 February, 45 days after the birth.
        const QList<QPair<int, double>> expected = {
            {0, 1.0}, {2, 4.5}, {1, 11.0}, {0, 12.5}, {2, 21.0}, {0, 24.0}, {1, 25.0}};
        QCOMPARE(marks, expected);
        QCOMPARE(chart.points().front().date, (CivilDate{15, 2, 2000}));
    }

    // A crossing late on the last plotted day lies past the end of the curves: no mark there.
    // Over many birth dates every other crossing of the core's is still marked.
    void noMarkLiesPastTheLastPlottedDay()
    {
        const long double lastDay = 2 * BiorhythmChart::kDaysEachWay;
        int leftOut = 0;
        for (CycleSet cycles : {CycleSet::Program, CycleSet::Classic}) {
            for (CivilDate birth{1, 1, 1990}; birth < CivilDate{1, 1, 1992}; birth = AddDays(birth, 3)) {
                BiorhythmChart chart;
                chart.showAround(birth, {15, 6, 2026}, cycles);
                const auto all = CycleCrossings(birth, chart.points().front().date, chart.points().back().date, cycles);
                QList<double> expected;
                for (const CycleCrossing& c : all) {
                    if (c.offset <= lastDay)
                        expected.append(static_cast<double>(c.offset));
                }
                leftOut += static_cast<int>(all.size()) - static_cast<int>(expected.size());
                QList<double> marked;
                for (const CycleCrossing& c : chart.crossings()) {
                    QVERIFY(c.offset >= 0 && c.offset <= lastDay);
                    marked.append(static_cast<double>(c.offset));
                }
                QCOMPARE(marked, expected);
            }
        }
        QVERIFY(leftOut > 0);  // the dates do reach crossings on the last day
    }

    void beforeThePassTheCalendarComputesNothing()
    {
        BiorhythmPage page(QDate(2026, 12, 13));
        page.calendar()->setSelectedDate(QDate(2026, 6, 15));
        QVERIFY(page.chart()->points().empty());
    }
};

QTEST_MAIN(BiorhythmChartTest)
#include "biorhythm_chart_test.moc"
