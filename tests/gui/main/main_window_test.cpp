// The main window's start, calculation pass, hidden messages and date lists, driven through its
// controls.

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>

#include "core/horoscope/text_corpus.h"
#include "core/numerology/name_dictionary.h"
#include "qtglue/qt_conversions.h"

#include "tests/support/window_fixture.h"

using namespace orbilune;
using namespace orbilune::testing;

class MainWindowTest : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    void init()
    {
        m_boxes.clear();
        open(QDate(2005, 12, 11));
    }

    void cleanup() { m_window.reset(); }

    void startState()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Orbilune - 11.12.2005"));
        QCOMPARE(find<QWidget>("Client")->size(), QSize(668, 514));
        QVERIFY(find<QPushButton>("BNavMain")->isEnabled());
        QVERIFY(find<QPushButton>("BMain")->isEnabled());
        for (const char* name : {"BNavZod",
                                 "BNavDruid",
                                 "BNavJap",
                                 "BNavEgypt",
                                 "BNavNum",
                                 "BNavProf",
                                 "BNavZoro",
                                 "BNavKor",
                                 "BNavGastr",
                                 "BNavFlow",
                                 "BNavElem",
                                 "BKab",
                                 "BPif",
                                 "BBio"})
            QVERIFY2(!find<QPushButton>(name)->isEnabled(), name);
        QVERIFY(action("PMain")->isEnabled());
        QVERIFY(action("PExit")->isEnabled());
        for (const char* name : {"PZod",
                                 "PDruid",
                                 "PJapan",
                                 "PEgypt",
                                 "PNumName",
                                 "PProf",
                                 "PZoro",
                                 "PKor",
                                 "PGastr",
                                 "PElem",
                                 "PFlow",
                                 "PKab",
                                 "PPif",
                                 "PBio"})
            QVERIFY2(!action(name)->isEnabled(), name);
        QCOMPARE(text("LZod"), QStringLiteral("Знак"));
        QCOMPARE(text("LBioRyt"), QStringLiteral("Проценты"));
        QCOMPARE(find<QGroupBox>("GFam")->title(), QStringLiteral("Известные люди:"));
        QVERIFY(mainPageShown());
        QVERIFY(!find<QTextEdit>("EMain")->isVisible());
        const QWidget* calendar = m_window->findChild<QWidget*>(QStringLiteral("BioCalendar"));
        QVERIFY(calendar == nullptr || !calendar->isVisible());
        QCOMPARE(find<QLineEdit>("EditName")->maxLength(), 16);
        QCOMPARE(find<QComboBox>("CBDay")->count(), 31);
        QCOMPARE(find<QComboBox>("CBDay")->currentText(), QStringLiteral("11"));
        QCOMPARE(find<QComboBox>("CBMonth")->currentText(), QStringLiteral("Декабрь"));
        QCOMPARE(find<QComboBox>("CBYear")->currentText(), QStringLiteral("2005"));
        QCOMPARE(find<QComboBox>("CBYear")->count(), 201);
        QCOMPARE(find<QComboBox>("CBYear")->maxVisibleItems(), 22);
    }

    // The first name keeps its limit, and the window says so when it is reached, by typing or by
    // a paste that was cut; the note goes once the name is shorter.
    void theNameLimitIsShown()
    {
        auto* name = find<QLineEdit>("EditName");
        auto* status = find<QStatusBar>("StatusLine");
        QTest::keyClicks(name, QStringLiteral("Aleksandra"));  // typing, as far as the limit is not reached
        QVERIFY(status->currentMessage().isEmpty());
        name->clear();
        QApplication::clipboard()->setText(QStringLiteral("Александра-Виктория"));
        name->paste();
        QCOMPARE(name->text(), QStringLiteral("Александра-Викто"));
        QCOMPARE(status->currentMessage(), QStringLiteral("В имени не больше 16 знаков."));
        QVERIFY(status->isVisible());
        QTest::keyClick(name, Qt::Key_Backspace);
        QVERIFY(status->currentMessage().isEmpty());
        QTest::keyClick(name, Qt::Key_A);
        QCOMPARE(status->currentMessage(), QStringLiteral("В имени не больше 16 знаков."));
    }

    void startOnTheLastDayOfAMonth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("year");
        QTest::newRow("29 February 2004") << QDate(2004, 2, 29) << 29 << QStringLiteral("2004");
        QTest::newRow("31 December 2005") << QDate(2005, 12, 31) << 31 << QStringLiteral("2005");
        QTest::newRow("31 March 2026") << QDate(2026, 3, 31) << 31 << QStringLiteral("2026");
        QTest::newRow("31 March 2126, past the list") << QDate(2126, 3, 31) << 31 << QStringLiteral("2100");
        QTest::newRow("29 February 2128: 2100 has no 29th") << QDate(2128, 2, 29) << 28 << QStringLiteral("2100");
    }

    void startOnTheLastDayOfAMonth()
    {
        QFETCH(QDate, today);
        QFETCH(int, days);
        QFETCH(QString, year);
        open(today);
        auto* day = find<QComboBox>("CBDay");
        QCOMPARE(day->count(), days);
        QCOMPARE(day->currentIndex(), days - 1);
        QCOMPARE(find<QComboBox>("CBYear")->currentText(), year);
    }

    void passFillsEveryLabelAndBox_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QStringList>(
            "labels");  // LZod LDruid LJapan LEgypt LNumName LProf LZoro LKor LGastr LCvet LElem LKab LPif
        QTest::addColumn<QString>("famousCaption");
        QTest::newRow("15.03.1985 Иван Петров")
            << QDate(1985, 3, 15) << QStringLiteral("Иван") << QStringLiteral("Петров")
            << Strings({"Рыбы( лат. \"Pisces\" )",
                        "Липа",
                        "Год Синего Вола(Быка)",
                        "Озирис",
                        "2",
                        "Писатели, актеры, музыканты",
                        "Барсук",
                        "Пудель",
                        "Виноград, яблоки, гранаты",
                        "Лилия",
                        "Вода",
                        "332",
                        "13"})
            << QStringLiteral("В год Вола(Быка) родились:");
        QTest::newRow("27.01.1971 no names") << QDate(1971, 1, 27) << QString() << QString()
                                             << Strings({"Водолей( лат. \"Aquarius\" )",
                                                         "Кипарис",
                                                         "Год Белой Свиньи",
                                                         "Нут",
                                                         "Имя не введено",
                                                         "Юристы, инженеры, психологи",
                                                         "Олень",
                                                         "Овчарка",
                                                         "Мед, гранаты, яблоки",
                                                         "Бессмертник",
                                                         "Воздух",
                                                         "Имя или фамилия не введены",
                                                         "14"})
                                             << QStringLiteral("В год Кабана(Свиньи) родились:");
        QTest::newRow("24.06.2000 digits and Пак")
            << QDate(2000, 6, 24) << QStringLiteral("123") << QStringLiteral("Пак")
            << Strings({"Рак( лат. \"Cancer\" )",
                        "Береза",
                        "Год Белого Дракона",
                        "Нил",
                        "Имя не введено",
                        "Психологи, часовщики, лесоводы",
                        "Сова",
                        "Пекинес",
                        "Злаки, рыба, некислые овощи",
                        "Тюльпан",
                        "Вода",
                        "71",
                        "13"})
            << QStringLiteral("В год Дракона родились:");
    }

    void passFillsEveryLabelAndBox()
    {
        QFETCH(QDate, birth);
        QFETCH(QString, name);
        QFETCH(QString, surname);
        QFETCH(QStringList, labels);
        QFETCH(QString, famousCaption);
        pass(birth.day(), birth.month(), birth.year(), name, surname);
        const char* names[] = {"LZod",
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
                               "LPif"};
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(text(names[i]), labels[i]);
        QCOMPARE(find<QGroupBox>("GFam")->title(), famousCaption);
        const BirthProfile& p = m_window->profile();
        QCOMPARE(box("EFam"), ToQString(EasternFamousPeople(p.eastern)));
        QVERIFY(!box("EColor").isEmpty());
        QVERIFY(box("EJoke").contains(QStringLiteral(": ")));
        QVERIFY(!box("EMinus").isEmpty());
        QVERIFY(text("LBioRyt").startsWith(QStringLiteral("Физ-")));
        QVERIFY(text("LBioRyt").endsWith(QStringLiteral("% ")));
        QVERIFY(!find<QLabel>("Image1")->pixmap().isNull());
        QCOMPARE(find<QLabel>("Image1")->pixmap().size(), QSize(123, 92));
        QVERIFY(m_window->calculationDone());
        QVERIFY(m_window->biorhythmPending());
        QVERIFY(find<QPushButton>("BNavZod")->isEnabled());
        QVERIFY(action("PBio")->isEnabled());
        QVERIFY(mainPageShown());  // the pass leaves the page alone
        QVERIFY(m_boxes.isEmpty());
    }

    void secondPassReplacesEverything()
    {
        pass(15, 3, 1985, QStringLiteral("Лев"), QStringLiteral("Пак"));
        const QImage first = find<QLabel>("Image1")->pixmap().toImage();
        pass(1, 8, 1990, QStringLiteral("Лев"), QString());
        QCOMPARE(text("LZod"), QStringLiteral("Лев( лат. \"Leo\" )"));
        QVERIFY(find<QLabel>("Image1")->pixmap().toImage() != first);
        QCOMPARE(text("LKab"), QStringLiteral("Имя или фамилия не введены"));
        QCOMPARE(m_window->profile().kabbalahText, std::string("100"));  // kept from the first pass
    }

    void hiddenMessages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("caption");  // empty: no box
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QString>("surnameAfter");
        QTest::addColumn<QString>("kabbalah");
        const QString a = QStringLiteral("Что-то странное. Окошко какое-то с кнопочкой %) Да и текстик...ой-ей-ей...");
        const QString b =
            QStringLiteral("Вроде это второй \"Easter Egg\"(шутка в программе), или третий? Ааа...кто их разберет...");
        const QString none = QStringLiteral("Имя или фамилия не введены");
        QTest::newRow("name") << "kestrow"
                              << "Петров" << a << ""
                              << "Петров" << none;
        QTest::newRow("name in capitals") << "KeStRoW"
                                          << "" << a << ""
                                          << "" << none;
        QTest::newRow("surname") << "Иван"
                                 << "KESTROW" << b << "Иван"
                                 << "" << none;
        QTest::newRow("both") << "kestrow"
                              << "Kestrow" << QString() << "kestrow"
                              << "Kestrow"
                              << "0";
        QTest::newRow("leading blank") << " kestrow"
                                       << "Петров" << QString() << " kestrow"
                                       << "Петров"
                                       << "279";
    }

    void hiddenMessages()
    {
        QFETCH(QString, name);
        QFETCH(QString, surname);
        QFETCH(QString, caption);
        QFETCH(QString, nameAfter);
        QFETCH(QString, surnameAfter);
        QFETCH(QString, kabbalah);
        pass(1, 1, 2000, name, surname);
        if (caption.isEmpty()) {
            QVERIFY(m_boxes.isEmpty());
        } else {
            QCOMPARE(m_boxes.size(), 1);
            QCOMPARE(m_boxes[0].caption, caption);
        }
        QCOMPARE(find<QLineEdit>("EditName")->text(), nameAfter);
        QCOMPARE(find<QLineEdit>("EditSurname")->text(), surnameAfter);
        QCOMPARE(text("LKab"), kabbalah);
    }

    void hiddenMessageTextsAndNumberOfTheTypedName()
    {
        pass(1, 1, 2000, QStringLiteral("kestrow"), QStringLiteral("Петров"));
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(m_boxes[0].text.startsWith(
            QStringLiteral("Вы нашли первый \"Easter Egg\"(шутка в программе)\n"
                           "Да, да, есть и другие, но спрятаны в других местах "
                           "естественно ;)А в награду текстик( также можете найти его на ")));
        QVERIFY(m_boxes[0].text.endsWith(QStringLiteral("\nВ общем, взрываются они...")));
        QVERIFY(m_boxes[0].text.size() > 1200 && m_boxes[0].text.size() < 1800);
        // k 1 + e 5 + s 9 + t 1 + r 8 + o 5 + w 0 = 29: the number of the name as typed.
        QCOMPARE(text("LNumName"), QStringLiteral("2"));

        m_boxes.clear();
        pass(1, 1, 2000, QStringLiteral("Иван"), QStringLiteral("kestrow"));
        QCOMPARE(m_boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(m_boxes[0].text.startsWith(
            QStringLiteral("У нас, оказывается, есть сайт %) , и адрес его, наверное, такой: ")));
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("\nА еще Журнал: ")));
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("\nИ вот текстик с Журнала:\n\n")));
        QCOMPARE(m_boxes[0].text.split(QStringLiteral("\n\n")).size(), 5);  // the heading and four stanzas
    }

    void enterRunsThePassOnlyFromTheNameField()
    {
        find<QLineEdit>("EditSurname")->setText(QStringLiteral("Петров"));
        QTest::keyClick(find<QLineEdit>("EditSurname"), Qt::Key_Return);
        QVERIFY(!m_window->calculationDone());
        find<QLineEdit>("EditName")->setText(QStringLiteral("Иван"));
        QTest::keyClick(find<QLineEdit>("EditName"), Qt::Key_Return);
        QVERIFY(m_window->calculationDone());
        QCOMPARE(text("LKab"), QStringLiteral("332"));
    }

    // A paste with a line break or a tab is not taken by the name fields; letters from any script
    // are.
    void nameFieldsRefuseControlCharacters()
    {
        for (const char* name : {"EditName", "EditSurname"}) {
            QLineEdit* field = find<QLineEdit>(name);
            field->clear();
            field->insert(QStringLiteral("Зоё"));
            for (const QString& pasted :
                 {QStringLiteral("Ив\nан"), QStringLiteral("Ли\tКим"), QStringLiteral("\u0085")})
                field->insert(pasted);
            QCOMPARE(field->text(), QStringLiteral("Зоё"));
            field->insert(QStringLiteral(" José"));
            QCOMPARE(field->text(), QStringLiteral("Зоё José"));
        }
    }

    void dateListsThroughTheControls()
    {
        auto* day = find<QComboBox>("CBDay");
        pickDate(31, 1, 2005);
        auto pickMonth = [this](int month) { testing::PickListItem(m_window.get(), "CBMonth", month - 1); };
        auto pickYear = [this](int year) { testing::PickListItem(m_window.get(), "CBYear", year - kFirstBirthYear); };
        pickMonth(4);
        QCOMPARE(day->count(), 30);
        QCOMPARE(day->currentText(), QStringLiteral("30"));
        pickMonth(5);
        QCOMPARE(day->count(), 31);
        QCOMPARE(day->currentText(), QStringLiteral("30"));

        pickDate(29, 2, 2004);
        pickYear(2005);
        QCOMPARE(day->count(), 28);
        QCOMPARE(day->currentText(), QStringLiteral("28"));
        pickYear(2008);
        QCOMPARE(day->count(), 29);
        QCOMPARE(day->currentText(), QStringLiteral("28"));

        pickDate(15, 3, 2001);
        pickYear(2004);
        QCOMPARE(day->count(), 31);
        QCOMPARE(day->currentText(), QStringLiteral("15"));

        pickYear(2000);
        pickMonth(2);
        QCOMPARE(day->count(), 29);
        QCOMPARE(m_window->dateLists().selectedDate(), (CivilDate{15, 2, 2000}));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
