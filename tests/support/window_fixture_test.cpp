// A control the test looks for and does not find fails that test alone, with the control's name
// and the test's own line, and the other tests run on: missing_control_probe is run and what
// QtTest reports is read back.

#include <QProcess>

#include "tests/support/window_fixture.h"

using namespace orbilune;

class WindowFixtureTest : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private:
    QString m_report;
    int m_exitCode = -1;

private slots:
    void initTestCase()
    {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(ORBILUNE_MISSING_CONTROL_PROBE), {});
        QVERIFY2(probe.waitForFinished(60000), "the probe hangs");
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);  // no abort, no crash
        m_exitCode = probe.exitCode();
        m_report = QString::fromUtf8(probe.readAll());
    }

    void aMissingControlFailsItsTestWithItsName_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("message");
        QTest::newRow("main window") << "aControlOfTheMainWindow"
                                     << "no QPushButton \"BNoSuchButton\" in orbilune::MainWindow";
        QTest::newRow("through text()") << "aLabelThroughItsText"
                                        << "no QLabel \"LNoSuchLabel\" in orbilune::MainWindow";
        QTest::newRow("modal dialog") << "aControlOfAModalDialog"
                                      << "no QPushButton \"BNowhere\" in QDialog \"ProbeDialog\"";
        QTest::newRow("no parent") << "noParentAtAll"
                                   << "no QLabel \"LNobody\" in no parent at all";
    }

    void aMissingControlFailsItsTestWithItsName()
    {
        QFETCH(QString, function);
        QFETCH(QString, message);
        const QString fail = QStringLiteral("FAIL!  : MissingControlProbe::%1() %2").arg(function, message);
        const qsizetype at = m_report.indexOf(fail);
        QVERIFY2(at >= 0, qPrintable(m_report));
        // The place given is the probe's line that looked, not the finder's.
        const QString place = m_report.mid(at + fail.size()).section(QLatin1Char('\n'), 1, 1);
        QVERIFY2(place.contains(QStringLiteral("Loc: [")) &&
                     place.contains(QStringLiteral("missing_control_probe.cpp(")),
                 qPrintable(place));
    }

    void theOtherTestsRunOn()
    {
        QVERIFY2(m_report.contains(QStringLiteral("PASS   : MissingControlProbe::theNextTestRuns()")),
                 qPrintable(m_report));
        QVERIFY2(m_report.contains(QStringLiteral("Totals: 3 passed, 4 failed")), qPrintable(m_report));
        QCOMPARE(m_exitCode, 4);
    }
};

QTEST_MAIN(WindowFixtureTest)
#include "window_fixture_test.moc"
