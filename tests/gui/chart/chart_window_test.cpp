// The natal chart window: opened by Ctrl+K for the person of the main window, prefilled from the
// book, drawn from the time and place typed in, the house system remembered, saved in the book,
// wrong input explained, and the wheel's tooltips naming what lies under the pointer.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include "core/people/people_store.h"
#include "core/sky/chart_text.h"
#include "core/sky/readings.h"
#include "gui/chart/chart_item_text.h"
#include "gui/chart/chart_wheel_view.h"
#include "gui/chart/chart_window.h"
#include "gui/people/people_commands.h"
#include "tests/support/window_fixture.h"

using namespace orbilune;

namespace {

const BirthPlace kMoscow{55.7558, 37.6173, "Europe/Moscow", {}};

QStringList ToList(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list.append(QString::fromStdString(line));
    return list;
}

}  // namespace

class ChartWindowTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private:
    PeopleStore& store() { return m_window->peopleCommands()->store(); }

    ChartWindow* chartByKey()
    {
        QTest::keyClick(m_window.get(), Qt::Key_K, Qt::ControlModifier);
        auto* chart = m_window->findChild<ChartWindow*>(QStringLiteral("FormChart"));
        return chart != nullptr && chart->isVisible() ? chart : nullptr;
    }

    void type(ChartWindow* chart, const char* field, const QString& text)
    {
        auto* edit = in<QLineEdit>(chart, field);
        edit->setText(text);
        emit edit->textEdited(text);
        emit edit->editingFinished();
    }

    void save(ChartWindow* chart)
    {
        QApplication::setActiveWindow(chart);
        QTest::keyClick(chart, Qt::Key_S, Qt::ControlModifier);
    }

