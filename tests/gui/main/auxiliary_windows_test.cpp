// The auxiliary windows of the main window: each takes the main window's input while it is open
// and gives it back however it is closed, and each is made when first opened and then kept.

#include <QApplication>
#include <QSettings>
#include <QWindow>

#include <functional>

#include "gui/appearance/theme_dialog.h"
#include "gui/help/about_window.h"
#include "gui/help/description_window.h"
#include "gui/people/people_window.h"
#include "gui/report/report_dialog.h"
#include "gui/widgets/auxiliary_window.h"
#include "tests/support/window_fixture.h"

using namespace orbilune;

class AuxiliaryWindowsTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private:
    void store(const QString& name)
    {
        QSettings settings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune"));
        settings.setValue(QStringLiteral("SkinName"), name);
    }
    void start() { open(QDate(2026, 12, 12)); }

private slots:
    void cleanup() { m_window.reset(); }

    void everyAuxiliaryWindowGivesTheMainWindowBack()
    {
        store(QStringLiteral("Neutral"));
        start();
        in<QPushButton>(m_window.get(), "BMain")->click();
        struct Opening {
            const char* action;
            std::function<QWidget*()> window;
            const char* exitButton;
        };
        const QList<Opening> openings = {
            {"MenuReport", [this] { return static_cast<QWidget*>(m_window->reportDialog()); }, "BExit"},
            {"MenuSkins", [this] { return static_cast<QWidget*>(m_window->themeDialog()); }, "BExit"},
            {"MenuDes", [this] { return static_cast<QWidget*>(m_window->descriptionWindow()); }, "BExit"},
            {"MenuAbout", [this] { return static_cast<QWidget*>(m_window->aboutWindow()); }, "OKButton"},
            {"MenuPeopleList", [this] { return static_cast<QWidget*>(m_window->peopleWindow()); }, "BExit"},
        };
        for (const Opening& opening : openings) {
            action(opening.action)->trigger();
            QWidget* window = opening.window();
            QVERIFY2(window->isVisible(), opening.action);
            QVERIFY2(!m_window->takesInput(), opening.action);
            QVERIFY2(window->isEnabled(), opening.action);
            // Owned by the main window: the window manager keeps it in front, and it goes with it.
            QVERIFY2(window->parentWidget() == m_window.get(), opening.action);
            QVERIFY2(window->isWindow(), opening.action);
            QVERIFY2(window->windowHandle()->transientParent() == m_window->windowHandle(), opening.action);
            in<QPushButton>(window, opening.exitButton)->click();
            QVERIFY2(!window->isVisible(), opening.action);
            QVERIFY2(m_window->takesInput(), opening.action);

            action(opening.action)->trigger();
            window->close();  // Alt+F4 or the window manager
            QVERIFY2(m_window->takesInput(), opening.action);
        }
        for (const char* popup : {"PSkin", "PDes", "PAbout"}) {
            action(popup)->trigger();
            QVERIFY2(!m_window->takesInput(), popup);
            QApplication::activeModalWidget();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w != m_window.get() && w->isVisible() && qobject_cast<AuxiliaryWindow*>(w))
                    w->close();
            }
            QVERIFY2(m_window->takesInput(), popup);
        }
    }

    // An open window goes when the main window is closed, the people book among them.
    void closingTheMainWindowClosesTheOpenWindow()
    {
        start();
        for (const char* opening : {"MenuPeopleList", "MenuAbout"}) {
            action(opening)->trigger();
            QWidget* window = opening == QByteArray("MenuPeopleList") ? static_cast<QWidget*>(m_window->peopleWindow())
                                                                      : static_cast<QWidget*>(m_window->aboutWindow());
            QVERIFY2(window->isVisible(), opening);
            m_window->close();
            QVERIFY2(!window->isVisible(), opening);
            QVERIFY2(!m_window->isVisible(), opening);
            m_window->show();
        }
    }

    // The auxiliary windows are made when first opened, not with the main window (which then
    // appears sooner and takes less memory), and kept for the rest of the run.
    void auxiliaryWindowsAreMadeWhenFirstOpenedAndKept()
    {
        start();
        QVERIFY(m_window->findChildren<AuxiliaryWindow*>().isEmpty());
        action("MenuDes")->trigger();
        QCOMPARE(m_window->findChildren<AuxiliaryWindow*>().size(), 1);
        QWidget* description = m_window->descriptionWindow();
        QVERIFY(description->isVisible());
        description->close();
        action("MenuDes")->trigger();
        QCOMPARE(static_cast<QWidget*>(m_window->descriptionWindow()), description);
        QCOMPARE(m_window->findChildren<AuxiliaryWindow*>().size(), 1);
        description->close();
    }
};

QTEST_MAIN(AuxiliaryWindowsTest)
#include "auxiliary_windows_test.moc"
