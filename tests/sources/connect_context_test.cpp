// Every signal connection of the windows names a context object, so that a connection ends with
// the object its function uses. Qt 6.7 and later refuse the three-argument form at compile time
// under QT_NO_CONTEXTLESS_CONNECT (set for the whole project); the Qt of Debian 12 does not know
// that switch yet, so this test reads the sources and does the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The arguments of the call whose opening parenthesis is at `open`, split at the commas of its
// own level (not inside parentheses, braces, brackets, strings or character literals).
std::vector<std::string> CallArguments(const std::string& text, std::size_t open)
{
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != c)
                end += text[end] == '\\' ? 2 : 1;
            arguments.back() += text.substr(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            if (depth == 0)
                return arguments;
            --depth;
        } else if (c == ',' && depth == 0) {
            arguments.emplace_back();
            continue;
        }
        arguments.back() += c;
    }
    return arguments;
}

// "file:line" of every connect( call with three arguments: sender, signal and a function with
// nothing that would end the connection.
std::vector<std::string> ContextlessConnects(const std::filesystem::path& file, const std::string& shown)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    std::vector<std::string> found;
    for (std::size_t at = text.find("connect("); at != std::string::npos; at = text.find("connect(", at + 1)) {
        const bool wholeWord =
            at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
        if (!wholeWord)
            continue;
        if (CallArguments(text, at + 7).size() == 3) {
            const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
            found.push_back(shown + ":" + std::to_string(line));
        }
    }
    return found;
}

TEST(Sources, EveryConnectionNamesAContextObject)
{
    namespace fs = std::filesystem;
    const fs::path root = ORBILUNE_SOURCE_DIR;
    std::vector<std::string> found;
    int files = 0;
    for (const char* folder : {"gui", "qtglue", "document", "cli", "tests"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
                continue;
            if (path.filename() == "connect_context_test.cpp")
                continue;
            ++files;
            for (const std::string& place : ContextlessConnects(path, fs::relative(path, root).string()))
                found.push_back(place);
        }
    }
    EXPECT_GT(files, 50);
    EXPECT_TRUE(found.empty()) << "connect() without a context object at:\n  " << ::testing::PrintToString(found);
}

// The reader itself: a three-argument connection is found, four arguments are not, and commas
// inside lambdas, calls and strings do not count.
TEST(Sources, TheConnectReaderCountsOnlyItsOwnArguments)
{
    EXPECT_EQ(CallArguments("connect(a, &A::b, [x, y] { f(1, 2); })", 7).size(), 3u);
    EXPECT_EQ(CallArguments("connect(a, &A::b, this, [x, y] { g(\",\", ','); })", 7).size(), 4u);
    EXPECT_EQ(CallArguments("connect(a, &A::b, obj, &O::s); h(1, 2, 3, 4, 5)", 7).size(), 4u);
}

}  // namespace
