// An import of a table of a few megabytes from the book window: the window's event loop keeps
// running under a progress dialog, and «Отмена» leaves the book as it was.

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/people/people_csv.h"
#include "gui/people/people_window.h"
#include "gui/widgets/file_dialog.h"
#include "gui/widgets/message_box.h"

namespace orbilune {

class PeopleImportTest : public QObject {
    Q_OBJECT

private:
    static constexpr int kPeople = 300000;
    QTemporaryDir m_home;
    QStringList m_boxes;
    QString m_file;

    std::string book() const { return m_home.filePath(QStringLiteral("people.db")).toStdString(); }

    // Clicks "Импорт..." and watches the event loop while the import runs: `onDialog` is called
    // with the progress dialog whenever the loop turns with it on screen. The number of turns.
    int import(PeopleWindow& window, const std::function<void(QProgressDialog&)>& onDialog)
    {
        int turns = 0;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&] {
            ++turns;
            auto* dialog = window.findChild<QProgressDialog*>(QStringLiteral("ImportProgress"));
            if (dialog != nullptr && dialog->isVisible())
                onDialog(*dialog);
        });
        watch.start();
        window.findChild<QPushButton*>(QStringLiteral("BImport"))->click();
        return turns;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        SetMessageBoxHandler(
            [this](QWidget*, const QString&, const QString& text, QMessageBox::StandardButtons) { m_boxes << text; });
        SetOpenFileChooser([this](QWidget*, const SaveRequest&) { return m_file; });
        // 300,000 different people: about 12 MB, long enough to be cancelled half-way.
        const char* const names[] = {
            ",Анна,Белова,\r\n", ",Иван,Белов,сосед\r\n", ",Ян,Ли,\r\n", ",Ира,Ким,\r\n", ",Ли,Ян,\r\n"};
        std::string text = std::string(kPeopleCsvBasicHeader) + "\r\n";
        CivilDate birth{1, 1, 1900};
        for (int i = 0; i < kPeople; ++i) {
            birth = i % 70000 == 0 ? CivilDate{1, 1, 1900} : AddDays(birth, 1);
            text += FormatDate(birth) + names[i / 70000];
        }
        m_file = m_home.filePath(QStringLiteral("люди.csv"));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    void init() { m_boxes.clear(); }

    void theWindowKeepsRunningAndACancelChangesNothing()
    {
        PeopleStore store(book());
        QVERIFY(store.add({0, {1, 1, 2000}, "Ола", "Ра", "", 0}));
        PeopleWindow window(store, {});

        bool cancelled = false;
        const int turns = import(window, [&cancelled](QProgressDialog& dialog) {
            if (!cancelled && dialog.labelText().startsWith(QStringLiteral("Импорт из файла"))) {
                cancelled = true;
                dialog.findChild<QPushButton*>()->click();  // «Отмена»
            }
        });
        QVERIFY(cancelled);
        QVERIFY(turns > 0);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('\n'))));
        QCOMPARE(store.list()->size(), std::size_t(1));

        bool shown = false;
        QVERIFY(import(window, [&shown](QProgressDialog&) { shown = true; }) > 1);
        QVERIFY(shown);
        QCOMPARE(m_boxes, QStringList(QStringLiteral("Из файла «люди.csv» добавлено: %1 человек.").arg(kPeople)));
        QCOMPARE(store.list()->size(), std::size_t(kPeople + 1));
        QVERIFY(window.findChild<QProgressDialog*>(QStringLiteral("ImportProgress")) == nullptr);
    }

    // A book that may only be read refuses the import with its reason.
    void aReadOnlyBookRefusesTheImport()
    {
        PeopleStore store(book(), {0, true});
        PeopleWindow window(store, {});
        import(window, [](QProgressDialog&){});
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0],
                 QStringLiteral("Книга людей «%1» открыта только для чтения. Ничего не импортировано.")
                     .arg(QString::fromStdString(book())));
    }
};

}  // namespace orbilune

QTEST_MAIN(orbilune::PeopleImportTest)
#include "people_import_test.moc"
