// The main window driven through its controls, on the offscreen platform, with a fixed clock and
// the message boxes answered by the test.

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "app/main_window.h"
#include "biorhythm/biorhythm_page.h"
#include "horoscope/text_corpus.h"
#include "numerology/name_dictionary.h"
#include "ui/message_box.h"

using namespace orbilune;

namespace {

// One message box as the handler installed in initTestCase receives it. Caption, text and buttons
// are kept so tests can compare them without any dialog being shown.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Reads exactly text.size() bytes as UTF-8, so it does not depend on a terminating null. The
// explicit cast matches the qsizetype length that QString::fromUtf8 takes.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Every test slot gets a fresh window from init() and loses it in cleanup(). Message boxes go into
// m_boxes instead of the screen, so a slot can count them and read them after the click that
// raised them.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // The window's clock lambda reads this member on every call rather than copying it once. A
    // test can assign a new date between steps and the window sees it at once, as biorhythmPage
    // does.
    QDate m_today{2005, 12, 11};
    // Owned here; cleanup() destroys it, and open() replaces any earlier window by move-assigning
    // a new one.
    std::unique_ptr<TFormMain> m_window;
    // Boxes recorded since the last init(), oldest first, so m_boxes[0] is the first box raised in
    // the current slot.
    QList<ShownBox> m_boxes;

