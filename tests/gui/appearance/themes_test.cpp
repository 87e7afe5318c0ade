// Themes and their settings, and the auxiliary windows of the main window: the theme chooser,
// About and Description. Settings live in QtTest's own folder, never in the user's.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "gui/appearance/theme_dialog.h"
#include "gui/appearance/themes.h"
#include "gui/help/about_window.h"
#include "gui/help/description_window.h"
#include "gui/main/main_window.h"
#include "gui/people/people_window.h"
#include "gui/report/report_dialog.h"
#include "gui/widgets/auxiliary_window.h"
#include "gui/widgets/message_box.h"
#include "tests/support/window_test_support.h"

using namespace orbilune;

// Records the addresses the About window asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class AuxiliaryWindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    QStringList m_messages;
    UrlRecorder m_urls;

    QString settingsFile() const { return QSettings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune")).fileName(); }
    QVariant stored() const
    {
        return QSettings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune")).value(QStringLiteral("SkinName"));
    }
    void store(const QString& name)
    {
        QSettings settings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune"));
        settings.setValue(QStringLiteral("SkinName"), name);
    }
    void start()
    {
        m_window = std::make_unique<MainWindow>([] { return QDate(2026, 12, 12); });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    template <typename T>
    T* in(QWidget* parent, const char* name) const
    {
        return testing::Find<T>(parent, name);
    }
    QAction* action(const char* name) const { return in<QAction>(m_window.get(), name); }
    bool themed(const QString& theme) const
    {
        return !qApp->styleSheet().isEmpty() && qApp->styleSheet() == LoadTheme(theme).styleSheet;
    }
    void applyInDialog(const QString& name)
    {
        in<QComboBox>(m_window->themeDialog(), "CBSkin")->setEditText(name);
        in<QPushButton>(m_window->themeDialog(), "BApply")->click();
    }

private slots:
    void initTestCase()
    {
        testing::PrepareWindowTests();
        SetMessageBoxHandler([this](QWidget*, const QString&, const QString& text, QMessageBox::StandardButtons) {
            m_messages.append(text);
        });
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_urls, "open");
    }

    void init()
    {
        QFile::remove(settingsFile());
        m_messages.clear();
        m_urls.opened.clear();
    }

    void cleanup()
    {
        m_window.reset();
        QFile::setPermissions(QFileInfo(settingsFile()).absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir blocker(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        QFile::remove(blocker.filePath(QStringLiteral("Kestrow")));
    }

    void everyThemeLoadsWhole()
    {
        QCOMPARE(ThemeChoices().size(), 19);
        QCOMPARE(ThemeChoices().first(), QStringLiteral("Нет темы"));
        QStringList sheets;
        for (const QString& name : ThemeChoices().mid(1)) {
            const ThemeLook look = LoadTheme(name);
            QVERIFY2(look.valid(), qPrintable(name));
            QVERIFY2(!look.styleSheet.contains(QLatin1Char('@')), qPrintable(name));
            QVERIFY(look.palette.color(QPalette::Base).isValid());
            QVERIFY(!sheets.contains(look.styleSheet));
            sheets.append(look.styleSheet);
        }
        // Names are looked up in the list only: nothing else becomes a theme, paths included.
        for (const QString& name : {QStringLiteral("Нет темы"),
                                    QStringLiteral("neutral"),
                                    QStringLiteral("../Neutral"),
                                    QStringLiteral(":/themes/Neutral"),
                                    QStringLiteral("template")})
            QVERIFY2(!LoadTheme(name).valid(), qPrintable(name));
    }

    void firstStartStoresNeutral()
    {
        QVERIFY(!stored().isValid());
        start();
        QCOMPARE(stored().toString(), QStringLiteral("Neutral"));
        QCOMPARE(m_window->currentTheme(), QStringLiteral("Neutral"));
        QVERIFY(themed(QStringLiteral("Neutral")));
    }

    void storedNoThemeGivesThePlainLook()
    {
        store(QStringLiteral("Нет темы"));
        start();
        QCOMPARE(qApp->styleSheet(), PlainStyleSheet());
        QCOMPARE(stored().toString(), QStringLiteral("Нет темы"));
    }

    void unknownStoredNameIsPlainAndKept()
    {
        store(QStringLiteral("c:\\Skins\\Mine"));
        start();
        QCOMPARE(qApp->styleSheet(), PlainStyleSheet());
        QCOMPARE(stored().toString(), QStringLiteral("c:\\Skins\\Mine"));
    }

    void applyingAThemeStoresItAndThemesEveryWindow()
    {
        start();
        action("MenuSkins")->trigger();
        ThemeDialog* dialog = m_window->themeDialog();
        QVERIFY(dialog->isVisible());
        QVERIFY(!m_window->takesInput());
        QCOMPARE(in<QComboBox>(dialog, "CBSkin")->currentText(), QStringLiteral("Neutral"));
        QCOMPARE(in<QComboBox>(dialog, "CBSkin")->count(), 19);
        in<QComboBox>(dialog, "CBSkin")->setCurrentIndex(18);
        in<QPushButton>(dialog, "BApply")->click();
        QCOMPARE(stored().toString(), QStringLiteral("XPSilver"));
        QCOMPARE(m_window->currentTheme(), QStringLiteral("XPSilver"));
        QVERIFY(themed(QStringLiteral("XPSilver")));  // one style sheet for the whole program

        // "Нет темы": plain look, stored, but the chooser offers the last theme next time.
        applyInDialog(QStringLiteral("Нет темы"));
        QCOMPARE(qApp->styleSheet(), PlainStyleSheet());
        QCOMPARE(stored().toString(), QStringLiteral("Нет темы"));
        in<QPushButton>(dialog, "BExit")->click();
        QVERIFY(m_window->takesInput());
        action("PSkin")->trigger();
        QCOMPARE(in<QComboBox>(dialog, "CBSkin")->currentText(), QStringLiteral("XPSilver"));

        // Applying what the box shows applies and stores it again.
        in<QPushButton>(dialog, "BApply")->click();
        QCOMPARE(stored().toString(), QStringLiteral("XPSilver"));
        QVERIFY(themed(QStringLiteral("XPSilver")));

        // A typed name that is no theme: the plain look, stored as typed.
        applyInDialog(QStringLiteral("Мой"));
        QCOMPARE(qApp->styleSheet(), PlainStyleSheet());
        QCOMPARE(stored().toString(), QStringLiteral("Мой"));
        QCOMPARE(m_window->currentTheme(), QStringLiteral("Мой"));
        QVERIFY(m_messages.isEmpty());

        // The next start uses the stored choice.
        applyInDialog(QStringLiteral("DarkGlass"));
        dialog->close();
        m_window.reset();
        start();
        QVERIFY(themed(QStringLiteral("DarkGlass")));
    }

    void unwritableSettingsNeverStopTheProgram()
    {
        // A file where the settings folder should be: nothing can be written there.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir().mkpath(config);
        QDir(config).removeRecursively();
        QDir().mkpath(config);
        QFile blocker(QDir(config).filePath(QStringLiteral("Kestrow")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        start();
        QVERIFY(m_window->isVisible());
        action("MenuSkins")->trigger();
        applyInDialog(QStringLiteral("Desert"));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages[0].contains(QStringLiteral("Не удалось сохранить")));
        QVERIFY(themed(QStringLiteral("Desert")));  // the theme stays applied
    }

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
            if (window->objectName() != QLatin1String("FormPeople"))
                QVERIFY2(window->parentWidget() == m_window.get(), opening.action);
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

    void keyboard()
    {
        start();
        QCOMPARE(action("MenuExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(action("MenuDes")->shortcut(), QKeySequence(Qt::Key_F1));
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QVERIFY(m_window->descriptionWindow() && m_window->descriptionWindow()->isVisible());
        m_window->descriptionWindow()->close();
    }

    void descriptionKeepsItsTabAndPlace()
    {
        start();
        action("MenuDes")->trigger();
        DescriptionWindow* des = m_window->descriptionWindow();
        QCOMPARE(des->list()->count(), 16);
        QCOMPARE(des->currentPage(), 0);
        QCOMPARE(des->list()->item(13)->text(), QStringLiteral("Система Пифагора"));
        // Every caption at once: the list shows all sixteen without scrolling.
        QVERIFY(des->list()->visualItemRect(des->list()->item(15)).bottom() < des->list()->viewport()->height());
        for (int i = 0; i < 16; ++i)
            QVERIFY(!des->pageText(i)->toPlainText().isEmpty());
        des->list()->setCurrentRow(13);
        auto* text = des->pageText(13);
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum() / 2);
        const int scrolled = text->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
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
        QCOMPARE(in<QLabel>(about, "ProgramIcon")->pixmap().size(), QSize(217, 46));
        for (const char* link : {"LSiteS", "LEMain", "LSiteA"})
            QTest::mouseClick(in<QLabel>(about, link), Qt::LeftButton);
        QCOMPARE(
            m_urls.opened,
            (QList<QUrl>{QUrl(kMakerSiteUrl), QUrl(QStringLiteral("mailto:") + kMakerEmail), QUrl(kToolkitSiteUrl)}));
        QVERIFY(about->isVisible());
        QVERIFY(!m_window->takesInput());
        about->close();
    }
};

QTEST_MAIN(AuxiliaryWindowsTest)
#include "auxiliary_windows_test.moc"
