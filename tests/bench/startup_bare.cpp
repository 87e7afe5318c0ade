// A bare Qt window with one label, the yardstick for the window program's start.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "tests/bench/startup_probe.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Orbilune")));
    window.resize(668, 552);  // the main window's size, so that both fill as many pixels
    window.show();
    ReportWhenOnScreen(&window);
    return app.exec();
}
