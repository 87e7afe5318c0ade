// Looks up controls that are not there, on purpose, so that window_fixture_test can read what
// QtTest reports: each of these functions fails on its own, naming the control, and the run goes
// on to the next one. Built beside the window tests, never run as a test itself.

#include <QDialog>
#include <QTimer>

#include "tests/support/window_fixture.h"

using namespace orbilune;

class MissingControlProbe : public QObject, protected testing::WindowFixture {
    Q_OBJECT

private slots:
    void aControlOfTheMainWindow()
    {
        open(QDate(2026, 12, 12));
        find<QPushButton>("BNoSuchButton")->click();
    }

    void aLabelThroughItsText()
    {
        open(QDate(2026, 12, 12));
        QCOMPARE(text("LNoSuchLabel"), QString());
    }

    // The dialog waits for a click on the missing control; the miss must not leave it waiting.
    void aControlOfAModalDialog()
    {
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("ProbeDialog"));
        QTimer::singleShot(0, &dialog, [&dialog] { testing::Find<QPushButton>(&dialog, "BNowhere")->click(); });
        dialog.exec();
    }

    void noParentAtAll() { testing::Find<QLabel>(nullptr, "LNobody")->setText(QStringLiteral("?")); }

    void theNextTestRuns()
    {
        open(QDate(2026, 12, 12));
        QVERIFY(find<QPushButton>("BMain")->isEnabled());
    }
};

QTEST_MAIN(MissingControlProbe)
#include "missing_control_probe.moc"
