// The Moon calendar window: opened by its shortcut, menu items and button on today's month at
// Moscow, paged by buttons and keys, the chosen day told in the words of the core's month, the
// place remembered, a day without moonrise beyond the polar circle remarked, failures explained
// with the month kept, and the phase drawn lit on the proper side.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextBrowser>
#include <QToolButton>

#include "core/atlas/atlas.h"
#include "core/sky/readings.h"
#include "gui/moon/moon_disc.h"
#include "gui/moon/moon_grid.h"
#include "gui/moon/moon_window.h"
#include "tests/support/window_fixture.h"

using namespace orbilune;

namespace {

QString Clock(const LocalMoment& moment)
{
    return QStringLiteral("%1:%2")
        .arg(moment.hours, 2, 10, QLatin1Char('0'))
        .arg(moment.minutes, 2, 10, QLatin1Char('0'));
}

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

MoonMonth MonthAt(int year, int month, const char* placeName)
{
    const PlaceResolution found = ResolvePlace(placeName);
    const Place& place = *found.places.front();
    Result<MoonMonth> computed =
        CalculateMoonMonth(year, month, {place.latitude, place.longitude, std::string(place.zone), std::nullopt});
    if (!computed)
        qFatal("%s", computed.reason().c_str());
    return *computed;
}

}  // namespace

class MoonWindowTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private:
    MoonWindow* moon() { return m_window->findChild<MoonWindow*>(QStringLiteral("FormMoon")); }
    QString dayText() { return in<QTextBrowser>(moon(), "MoonDayText")->toPlainText(); }
    QString status() { return in<QLabel>(moon(), "MoonStatus")->text(); }

    void choosePlace(const QString& name)
    {
        auto* field = in<QLineEdit>(moon(), "MoonPlace");
        field->setText(name);
        emit field->textEdited(name);
        emit field->returnPressed();
    }

    // Everything the day's text must say, built here from the core's month.
    void checkDayText(const MoonMonth& month, const MoonDay& day)
    {
        moon()->choose(QDate(day.date.year(), day.date.month(), day.date.day()));
        const QString text = dayText();
        const auto says = [&](const QString& part) {
            QVERIFY2(text.contains(part), qPrintable(QStringLiteral("«%1» not in:\n%2").arg(part, text)));
        };
        for (const RunningLunarDay& running : day.lunarDays) {
            const QString heading = Q(LunarDayHeading(running.number));
            says(running.start ? heading + QStringLiteral(" с ") + Clock(*running.start) : heading);
            const std::optional<LunarDayReading> article = LunarDayArticle(running.number);
            QVERIFY(article);
            says(QStringLiteral("Символ: ") + Q(article->symbol));
        }
        QString sign = QStringLiteral("Луна ") + Q(SignLocative(day.sign));
        for (const SignIngress& ingress : day.ingresses)
            sign += QStringLiteral(", ") + Q(SignLocative(ingress.sign)) + QStringLiteral(" с ") + Clock(ingress.at);
        says(sign);
        says(Q(MoonPhaseName(day.phase)));
        says(QString::number(qRound(day.illumination * 100)) + QStringLiteral(" %"));
        for (const MoonEclipse& eclipse : month.eclipses) {
            if (eclipse.at.date == day.date)
                says((eclipse.solar ? QStringLiteral("солнечное затмение в ") : QStringLiteral("лунное затмение в ")) +
                     Clock(eclipse.at));
        }
        says(Q(MoonSignReading(day.sign).heading));
        says(Q(MoonPhaseReading(day.phase).heading));
        // The grid's cell tells the same day to a screen reader.
        MoonCell* cell = moon()->grid()->cellOf(QDate(day.date.year(), day.date.month(), day.date.day()));
        QVERIFY(cell);
        QVERIFY(cell->accessibleDescription().contains(Q(MoonPhaseName(day.phase))));
    }

