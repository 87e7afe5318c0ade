// The window program, from the display check to the end of its message loop.

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "gui/main/main_window.h"
#include "gui/main/program.h"
#include "gui/widgets/translations.h"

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

// What Qt says while it connects to the display is held back: when the display cannot be
// reached (an X server that is gone, an unknown platform) Qt ends with a fatal message and would
// abort; instead the program says so in one Russian line and exits with 1. Once the window
// system is reached, the held-back messages are passed on as usual.
std::vector<std::string>& HeldBack()
{
    static std::vector<std::string> messages;
    return messages;
}

void HoldBackStartMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        HeldBack().push_back(message.toStdString());
        return;
    }
    std::string where;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            where = std::string(" (") + variable + "=" + value + ")";
            break;
        }
    }
    std::fprintf(stderr, "Orbilune: графический дисплей%s недоступен, окно открыть нельзя.\n", where.c_str());
    std::_Exit(1);
}

}  // namespace

namespace orbilune {

int RunProgram(int argc, char** argv, const std::function<void(QWidget* window)>& shown)
{
    // The two GNU options answer on the terminal and need no display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--version") {
            std::fputs("orbilune " ORBILUNE_VERSION "\n", stdout);
            return 0;
        }
        if (option == "--help" || option == "-h") {
            std::fputs("Использование: orbilune [--version] [--help]\n"
                       "\n"
                       "Orbilune: гороскопы и нумерология по дате рождения, имени и фамилии.\n"
                       "Программа открывает свое окно; отчеты из командной строки пишет\n"
                       "orbilune-report (orbilune-report --help).\n",
                       stdout);
            return 0;
        }
    }
    if (!HasDisplay()) {
        std::fputs("Orbilune: нет графического дисплея (не заданы DISPLAY и WAYLAND_DISPLAY), окно открыть нельзя.\n",
                   stderr);
        return 1;
    }
    qInstallMessageHandler(HoldBackStartMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const std::string& message : HeldBack())
        std::fprintf(stderr, "%s\n", message.c_str());
    InstallRussianTranslations();
    QApplication::setApplicationName(QStringLiteral("Orbilune"));
    QApplication::setOrganizationName(QStringLiteral("Kestrow"));

    MainWindow window;
    window.adjustSize();
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    if (shown)
        QTimer::singleShot(0, &window, [&window, shown] { shown(&window); });
    return app.exec();
}

}  // namespace orbilune
