// The people book driven as a user drives it: saving the person in the controls, the book window
// (search, open, edit, delete and undo, import and export), the recent people, and a restart. The
// book lives in the fixture's home, emptied before every test.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

#include <unistd.h>

#include <deque>
#include <functional>

#include "core/people/people_book_path.h"
#include "core/people/people_csv.h"
#include "gui/people/people_commands.h"
#include "gui/people/people_window.h"
#include "gui/people/person_dialog.h"
#include "gui/widgets/file_dialog.h"
#include "gui/widgets/message_box.h"
#include "qtglue/qt_conversions.h"

#include "tests/support/window_fixture.h"

using namespace orbilune;
using namespace orbilune::testing;

namespace {
const PersonPlace kPlace{"Тверь, Тверская область, Россия", {56.8587, 35.9176, "Europe/Moscow", {}}};
}  // namespace

class PeopleWindowTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    std::deque<QMessageBox::StandardButton> m_answers;  // for the questions, in turn
    QStringList m_questions;
    QString m_chosenFile;

    PeopleStore& store() { return m_window->peopleCommands()->store(); }
    PeopleWindow* book() { return m_window->peopleWindow(); }
    template <typename T>
    T* inBook(const char* name, const Where& where = Where::current())
    {
        return Find<T>(book(), name, where);
    }
    QLineEdit* search() { return inBook<QLineEdit>("PeopleSearch"); }
    QTableView* list() { return inBook<QTableView>("PeopleList"); }
    QStringList shown()
    {
        QStringList names;
        for (int row = 0; row < book()->model().rowCount(); ++row)
            names.append(ToQString(DisplayName(book()->model().person(row))));
        return names;
    }
    QString bookFile() const { return QString::fromStdString(PeopleBookPath()); }

    // Fills in the person dialog once it is up (it runs modally).
    void whenDialogOpens(std::function<void(PersonDialog*)> fill)
    {
        auto* timer = new QTimer(this);
        timer->setInterval(5);
        connect(timer, &QTimer::timeout, this, [timer, fill] {
            if (auto* dialog = qobject_cast<PersonDialog*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                fill(dialog);
            }
        });
        timer->start();
    }
    // Types text key by key, Cyrillic included (QTest::keyClicks knows Latin-1 only).
    static void type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }
    static void typeInto(QWidget* dialog, const char* field, const QString& text)
    {
        auto* edit = Find<QLineEdit>(dialog, field);
        edit->clear();
        type(edit, text);
    }

    void seed()
    {
        // Пётр Жуков and Дочь have a birth time and place, which the window shows nowhere but keeps.
        const Person people[] = {
            {0, {15, 3, 1985}, "Иван", "Петров", "брат", 0},
            {0, {1, 12, 1990}, "Пётр", "Жуков", "", 0, ClockTime{6, 30}, kPlace},
            {0, {7, 3, 2001}, "Анна", "Ёлкина", "дочь соседа", 0},
            {0, {2, 2, 2002}, "", "", "Дочь", 0, std::nullopt, kPlace},
        };
        for (const Person& person : people)
            QCOMPARE(store().add(person)->status, AddStatus::Added);
    }
    // The window manager makes a window active again when one over it closes; the offscreen
    // platform leaves that to the test. (A window owned by the main window counts as active while
    // the main window is, so the test waits for the application's own active window.)
    static void activate(QWidget* window)
    {
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }
    void openBook()
    {
        activate(m_window.get());
        QTest::keyClick(m_window.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(book()->isVisible());
        QVERIFY(!m_window->takesInput());
        activate(book());
    }

private slots:
    void initTestCase()
    {
        // The book stays where the window program always kept it.
        QCOMPARE(bookFile(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     QStringLiteral("/Kestrow/Orbilune/people.db"));
        SetQuestionHandler([this](QWidget*, const QString&, const QString& text, QMessageBox::StandardButtons) {
            m_questions.append(text);
            if (m_answers.empty())
                return QMessageBox::No;
            const QMessageBox::StandardButton answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
        SetOpenFileChooser([this](QWidget*, const SaveRequest&) { return m_chosenFile; });
        SetSaveFileChooser([this](QWidget*, const SaveRequest&) { return m_chosenFile; });
    }

    void init()
    {
        QVERIFY(QString::fromStdString(PeopleBookPath()).startsWith(m_home.path()));
        m_home.empty();
        m_boxes.clear();
        m_questions.clear();
        m_answers.clear();
        m_chosenFile.clear();
        open(QDate(2026, 12, 12));
    }

    void cleanup()
    {
        m_window.reset();
        QFile::setPermissions(QFileInfo(bookFile()).absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void menusAndKeys()
    {
        QMenu* people = find<QMenu>("MenuPeople");
        QCOMPARE(m_window->menuBar()->actions().value(1), people->menuAction());
        QCOMPARE(people->title(), QStringLiteral("Люди"));
        QVERIFY(m_window->popupMenu()->actions().contains(people->menuAction()));
        QCOMPARE(action("MenuRemember")->text(), QStringLiteral("Запомнить человека"));
        QCOMPARE(action("MenuRemember")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(action("MenuPeopleList")->text(), QStringLiteral("Список людей..."));
        QCOMPARE(action("MenuPeopleList")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QVERIFY(!QFile::exists(bookFile()));  // starting and looking create nothing
        QVERIFY(!QDir(QFileInfo(bookFile()).absolutePath()).exists());

        openBook();
        QCOMPARE(book()->windowTitle(), QStringLiteral("Люди"));
        QCOMPARE(book()->focusWidget(), search());
        QVERIFY(!inBook<QPushButton>("BOpen")->isEnabled());
        QTest::keyClick(book(), Qt::Key_Escape);
        QVERIFY(!book()->isVisible());
        QVERIFY(m_window->takesInput());
    }

    void savingThePersonInTheControls()
    {
        // Both names: saved at once, nothing asked.
        pickDate(15, 3, 1985);
        find<QLineEdit>("EditName")->setText(QStringLiteral("Иван"));
        find<QLineEdit>("EditSurname")->setText(QStringLiteral(" Петров "));
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(m_questions.isEmpty());
        QVERIFY(QFile::exists(bookFile()));  // the folder and the file come with the first person
        auto everyone = *store().list();
        QCOMPARE(everyone.size(), std::size_t(1));
        QCOMPARE(ToQString(PersonLine(everyone[0])), QStringLiteral("Иван Петров, 15.03.1985"));
        // The window says so in its status line, under every control, until the next edit.
        auto* status = find<QStatusBar>("StatusLine");
        QCOMPARE(status->currentMessage(), QStringLiteral("Запомнен: Иван Петров, 15.03.1985"));
        QVERIFY(status->isVisible());
        const QRect line(status->mapTo(m_window.get(), QPoint(0, 0)), status->size());
        for (QWidget* control : m_window->centralWidget()->findChildren<QWidget*>()) {
            if (control->isVisible())
                QVERIFY2(!line.intersects(QRect(control->mapTo(m_window.get(), QPoint(0, 0)), control->size())),
                         qPrintable(control->objectName()));
        }
        QTest::qWait(3500);  // no tooltip's timeout takes it away
        QCOMPARE(status->currentMessage(), QStringLiteral("Запомнен: Иван Петров, 15.03.1985"));
        type(find<QLineEdit>("EditSurname"), QStringLiteral("а"));
        QVERIFY(status->currentMessage().isEmpty());

        // No names: a note is asked for.
        find<QLineEdit>("EditName")->clear();
        find<QLineEdit>("EditSurname")->clear();
        pickDate(2, 2, 2010);
        whenDialogOpens([](PersonDialog* dialog) {
            QCOMPARE(Find<QDateEdit>(dialog, "EditDate")->date(), QDate(2010, 2, 2));
            QCOMPARE(dialog->focusWidget(), Find<QLineEdit>(dialog, "EditNote"));
            type(Find<QLineEdit>(dialog, "EditNote"), QStringLiteral("Дочь"));
            QTest::keyClick(Find<QLineEdit>(dialog, "EditNote"), Qt::Key_Return);
        });
        action("MenuRemember")->trigger();
        QCOMPARE(store().search("дочь")->size(), std::size_t(1));

        // The note dialog cancelled: nothing saved.
        pickDate(3, 3, 2013);
        whenDialogOpens([](PersonDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        action("MenuRemember")->trigger();
        QCOMPARE(store().list()->size(), std::size_t(2));

        // The same person again: no duplicate; asked about the note, and it is changed only on "Да".
        pickDate(15, 3, 1985);
        find<QLineEdit>("EditName")->setText(QStringLiteral("ИВАН"));
        find<QLineEdit>("EditSurname")->setText(QStringLiteral("петров"));
        m_answers = {QMessageBox::No};
        action("MenuRemember")->trigger();
        QCOMPARE(m_questions.size(), 1);
        QCOMPARE(m_questions.last(), QStringLiteral("В книге уже есть Иван Петров, 15.03.1985. Добавить заметку?"));
        m_answers = {QMessageBox::Yes};
        whenDialogOpens([](PersonDialog* dialog) {
            QVERIFY(!Find<QLineEdit>(dialog, "EditName")->isEnabled());
            typeInto(dialog, "EditNote", QStringLiteral("брат"));
            Find<QPushButton>(dialog, "BSave")->click();
        });
        action("MenuRemember")->trigger();
        QCOMPARE(store().list()->size(), std::size_t(2));
        QCOMPARE(store().findByName("Иван Петров")->at(0).note, std::string("брат"));

        // Saved again with another note (the surname left out, so the note is asked for): "Заменить?".
        find<QLineEdit>("EditSurname")->clear();
        m_answers = {QMessageBox::Yes};
        whenDialogOpens([](PersonDialog* dialog) {
            typeInto(dialog, "EditSurname", QStringLiteral("Петров"));
            typeInto(dialog, "EditNote", QStringLiteral("старший брат"));
            Find<QPushButton>(dialog, "BSave")->click();
        });
        action("MenuRemember")->trigger();
        QCOMPARE(m_questions.last(),
                 QStringLiteral("В книге уже есть Иван Петров, 15.03.1985, с заметкой «брат». "
                                "Заменить ее на «старший брат»?"));
        QCOMPARE(store().findByName("Иван Петров")->at(0).note, std::string("старший брат"));
        QCOMPARE(store().list()->size(), std::size_t(2));
        QVERIFY(m_boxes.isEmpty());
    }

    void searchOpenAndRecentPeople()
    {
        seed();
        openBook();
        QCOMPARE(shown(), (Strings({"Дочь", "Анна Ёлкина", "Пётр Жуков", "Иван Петров"})));
        QCOMPARE(inBook<QLabel>("LCount")->text(), QStringLiteral("В книге: 4 человека"));
        const QAbstractItemModel* model = list()->model();
        QCOMPARE(model->data(model->index(3, PeopleModel::Birth)).toString(), QStringLiteral("15.03.1985"));
        QCOMPARE(model->data(model->index(3, PeopleModel::Sign)).toString(), QStringLiteral("Рыбы"));

        // Search as you type; the arrows move through the list without leaving the search text.
        type(search(), QStringLiteral("пет"));
        QCOMPARE(shown(), (Strings({"Пётр Жуков", "Иван Петров"})));
        QCOMPARE(inBook<QLabel>("LCount")->text(), QStringLiteral("Найдено: 2 человека"));
        QCOMPARE(book()->currentPerson()->name, std::string("Пётр"));
        QTest::keyClick(search(), Qt::Key_Down);
        QCOMPARE(book()->focusWidget(), search());
        QCOMPARE(book()->currentPerson()->name, std::string("Иван"));
        search()->setText(QStringLiteral("15.03"));
        QCOMPARE(shown(), (Strings({"Иван Петров"})));
        search()->setText(QStringLiteral("2001"));
        QCOMPARE(shown(), (Strings({"Анна Ёлкина"})));
        search()->setText(QStringLiteral("никого"));
        QVERIFY(shown().isEmpty());
        QVERIFY(!inBook<QPushButton>("BOpen")->isEnabled());

        // Enter opens: the date and names go into the main window and the pass runs.
        search()->setText(QStringLiteral("петров"));
        QTest::keyClick(search(), Qt::Key_Return);
        QVERIFY(!book()->isVisible());
        QVERIFY(m_window->takesInput());
        QCOMPARE(find<QComboBox>("CBDay")->currentText(), QStringLiteral("15"));
        QCOMPARE(find<QComboBox>("CBMonth")->currentText(), QStringLiteral("Март"));
        QCOMPARE(find<QComboBox>("CBYear")->currentText(), QStringLiteral("1985"));
        QCOMPARE(find<QLineEdit>("EditName")->text(), QStringLiteral("Иван"));
        QCOMPARE(find<QLineEdit>("EditSurname")->text(), QStringLiteral("Петров"));
        QVERIFY(m_window->calculationDone());
        QCOMPARE(text("LZod"), QStringLiteral("Рыбы( лат. \"Pisces\" )"));
        QCOMPARE(text("LKab"), QStringLiteral("332"));  // as "Принять" with these names gives

        // A double click opens too.
        openBook();
        QCOMPARE(search()->text(), QString());  // every opening starts with the whole list
        const QModelIndex anna = list()->model()->index(1, 0);
        list()->scrollTo(anna);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(anna).center());
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(anna).center());
        QVERIFY(!book()->isVisible());
        QCOMPARE(find<QLineEdit>("EditName")->text(), QStringLiteral("Анна"));
        QCOMPARE(m_window->profile().birthDate(), (CivilDate{7, 3, 2001}));

        // Enter in the list opens too.
        openBook();
        list()->setFocus();
        list()->setCurrentIndex(list()->model()->index(2, 0));  // Пётр Жуков
        QTest::keyClick(list(), Qt::Key_Return);
        QVERIFY(!book()->isVisible());
        QCOMPARE(find<QLineEdit>("EditName")->text(), QStringLiteral("Пётр"));

        // The people opened last are in the menu, the last first, and open from there.
        QMenu* people = find<QMenu>("MenuPeople");
        emit people->aboutToShow();
        QVERIFY(action("MenuRecent1")->isVisible());
        QCOMPARE(action("MenuRecent1")->text(), QStringLiteral("&1 Пётр Жуков, 01.12.1990"));
        QCOMPARE(action("MenuRecent2")->text(), QStringLiteral("&2 Анна Ёлкина, 07.03.2001"));
        QCOMPARE(action("MenuRecent3")->text(), QStringLiteral("&3 Иван Петров, 15.03.1985"));
        QVERIFY(!action("MenuRecent4")->isVisible());
        action("MenuRecent3")->trigger();
        QCOMPARE(find<QLineEdit>("EditName")->text(), QStringLiteral("Иван"));
        QCOMPARE(m_window->profile().birthDate(), (CivilDate{15, 3, 1985}));
        emit people->aboutToShow();
        QCOMPARE(action("MenuRecent1")->text(), QStringLiteral("&1 Иван Петров, 15.03.1985"));
    }

    void editDeleteAndUndo()
    {
        seed();
        openBook();
        search()->setText(QStringLiteral("жуков"));
        whenDialogOpens([](PersonDialog* dialog) {
            QCOMPARE(Find<QLineEdit>(dialog, "EditName")->text(), QStringLiteral("Пётр"));
            Find<QDateEdit>(dialog, "EditDate")->setDate(QDate(1991, 12, 1));
            typeInto(dialog, "EditSurname", QStringLiteral("Жуковский"));
            typeInto(dialog, "EditNote", QStringLiteral("друг"));
            Find<QPushButton>(dialog, "BSave")->click();
        });
        QTest::keyClick(list(), Qt::Key_F2);
        QCOMPARE(shown(), (Strings({"Пётр Жуковский"})));
        const Person edited = *book()->currentPerson();
        QCOMPARE(ToQString(PersonLine(edited)), QStringLiteral("Пётр Жуковский, 01.12.1991"));
        QCOMPARE(edited.note, std::string("друг"));
        QVERIFY(edited.birthTime == (ClockTime{6, 30}));
        QVERIFY(store().find(edited.id)->value().birthPlace == kPlace);

        // An edit that makes two people one is refused with a message (Пётр, who has a birth time
        // and place, would stay another person than Иван Петров, who has none).
        search()->clear();
        list()->setCurrentIndex(list()->model()->index(1, 0));  // Анна Ёлкина
        whenDialogOpens([](PersonDialog* dialog) {
            typeInto(dialog, "EditName", QStringLiteral("Иван"));
            typeInto(dialog, "EditSurname", QStringLiteral("Петров"));
            Find<QDateEdit>(dialog, "EditDate")->setDate(QDate(1985, 3, 15));
            Find<QPushButton>(dialog, "BSave")->click();
        });
        inBook<QPushButton>("BEdit")->click();
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("уже есть Иван Петров, 15.03.1985")));
        QCOMPARE(store().list()->size(), std::size_t(4));

        // Delete asks first; "Нет" keeps the person.
        QVERIFY(!inBook<QPushButton>("BUndo")->isEnabled());
        activate(book());
        list()->setFocus();
        list()->setCurrentIndex(list()->model()->index(3, 0));  // Иван Петров
        m_answers = {QMessageBox::No};
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(m_questions.last(), QStringLiteral("Удалить из книги Иван Петров, 15.03.1985?"));
        QCOMPARE(shown().size(), 4);
        m_answers = {QMessageBox::Yes, QMessageBox::Yes};
        QTest::keyClick(list(), Qt::Key_Delete);
        list()->setCurrentIndex(list()->model()->index(0, 0));  // Дочь
        inBook<QPushButton>("BDelete")->click();
        QCOMPARE(shown(), (Strings({"Анна Ёлкина", "Пётр Жуковский"})));
        QCOMPARE(store().list()->size(), std::size_t(2));
        QVERIFY(inBook<QPushButton>("BUndo")->isEnabled());
        QCOMPARE(inBook<QPushButton>("BUndo")->text(), QStringLiteral("Отменить"));
        QVERIFY(inBook<QPushButton>("BUndo")->toolTip().contains(QStringLiteral("Дочь, 02.02.2002")));

        // Ctrl+Z brings back the last removed first, with everything it had, even with the focus
        // in the search text (which has an undo of its own).
        activate(book());
        search()->setFocus();
        QCOMPARE(book()->focusWidget(), search());
        QTest::keyClick(search(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown(), (Strings({"Дочь", "Анна Ёлкина", "Пётр Жуковский"})));
        QCOMPARE(book()->currentPerson()->note, std::string("Дочь"));
        QVERIFY(book()->currentPerson()->birthPlace == kPlace);
        QVERIFY(inBook<QPushButton>("BUndo")->isEnabled());
        QVERIFY(inBook<QPushButton>("BUndo")->toolTip().contains(QStringLiteral("Иван Петров, 15.03.1985")));

        // Closing the window ends the undo: Иван Петров stays removed.
        inBook<QPushButton>("BExit")->click();
        openBook();
        QVERIFY(!inBook<QPushButton>("BUndo")->isEnabled());
        QCOMPARE(shown(), (Strings({"Дочь", "Анна Ёлкина", "Пётр Жуковский"})));
        // With nothing to bring back, Ctrl+Z in the search text undoes the typing.
        type(search(), QStringLiteral("ан"));
        QTest::keyClick(search(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(search()->text(), QString());
        QCOMPARE(store().list()->size(), std::size_t(3));
        book()->close();
    }

    void importAndExport()
    {
        seed();
        const QString folder = m_home.filePath(QStringLiteral("files"));
        QDir().mkpath(folder);
        auto write = [&folder](const char* name, const QByteArray& bytes) {
            QFile file(folder + QLatin1Char('/') + QString::fromUtf8(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        openBook();

        // A file that cannot be read, and a choice cancelled: nothing happens but a message.
        m_chosenFile = folder + QStringLiteral("/нет такого.csv");
        inBook<QPushButton>("BImport")->click();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].text,
                 QStringLiteral("Не удалось прочитать файл «%1»: нет такого файла. В книге ничего не изменилось.")
                     .arg(m_chosenFile));
        m_chosenFile.clear();
        inBook<QPushButton>("BImport")->click();
        QCOMPARE(m_boxes.size(), 1);
        m_boxes.clear();

        // A file with a bad row: nothing is imported, every bad row is named.
        write("bad.csv",
              "Дата,Имя,Фамилия,Заметка\n"
              "01.01.2000,Ян,Ли,\n"
              "31.02.2000,Ли,,\n"
              "01.01.1800,Ким,,\n");
        m_chosenFile = folder + QStringLiteral("/bad.csv");
        inBook<QPushButton>("BImport")->click();
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("Строка 3: такой даты нет: 31.02.2000.")));
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("Строка 4: год 1800 вне списка лет (1900–2100).")));
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("в книге ничего не изменилось")));
        QCOMPARE(store().list()->size(), std::size_t(4));

        // A good file: quotes, commas, a line break, ё; one person is in the book with another note.
        write("good.csv",
              "Дата;Имя;Фамилия;Заметка\r\n"
              "15.03.1985;Иван;Петров;\"старший брат; \"\"Ваня\"\"\"\r\n"
              "09.09.1999;Семён;\"Ёлкин, младший\";\"две\nстроки\"\r\n");
        m_chosenFile = folder + QStringLiteral("/good.csv");
        m_boxes.clear();
        m_answers = {QMessageBox::Yes};
        QTest::keyClick(book(), Qt::Key_I, Qt::ControlModifier);
        QTRY_COMPARE(m_boxes.size(), 1);
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(
            m_questions[0].startsWith(QStringLiteral("Людей из файла, у которых в книге записана другая заметка: 1.")));
        QCOMPARE(m_boxes[0].text, QStringLiteral("Из файла «good.csv» добавлено: 1 человек; заменено заметок: 1."));
        QCOMPARE(store().findByName("Иван Петров")->at(0).note, std::string("старший брат; \"Ваня\""));
        QCOMPARE(shown().size(), 5);
        search()->setText(QStringLiteral("семен"));
        QCOMPARE(book()->currentPerson()->surname, std::string("Ёлкин, младший"));
        QCOMPARE(book()->currentPerson()->note, std::string("две\nстроки"));

        // Export (Ctrl+E, with the focus in the search text) writes the whole book, not only what
        // the search shows, says how many people it wrote, and it reads back whole.
        m_chosenFile = folder + QStringLiteral("/Люди.csv");
        m_boxes.clear();
        m_questions.clear();
        search()->setFocus();
        QTest::keyClick(search(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(search()->text(), QStringLiteral("семен"));
        QVERIFY(m_questions.isEmpty());  // a new file: nothing to ask
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Записано 5 человек в файл «Люди.csv».")});

        // Over a file that is there, it asks first; "Нет" leaves the file as it was.
        write("Люди.csv", "старое");
        m_boxes.clear();
        m_answers = {QMessageBox::No};
        inBook<QPushButton>("BExport")->click();
        QCOMPARE(m_questions, QStringList{QStringLiteral("Файл «Люди.csv» уже есть. Заменить его?")});
        QVERIFY(m_boxes.isEmpty());
        {
            QFile old(m_chosenFile);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("старое"));
        }
        m_answers = {QMessageBox::Yes};
        inBook<QPushButton>("BExport")->click();
        QCOMPARE(m_questions.size(), 2);
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Записано 5 человек в файл «Люди.csv».")});
        QFile exported(m_chosenFile);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QByteArray bytes = exported.readAll();
        QCOMPARE(bytes, QByteArray::fromStdString(FormatPeopleCsv(*store().list())));
        const ParsedPeople back = ParsePeopleCsv(bytes.toStdString());
        QVERIFY(back.errors.empty());
        QCOMPARE(back.people.size(), std::size_t(5));

        // Imported into an empty book, the export gives the same book.
        book()->close();
        m_window.reset();
        QVERIFY(QFile::remove(bookFile()));
        open(QDate(2026, 12, 12));
        openBook();
        QVERIFY(shown().isEmpty());
        m_boxes.clear();
        inBook<QPushButton>("BImport")->click();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].text, QStringLiteral("Из файла «Люди.csv» добавлено: 5 человек."));
        QCOMPARE(QByteArray::fromStdString(FormatPeopleCsv(*store().list())), bytes);
        book()->close();
    }

    void theBookSurvivesARestart()
    {
        pass(15, 3, 1985, QStringLiteral("Иван"), QStringLiteral("Петров"));
        action("MenuRemember")->trigger();
        m_window.reset();

        open(QDate(2026, 12, 13));
        openBook();
        QCOMPARE(shown(), (Strings({"Иван Петров"})));
        QTest::keyClick(search(), Qt::Key_Return);
        m_window.reset();

        open(QDate(2026, 12, 14));
        emit find<QMenu>("MenuPeople")->aboutToShow();
        QCOMPARE(action("MenuRecent1")->text(), QStringLiteral("&1 Иван Петров, 15.03.1985"));
    }

    void aDamagedBookIsMovedAsideAtStart()
    {
        m_window.reset();
        QDir().mkpath(QFileInfo(bookFile()).absolutePath());
        {
            QFile file(bookFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a book at all");
        }
        m_boxes.clear();
        open(QDate(2026, 12, 12));
        QTRY_COMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("сохранен под именем «people.db.broken-")));
        const QStringList broken =
            QDir(QFileInfo(bookFile()).absolutePath()).entryList({QStringLiteral("people.db.broken-*")}, QDir::Files);
        QCOMPARE(broken.size(), 1);
        pass(1, 1, 2000, QStringLiteral("Ян"), QStringLiteral("Ли"));
        action("MenuRemember")->trigger();
        QCOMPARE(store().list()->size(), std::size_t(1));
    }

    void aReadOnlyFolderLeavesTheProgramWorking()
    {
        if (::geteuid() == 0)
            QSKIP("a read-only folder does not stop root");
        const QString folder = QFileInfo(bookFile()).absolutePath();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        pass(1, 1, 2000, QStringLiteral("Ян"), QStringLiteral("Ли"));
        action("MenuRemember")->trigger();
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("Нет прав на запись")));
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("Человек не сохранен")));
        openBook();  // the window still opens, empty
        QVERIFY(shown().isEmpty());
        book()->close();
        pass(2, 2, 2002, QStringLiteral("Ким"), QString());
        QVERIFY(m_window->calculationDone());
    }
};

QTEST_MAIN(PeopleWindowTest)
#include "people_window_test.moc"