private slots:
    void init() { open(m_today); }
    void cleanup() { m_window.reset(); }

    // Every way in opens the one window on today's month at Moscow, today chosen. Ctrl+M is the
    // shortcut of that one item alone, and the menu shows it.
    void opensEveryWayOnTodayAtMoscow()
    {
        const QKeySequence ctrlM(Qt::CTRL | Qt::Key_M);
        QCOMPARE(action("MenuMoon")->shortcut(), ctrlM);
        int holders = 0;
        for (const QAction* item : m_window->findChildren<QAction*>())
            holders += item->shortcut() == ctrlM ? 1 : 0;
        QCOMPARE(holders, 1);

        const std::function<void()> ways[] = {
            [&] { QTest::keyClick(m_window.get(), Qt::Key_M, Qt::ControlModifier); },
            [&] { find<QPushButton>("BMoon")->click(); },
            [&] { action("PMoon")->trigger(); },
            [&] { action("MenuMoon")->trigger(); },
        };
        for (const auto& way : ways) {
            way();
            QVERIFY(moon() && moon()->isVisible());
            QCOMPARE(m_window->findChildren<MoonWindow*>().size(), 1);
            QVERIFY(m_window->takesInput());  // a window beside the main one, not over it
            QCOMPARE(in<QLineEdit>(moon(), "MoonPlace")->text(), QStringLiteral("Москва"));
            QCOMPARE(moon()->chosen(), m_today);
            QCOMPARE(in<QLabel>(moon(), "MoonMonthTitle")->text(), QStringLiteral("Декабрь 2005"));
            QVERIFY(moon()->grid()->cellOf(m_today)->accessibleName().contains(QStringLiteral("11 декабря 2005")));
            moon()->choose(QDate(2006, 3, 3));
            moon()->close();
        }
    }

    void pagesMonthsByButtonsAndKeys()
    {
        m_window->openMoonCalendar();
        struct Step {
            std::function<void()> act;
            QDate chosen;
        };
        const Step steps[] = {
            {[&] { in<QToolButton>(moon(), "MoonNext")->click(); }, QDate(2006, 1, 11)},
            {[&] { QTest::keyClick(moon()->grid(), Qt::Key_PageUp); }, QDate(2005, 12, 11)},
            {[&] { QTest::keyClick(moon()->grid(), Qt::Key_PageDown); }, QDate(2006, 1, 11)},
            {[&] { QTest::keyClick(moon()->grid(), Qt::Key_End); }, QDate(2006, 1, 31)},
            {[&] { QTest::keyClick(moon()->grid(), Qt::Key_PageDown); }, QDate(2006, 2, 28)},
            {[&] { QTest::keyClick(moon()->grid(), Qt::Key_Down); }, QDate(2006, 3, 7)},
            {[&] { QTest::keyClick(moon()->grid(), Qt::Key_Left); }, QDate(2006, 3, 6)},
            {[&] { in<QToolButton>(moon(), "MoonPrevious")->click(); }, QDate(2006, 2, 6)},
            {[&] { QTest::mouseClick(moon()->grid()->cellOf(QDate(2006, 2, 20)), Qt::LeftButton); },
             QDate(2006, 2, 20)},
            {[&] { in<QPushButton>(moon(), "MoonToday")->click(); }, m_today},
        };
        for (const Step& step : steps) {
            step.act();
            QCOMPARE(moon()->chosen(), step.chosen);
            QVERIFY(moon()->month());
            QCOMPARE(moon()->month()->month, step.chosen.month());
            QVERIFY(dayText().contains(QStringLiteral("%1 ").arg(step.chosen.day())));
        }
        // Past the last year the core computes: the reason is shown, the month stays.
        moon()->choose(QDate(2100, 12, 5));
        QTest::keyClick(moon()->grid(), Qt::Key_PageDown);
        QCOMPARE(moon()->chosen(), QDate(2100, 12, 5));
        QVERIFY(status().contains(QStringLiteral("1900–2100")));
        QVERIFY(in<QLabel>(moon(), "MoonStatus")->isVisibleTo(moon()));
    }

    // The chosen day's lines against the core's month: a day with a principal phase, one where the
    // Moon changes sign, the day of an eclipse, and an ordinary one.
    void theChosenDaySaysWhatTheCoreComputed()
    {
        m_window->openMoonCalendar();
        moon()->choose(QDate(2026, 3, 10));
        const MoonMonth expected = MonthAt(2026, 3, "Москва");
        QVERIFY(!expected.eclipses.empty() && !expected.phases.empty());
        const auto dayOf = [&](const CivilDate& date) {
            return expected.days[static_cast<std::size_t>(date.day() - 1)];
        };
        const MoonDay* changing = nullptr;
        for (const MoonDay& day : expected.days) {
            if (!day.ingresses.empty() && changing == nullptr)
                changing = &day;
        }
        QVERIFY(changing);
        for (const MoonDay& day : {dayOf(expected.phases.front().at.date),
                                   *changing,
                                   dayOf(expected.eclipses.front().at.date),
                                   expected.days[19]})
            checkDayText(expected, day);
    }

    void thePlaceChangesTheMonthAndIsRemembered()
    {
        m_window->openMoonCalendar();
        choosePlace(QStringLiteral("Новосибирск"));
        QCOMPARE(in<QLineEdit>(moon(), "MoonPlace")->text(), QStringLiteral("Новосибирск"));
        const MoonMonth expected = MonthAt(2005, 12, "Новосибирск");
        QCOMPARE(moon()->month()->lunarDays.size(), expected.lunarDays.size());
        QCOMPARE(Clock(moon()->month()->lunarDays[1].start), Clock(expected.lunarDays[1].start));

        // A name the atlas does not know: said, and Novosibirsk's month stays.
        choosePlace(QStringLiteral("Нигдеград"));
        QVERIFY(status().contains(QStringLiteral("нет в атласе")));
        QCOMPARE(Q(moon()->place()->name), QStringLiteral("Новосибирск"));

        open(m_today);
        m_window->openMoonCalendar();
        QCOMPARE(in<QLineEdit>(moon(), "MoonPlace")->text(), QStringLiteral("Новосибирск"));
        QCOMPARE(Clock(moon()->month()->lunarDays[1].start), Clock(expected.lunarDays[1].start));
    }

    // Beyond the polar circle the Moon stays under the horizon for days; those days say so, and
    // Moscow's never do.
    void aDayWithoutMoonriseIsRemarked()
    {
        m_window->openMoonCalendar();
        choosePlace(QStringLiteral("Мурманск"));
        const MoonMonth polar = MonthAt(2005, 12, "Мурманск");
        const auto hidden = std::find_if(
            polar.lunarDays.begin(), polar.lunarDays.end(), [](const LunarDay& day) { return day.noMoonrise; });
        QVERIFY(hidden != polar.lunarDays.end());
        const CivilDate& date = hidden->noMoonriseFrom;
        moon()->choose(QDate(date.year(), date.month(), date.day()));
        QVERIFY(dayText().contains(QStringLiteral("не восходит")));

        choosePlace(QStringLiteral("Москва"));
        for (int day = 1; day <= 31; ++day) {
            moon()->choose(QDate(2005, 12, day));
            QVERIFY(!dayText().contains(QStringLiteral("не восходит")));
        }
    }

    // The lit limb: the right one of a waxing Moon in the north, the left one in the south, and
    // the other way round waning; a new moon shows nothing lit, a full one everything.
    void thePhaseIsLitOnTheProperSide()
    {
        struct Case {
            double lit;
            bool waxing;
            bool northern;
            bool leftLit;
            bool rightLit;
        };
        const Case cases[] = {
            {0.3, true, true, false, true},
            {0.3, true, false, true, false},
            {0.3, false, true, true, false},
            {0.3, false, false, false, true},
            {0.0, true, true, false, false},
            {1.0, false, true, true, true},
        };
        const QColor lit(Qt::yellow);
        const QColor dark(Qt::blue);
        for (const Case& c : cases) {
            QImage image(100, 100, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            PaintMoonDisc(painter, QRectF(0, 0, 100, 100), c.lit, c.waxing, c.northern, lit, dark, Qt::black);
            painter.end();
            QCOMPARE(image.pixelColor(12, 50) == lit, c.leftLit);
            QCOMPARE(image.pixelColor(88, 50) == lit, c.rightLit);
            QCOMPARE(image.pixelColor(12, 50) == dark, !c.leftLit);
        }
    }
};

QTEST_MAIN(MoonWindowTest)
#include "moon_window_test.moc"
