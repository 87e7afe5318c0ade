// The window program as it starts for a user, reporting when its main window is on screen.
#include "gui/main/program.h"
#include "tests/bench/startup_probe.h"

int main(int argc, char** argv) { return orbilune::RunProgram(argc, argv, ReportWhenOnScreen); }
