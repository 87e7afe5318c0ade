#pragma once

// orbilune-report run as a user runs it, for the command-line tests: with no shell between (every
// argument reaches it as it is), in a folder of the test's own, its output read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/pdf_tools.h"
#include "tests/support/scratch_folder.h"

namespace orbilune::testing {

// Runs `program` (the built orbilune-report unless a copy of it is named) with `arguments` in
// `folder`. The environment is the test's own with LC_ALL and LANG set to C.UTF-8, so that the
// decimal separator is a point, and XDG_DATA_HOME set to `folder`/data, so that the people book is
// the test's own; then `extra` ("NAME=value") over them, the last of a name winning.
ProgramRun RunReport(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                     const std::vector<std::string>& extra = {},
                     const std::filesystem::path& program = ORBILUNE_REPORT_PROGRAM);

// A test in a fresh folder of its own under the system's temporary folder, removed with everything
// in it afterwards; the program runs there.
class ReportProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_scratch.path().empty()) << "no temporary folder";
        m_folder = m_scratch.path();
    }

    ProgramRun report(const std::vector<std::string>& arguments, const std::vector<std::string>& extra = {}) const
    {
        return RunReport(arguments, m_folder, extra);
    }
    // Where the program keeps its people book with the test's data folder.
    std::filesystem::path book() const { return m_folder / "data" / "Kestrow" / "Orbilune" / "people.db"; }

    ScratchFolder m_scratch;
    std::filesystem::path m_folder;
};

}  // namespace orbilune::testing