    // Looks up a control by objectName anywhere under the window. qFatal stops the whole run with
    // the missing name, so a renamed control fails loudly instead of crashing on a null pointer.
    template <typename T>
    T* find(const char* name) const
    {
        T* child = m_window->findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr)
            qFatal("no control %s", name);
        return child;
    }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    QString box(const char* edit) const { return find<QTextEdit>(edit)->toPlainText(); }
    // Every description page is shown in the shared EMain box, so this is the page text whichever
    // command opened it.
    QString page() const { return box("EMain"); }
    QAction* action(const char* name) const { return find<QAction>(name); }

    // Builds the window with a clock that returns m_today, then waits until it is exposed.
    // Visibility checks and mouse clicks made before that point would not act on a mapped window.
    void open(QDate today)
    {
        m_today = today;
        m_window = std::make_unique<TFormMain>([this] { return m_today; });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Picks a date as the user would, list by list.
    void pickDate(int day, int month, int year)
    {
        // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction.
        // The signal is emitted by hand so the window's handlers run as they would for a real
        // pick.
        auto pick = [](QComboBox* list, int position) {
            list->setCurrentIndex(position);
            emit list->activated(position);
        };
        // The year list starts at 1920, so the index is year - 1920; 1985 gives 65 and the 101
        // entries reach 2020. Year and month go first because they set how many days CBDay offers.
        // Picking 29 February 2004 day-first could be clamped by a list left at a shorter month.
        pick(find<QComboBox>("CBYear"), year - 1920);
        pick(find<QComboBox>("CBMonth"), month - 1);
        pick(find<QComboBox>("CBDay"), day - 1);
    }

    // One full calculation pass as the user makes it: date, then both name fields, then a click on
    // BMain. setText emits no returnPressed, so only the click starts the pass.
    void pass(int day, int month, int year, const QString& name, const QString& surname)
    {
        pickDate(day, month, year);
        find<QLineEdit>("EditName")->setText(name);
        find<QLineEdit>("EditSurname")->setText(surname);
        QTest::mouseClick(find<QPushButton>("BMain"), Qt::LeftButton);
    }

    // The GMain group being visible is the mark of the main page; description pages hide it and
    // show EMain.
    bool mainPageShown() const { return find<QGroupBox>("GMain")->isVisible(); }

private slots:
    void initTestCase()
    {
        // QStandardPaths test mode sends settings to a test location, so runs do not read or
        // change the user's files.
        QStandardPaths::setTestModeEnabled(true);   // settings go to QtTest's folder, not the user's
        // The Russian locale supplies the comma decimal separator seen in expected values such as
        // "63,1%", and the Russian month names in CBMonth.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // Every message box becomes a record in m_boxes and nothing modal appears, so a click that
        // raises a box returns at once.
        SetMessageBoxHandler([this](QWidget*, const QString& caption, const QString& text,
                                    QMessageBox::StandardButtons buttons) {
            m_boxes.append({caption, text, buttons});
        });
    }

    // A clean box list and a window opened on 11.12.2005 before each slot, whatever date the
    // previous slot left in m_today.
    void init()
    {
        m_boxes.clear();
        open(QDate(2005, 12, 11));
    }

    void cleanup() { m_window.reset(); }

    // Before any pass, only the main-page and pass commands are enabled and every description
    // command is disabled. The date lists show the clock's date.
    void startState()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Orbilune - 11.12.2005"));
        QCOMPARE(find<QWidget>("Client")->size(), QSize(668, 514));
        QVERIFY(find<QPushButton>("BNavMain")->isEnabled());
        QVERIFY(find<QPushButton>("BMain")->isEnabled());
        for (const char* name : {"BNavZod", "BNavDruid", "BNavJap", "BNavEgypt", "BNavNum", "BNavProf", "BNavZoro",
                                 "BNavKor", "BNavGastr", "BNavFlow", "BNavElem", "BKab", "BPif", "BBio"})
            QVERIFY2(!find<QPushButton>(name)->isEnabled(), name);
        QVERIFY(action("PMain")->isEnabled());
        QVERIFY(action("PExit")->isEnabled());
        for (const char* name : {"PZod", "PDruid", "PJapan", "PEgypt", "PNumName", "PProf", "PZoro", "PKor",
                                 "PGastr", "PElem", "PFlow", "PKab", "PPif", "PBio"})
            QVERIFY2(!action(name)->isEnabled(), name);
        QCOMPARE(text("LZod"), QStringLiteral("Знак"));
        QCOMPARE(text("LBioRyt"), QStringLiteral("Проценты"));
        QCOMPARE(find<QGroupBox>("GFam")->title(), QStringLiteral("Известные люди:"));
        QVERIFY(mainPageShown());
        QVERIFY(!find<QTextEdit>("EMain")->isVisible());
        // The calendar may not exist until the biorhythm page is first opened, so a null result
        // passes as well as a hidden one.
        const QWidget* calendar = m_window->findChild<QWidget*>(QStringLiteral("BioCalendar"));
        QVERIFY(calendar == nullptr || !calendar->isVisible());
        QCOMPARE(find<QLineEdit>("EditName")->maxLength(), 16);
        QCOMPARE(find<QComboBox>("CBDay")->count(), 31);
        QCOMPARE(find<QComboBox>("CBDay")->currentText(), QStringLiteral("11"));
        QCOMPARE(find<QComboBox>("CBMonth")->currentText(), QStringLiteral("Декабрь"));
        QCOMPARE(find<QComboBox>("CBYear")->currentText(), QStringLiteral("2005"));
        // 101 entries: 1920 through 2020 inclusive.
        QCOMPARE(find<QComboBox>("CBYear")->count(), 101);
    }

    // When the clock falls on a month's last day, the day list must have exactly that month's
    // length and select its last entry. 29 February 2004 gives 29 entries with index 28.
    void startOnTheLastDayOfAMonth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("year");
        QTest::newRow("29 February 2004") << QDate(2004, 2, 29) << 29 << QStringLiteral("2004");
        QTest::newRow("31 December 2005") << QDate(2005, 12, 31) << 31 << QStringLiteral("2005");
        // 2026 lies beyond the year list, and the row expects 2020, the list's last entry, to be
        // shown while the day list still follows March.
        QTest::newRow("31 March 2026, past the list") << QDate(2026, 3, 31) << 31 << QStringLiteral("2020");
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

    // One row per birth date and name pair. The labels column lists the expected label texts in
    // the same order as the names array of the test below.
    void passFillsEveryLabelAndBox_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QStringList>("labels");   // LZod LDruid LJapan LEgypt LNumName LProf LZoro LKor LGastr LCvet LElem LKab LPif
        QTest::addColumn<QString>("famousCaption");
        QTest::newRow("15.03.1985 Иван Петров")
            << QDate(1985, 3, 15) << QStringLiteral("Иван") << QStringLiteral("Петров")
            << QStringList{"Рыбы( лат. \"Pisces\" )", "Липа", "Год Синего Вола(Быка)", "Озирис", "2",
                           "Писатели, актеры, музыканты", "Барсук", "Пудель", "Виноград, яблоки, гранаты", "Лилия",
                           "Вода", "332", "13"}
            << QStringLiteral("В год Вола(Быка) родились:");
        QTest::newRow("27.01.1971 no names")
            << QDate(1971, 1, 27) << QString() << QString()
            << QStringList{"Водолей( лат. \"Aquarius\" )", "Кипарис", "Год Белой Свиньи", "Нут", "Имя не введено",
                           "Юристы, инженеры, психологи", "Олень", "Овчарка", "Мед, гранаты, яблоки", "Бессмертник",
                           "Воздух", "Имя или фамилия не введены", "14"}
            << QStringLiteral("В год Кабана(Свиньи) родились:");
        QTest::newRow("24.06.2000 digits and Пак")
            << QDate(2000, 6, 24) << QStringLiteral("123") << QStringLiteral("Пак")
            << QStringList{"Рак( лат. \"Cancer\" )", "Береза", "Год Белого Дракона", "Нил", "Имя не введено",
                           "Психологи, часовщики, лесоводы", "Сова", "Пекинес", "Злаки, рыба, некислые овощи",
                           "Тюльпан", "Вода", "71", "13"}
            << QStringLiteral("В год Дракона родились:");
    }

    // labels[i] is checked against names[i], so each row's list must keep that order. The
    // famous-people box is compared with the library text for the eastern index the pass stored in
    // the profile.
    void passFillsEveryLabelAndBox()
    {
        QFETCH(QDate, birth);
        QFETCH(QString, name);
        QFETCH(QString, surname);
        QFETCH(QStringList, labels);
        QFETCH(QString, famousCaption);
        pass(birth.day(), birth.month(), birth.year(), name, surname);
        const char* names[] = {"LZod", "LDruid", "LJapan", "LEgypt", "LNumName", "LProf", "LZoro",
                               "LKor",  "LGastr", "LCvet",  "LElem",  "LKab",     "LPif"};
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(text(names[i]), labels[i]);
        QCOMPARE(find<QGroupBox>("GFam")->title(), famousCaption);
        const BirthProfile& p = m_window->profile();
        QCOMPARE(box("EFam"), Q(EasternFamousPeople(p.easternIndex)));
        QVERIFY(!box("EColor").isEmpty());
        QVERIFY(box("EJoke").contains(QStringLiteral(": ")));
        QVERIFY(!box("EMinus").isEmpty());
        // The percent label reads "Физ-…% Эмоц-…% Инт-…% " with a trailing blank, as the exact
        // value in biorhythmPage shows.
        QVERIFY(text("LBioRyt").startsWith(QStringLiteral("Физ-")));
        QVERIFY(text("LBioRyt").endsWith(QStringLiteral("% ")));
        QVERIFY(!find<QLabel>("Image1")->pixmap().isNull());
        // The zodiac picture is shown at 123 by 92 pixels whatever image the pass chose.
        QCOMPARE(find<QLabel>("Image1")->pixmap().size(), QSize(123, 92));
        QVERIFY(m_window->calculationDone());
        // A pass marks the biorhythm page as pending: it is computed on its next opening, not
        // during the pass.
        QVERIFY(m_window->biorhythmPending());
        QVERIFY(find<QPushButton>("BNavZod")->isEnabled());
        QVERIFY(action("PBio")->isEnabled());
        QVERIFY(mainPageShown());   // the pass leaves the page alone
        QVERIFY(m_boxes.isEmpty());
    }

    // With an empty surname, the second pass shows the no-name message on LKab. The profile's
    // kabbalahText keeps "100" from the first pass, because that pass does not clear it.
    void secondPassReplacesEverything()
    {
        pass(15, 3, 1985, QStringLiteral("Лев"), QStringLiteral("Пак"));
        const QImage first = find<QLabel>("Image1")->pixmap().toImage();
        pass(1, 8, 1990, QStringLiteral("Лев"), QString());
        QCOMPARE(text("LZod"), QStringLiteral("Лев( лат. \"Leo\" )"));
        QVERIFY(find<QLabel>("Image1")->pixmap().toImage() != first);
        QCOMPARE(text("LKab"), QStringLiteral("Имя или фамилия не введены"));
        QCOMPARE(m_window->profile().kabbalahText, std::string("100"));   // kept from the first pass
    }

    // A trigger word typed into the name or surname raises one box, matched without regard to
    // case, and the field holding it is emptied. With the word in both fields no box appears and
    // both keep their text. A leading blank stops the match.
    void hiddenMessages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("caption");   // empty: no box
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QString>("surnameAfter");
        QTest::addColumn<QString>("kabbalah");
        const QString a = QStringLiteral("Что-то странное. Окошко какое-то с кнопочкой %) Да и текстик...ой-ей-ей...");
        const QString b = QStringLiteral(
            "Вроде это второй \"Easter Egg\"(шутка в программе), или третий? Ааа...кто их разберет...");
        const QString none = QStringLiteral("Имя или фамилия не введены");
        // The name field is emptied before the kabbalah number is made, so the label reports a
        // missing name even though a name was typed.
        QTest::newRow("name") << "kestrow" << "Петров" << a << "" << "Петров" << none;
        QTest::newRow("name in capitals") << "KeStRoW" << "" << a << "" << "" << none;
        QTest::newRow("surname") << "Иван" << "KESTROW" << b << "Иван" << "" << none;
        // Both fields keep the word, no box appears, and the kabbalah sum of the two words is "0".
        QTest::newRow("both") << "kestrow" << "Kestrow" << QString() << "kestrow" << "Kestrow" << "0";
        QTest::newRow("leading blank") << " kestrow" << "Петров" << QString() << " kestrow" << "Петров" << "279";
    }

    // An empty caption column means no box may appear at all. Otherwise exactly one box with that
    // caption, followed by the field contents and kabbalah label the row expects.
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

    // The name box offers Ok and Cancel. Its text is checked only at both ends and for a length
    // between 1200 and 1800 characters, so wording inside can change freely.
    void hiddenMessageTextsAndNumberOfTheTypedName()
    {
        pass(1, 1, 2000, QStringLiteral("kestrow"), QStringLiteral("Петров"));
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(m_boxes[0].text.startsWith(QStringLiteral("Вы нашли первый \"Easter Egg\"(шутка в программе)\n"
                                                           "Да, да, есть и другие, но спрятаны в других местах "
                                                           "естественно ;)А в награду текстик( также можете найти его на ")));
        QVERIFY(m_boxes[0].text.endsWith(QStringLiteral("\nВ общем, взрываются они...")));
        QVERIFY(m_boxes[0].text.size() > 1200 && m_boxes[0].text.size() < 1800);
        // k 1 + e 5 + s 9 + t 1 + r 8 + o 5 + w 0 = 29: the number of the name as typed.
        QCOMPARE(text("LNumName"), QStringLiteral("2"));

        // Cleared so that m_boxes[0] is the surname box of the next pass. The name number above
        // comes from the word as typed, even though the field is then emptied: 29 reduces to 2.
        m_boxes.clear();
        pass(1, 1, 2000, QStringLiteral("Иван"), QStringLiteral("kestrow"));
        // The surname box offers Ok only, unlike the name box above.
        QCOMPARE(m_boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(m_boxes[0].text.startsWith(QStringLiteral("У нас, оказывается, есть сайт %) , и адрес его, наверное, такой: ")));
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("\nА еще Журнал: ")));
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("\nИ вот текстик с Журнала:\n\n")));
        // Blank lines split the text into five parts: the heading and four stanzas.
        QCOMPARE(m_boxes[0].text.split(QStringLiteral("\n\n")).size(), 5);   // the heading and four stanzas
    }

    // Return in the surname field does nothing. Return in the name field runs a full pass, giving
    // the same kabbalah 332 as the Иван Петров row.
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

    // Before any pass, clicking a result label keeps the main page and EMain stays empty. PMain
    // still works.
    void labelsDoNothingBeforeTheFirstPass()
    {
        for (const char* name : {"LZod", "LDruid", "LJapan", "LEgypt", "LNumName", "LProf", "LZoro", "LKor", "LGastr",
                                 "LCvet", "LElem", "LKab", "LPif", "LBioRyt"}) {
            QTest::mouseClick(find<QLabel>(name), Qt::LeftButton);
            QVERIFY2(mainPageShown(), name);
        }
        QVERIFY(page().isEmpty());
        action("PMain")->trigger();
        QVERIFY(mainPageShown());
    }

    // Each description page with its three routes, a navigation button, a popup action and a
    // label, plus the first line that page must start with.
    void pageCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("zodiac") << "BNavZod" << "PZod" << "LZod" << "РЫБЫ";
        QTest::newRow("druid") << "BNavDruid" << "PDruid" << "LDruid" << "ЛИПА";
        QTest::newRow("eastern") << "BNavJap" << "PJapan" << "LJapan" << " ГОД ВОЛА(БЫКА).";
        QTest::newRow("egypt") << "BNavEgypt" << "PEgypt" << "LEgypt" << "ОЗИРИС";
        QTest::newRow("professions") << "BNavProf" << "PProf" << "LProf" << "Рыбы";
        QTest::newRow("zoroastrian") << "BNavZoro" << "PZoro" << "LZoro" << "Барсук";
        QTest::newRow("korean") << "BNavKor" << "PKor" << "LKor" << "ПУДЕЛЬ";
        QTest::newRow("gastronomic") << "BNavGastr" << "PGastr" << "LGastr" << "Общий:";
        QTest::newRow("flower") << "BNavFlow" << "PFlow" << "LCvet" << "Лилия";
        QTest::newRow("element") << "BNavElem" << "PElem" << "LElem" << "Вода";
        QTest::newRow("kabbalah") << "BKab" << "PKab" << "LKab" << "Сумма: 332";
        QTest::newRow("pythagoras") << "BPif" << "PPif" << "LPif" << "Приходов на Землю: 13";
        QTest::newRow("name number") << "BNavNum" << "PNumName" << "LNumName" << "Число имени 2";
    }

    // The label, the popup action and the button must open the same page, and the label and action
    // routes give focus to the page's navigation button. The button route must reproduce the
    // label's full text.
    void pageCommands()
    {
        QFETCH(QString, button);
        QFETCH(QString, popup);
        QFETCH(QString, label);
        QFETCH(QString, firstLine);
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        // Object names are ASCII, so toLatin1 gives the const char* that find takes.
        auto* nav = find<QPushButton>(button.toLatin1().constData());
        // The text up to the first LF, or the whole page when it has none.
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

        if (button != QLatin1String("BNavNum")) {   // the name button opens the fuller name page
            find<QPushButton>("BNavMain")->click();
            nav->click();
            QCOMPARE(page(), byLabel);
        }
    }

    // The name page is the dictionary page for the current name field over the article for the
    // number from the last pass. Editing the field changes only the heading: typed Федор shows the
    // entry Фёдор with article 2 still below. An empty field leaves the article alone.
    void namePages()
    {
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        find<QPushButton>("BNavNum")->click();
        QCOMPARE(page(), Q(NameDescriptionPageText("Иван", 2)));
        QVERIFY(page().startsWith(QStringLiteral("Имя: Иван\n")));
        // The name edited without a new pass: the new entry above the old number's article.
        find<QLineEdit>("EditName")->setText(QStringLiteral("Федор"));
        find<QPushButton>("BNavNum")->click();
        QVERIFY(page().startsWith(QStringLiteral("Имя: Фёдор\n")));
        QVERIFY(page().contains(QStringLiteral("\n\nЧисло имени 2\n")));
        find<QLineEdit>("EditName")->clear();
        find<QPushButton>("BNavNum")->click();
        QVERIFY(page().startsWith(QStringLiteral("Число имени 2\n")));

        // After a pass with both fields empty, every route to the name page gives the no-name
        // text, and BKab gives the text for a missing name or surname.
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

    // BKab recomputes from the fields as they are now: Иван Сидоров gives 320. That value is
    // stored in kabbalahText, while LKab keeps the 332 written by the pass.
    void kabbalahPageReadsTheFieldsNow()
    {
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        find<QLineEdit>("EditSurname")->setText(QStringLiteral("Сидоров"));
        find<QPushButton>("BKab")->click();
        QVERIFY(page().startsWith(QStringLiteral("Сумма: 320\n")));
        QCOMPARE(m_window->profile().kabbalahText, std::string("320"));
        QCOMPARE(text("LKab"), QStringLiteral("332"));   // the label keeps what the pass wrote
    }

    // Opening the biorhythm page hides EMain and shows the calendar. BNavMain hides the calendar
    // and gauges again, and the labels keep the last pass's values.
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

    // The day list resizes with the month and year, and a day past the new end is clamped to the
    // last day. A longer month keeps the clamped day: 31 January becomes 30 in April and stays 30
    // in May.
    void dateListsThroughTheControls()
    {
        auto* day = find<QComboBox>("CBDay");
        pickDate(31, 1, 2005);
        // The same steps as pickDate for a single list, so one part of the date can change without
        // touching the others.
        auto pickMonth = [this](int month) {
            auto* list = find<QComboBox>("CBMonth");
            list->setCurrentIndex(month - 1);
            emit list->activated(month - 1);
        };
        auto pickYear = [this](int year) {
            auto* list = find<QComboBox>("CBYear");
            list->setCurrentIndex(year - 1920);
            emit list->activated(year - 1920);
        };
        pickMonth(4);
        QCOMPARE(day->count(), 30);
        QCOMPARE(day->currentText(), QStringLiteral("30"));
        pickMonth(5);
        QCOMPARE(day->count(), 31);
        QCOMPARE(day->currentText(), QStringLiteral("30"));

        // 29.02.2004 moved to 2005 leaves 28 days and clamps to 28. Moved on to leap year 2008,
        // the list grows to 29 but the selection stays 28.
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

        // Year first, then February: 15.03.2000 becomes 15.02.2000 with 29 days, and dateLists
        // reports that date.
        pickYear(2000);
        pickMonth(2);
        QCOMPARE(day->count(), 29);
        QCOMPARE(m_window->dateLists().selectedDate(), (CivilDate{15, 2, 2000}));
    }

    void biorhythmPage()
    {
        // Born 10.12.2005; the program started on 11.12.2005.
        open(QDate(2005, 12, 11));
        // A birth one day before the clock's date.
        pass(10, 12, 2005, QStringLiteral("Иван"), QString());
        // The pass computes for the clock's date 11.12.2005, one day lived. The comma comes from
        // the Russian locale.
        QCOMPARE(text("LBioRyt"), QStringLiteral("Физ-63,1% Эмоц-60,96% Инт-59,41% "));

        // The page is opened a day later: it computes for the clock's date, two days lived.
        m_today = QDate(2005, 12, 12);
        // Opening computes for the clock's date, now 12.12, and clears the pending mark.
        find<QPushButton>("BBio")->click();
        QVERIFY(!m_window->biorhythmPending());
        // 12.12.2005 minus 10.12.2005 is 2 days.
        QCOMPARE(m_window->profile().biorhythm.daysLived, 2);
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 0 лет"));
        // The calendar showed 11.12 and is set back to the start day: nothing changes there.
        QCOMPARE(text("LDnPro"), QStringLiteral("Прожито: 2 дней"));

        // Picking a date recomputes at once, with the other caption.
        find<QCalendarWidget>("BioCalendar")->setSelectedDate(QDate(2005, 12, 12));
        // Picking a date recomputes at once for that date and switches to the other caption form.
        QCOMPARE(text("LDnPro"), QStringLiteral("Прожито дней: 2"));
        find<QCalendarWidget>("BioCalendar")->setSelectedDate(QDate(2005, 12, 11));
        QCOMPARE(text("LDnPro"), QStringLiteral("Прожито дней: 1"));
        // At one day lived, the same percents as the pass made for 11.12.
        QCOMPARE(text("LPerPhys"), QStringLiteral("63,1%"));
        QCOMPARE(text("LPerEmot"), QStringLiteral("60,96%"));
        QCOMPARE(text("LPerIntel"), QStringLiteral("59,41%"));
        // The gauge shows 63 for 63,1%.
        QCOMPARE(find<QProgressBar>("GauPhys")->value(), 63);
        // The physical arrow shows the rising picture from TrendArrow(true).
        QCOMPARE(find<QLabel>("ImP")->pixmap().toImage(), TrendArrow(true).toImage());

        // A date before the birth: nothing lived, all falling.
        find<QCalendarWidget>("BioCalendar")->setSelectedDate(QDate(2004, 1, 1));
        // A date before the birth clamps to zero days, zero years and 0%, with falling arrows.
        QCOMPARE(text("LDnPro"), QStringLiteral("Прожито дней: 0"));
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 0 лет"));
        QCOMPARE(text("LPerIntel"), QStringLiteral("0%"));
        QCOMPARE(find<QLabel>("ImI")->pixmap().toImage(), TrendArrow(false).toImage());

        // A second opening does not compute again.
        find<QPushButton>("BNavMain")->click();
        m_today = QDate(2006, 6, 1);
        find<QPushButton>("BBio")->click();
        // A second opening with no new pass keeps the last result even though the clock has moved
        // to 2006.
        QCOMPARE(text("LDnPro"), QStringLiteral("Прожито дней: 0"));

        // A new pass: the next opening computes again and moves the calendar to the start day.
        find<QPushButton>("BNavMain")->click();
        find<QPushButton>("BMain")->click();
        // BMain runs a pass with the fields as they stand, and the biorhythm page is pending
        // again.
        QVERIFY(m_window->biorhythmPending());
        m_today = QDate(2015, 12, 10);
        action("PBio")->trigger();
        // The recomputing opening sets the calendar to 11.01.2004, and the days caption reads 0
        // lived for that date.
        QCOMPARE(find<QCalendarWidget>("BioCalendar")->selectedDate(), QDate(2004, 1, 11));
        QCOMPARE(text("LDnPro"), QStringLiteral("Прожито дней: 0"));
    }

    // Years lived, with the Russian noun form: 20 лет by 11.12.2005, 21 год a year later, and 8014
    // года on 31.12.9999 (9999 − 1985).
    void biorhythmYearsAndLaterDates()
    {
        open(QDate(2005, 12, 11));
        pass(1, 1, 1985, QString(), QString());
        // Clicking the percent label opens the biorhythm page, the same as BBio.
        QTest::mouseClick(find<QLabel>("LBioRyt"), Qt::LeftButton);
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 20 лет"));
        find<QCalendarWidget>("BioCalendar")->setSelectedDate(QDate(2006, 12, 11));
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 21 год"));
        find<QCalendarWidget>("BioCalendar")->setSelectedDate(QDate(9999, 12, 31));
        QCOMPARE(text("LLetPr"), QStringLiteral("Прожито: 8014 года"));
    }

    // Clicks on the three gauges in a set order. The first box comes on the fifth click, Intel
    // after Emot. The second comes four clicks later, again on an Emot click, with shorter text,
    // and no other click raises one.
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
        QCOMPARE(m_boxes[0].text, QStringLiteral("Ух ты, оказывается, тут есть и третий \"Easter Egg\"(шутка в программе) =]"));
        click("GauPhys");
        click("GauEmot");
        click("GauIntel");
        QCOMPARE(m_boxes.size(), 1);
        click("GauEmot");
        QCOMPARE(m_boxes.size(), 2);
        QCOMPARE(m_boxes[1].text, QStringLiteral("Ух ты, оказывается тут есть и третий EE =]"));
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot.
// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
