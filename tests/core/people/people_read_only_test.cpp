// A book that may be read but not written: it is read as usual, and every change fails with the
// reason and leaves the file as it was.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/people/people_store.h"

namespace orbilune {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string Read(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// What is wrong with `store` as a book that may only be read for the reason `why`; empty when
// nothing is. Reading finds the two people of MakeBook; every change fails with `why` and what
// was not done.
std::string ReadOnlyProblems(PeopleStore& store, const std::string& why)
{
    std::string problems;
    auto expect = [&problems](bool ok, const std::string& what) {
        if (!ok)
            problems += what + "\n";
    };
    const Result<std::vector<Person>> everyone = store.list();
    expect(everyone && everyone->size() == 2,
           "list: " + (everyone ? std::to_string(everyone->size()) : everyone.reason()));
    const Result<std::vector<Person>> found = store.search("ким");
    expect(found && found->size() == 1 && found->front().surname == "Ким", "search");
    const Result<std::vector<Person>> named = store.findByName("ян ли");
    expect(named && named->size() == 1, "findByName");
    const Result<std::vector<Person>> recent = store.recent(5);
    expect(recent && recent->size() == 1, "recent");
    if (!everyone || everyone->empty())
        return problems;

    Person first = everyone->front();
    const Person added{0, {2, 2, 2002}, "Ола", "", "", 0};
    using Change = std::function<std::string()>;
    auto reason = [](const auto& result) { return result ? std::string() : result.reason(); };
    const std::pair<Change, std::string> changes[] = {
        {[&] { return reason(store.add(added)); }, "Человек не сохранен."},
        {[&] {
             return reason(store.update({first.id, first.birth, first.name, first.surname, "x", 0}));
         },
         "Изменения не сохранены."},
        {[&] { return reason(store.remove(first.id)); }, "Человек не удален."},
        {[&] {
             return reason(store.restore({99, {3, 3, 2003}, "Ре", "", "", 0}));
         },
         "Человек не возвращен в книгу."},
        {[&] { return reason(store.markOpened(first.id)); }, "Список недавних людей не обновлен."},
        {[&] { return reason(store.importPeople({added}, NoteConflict::TakeFileNote)); }, "Ничего не импортировано."},
        {[&] { return reason(store.importPeople({added}, NoteConflict::TakeFileNote, true)); },
         "Ничего не импортировано."},
    };
    for (const auto& [change, consequence] : changes) {
        const std::string said = change();
        expect(said == why + " " + consequence, "expected «" + why + " " + consequence + "», got «" + said + "»");
    }
    const Result<std::vector<Person>> after = store.list();
    expect(after && after->size() == 2 && after->front().note == first.note, "the book changed");
    return problems;
}

class PeopleReadOnlyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "orbilune-readonly-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        ::chmod(m_folder.c_str(), 0755);  // another user reaches the book through it
        fs::create_directory(m_folder / "book");
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(m_folder / "book", fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_folder, ignored);
    }

    std::string book() const { return (m_folder / "book" / "people.db").string(); }

    void MakeBook()
    {
        PeopleStore store(book());
        ASSERT_TRUE(store.add({0, {1, 1, 2000}, "Ян", "Ли", "друг", 0}));
        const Result<Added> kim = store.add({0, {5, 5, 1995}, "Ира", "Ким", "", 0});
        ASSERT_TRUE(kim);
        ASSERT_TRUE(store.markOpened(kim->person.id));
    }

    // No log or index of SQLite was left beside the book.
    void ExpectNothingBeside() const
    {
        EXPECT_FALSE(fs::exists(book() + "-wal"));
        EXPECT_FALSE(fs::exists(book() + "-shm"));
        EXPECT_FALSE(fs::exists(book() + "-journal"));
    }

    fs::path m_folder;
};

TEST_F(PeopleReadOnlyTest, ABookOpenedForReadingOnlyIsReadAndNeverChanged)
{
    MakeBook();
    const std::string before = Read(book());
    {
        PeopleStore store(book(), {0, true});
        const std::string problems = ReadOnlyProblems(store, "Книга людей «" + book() + "» открыта только для чтения.");
        EXPECT_EQ(problems, "");
    }
    EXPECT_EQ(Read(book()), before);
    ExpectNothingBeside();

    // No book yet: an empty book, and nothing is made.
    const std::string nowhere = (m_folder / "none" / "people.db").string();
    PeopleStore store(nowhere, {0, true});
    EXPECT_TRUE(store.list() && store.list()->empty());
    const Result<Added> added = store.add({0, {1, 1, 2000}, "Ян", "Ли", "", 0});
    ASSERT_FALSE(added);
    EXPECT_EQ(added.reason(), "Книга людей «" + nowhere + "» открыта только для чтения. Человек не сохранен.");
    EXPECT_FALSE(fs::exists(m_folder / "none"));
}

// The rights themselves, checked in a child process of another user when the tests run as root
// (root may write anything): a book file without write rights in a writable folder, and a
// writable file in a folder without write rights, with no log or index beside either.
TEST_F(PeopleReadOnlyTest, ABookWithoutWriteRightsIsReadAndNeverChanged)
{
    const bool root = ::geteuid() == 0;
    struct Case {
        mode_t file;
        mode_t folder;
        const char* why;
    };
    const Case cases[] = {
        {0444, 0755, "Нет прав на запись в файл книги людей «%s», поэтому книга открыта только для чтения."},
        {0644, 0555, "Нет прав на запись в папку «%s» книги людей «%s», поэтому книга открыта только для чтения."},
    };
    for (const Case& c : cases) {
        fs::remove(book());
        MakeBook();
        const fs::path folder = m_folder / "book";
        if (root) {
            ASSERT_EQ(::chown(book().c_str(), kNobody, kNobody), 0);
            ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
        }
        ::chmod(book().c_str(), c.file);
        ::chmod(folder.c_str(), c.folder);
        const std::string before = Read(book());
        char why[1024];
        if (c.folder == 0555)
            std::snprintf(why, sizeof why, c.why, folder.c_str(), book().c_str());
        else
            std::snprintf(why, sizeof why, c.why, book().c_str());
        EXPECT_EXIT(
            {
                if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                    std::_Exit(2);
                PeopleStore store(book());
                const std::string problems = ReadOnlyProblems(store, why);
                std::fputs(problems.c_str(), stderr);
                std::_Exit(problems.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0),
            "")
            << why;
        EXPECT_EQ(Read(book()), before);
        ExpectNothingBeside();
        ::chmod(folder.c_str(), 0755);
    }
}

}  // namespace
}  // namespace orbilune
