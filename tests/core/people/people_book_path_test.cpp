#include <gtest/gtest.h>

#include "core/people/people_book_path.h"

namespace orbilune {
namespace {

// Only an absolute XDG_DATA_HOME is taken, as the XDG base-directory rule says; otherwise the
// home's .local/share. Without a home there is no place for the book.
TEST(PeopleBookPath, FollowsTheXdgRule)
{
    const struct {
        const char* xdgDataHome;
        const char* home;
        const char* path;
    } cases[] = {
        {"/data/anna", "/home/anna", "/data/anna/Kestrow/Orbilune/people.db"},
        {"data/anna", "/home/anna", "/home/anna/.local/share/Kestrow/Orbilune/people.db"},
        {"", "/home/anna", "/home/anna/.local/share/Kestrow/Orbilune/people.db"},
        {nullptr, "/home/anna", "/home/anna/.local/share/Kestrow/Orbilune/people.db"},
        {"/data/anna", nullptr, "/data/anna/Kestrow/Orbilune/people.db"},
        {nullptr, nullptr, ""},
        {"", "", ""},
        {"data", "home/anna", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PeopleBookPathFor(c.xdgDataHome, c.home), c.path)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace orbilune
