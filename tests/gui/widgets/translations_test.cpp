// Qt's own words in the program's Russian: the buttons of its dialogs and the copy and paste
// menus of the text boxes.

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>

#include "tests/support/window_fixture.h"

using namespace orbilune;

class TranslationsTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private slots:
    void qtsOwnWordsAreRussian()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        // The type of a folder in the file dialog's list, from a context Qt's catalogue lacks.
        QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::homePath())), QStringLiteral("Папка"));
        open(QDate(2026, 12, 13));
        for (const char* box : {"EMain", "EJoke", "EMinus", "EColor", "EFam"}) {
            QMenu* menu = m_window->contextMenuOf(find<QTextEdit>(box));
            QStringList items;
            for (QAction* action : menu->actions())
                items.append(action->text());
            delete menu;
            const QString all = items.join(QLatin1Char('|'));
            QVERIFY2(all.contains(QStringLiteral("Копировать")) && all.contains(QStringLiteral("Открыть...")),
                     qPrintable(all));
            QVERIFY2(!all.contains(QStringLiteral("Copy")), qPrintable(all));
        }
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
