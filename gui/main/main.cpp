// Orbilune: horoscopes and numerology from a birth date, a first name and a surname.

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "gui/main/main_window.h"

namespace {

// Without a display Qt would abort with a message about plug-ins; say plainly what is missing.
bool HasDisplay()
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fputs("Orbilune: нет графического дисплея (не заданы DISPLAY и WAYLAND_DISPLAY), окно открыть нельзя.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbilune"));
    QApplication::setOrganizationName(QStringLiteral("Kestrow"));

    orbilune::MainWindow window;
    window.adjustSize();
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    // The other windows are made once the main window is on screen, so that it appears at once.
    QTimer::singleShot(0, &window, &orbilune::MainWindow::createAuxiliaryWindows);
    return app.exec();
}
