// The people book with 10,000 people: opening the book window, one keystroke of the search, and
// an import of 10,000 rows, each timed on its own (what prepares it is left out) and reported as
// the median of several runs, with the slowest run beside it.
// Built by the test set-up, run by hand:
//   QT_QPA_PLATFORM=offscreen build/tests/orbilune_people_bench

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/people/people_csv.h"
#include "gui/people/people_window.h"
#include "gui/widgets/file_dialog.h"
#include "gui/widgets/message_box.h"

using namespace orbilune;

namespace {

constexpr int kPeople = 10000;

// 10,000 different people: 40 first names, 50 surnames, dates spread over the birth years.
std::vector<Person> TenThousandPeople()
{
    const char* const names[] = {"Александр", "Алексей", "Анастасия", "Анна",   "Андрей",  "Антон",   "Борис",
                                 "Валентина", "Василий", "Вера",      "Виктор", "Галина",  "Георгий", "Дарья",
                                 "Дмитрий",   "Евгений", "Екатерина", "Елена",  "Иван",    "Игорь",   "Ирина",
                                 "Кирилл",    "Ксения",  "Лариса",    "Леонид", "Людмила", "Максим",  "Мария",
                                 "Михаил",    "Наталья", "Николай",   "Ольга",  "Павел",   "Пётр",    "Светлана",
                                 "Семён",     "Сергей",  "Татьяна",   "Фёдор",  "Юлия"};
    const char* const surnames[] = {
        "Андреев",  "Белов",   "Борисов",  "Васильев", "Волков",  "Воробьёв", "Гаврилов", "Голубев", "Григорьев",
        "Дмитриев", "Егоров",  "Ёлкин",    "Жуков",    "Зайцев",  "Иванов",   "Ильин",    "Казаков", "Киселёв",
        "Козлов",   "Комаров", "Кузнецов", "Лебедев",  "Макаров", "Медведев", "Михайлов", "Морозов", "Никитин",
        "Николаев", "Новиков", "Орлов",    "Павлов",   "Петров",  "Попов",    "Романов",  "Семёнов", "Сергеев",
        "Смирнов",  "Соколов", "Соловьёв", "Степанов", "Тарасов", "Тихонов",  "Фёдоров",  "Фролов",  "Чернов",
        "Шестаков", "Яковлев", "Жаров",    "Щукин",    "Юдин"};
    const char* const notes[] = {"", "коллега", "", "сосед", "", "одноклассник", "", "родственник, по маме"};
    std::vector<Person> people;
    for (int i = 0; i < kPeople; ++i) {
        Person person;
        person.birth = AddDays({1, 1, 1930}, static_cast<long long>(i) * 3);
        person.name = names[i % 40];
        person.surname = surnames[(i / 40) % 50];
        person.note = notes[i % 8];
        people.push_back(person);
    }
    return people;
}

// Runs `prepare` (untimed) then `step` (timed) `runs` times; reports the median in milliseconds.
void Measure(int runs, const std::function<void()>& prepare, const std::function<void()>& step)
{
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        step();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    qInfo("median %.2f ms, fastest %.2f ms, slowest %.2f ms over %d runs", median, ms.front(), ms.back(), runs);
    QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
}

void Type(QWidget* widget, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

class PeopleBench : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_book;
    QString m_csv;

private slots:
    void initTestCase()
    {
        SetMessageBoxHandler([](QWidget*, const QString&, const QString&, QMessageBox::StandardButtons) {});
        SetQuestionHandler(
            [](QWidget*, const QString&, const QString&, QMessageBox::StandardButtons) { return QMessageBox::Yes; });
        m_book = m_folder.filePath(QStringLiteral("people.db"));
        PeopleStore store(m_book.toStdString());
        const std::vector<Person> people = TenThousandPeople();
        const auto imported = store.importPeople(people, NoteConflict::KeepBookNote);
        QVERIFY2(imported && imported->added == kPeople, imported ? "" : imported.reason().c_str());
        m_csv = m_folder.filePath(QStringLiteral("people.csv"));
        QFile csv(m_csv);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(QByteArray::fromStdString(FormatPeopleCsv(*store.list())));
    }

    // From nothing to the whole list on screen: the file opened and checked, 10,000 people read.
    void openingTheBookWindow()
    {
        std::unique_ptr<PeopleStore> store;
        std::unique_ptr<PeopleWindow> window;
        Measure(
            15,
            [&] {
                window.reset();
                store.reset();
            },
            [&] {
                store = std::make_unique<PeopleStore>(m_book.toStdString());
                window = std::make_unique<PeopleWindow>(*store, nullptr);
                window->show();
                QCoreApplication::processEvents();
            });
        QCOMPARE(window->model().rowCount(), kPeople);
    }

    void oneSearchKeystroke_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::newRow("first letter (to 1 letter)") << QString() << int(Qt::Key_unknown) << QStringLiteral("е");
        QTest::newRow("one more letter (3 to 4 letters)")
            << QStringLiteral("пет") << int(Qt::Key_unknown) << QStringLiteral("р");
        QTest::newRow("a date (15.0 to 15.03)") << QStringLiteral("15.0") << int(Qt::Key_3) << QStringLiteral("3");
        QTest::newRow("erased (to everyone)") << QStringLiteral("п") << int(Qt::Key_Backspace) << QString();
    }

    // One key typed into the search text: the search, the list refilled and drawn.
    void oneSearchKeystroke()
    {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, typed);
        PeopleStore store(m_book.toStdString());
        PeopleWindow window(store, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* search = window.findChild<QLineEdit*>(QStringLiteral("PeopleSearch"));
        Measure(
            40,
            [&] {
                search->setText(before);
                search->setCursorPosition(static_cast<int>(before.size()));
                QCoreApplication::processEvents();
            },
            [&] {
                Type(search, key, typed);
                window.repaint();
            });
        QVERIFY(window.model().rowCount() > 0);
    }

    // "Импорт..." of a file of 10,000 rows into an empty book: read, checked, counted, stored and
    // shown.
    void importingTenThousandRows()
    {
        SetOpenFileChooser([this](QWidget*, const SaveRequest&) { return m_csv; });
        int run = 0;
        std::unique_ptr<PeopleStore> store;
        std::unique_ptr<PeopleWindow> window;
        Measure(
            5,
            [&] {
                window.reset();
                store = std::make_unique<PeopleStore>(
                    m_folder.filePath(QStringLiteral("empty%1.db").arg(++run)).toStdString());
                window = std::make_unique<PeopleWindow>(*store, nullptr);
                window->show();
                QCoreApplication::processEvents();
            },
            [&] { window->findChild<QPushButton*>(QStringLiteral("BImport"))->click(); });
        QCOMPARE(window->model().rowCount(), kPeople);
    }
};

QTEST_MAIN(PeopleBench)
#include "people_bench.moc"
