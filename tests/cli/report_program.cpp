/*
 * Builds the environment for one run of orbilune-report and hands it, with the program, its
 * arguments and the folder, to RunProgram.
 */
#include "tests/cli/report_program.h"

namespace orbilune::testing {

ProgramRun RunReport(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                     const std::vector<std::string>& extra, const std::filesystem::path& program)
{
    std::vector<std::string> environment{
        "LC_ALL=C.UTF-8", "LANG=C.UTF-8", "XDG_DATA_HOME=" + (folder / "data").string()};
    // Appended after the fixed three, so a test's own NAME=value can replace one of them.
    environment.insert(environment.end(), extra.begin(), extra.end());
    return RunProgram(program.string(), arguments, folder.string(), environment);
}

}  // namespace orbilune::testing
