// The themes and their setting: every theme loads whole, the stored choice is used at the start
// and written when one is applied, and a settings folder that cannot be written never stops the
// program.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "gui/appearance/theme_dialog.h"
#include "gui/appearance/themes.h"
#include "tests/support/window_fixture.h"

using namespace orbilune;

// Each test drives the program's main window through WindowFixture and checks the stored theme
// name with its own QSettings objects, opened with the same organization and application names the
// program's store uses.
class ThemesTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private:
    // Used by init to delete the store before every test, and by cleanup to find the settings
    // folder whose rights it restores.
    QString settingsFile() const { return QSettings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune")).fileName(); }
    QVariant stored() const
    {
        // Invalid when nothing is stored, which is how firstStartStoresNeutral tells a fresh start
        // from one with a stored choice.
        return QSettings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune")).value(QStringLiteral("SkinName"));
    }
    void store(const QString& name)
    {
        // The QSettings object writes the value back when it goes out of scope, so the value is in
        // the store before the next start() reads it.
        QSettings settings(QStringLiteral("Kestrow"), QStringLiteral("Orbilune"));
        settings.setValue(QStringLiteral("SkinName"), name);
    }
    void start() { open(QDate(2026, 12, 12)); }
    bool themed(const QString& theme) const
    {
        // Both must hold. The recorded name alone could match while the palette did not;
        // everyThemeLoadsWhole proves no two themes share a palette, so the palette identifies the
        // theme.
        return AppliedTheme() == theme && QApplication::palette() == LoadTheme(theme).palette;
    }
    void applyInDialog(const QString& name, const Where& where = Where::current())
    {
        // setEditText types the name instead of picking a row, so names outside the list, such as
        // "Мой", reach the Apply button too.
        in<QComboBox>(m_window->themeDialog(), "CBSkin", where)->setEditText(name);
        in<QPushButton>(m_window->themeDialog(), "BApply", where)->click();
    }

private slots:
    void init()
    {
        // Removing the store makes every test start with no stored choice, whatever the previous
        // test applied.
        QFile::remove(settingsFile());
        m_boxes.clear();
    }

    void cleanup()
    {
        // The window goes first, before the settings folder and the blocker file it may still use
        // are touched.
        m_window.reset();
        QFile::setPermissions(QFileInfo(settingsFile()).absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir blocker(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        // Removes the blocker file left by unwritableSettingsNeverStopTheProgram, so the next test
        // can create the settings folder again.
        QFile::remove(blocker.filePath(QStringLiteral("Kestrow")));
    }

    void everyThemeLoadsWhole()
    {
        // 19 choices means the no-theme entry first, then 18 loadable themes; mid(1) skips that
        // first entry.
        QCOMPARE(ThemeChoices().size(), 19);
        QCOMPARE(ThemeChoices().first(), QStringLiteral("Нет темы"));
        QList<QPalette> palettes;
        for (const QString& name : ThemeChoices().mid(1)) {
            const ThemeLook look = LoadTheme(name);
            QVERIFY2(look.valid(), qPrintable(name));
            const LookColours& c = look.colours;
            for (const QColor& colour : {c.panel,
                                         c.text,
                                         c.title,
                                         c.base,
                                         c.baseText,
                                         c.buttonTop,
                                         c.buttonBottom,
                                         c.hoverTop,
                                         c.hoverBottom,
                                         c.buttonText,
                                         c.border,
                                         c.accent,
                                         c.accentText,
                                         c.disabled,
                                         c.disabledBackground,
                                         c.link})
                QVERIFY2(colour.isValid(), qPrintable(name));
            // The window list must have a first entry, and that entry must carry a valid colour.
            QVERIFY2(!c.window.isEmpty() && c.window.front().second.isValid(), qPrintable(name));
            // Comparing each palette with all earlier ones rejects any two themes with the same
            // palette.
            QVERIFY(!palettes.contains(look.palette));
            palettes.append(look.palette);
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
        // init removed the store, so a valid value here would mean it leaked from another test.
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
        QCOMPARE(AppliedTheme(), QString());
        QCOMPARE(stored().toString(), QStringLiteral("Нет темы"));
    }

    void unknownStoredNameIsPlainAndKept()
    {
        // A name outside the list, shaped like a path, must neither load nor be replaced by a
        // default.
        store(QStringLiteral("c:\\Skins\\Mine"));
        start();
        QCOMPARE(AppliedTheme(), QString());
        QCOMPARE(stored().toString(), QStringLiteral("c:\\Skins\\Mine"));
    }

    void applyingAThemeStoresItAndThemesEveryWindow()
    {
        start();
        action("MenuSkins")->trigger();
        ThemeDialog* dialog = m_window->themeDialog();
        QVERIFY(dialog->isVisible());
        // While the dialog is open the main window takes no input; BExit gives it back.
        QVERIFY(!m_window->takesInput());
        QCOMPARE(in<QComboBox>(dialog, "CBSkin")->currentText(), QStringLiteral("Neutral"));
        QCOMPARE(in<QComboBox>(dialog, "CBSkin")->count(), 19);
        // Row 18 is the last of the 19 entries.
        in<QComboBox>(dialog, "CBSkin")->setCurrentIndex(18);
        in<QPushButton>(dialog, "BApply")->click();
        QCOMPARE(stored().toString(), QStringLiteral("XPSilver"));
        QCOMPARE(m_window->currentTheme(), QStringLiteral("XPSilver"));
        QVERIFY(themed(QStringLiteral("XPSilver")));  // one style sheet for the whole program

        // "Нет темы": plain look, stored, but the chooser offers the last theme next time.
        applyInDialog(QStringLiteral("Нет темы"));
        QCOMPARE(AppliedTheme(), QString());
        QCOMPARE(stored().toString(), QStringLiteral("Нет темы"));
        in<QPushButton>(dialog, "BExit")->click();
        QVERIFY(m_window->takesInput());
        action("PSkin")->trigger();
        // The plain look was applied last, yet the chooser offers the last real theme, XPSilver.
        QCOMPARE(in<QComboBox>(dialog, "CBSkin")->currentText(), QStringLiteral("XPSilver"));

        // Applying what the box shows applies and stores it again.
        in<QPushButton>(dialog, "BApply")->click();
        QCOMPARE(stored().toString(), QStringLiteral("XPSilver"));
        QVERIFY(themed(QStringLiteral("XPSilver")));

        // A typed name that is no theme: the plain look, stored as typed.
        applyInDialog(QStringLiteral("Мой"));
        QCOMPARE(AppliedTheme(), QString());
        QCOMPARE(stored().toString(), QStringLiteral("Мой"));
        QCOMPARE(m_window->currentTheme(), QStringLiteral("Мой"));
        // An unknown typed name is not an error: it is stored as typed and no message is shown.
        QVERIFY(m_boxes.isEmpty());

        // The next start uses the stored choice.
        applyInDialog(QStringLiteral("DarkGlass"));
        dialog->close();
        // Destroying the window makes start() build a new one that reads the stored DarkGlass.
        m_window.reset();
        start();
        QVERIFY(themed(QStringLiteral("DarkGlass")));
    }

    void unwritableSettingsNeverStopTheProgram()
    {
        // A file where the settings folder should be: nothing can be written there.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir().mkpath(config);
        // Emptying the config location removes any settings folder left over, so the blocker file
        // can take its place.
        QDir(config).removeRecursively();
        QDir().mkpath(config);
        // The file takes the organization's name, where the settings folder would have to be
        // created, so writing the store fails.
        QFile blocker(QDir(config).filePath(QStringLiteral("Kestrow")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        start();
        QVERIFY(m_window->isVisible());
        action("MenuSkins")->trigger();
        applyInDialog(QStringLiteral("Desert"));
        // The failed write shows exactly one message, while the window stays visible and the theme
        // applied.
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes[0].text.contains(QStringLiteral("Не удалось сохранить")));
        QVERIFY(themed(QStringLiteral("Desert")));  // the theme stays applied
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot, with init before and cleanup
// after every test function.
QTEST_MAIN(ThemesTest)
#include "themes_test.moc"