private slots:
    void init() { open(m_today); }
    void cleanup() { m_window.reset(); }

    // Ctrl+K opens the window for the person of the main window; the time is unknown until one
    // is typed, and a place makes the chart: its lines are the core's for the same birth.
    void drawsTheChartOfTheTimeAndPlaceTyped()
    {
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        ChartWindow* chart = chartByKey();
        QVERIFY(chart);
        QCOMPARE(in<QLabel>(chart, "ChartPerson")->text(), QStringLiteral("Иван Петров, 15.03.1985"));
        QVERIFY(in<QCheckBox>(chart, "ChartTimeUnknown")->isChecked());
        QVERIFY(!chart->chart());

        type(chart, "ChartTime", QStringLiteral("14:30"));
        QVERIFY(!in<QCheckBox>(chart, "ChartTimeUnknown")->isChecked());
        type(chart, "ChartPlace", QStringLiteral("Москва"));
        emit in<QLineEdit>(chart, "ChartPlace")->returnPressed();
        QVERIFY(chart->chart());
        const Result<NatalChart> expected = CalculateChart({{15, 3, 1985}, ClockTime{14, 30}, kMoscow});
        QVERIFY(expected);
        QCOMPARE(ToList(BodyLines(*chart->chart())), ToList(BodyLines(*expected)));
        QCOMPARE(in<QTableWidget>(chart, "ChartHouses")->rowCount(), 14);

        // The pointer on a body and on an aspect line: the tooltip is the item's own line.
        ChartWheelView* wheel = chart->wheel();
        const NatalChart& shown = *chart->chart();
        QCOMPARE(wheel->textAt(WheelBodyPoint(wheel->wheelSquare(), shown, SkyBody::Sun)),
                 QString::fromStdString(BodyLines(shown)[0]));
        QVERIFY(!shown.aspects.empty());
        const std::size_t last = shown.aspects.size() - 1;
        QCOMPARE(wheel->textAt(WheelAspectPoint(wheel->wheelSquare(), shown, last)),
                 QString::fromStdString(AspectLines(shown)[last]));

        // The tooltips carry the readings: the Sun's sign and house, an aspect's own article; the
        // readings tab holds every one of them, the Ascendant's too.
        const BodyPosition& sun = shown[SkyBody::Sun];
        const QString sunTip = wheel->tipAt(WheelBodyPoint(wheel->wheelSquare(), shown, SkyBody::Sun));
        QVERIFY(sunTip.contains(QString::fromStdString(BodyInSignHeading(SkyBody::Sun, sun.place.sign))));
        QVERIFY(sunTip.contains(QString::fromStdString(BodyInHouseHeading(SkyBody::Sun, sun.house))));
        const Aspect& first = shown.aspects.front();
        QVERIFY(wheel->tipAt(WheelAspectPoint(wheel->wheelSquare(), shown, 0))
                    .contains(QString::fromStdString(AspectHeading(first.first, first.second, ToneOf(first.kind)))));
        const QString page = in<QTextBrowser>(chart, "ChartReadings")->toPlainText();
        QVERIFY(page.contains(QString::fromStdString(AscendantHeading(PlaceInSign(shown.houses->ascendant).sign))));
    }

    void wrongInputIsExplainedAndTheLastChartStays()
    {
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        ChartWindow* chart = chartByKey();
        type(chart, "ChartLatitude", QStringLiteral("55.7558"));
        type(chart, "ChartLongitude", QStringLiteral("37.6173"));
        type(chart, "ChartZone", QStringLiteral("+03:00"));
        QVERIFY(chart->chart());
        const QStringList before = ToList(BodyLines(*chart->chart()));
        struct Case {
            const char* field;
            QString text;
            const char* problem;
            QString says;
        };
        for (const Case& c :
             {Case{"ChartLatitude", QStringLiteral("95"), "ChartPlaceProblem", QStringLiteral("Широта")},
              Case{"ChartLongitude", QStringLiteral("37,6"), "ChartPlaceProblem", QStringLiteral("Долгота")},
              Case{
                  "ChartZone", QStringLiteral("Europe/Nowhere"), "ChartPlaceProblem", QStringLiteral("Europe/Nowhere")},
              Case{"ChartTime", QStringLiteral("25:10"), "ChartTimeProblem", QStringLiteral("ЧЧ:ММ")}}) {
            const QString good = in<QLineEdit>(chart, c.field)->text();
            type(chart, c.field, c.text);
            QVERIFY2(in<QLabel>(chart, c.problem)->text().contains(c.says), c.field);
            QVERIFY(in<QLabel>(chart, c.problem)->isVisibleTo(chart));
            QCOMPARE(ToList(BodyLines(*chart->chart())), before);
            type(chart, c.field, good);
            QVERIFY(!in<QLabel>(chart, c.problem)->isVisibleTo(chart));
        }
    }

    // A person opened from the book brings their time and place; Ctrl+S stores what is changed,
    // and a person who is not in the book is added with them.
    void theBookPrefillsAndCtrlSStores()
    {
        Person ivan;
        ivan.birth = {15, 3, 1985};
        ivan.name = "Иван";
        ivan.surname = "Петров";
        ivan.birthTime = ClockTime{14, 30};
        ivan.birthPlace = PersonPlace{"Москва", kMoscow};
        const Result<Added> added = store().add(ivan);
        QVERIFY(added);
        m_window->peopleCommands()->open(added->person);
        ChartWindow* chart = chartByKey();
        QCOMPARE(in<QLineEdit>(chart, "ChartTime")->text(), QStringLiteral("14:30"));
        QCOMPARE(in<QLineEdit>(chart, "ChartZone")->text(), QStringLiteral("Europe/Moscow"));
        QVERIFY(chart->chart() && chart->chart()->houses);

        type(chart, "ChartTime", QStringLiteral("09:05"));
        save(chart);
        const std::optional<Person> stored = *store().find(added->person.id);
        QVERIFY(stored && stored->birthTime == (ClockTime{9, 5}));
        QVERIFY(in<QLabel>(chart, "ChartStatus")->text().contains(QStringLiteral("сохранены в книге")));
        chart->close();
        QApplication::setActiveWindow(m_window.get());

        // Someone typed in, not from the book: added as a new person of the book.
        pass(1, 1, 1990, QStringLiteral("Анна"), QStringLiteral("Иванова"));
        chart = chartByKey();
        type(chart, "ChartTime", QStringLiteral("07:00"));
        QCOMPARE(in<QLineEdit>(chart, "ChartLatitude")->text(), QStringLiteral("55.7558"));  // kept from before
        save(chart);
        const std::vector<Person> anna = *store().findByName("Анна Иванова");
        QCOMPARE(anna.size(), std::size_t{1});
        QVERIFY(anna[0].birthTime == (ClockTime{7, 0}) && anna[0].birthPlace);
        QCOMPARE(anna[0].birthPlace->where, kMoscow);
    }

    void theHouseSystemIsRemembered()
    {
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        ChartWindow* chart = chartByKey();
        auto* houses = in<QComboBox>(chart, "ChartHouseSystem");
        QCOMPARE(houses->currentText(), QStringLiteral("Плацидус"));
        houses->setCurrentIndex(houses->findText(QStringLiteral("Кох")));
        open(m_today);  // a new run of the program
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        QCOMPARE(in<QComboBox>(chartByKey(), "ChartHouseSystem")->currentText(), QStringLiteral("Кох"));
    }
};

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
