// The help windows: F1 and the menus open Description, which keeps its tab and place between
// openings; About shows the program's name and version and opens its links through the desktop.

#include <QDesktopServices>
#include <QListWidget>
#include <QScrollBar>

#include "gui/help/about_window.h"
#include "gui/help/description_window.h"
#include "tests/support/window_fixture.h"

using namespace orbilune;

// Records the addresses the About window asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // The addresses in the order the desktop handed them over.
    QList<QUrl> opened;
public slots:
    // Must stay a slot named open: setUrlHandler below finds it by that name.
    void open(const QUrl& url) { opened.append(url); }
};

class HelpWindowsTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private:
    // Lives as long as the test object, since the handlers are registered once for all tests.
    UrlRecorder m_urls;

    void start() { open(QDate(2026, 12, 12)); }

private slots:
    void initTestCase()
    {
        // Clicks on https and mailto links reach m_urls instead of the system browser or mail
        // program.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_urls, "open");
    }

    // Each test compares only the addresses it opened itself.
    void init() { m_urls.opened.clear(); }

    void cleanup() { m_window.reset(); }

    void keyboard()
    {
        start();
        QCOMPARE(action("MenuExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(action("MenuDes")->shortcut(), QKeySequence(Qt::Key_F1));
        // F1 alone, with no menu triggered first, must make and show the Description window.
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QVERIFY(m_window->descriptionWindow() && m_window->descriptionWindow()->isVisible());
        m_window->descriptionWindow()->close();
    }

    void descriptionKeepsItsTabAndPlace()
    {
        start();
        action("MenuDes")->trigger();
        DescriptionWindow* des = m_window->descriptionWindow();
        QCOMPARE(des->list()->count(), DescriptionWindow::kTabCount);
        QCOMPARE(des->currentPage(), 0);
        // The captions are reached by fixed row numbers, so these rows must not move.
        QCOMPARE(des->list()->item(13)->text(), QStringLiteral("Система Пифагора"));
        QCOMPARE(des->list()->item(17)->text(), QStringLiteral("Натальная карта"));
        for (const char* fact : {"Плацидус", "тропический", "tzdata", "8 градусов", "12:00"})
            QVERIFY2(des->pageText(17)->toPlainText().contains(QString::fromUtf8(fact)), fact);
        // Every caption at once: the list shows them all without scrolling.
        const int last = DescriptionWindow::kTabCount - 1;
        // The last row's bottom edge lying inside the viewport shows that the list needs no
        // scrolling.
        QVERIFY(des->list()->visualItemRect(des->list()->item(last)).bottom() < des->list()->viewport()->height());
        for (int i = 0; i <= last; ++i)
            QVERIFY(!des->pageText(i)->toPlainText().isEmpty());
        des->list()->setCurrentRow(13);
        auto* text = des->pageText(13);
        // Half of the maximum; the check below then shows the page is long enough to scroll at
        // all.
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum() / 2);
        const int scrolled = text->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        // Closing by the exit button and reopening from the other action must bring back both row
        // 13 and the same scroll offset.
        in<QPushButton>(des, "BExit")->click();
        action("PDes")->trigger();
        QCOMPARE(des->currentPage(), 13);
        QCOMPARE(text->verticalScrollBar()->value(), scrolled);
        des->close();
    }

    void aboutLinksOpenThroughTheDesktop()
    {
        start();
        action("MenuAbout")->trigger();
        AboutWindow* about = m_window->aboutWindow();
        QCOMPARE(in<QLabel>(about, "LProductName")->text(), QStringLiteral("Orbilune"));
        QCOMPARE(in<QLabel>(about, "LVersion")->text(), QStringLiteral("Версия: 3.0"));
        QCOMPARE(in<QLabel>(about, "LInfoSkin")->text(), QStringLiteral("Темы сделаны с применением Qt."));
        QCOMPARE(in<QLabel>(about, "LLicense")->text(), QStringLiteral("Лицензия: GNU AGPL 3.0 или новее"));
        QCOMPARE(in<QLabel>(about, "ProgramIcon")->pixmap().size(), QSize(217, 46));
        for (const char* link : {"LSiteS", "LEMain", "LSiteA"})
            QTest::mouseClick(in<QLabel>(about, link), Qt::LeftButton);
        // The order of the expected addresses follows the order of the clicks above.
        QCOMPARE(
            m_urls.opened,
            (QList<QUrl>{QUrl(kMakerSiteUrl), QUrl(QStringLiteral("mailto:") + kMakerEmail), QUrl(kToolkitSiteUrl)}));
        QVERIFY(about->isVisible());
        // While About is open, the main window takes no input.
        QVERIFY(!m_window->takesInput());
        about->close();
    }
};

QTEST_MAIN(HelpWindowsTest)
#include "help_windows_test.moc"
