// The pages of the main window: every page command with its focus rule, the name, Kabbalah and
// biorhythm pages, and the way back to the main page.

#include <QCalendarWidget>
#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QTextDocument>
#include <QUrl>

#include "core/compatibility/compatibility.h"
#include "core/horoscope/text_corpus.h"
#include "core/numerology/name_dictionary.h"
#include "core/profile/pages.h"
#include "gui/biorhythm/biorhythm_page.h"
#include "gui/people/pair_dialog.h"
#include "gui/people/people_commands.h"
#include "qtglue/qt_conversions.h"

#include "tests/support/window_fixture.h"

using namespace orbilune;
using namespace orbilune::testing;

class PagesTest : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    void init()
    {
        m_boxes.clear();
        open(QDate(2005, 12, 11));
    }

    void cleanup() { m_window.reset(); }

    void labelsDoNothingBeforeTheFirstPass()
    {
        for (const char* name : {"LZod",
                                 "LDruid",
                                 "LJapan",
                                 "LEgypt",
                                 "LNumName",
                                 "LProf",
                                 "LZoro",
                                 "LKor",
                                 "LGastr",
                                 "LCvet",
                                 "LElem",
                                 "LKab",
                                 "LPif",
                                 "LBioRyt"}) {
            QTest::mouseClick(find<QLabel>(name), Qt::LeftButton);
            QVERIFY2(mainPageShown(), name);
        }
        QVERIFY(page().isEmpty());
        action("PMain")->trigger();
        QVERIFY(mainPageShown());
    }

    void pageCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("zodiac") << "BNavZod"
                                << "PZod"
                                << "LZod"
                                << "РЫБЫ";
        QTest::newRow("druid") << "BNavDruid"
                               << "PDruid"
                               << "LDruid"
                               << "ЛИПА";
        QTest::newRow("eastern") << "BNavJap"
                                 << "PJapan"
                                 << "LJapan"
                                 << " ГОД ВОЛА(БЫКА).";
        QTest::newRow("egypt") << "BNavEgypt"
                               << "PEgypt"
                               << "LEgypt"
                               << "ОЗИРИС";
        QTest::newRow("professions") << "BNavProf"
                                     << "PProf"
                                     << "LProf"
                                     << "Рыбы";
        QTest::newRow("zoroastrian") << "BNavZoro"
                                     << "PZoro"
                                     << "LZoro"
                                     << "Барсук";
        QTest::newRow("korean") << "BNavKor"
                                << "PKor"
                                << "LKor"
                                << "ПУДЕЛЬ";
        QTest::newRow("gastronomic") << "BNavGastr"
                                     << "PGastr"
                                     << "LGastr"
                                     << "Общий:";
        QTest::newRow("flower") << "BNavFlow"
                                << "PFlow"
                                << "LCvet"
                                << "Лилия";
        QTest::newRow("element") << "BNavElem"
                                 << "PElem"
                                 << "LElem"
                                 << "Вода";
        QTest::newRow("kabbalah") << "BKab"
                                  << "PKab"
                                  << "LKab"
                                  << "Сумма: 332";
        QTest::newRow("pythagoras") << "BPif"
                                    << "PPif"
                                    << "LPif"
                                    << "Приходов на Землю: 13";
        QTest::newRow("name number") << "BNavNum"
                                     << "PNumName"
                                     << "LNumName"
                                     << "Число имени 2";
    }

    void pageCommands()
    {
        QFETCH(QString, button);
        QFETCH(QString, popup);
        QFETCH(QString, label);
        QFETCH(QString, firstLine);
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        auto* nav = find<QPushButton>(button.toLatin1().constData());
        auto firstPageLine = [this] { return page().section(QLatin1Char('\n'), 0, 0); };

        QTest::mouseClick(find<QLabel>(label.toLatin1().constData()), Qt::LeftButton);
        QVERIFY(!mainPageShown());
        QVERIFY(find<QTextEdit>("EMain")->isVisible());
        QCOMPARE(firstPageLine(), firstLine);
        QCOMPARE(m_window->focusWidget(), nav);
        const QString byLabel = page();

        action("PMain")->trigger();
        QVERIFY(mainPageShown());
        action(popup.toLatin1().constData())->trigger();
        QCOMPARE(firstPageLine(), firstLine);
        QCOMPARE(m_window->focusWidget(), nav);

        if (button != QLatin1String("BNavNum")) {  // the name button opens the fuller name page
            find<QPushButton>("BNavMain")->click();
            nav->click();
            QCOMPARE(page(), byLabel);
        }
    }

    void namePages()
    {
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        find<QPushButton>("BNavNum")->click();
        QCOMPARE(page(), ToQString(NameDescriptionPageText("Иван", 2)));
        QVERIFY(page().startsWith(QStringLiteral("Имя: Иван\n")));
        // The name edited without a new pass: the new entry above the old number's article.
        find<QLineEdit>("EditName")->setText(QStringLiteral("Федор"));
        find<QPushButton>("BNavNum")->click();
        QVERIFY(page().startsWith(QStringLiteral("Имя: Фёдор\n")));
        QVERIFY(page().contains(QStringLiteral("\n\nЧисло имени 2\n")));
        find<QLineEdit>("EditName")->clear();
        find<QPushButton>("BNavNum")->click();
        QVERIFY(page().startsWith(QStringLiteral("Число имени 2\n")));

        pass(15, 3, 1985, QString(), QString());
        for (const char* name : {"BNavNum"}) {
            find<QPushButton>(name)->click();
            QCOMPARE(page(), QStringLiteral("Имя не введено"));
        }
        action("PNumName")->trigger();
        QCOMPARE(page(), QStringLiteral("Имя не введено"));
        action("PMain")->trigger();
        QTest::mouseClick(find<QLabel>("LNumName"), Qt::LeftButton);
        QCOMPARE(page(), QStringLiteral("Имя не введено"));
        find<QPushButton>("BKab")->click();
        QCOMPARE(page(), QStringLiteral("Имя или фамилия не введены"));
    }

    void kabbalahPageReadsTheFieldsNow()
    {
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        find<QLineEdit>("EditSurname")->setText(QStringLiteral("Сидоров"));
        find<QPushButton>("BKab")->click();
        QVERIFY(page().startsWith(QStringLiteral("Сумма: 320\n")));
        QCOMPARE(m_window->profile().kabbalahText, std::string("320"));
        QCOMPARE(text("LKab"), QStringLiteral("332"));  // the label keeps what the pass wrote
    }

    void switchingPagesAndBackToTheMainPage()
    {
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        const QString zodiac = text("LZod");
        find<QPushButton>("BNavZod")->click();
        find<QPushButton>("BNavDruid")->click();
        QVERIFY(page().startsWith(QStringLiteral("ЛИПА\n")));
        find<QPushButton>("BBio")->click();
        QVERIFY(!find<QTextEdit>("EMain")->isVisible());
        QVERIFY(find<QWidget>("BioCalendar")->isVisible());
        find<QPushButton>("BNavMain")->click();
        QVERIFY(mainPageShown());
        QVERIFY(!find<QTextEdit>("EMain")->isVisible());
        QVERIFY(!find<QWidget>("BioCalendar")->isVisible());
        QVERIFY(!find<QWidget>("GauPhys")->isVisible());
        QCOMPARE(text("LZod"), zodiac);
    }

    void biorhythmPage()
    {
        // Born 10.12.2005; the program started on 11.12.2005.
        open(QDate(2005, 12, 11));
        pass(10, 12, 2005, QStringLiteral("Иван"), QString());
        QCOMPARE(text("LBioRyt"), QStringLiteral("Физ-63,1% Эмоц-60,96% Инт-59,41% "));

        // The page is opened a day later: it computes for the clock's date, two days lived.
        m_today = QDate(2005, 12, 12);
        find<QPushButton>("BBio")->click();
        QVERIFY(!m_window->biorhythmPending());
        QCOMPARE(m_window->profile().biorhythm.daysLived, 2);
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 0 лет"));
        // The calendar showed 11.12 and now selects the day computed for.
        QCOMPARE(find<QCalendarWidget>("BioCalendar")->selectedDate(), QDate(2005, 12, 12));
        QCOMPARE(text("LDnPro"), QStringLiteral("Прожито: 2 дня"));

        // Picking a date recomputes at once.
        find<QCalendarWidget>("BioCalendar")->setSelectedDate(QDate(2005, 12, 11));
        QCOMPARE(text("LDnPro"), QStringLiteral("Прожито: 1 день"));
        QCOMPARE(text("LPerPhys"), QStringLiteral("63,1%"));
        QCOMPARE(text("LPerEmot"), QStringLiteral("60,96%"));
        QCOMPARE(text("LPerIntel"), QStringLiteral("59,41%"));
        QCOMPARE(find<QProgressBar>("GauPhys")->value(), 63);
        const QColor ink = find<QWidget>("BiorhythmPage")->palette().color(QPalette::WindowText);
        QCOMPARE(find<QLabel>("ImP")->pixmap().toImage(), TrendArrow(true, ink).toImage());

        // A date before the birth: nothing lived, all falling.
        find<QCalendarWidget>("BioCalendar")->setSelectedDate(QDate(2004, 1, 1));
        QCOMPARE(text("LDnPro"), QStringLiteral("Прожито: 0 дней"));
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 0 лет"));
        QCOMPARE(text("LPerIntel"), QStringLiteral("0%"));
        QCOMPARE(find<QLabel>("ImI")->pixmap().toImage(), TrendArrow(false, ink).toImage());

        // A second opening does not compute again.
        find<QPushButton>("BNavMain")->click();
        m_today = QDate(2006, 6, 1);
        find<QPushButton>("BBio")->click();
        QCOMPARE(text("LDnPro"), QStringLiteral("Прожито: 0 дней"));

        // A new pass: the next opening computes again for the clock's date, and the calendar
        // selects it.
        find<QPushButton>("BNavMain")->click();
        find<QPushButton>("BMain")->click();
        QVERIFY(m_window->biorhythmPending());
        m_today = QDate(2015, 12, 10);
        action("PBio")->trigger();
        QCOMPARE(find<QCalendarWidget>("BioCalendar")->selectedDate(), QDate(2015, 12, 10));
        QCOMPARE(text("LDnPro"), QStringLiteral("Прожито: 3652 дня"));
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 10 лет"));
    }

    void biorhythmCyclesAreAChoiceRememberedBetweenRuns()
    {
        QSettings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune")).remove(QStringLiteral("BiorhythmCycles"));
        open(QDate(2026, 6, 15));
        pass(15, 3, 1985, QStringLiteral("Иван"), QString());
        QCOMPARE(text("LBioRyt"), QStringLiteral("Физ-65,06% Эмоц-62,61% Инт-95,17% "));
        find<QPushButton>("BBio")->click();
        QVERIFY(find<QRadioButton>("RadioProgramCycles")->isChecked());
        const QString ownCritical = text("LCritical");
        QVERIFY(ownCritical.startsWith(QStringLiteral("Критические дни: ")));

        // The classical cycles: gauges, critical days, chart and the main page follow; 75,97 %,
        // 81,17 % and 27,08 % are the +52 %, +62 % and -46 % other programs show on their
        // -100..100 scale.
        find<QRadioButton>("RadioClassicCycles")->click();
        QCOMPARE(text("LPerPhys"), QStringLiteral("75,97%"));
        QCOMPARE(find<QProgressBar>("GauPhys")->value(), 75);
        QCOMPARE(find<QProgressBar>("GauEmot")->value(), 81);
        QCOMPARE(find<QProgressBar>("GauIntel")->value(), 27);
        QCOMPARE(text("LCritical"),
                 ToQString(CriticalDaysCaption(CriticalDaysOfMonth({15, 3, 1985}, 6, 2026, CycleSet::Classic))));
        QVERIFY(text("LCritical") != ownCritical);
        const BiorhythmValues classic = ComputeBiorhythms({15, 3, 1985}, {15, 6, 2026}, CycleSet::Classic);
        QCOMPARE(text("LBioRyt"), ToQString(BiorhythmSummary(classic, ",")));
        QCOMPARE(QSettings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune"))
                     .value(QStringLiteral("BiorhythmCycles"))
                     .toString(),
                 QStringLiteral("classic"));

        // The next run starts with the classical cycles; an unreadable value gives the program's.
        open(QDate(2026, 6, 15));
        pass(15, 3, 1985, QStringLiteral("Иван"), QString());
        QCOMPARE(text("LBioRyt"), ToQString(BiorhythmSummary(classic, ",")));
        QSettings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune"))
            .setValue(QStringLiteral("BiorhythmCycles"), QStringLiteral("23 дня"));
        open(QDate(2026, 6, 15));
        pass(15, 3, 1985, QStringLiteral("Иван"), QString());
        QCOMPARE(text("LBioRyt"), QStringLiteral("Физ-65,06% Эмоц-62,61% Инт-95,17% "));
        find<QPushButton>("BBio")->click();
        QVERIFY(find<QRadioButton>("RadioProgramCycles")->isChecked());
    }

    void pagingTheCalendarKeepsTheValuesOfAShownDate()
    {
        open(QDate(2026, 6, 15));
        pass(15, 3, 1985, QStringLiteral("Иван"), QString());
        find<QPushButton>("BBio")->click();
        auto* calendar = find<QCalendarWidget>("BioCalendar");
        calendar->setSelectedDate(QDate(2026, 1, 31));
        // Paging a month on takes the same day there (or the month's last), and computes for it.
        calendar->setCurrentPage(2026, 2);
        QCOMPARE(calendar->selectedDate(), QDate(2026, 2, 28));
        QCOMPARE(text("LDnPro"), ToQString(DaysLivedCaption(DaysBetween({15, 3, 1985}, {28, 2, 2026}))));
        calendar->showNextMonth();
        QCOMPARE(calendar->selectedDate(), QDate(2026, 3, 28));
        QCOMPARE(text("LDnPro"), ToQString(DaysLivedCaption(DaysBetween({15, 3, 1985}, {28, 3, 2026}))));
    }

    void compatibilityPage()
    {
        open(QDate(2026, 12, 13));
        QVERIFY(!find<QPushButton>("BComp")->isEnabled());
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));

        // Its button first asks for the two people; the person in the fields is offered first.
        int asked = 0;
        MainWindow::PairChooser() = [&asked](PairDialog& dialog) {
            ++asked;
            return Find<QComboBox>(&dialog, "CBFirst")
                ->itemText(0)
                .startsWith(QStringLiteral("В полях окна: Иван Петров"));
        };
        find<QPushButton>("BComp")->click();
        QCOMPARE(asked, 1);
        QVERIFY(page().startsWith(QStringLiteral("Совместимость: Иван Петров, 15.03.1985 – Иван Петров, 15.03.1985")));

        // Two people given: the page is the core's text, and the chart is part of the page.
        const ComparedPerson ivan{{15, 3, 1985}, "Иван", "Петров"};
        const ComparedPerson maria{{31, 1, 1990}, "Мария", "Сидорова"};
        m_window->showCompatibility(ivan, maria);
        QCOMPARE(page(),
                 ToQString(CompatibilityPageText(ComposeCompatibility(ivan, maria, CycleSet::Program, ","))) +
                     QLatin1Char('\n') + QChar(0xFFFC));  // the chart, an image in the text
        // Later openings show the pair again without asking.
        find<QPushButton>("BNavMain")->click();
        action("PComp")->trigger();
        QCOMPARE(asked, 1);
        QVERIFY(page().startsWith(QStringLiteral("Совместимость: Иван Петров, 15.03.1985 – Мария Сидорова")));
        MainWindow::PairChooser() = {};
    }

    // The chooser shows every entry whole and tells apart people who would read the same; the
    // second person is at first someone other than the one in the fields.
    void pairChooser()
    {
        open(QDate(2026, 12, 13));
        pass(29, 2, 2000, QStringLiteral("Анна"), QStringLiteral("Иванова-Преображенская"));
        PeopleStore& book = m_window->peopleCommands()->store();
        const Person people[] = {
            {0, {29, 2, 2000}, "Анна", "Иванова-Преображенская", "", 0},  // the one in the fields
            {0, {15, 3, 1985}, "Иван", "Петров", "брат", 0},
            {0, {15, 3, 1985}, "", "", "Иван Петров", 0},  // no names: the note names her
            {0, {1, 1, 1990}, "Пётр", "Жуков", "", 0},
        };
        for (const Person& person : people)
            QVERIFY(book.add(person));
        QStringList captions, cut;
        QString second;
        MainWindow::PairChooser() = [&](PairDialog& dialog) {
            auto* firstBox = Find<QComboBox>(&dialog, "CBFirst");
            auto* secondBox = Find<QComboBox>(&dialog, "CBSecond");
            for (int i = 0; i < firstBox->count(); ++i) {
                captions.append(firstBox->itemText(i));
                if (firstBox->fontMetrics().horizontalAdvance(firstBox->itemText(i)) + 24 > firstBox->width())
                    cut.append(firstBox->itemText(i));
            }
            second = secondBox->currentText();
            secondBox->setCurrentIndex(0);
            firstBox->setCurrentIndex(firstBox->findText(QStringLiteral("Пётр Жуков, 01.01.1990")));
            return true;
        };
        find<QPushButton>("BComp")->click();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), captions.size());
        QVERIFY(captions.contains(QStringLiteral("Иван Петров, 15.03.1985 – брат")));
        QVERIFY(captions.contains(QStringLiteral("Иван Петров, 15.03.1985 – Иван Петров")));
        QCOMPARE(captions.value(0), QStringLiteral("В полях окна: Анна Иванова-Преображенская, 29.02.2000"));
        QVERIFY2(!second.contains(QStringLiteral("Анна")), qPrintable(second));
        // The people keep the order they were chosen in, the signs' heading too.
        QVERIFY(page().startsWith(QStringLiteral("Совместимость: Пётр Жуков, 01.01.1990 – Анна")));
        QVERIFY(page().contains(QStringLiteral("Знаки Зодиака: Козерог и Рыбы")));
        MainWindow::PairChooser() = {};

        // Alike to the note: the entries are numbered.
        const std::vector<QString> numbered = DistinctCaptions({{0, {1, 1, 2000}, "", "", "Дочь", 0},
                                                                {0, {1, 1, 2000}, "", "", "Дочь", 0},
                                                                {0, {2, 1, 2000}, "", "", "Дочь", 0}});
        QCOMPARE(numbered,
                 (std::vector<QString>{QStringLiteral("Дочь, 01.01.2000 – Дочь (1)"),
                                       QStringLiteral("Дочь, 01.01.2000 – Дочь (2)"),
                                       QStringLiteral("Дочь, 02.01.2000")}));
    }

    // The pair chart takes the look's colours and draws nothing past its edges (the legend and the
    // last date whole).
    void pairChartInADarkLook()
    {
        open(QDate(2026, 12, 13), QStringLiteral("DarkGlass"));
        m_window->showCompatibility({{15, 3, 1985}, "Иван", "Петров"}, {{31, 12, 1990}, "Мария", "Сидорова"});
        QVERIFY(page().contains(QStringLiteral("Знаки Зодиака: Рыбы и Козерог")));
        auto* edit = find<QTextEdit>("EMain");
        const QImage chart = edit->document()
                                 ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("orbilune:pair-chart")))
                                 .value<QImage>();
        QVERIFY(!chart.isNull());
        const QColor base = edit->palette().color(QPalette::Base);
        QVERIFY(base.lightness() < 100);  // the look is dark
        for (int y = 0; y < chart.height(); ++y) {
            for (int x : {0, chart.width() - 1})
                QCOMPARE(chart.pixelColor(x, y).rgb(), base.rgb());
        }
        for (int x = 0; x < chart.width(); ++x)
            QCOMPARE(chart.pixelColor(x, chart.height() - 1).rgb(), base.rgb());
    }

    void biorhythmYearsAndLaterDates()
    {
        open(QDate(2005, 12, 11));
        pass(1, 1, 1985, QString(), QString());
        QTest::mouseClick(find<QLabel>("LBioRyt"), Qt::LeftButton);
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 20 лет"));
        find<QCalendarWidget>("BioCalendar")->setSelectedDate(QDate(2006, 1, 1));
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 21 год"));
        find<QCalendarWidget>("BioCalendar")->setSelectedDate(QDate(2006, 12, 31));
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 21 год"));
        find<QCalendarWidget>("BioCalendar")->setSelectedDate(QDate(9999, 12, 31));
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 8014 лет"));
    }

    void gaugeJoke()
    {
        pass(15, 3, 1985, QString(), QString());
        find<QPushButton>("BBio")->click();
        auto click = [this](const char* gauge) { QTest::mouseClick(find<QWidget>(gauge), Qt::LeftButton); };
        click("GauPhys");
        click("GauPhys");
        click("GauIntel");
        QVERIFY(m_boxes.isEmpty());
        click("GauEmot");
        QVERIFY(m_boxes.isEmpty());
        click("GauIntel");
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].caption, QStringLiteral("Повылезали тут всякие окошечки с кнопочками..."));
        QCOMPARE(m_boxes[0].text,
                 QStringLiteral("Ух ты, оказывается, тут есть и третий \"Easter Egg\"(шутка в программе) =]"));
        click("GauPhys");
        click("GauEmot");
        click("GauIntel");
        QCOMPARE(m_boxes.size(), 1);
        click("GauEmot");
        QCOMPARE(m_boxes.size(), 2);
        QCOMPARE(m_boxes[1].text, QStringLiteral("Ух ты, оказывается тут есть и третий EE =]"));
    }
};

QTEST_MAIN(PagesTest)
#include "pages_test.moc"
