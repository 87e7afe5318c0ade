// How long the main window takes to appear, beside a bare Qt window of the same size, and how long
// the natal chart window takes to open with a chart (the first time, the astronomical library
// loaded with it, and again).
// Built by the test set-up, run by hand:
//   QT_QPA_PLATFORM=offscreen build/tests/orbilune_window_bench

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTest>

#include <utility>

#include "core/people/people_store.h"
#include "gui/chart/chart_window.h"
#include "gui/main/main_window.h"
#include "gui/people/people_commands.h"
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

    void chartWindow()
    {
        using namespace orbilune;
        MainWindow window;
        window.show();
        QCoreApplication::processEvents();
        const Person ivan{0,
                          {15, 3, 1985},
                          "Иван",
                          "Петров",
                          {},
                          0,
                          ClockTime{14, 30},
                          PersonPlace{"Москва", {55.7558, 37.6173, "Europe/Moscow", {}}}};
        const Result<Added> added = window.peopleCommands()->store().add(ivan);
        QVERIFY(added);
        window.peopleCommands()->open(added->person);
        QElapsedTimer first;
        first.start();
        window.openChart();
        QCoreApplication::processEvents();
        QVERIFY(window.chartWindow()->chart());
        // The benchmark runs this function until its figure settles: only its first run is a first
        // opening.
        static bool told = false;
        if (!std::exchange(told, true))
            qInfo("first opening, the library loaded: %lld ms", static_cast<long long>(first.elapsed()));
        window.chartWindow()->close();
        QBENCHMARK
        {
            window.openChart();
            QCoreApplication::processEvents();
            window.chartWindow()->close();
        }
    }
};

QTEST_MAIN(WindowBench)
#include "window_bench.moc"
