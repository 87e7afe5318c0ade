#pragma once

#include <functional>

class QWidget;

namespace orbilune {

// The window program: checks the display, loads the Russian words, shows the main window and runs
// until it closes. `shown` (for measurements) is called once the main window is on screen.
int RunProgram(int argc, char** argv, const std::function<void(QWidget* window)>& shown = {});

}  // namespace orbilune
