// How long the main window takes to appear, beside a bare Qt window of the same size.
// Built by the test set-up, run by hand:
//   QT_QPA_PLATFORM=offscreen build/tests/orbilune_window_bench

#include <QMainWindow>
#include <QTest>

#include "gui/main/main_window.h"
#include "tests/support/window_test_support.h"

class WindowBench : public QObject {
    Q_OBJECT

    // The main window stores its theme at the first start: into a home of the bench's own.
    const orbilune::testing::ScratchHome m_home;

private slots:
    void bareWindow()
    {
        QBENCHMARK
        {
            QMainWindow window;
            window.resize(668, 534);
            window.show();
            QCoreApplication::processEvents();
        }
    }

    void mainWindow()
    {
        QBENCHMARK
        {
            orbilune::MainWindow window;
            window.show();
            QCoreApplication::processEvents();
        }
    }
};

QTEST_MAIN(WindowBench)
#include "window_bench.moc"
