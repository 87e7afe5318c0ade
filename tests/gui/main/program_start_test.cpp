// The window program's start when its surroundings are broken: a display that is gone, an unknown
// platform, a settings file that is not a file. It must say what is wrong or start plainly, never
// abort or hang.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "gui/appearance/themes.h"
#include "gui/biorhythm/cycle_setting.h"
#include "gui/widgets/settings_file.h"
#include "tests/support/window_fixture.h"

using namespace orbilune;

// On the fixture for its home: the programs started here inherit it and never touch the user's
// settings.
class ProgramStartTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private slots:
    void aDisplayThatCannotBeReachedGivesOneRussianLine_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::newRow("no X server at :99") << QStringLiteral("DISPLAY") << QStringLiteral(":99");
        QTest::newRow("unknown platform") << QStringLiteral("QT_QPA_PLATFORM") << QStringLiteral("nonsense");
        QTest::newRow("no display at all") << QString() << QString();
    }

    void aDisplayThatCannotBeReachedGivesOneRussianLine()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (!variable.isEmpty())
            environment.insert(variable, value);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORBILUNE_PROGRAM), {});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // not a crash, not an abort
        QCOMPARE(program.exitCode(), 1);
        const QString said = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(said.count(QLatin1Char('\n')), 1);
        QVERIFY2(said.startsWith(QStringLiteral("Orbilune: ")) && said.contains(QStringLiteral("окно открыть нельзя")),
                 qPrintable(said));
    }

    // --version and --help answer on the terminal even without a display.
    void versionAndHelpNeedNoDisplay()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        for (const QString& option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
            QProcess program;
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(ORBILUNE_PROGRAM), {option});
            QVERIFY(program.waitForFinished(20000));
            QCOMPARE(program.exitCode(), 0);
            const QString said = QString::fromUtf8(program.readAllStandardOutput());
            if (option == QStringLiteral("--version"))
                QCOMPARE(said, QStringLiteral("orbilune " ORBILUNE_VERSION "\n"));
            else
                QVERIFY2(said.startsWith(QStringLiteral("Использование: orbilune")), qPrintable(said));
        }
    }

    // A pipe where the settings file belongs would block a reader until someone writes to it;
    // the program reads no settings then (the plain look, its own cycles) and says so when asked
    // to store a choice. Each read runs on a thread of its own, released after a wait if blocked.
    void aPipeInPlaceOfTheSettingsFileDoesNotBlockTheStart()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("Kestrow"))));
        const QByteArray pipe = SettingsFilePath().toLocal8Bit();
        QVERIFY(pipe.startsWith(config.path().toLocal8Bit()));
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);

        auto withoutBlocking = [&](auto read) {
            auto result = std::async(std::launch::async, read);
            if (result.wait_for(std::chrono::seconds(3)) == std::future_status::timeout) {
                const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);  // releases the reader
                result.wait();
                ::close(writer);
                return false;
            }
            return true;
        };
        QVERIFY2(withoutBlocking([] { return ReadStoredTheme(); }), "reading the theme blocked");
        QVERIFY2(withoutBlocking([] { return ReadStoredCycles(); }), "reading the cycles blocked");
        QVERIFY(ReadStoredTheme().isEmpty());
        QCOMPARE(ReadStoredCycles(), CycleSet::Program);
        QVERIFY(StoreTheme(QStringLiteral("DarkGlass")).contains(QStringLiteral("не является обычным файлом")));
        QVERIFY(!StoreCycles(CycleSet::Classic).isEmpty());
        QVERIFY(QFileInfo(QString::fromLocal8Bit(pipe)).exists() && !QFileInfo(QString::fromLocal8Bit(pipe)).isFile());
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_MAIN(ProgramStartTest)
#include "program_start_test.moc"
