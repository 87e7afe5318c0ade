// The people book's file: its layout and versions, duplicates, search, imports, and everything
// that can go wrong with the file, each in a fresh folder of its own.

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "core/people/people_store.h"

namespace orbilune {
namespace {

namespace fs = std::filesystem;

Person P(CivilDate birth, std::string name, std::string surname, std::string note = {})
{
    return {0, birth, std::move(name), std::move(surname), std::move(note), 0};
}

// The names a call found; a failed call gives its reason instead, so that a comparison shows it.
std::vector<std::string> Names(const Result<std::vector<Person>>& people)
{
    if (!people)
        return {"failed: " + people.reason()};
    std::vector<std::string> names;
    for (const Person& person : *people)
        names.push_back(DisplayName(person));
    return names;
}

std::string Read(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A folder of its own under the system's temporary folder, removed afterwards (rights taken away
// by a test given back first).
class PeopleStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "orbilune-people-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_folder, ignored);
    }

    std::string book() const { return (m_folder / "Kestrow" / "Orbilune" / "people.db").string(); }

    // Runs SQL on the file directly, as another program would; returns the first value it gives.
    std::string raw(const std::string& path, const std::string& sql) const
    {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        std::string value;
        char* error = nullptr;
        sqlite3_exec(
            db,
            sql.c_str(),
            [](void* out, int, char** values, char**) {
                if (static_cast<std::string*>(out)->empty() && values[0] != nullptr)
                    *static_cast<std::string*>(out) = values[0];
                return 0;
            },
            &value,
            &error);
        EXPECT_EQ(error, nullptr) << error;
        sqlite3_free(error);
        sqlite3_close(db);
        return value;
    }

    std::vector<fs::path> brokenFiles() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(fs::path(book()).parent_path())) {
            if (entry.path().filename().string().find(".broken-") != std::string::npos)
                found.push_back(entry.path());
        }
        return found;
    }

    fs::path m_folder;
};

TEST_F(PeopleStoreTest, TheFileAndItsFolderAppearWithTheFirstPerson)
{
    PeopleStore store(book());
    EXPECT_TRUE(store.open());
    const auto empty = store.list();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_TRUE(store.search("иван")->empty());
    EXPECT_FALSE(fs::exists(m_folder / "Kestrow"));  // reading creates nothing

    const Result<Added> added = store.add(P({15, 3, 1985}, " Иван ", "Петров", " брат\n"));
    ASSERT_TRUE(added) << added.reason();
    ASSERT_EQ(added->status, AddStatus::Added);
    EXPECT_GT(added->person.id, 0);
    EXPECT_EQ(added->person.name, "Иван");  // trimmed
    EXPECT_EQ(added->person.note, "брат");
    EXPECT_EQ(store.schemaVersion(), kPeopleSchemaVersion);
    EXPECT_EQ(raw(book(), "PRAGMA user_version"), std::to_string(kPeopleSchemaVersion));
    EXPECT_EQ(raw(book(), "PRAGMA application_id"), std::to_string(kPeopleApplicationId));
    EXPECT_EQ(raw(book(), "PRAGMA journal_mode"), "wal");

    // Another program started later reads it back whole.
    PeopleStore later(book());
    const auto all = *later.list();
    ASSERT_EQ(all.size(), 1U);
    EXPECT_EQ(all[0].birth, (CivilDate{15, 3, 1985}));
    EXPECT_EQ(PersonLine(all[0]), "Иван Петров, 15.03.1985");
    EXPECT_EQ(all[0].note, "брат");
}

TEST_F(PeopleStoreTest, AFileOfVersionZeroIsBroughtUpToDate)
{
    // Version 0 is a new file: empty, or an SQLite file without anything in it yet.
    fs::create_directories(fs::path(book()).parent_path());
    for (const char* kind : {"empty", "sqlite"}) {
        fs::remove(book());
        if (std::string(kind) == "empty")
            std::ofstream(book()).flush();
        else
            raw(book(), "CREATE TABLE t (x); DROP TABLE t;");
        ASSERT_TRUE(fs::exists(book()));
        if (std::string(kind) == "sqlite") {
            ASSERT_EQ(raw(book(), "PRAGMA user_version"), "0");
        }

        PeopleStore store(book());
        const Result<> opened = store.open();
        EXPECT_TRUE(opened) << opened.reason();
        EXPECT_TRUE(store.notice().empty()) << kind << ": " << store.notice();  // nothing moved aside
        EXPECT_EQ(store.schemaVersion(), kPeopleSchemaVersion) << kind;
        EXPECT_EQ(store.add(P({1, 1, 2000}, "Ян", ""))->status, AddStatus::Added) << kind;
        EXPECT_EQ(raw(book(), "PRAGMA user_version"), std::to_string(kPeopleSchemaVersion)) << kind;
        EXPECT_EQ(raw(book(), "SELECT count(*) FROM person"), "1") << kind;
        EXPECT_TRUE(brokenFiles().empty()) << kind;
    }
}

TEST_F(PeopleStoreTest, TheSamePersonTwiceIsNoDuplicate)
{
    PeopleStore store(book());
    const Person ivan = store.add(P({15, 3, 1985}, "Семён", "Ёлкин", "брат"))->person;

    // The same date and names in another case, with ё as е and other spacing: the one stored.
    const Result<Added> again = store.add(P({15, 3, 1985}, "СЕМЕН ", "елкин", "сосед"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, AddStatus::AlreadyThere);
    EXPECT_EQ(again->person.id, ivan.id);
    EXPECT_EQ(again->person.note, "брат");  // the caller decides about the note

    EXPECT_EQ(store.add(P({16, 3, 1985}, "Семён", "Ёлкин"))->status, AddStatus::Added);  // another date
    EXPECT_EQ(store.add(P({15, 3, 1985}, "Семён", ""))->status, AddStatus::Added);       // no surname
    EXPECT_EQ(store.list()->size(), 3U);

    // The note is updated through update(); a change that makes two people one is refused.
    Person changed = again->person;
    changed.note = "сосед";
    EXPECT_TRUE(store.update(changed));
    EXPECT_EQ(store.find(ivan.id)->value().note, "сосед");
    Person clash = store.search("16.03")->at(0);
    clash.birth = {15, 3, 1985};
    const Result<> refused = store.update(clash);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.reason().find("уже есть Семён Ёлкин, 15.03.1985"), std::string::npos) << refused.reason();
    EXPECT_EQ(store.search("16.03")->size(), 1U);

    // A person the book cannot take is refused with the reason.
    const Result<Added> tooLong = store.add(P({1, 1, 1990}, "Абвгдежзийклмнопр", ""));
    ASSERT_FALSE(tooLong);
    EXPECT_NE(tooLong.reason().find("длиннее 16"), std::string::npos);
    EXPECT_FALSE(store.add(P({1, 1, 2101}, "Ян", "")));
}

// A date another program wrote that does not exist (the table's checks let 31.02 through) makes
// the list unreadable with a message, and the file keeps every row.
TEST_F(PeopleStoreTest, AStoredDateThatDoesNotExistIsReportedAndKept)
{
    PeopleStore store(book());
    ASSERT_TRUE(store.add(P({15, 3, 1985}, "Иван", "Петров")));
    raw(book(), "UPDATE person SET day = 31, month = 2");
    const Result<std::vector<Person>> listed = store.list();
    ASSERT_FALSE(listed);
    EXPECT_NE(listed.reason().find("несуществующая дата 31.02.1985"), std::string::npos) << listed.reason();
    EXPECT_EQ(raw(book(), "SELECT count(*) FROM person"), "1");
}

TEST_F(PeopleStoreTest, SearchAndOrder)
{
    PeopleStore store(book());
    for (const Person& person : {P({15, 3, 1985}, "Иван", "Петров", "брат"),
                                 P({1, 12, 1990}, "Пётр", "Жуков"),
                                 P({7, 3, 2001}, "Анна", "Ёлкина", "дочь соседа"),
                                 P({15, 3, 1950}, "Анна", "Ежова"),
                                 P({2, 2, 2002}, "", "", "Дочь"),
                                 P({9, 9, 1999}, "John", "Smith")})
        ASSERT_EQ(store.add(person)->status, AddStatus::Added);

    // By surname (ё as е, so Ёлкина between Ежова and Жуков), then first name; no surname first,
    // Latin letters before Cyrillic ones.
    const std::vector<std::string> everyone = {
        "Дочь", "John Smith", "Анна Ежова", "Анна Ёлкина", "Пётр Жуков", "Иван Петров"};
    EXPECT_EQ(Names(store.list()), everyone);

    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"", everyone},
        {"петр", {"Пётр Жуков", "Иван Петров"}},  // first name and surname alike, ё or not
        {"ПЁТР", {"Пётр Жуков", "Иван Петров"}},
        {"анна ел", {"Анна Ёлкина"}},              // every word must be found
        {"дочь", {"Дочь", "Анна Ёлкина"}},         // notes too
        {"15.03", {"Анна Ежова", "Иван Петров"}},  // day and month
        {"7.3.2001", {"Анна Ёлкина"}},             // the short spelling of a date
        {"1985", {"Иван Петров"}},                 // the year
        {"smith  john", {"John Smith"}},
        {"иванпетров", {}},  // no word across two fields
        {"%", {}},           // no pattern characters of SQL
        {"'; DROP TABLE person; --", {}},
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(Names(store.search(query)), expected) << query;
    EXPECT_EQ(store.list()->size(), 6U);
}

TEST_F(PeopleStoreTest, FindByNameTakesTheNamesInEitherOrder)
{
    PeopleStore store(book());
    for (const Person& person : {P({15, 3, 1985}, "Иван", "Петров"),
                                 P({1, 1, 1990}, "Иван", "Петров", "тезка"),
                                 P({2, 2, 1992}, "Семён", "Ёлкин"),
                                 P({3, 3, 1993}, "Анна", "")})
        ASSERT_TRUE(store.add(person));
    const std::vector<std::pair<const char*, std::size_t>> cases = {
        {"семен елкин", 1},
        {"ЁЛКИН  Семён", 1},
        {"Ёлкин", 1},
        {"Иван Петров", 2},
        {"анна", 1},
        {"Семён Петров", 0},
        {"Сем", 0},
        {"", 0},
        {"  ", 0},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(store.findByName(text)->size(), count) << text;
}

TEST_F(PeopleStoreTest, RemovedPeopleComeBackAndRecentOnesAreKept)
{
    PeopleStore store(book());
    std::vector<Person> people;
    for (int day = 1; day <= 7; ++day)
        people.push_back(store.add(P({day, 1, 2000}, "Имя" + std::to_string(day), ""))->person);
    for (int i : {2, 0, 4, 2, 5, 6, 1})
        ASSERT_TRUE(store.markOpened(people[i].id));
    EXPECT_EQ(Names(store.recent(5)), (std::vector<std::string>{"Имя2", "Имя7", "Имя6", "Имя3", "Имя5"}));

    const Person removed = store.find(people[1].id)->value();
    ASSERT_TRUE(store.remove(removed.id));
    EXPECT_FALSE(store.find(removed.id)->has_value());
    EXPECT_EQ(store.recent(5)->size(), 5U);
    ASSERT_TRUE(store.restore(removed));
    EXPECT_EQ(store.find(removed.id)->value().name, "Имя2");
    EXPECT_EQ(store.recent(1)->at(0).id, removed.id);  // its place among the recent comes back too
    EXPECT_TRUE(store.restore(removed));               // already back: nothing happens
    EXPECT_EQ(store.list()->size(), 7U);

    // A removed person saved anew meanwhile is not doubled.
    const Person third = store.find(people[2].id)->value();
    ASSERT_TRUE(store.remove(third.id));
    ASSERT_TRUE(store.add(P({3, 1, 2000}, "имя3", "")));
    const Result<> clash = store.restore(third);
    ASSERT_FALSE(clash);
    EXPECT_NE(clash.reason().find("уже есть"), std::string::npos);
    EXPECT_EQ(store.list()->size(), 7U);
}

TEST_F(PeopleStoreTest, ImportIsAllOrNothingAndAsksAboutNotes)
{
    PeopleStore store(book());
    ASSERT_TRUE(store.add(P({15, 3, 1985}, "Иван", "Петров", "брат")));
    ASSERT_TRUE(store.add(P({1, 1, 1990}, "Анна", "Сидорова", "коллега")));
    const std::vector<Person> file = {
        P({15, 3, 1985}, "иван", "петров", "старший брат"),  // another note
        P({1, 1, 1990}, "Анна", "Сидорова", ""),             // no note: keeps the book's
        P({2, 2, 2002}, "Ян", "Ли"),                         // new
        P({2, 2, 2002}, "Ян", "Ли", "дважды"),               // the file's own duplicate
    };

    const auto preview = store.importPeople(file, NoteConflict::TakeFileNote, true);
    ASSERT_TRUE(preview) << preview.reason();
    EXPECT_EQ(preview->added, 1);
    EXPECT_EQ(preview->notesDiffer, 2);
    EXPECT_EQ(store.list()->size(), 2U);  // a dry run changes nothing

    const auto kept = store.importPeople(file, NoteConflict::KeepBookNote);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->added, 1);
    EXPECT_EQ(kept->notesReplaced, 0);
    EXPECT_EQ(kept->unchanged, 3);
    EXPECT_EQ(store.findByName("Иван Петров")->at(0).note, "брат");
    EXPECT_EQ(store.findByName("Ян Ли")->at(0).note, "");

    const auto taken = store.importPeople(file, NoteConflict::TakeFileNote);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->added, 0);
    EXPECT_EQ(taken->notesReplaced, 2);
    EXPECT_EQ(store.findByName("Иван Петров")->at(0).note, "старший брат");
    EXPECT_EQ(store.findByName("Анна Сидорова")->at(0).note, "коллега");
    EXPECT_EQ(store.findByName("Ян Ли")->at(0).note, "дважды");
    EXPECT_EQ(store.search("старший")->size(), 1U);  // the search follows the new note

    // One person the book cannot take stops the whole import.
    std::vector<Person> bad = {P({3, 3, 2003}, "Новый", ""), P({1, 1, 1899}, "Плохой", "")};
    const auto refused = store.importPeople(bad, NoteConflict::TakeFileNote);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.reason().find("Ничего не импортировано"), std::string::npos);
    EXPECT_EQ(store.list()->size(), 3U);
}

TEST_F(PeopleStoreTest, ADamagedOrForeignFileIsMovedAsideAndTheBookStartsAnew)
{
    const std::regex brokenName(R"(people\.db\.broken-\d{8}-\d{6})");
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"text", [](const std::string& path) { std::ofstream(path) << "Дата,Имя,Фамилия,Заметка\n"; }},
        {"another program's database",
         [this](const std::string& path) { raw(path, "CREATE TABLE notes (text); INSERT INTO notes VALUES ('x');"); }},
        {"a newer layout without the program's mark",
         [this](const std::string& path) { raw(path, "PRAGMA user_version = 1; CREATE TABLE person (x);"); }},
        {"damaged pages",
         [this](const std::string& path) {
             {
                 PeopleStore store(path);
                 std::vector<Person> many;
                 for (int i = 0; i < 3000; ++i)
                     many.push_back(P({1 + i % 28, 1 + i % 12, 1900 + i % 200}, "Имя" + std::to_string(i), "Фамилия"));
                 ASSERT_TRUE(store.importPeople(many, NoteConflict::KeepBookNote));
             }
             ASSERT_FALSE(fs::exists(path + "-wal"));
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(4096 * 5);
             const std::string junk(4096 * 3, '\x5A');
             file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_folder / "Kestrow");
        fs::create_directories(fs::path(book()).parent_path());
        c.make(book());
        const std::string before = Read(book());

        PeopleStore store(book());
        const Result<> opened = store.open();
        EXPECT_TRUE(opened) << c.what << ": " << opened.reason();
        const std::string notice = store.notice();
        EXPECT_NE(notice.find("сохранен под именем"), std::string::npos) << c.what << ": " << notice;
        const std::vector<fs::path> broken = brokenFiles();
        ASSERT_EQ(broken.size(), 1U) << c.what;
        EXPECT_TRUE(std::regex_match(broken[0].filename().string(), brokenName)) << broken[0];
        EXPECT_NE(notice.find(broken[0].filename().string()), std::string::npos);
        EXPECT_EQ(Read(broken[0]), before) << c.what;  // kept byte for byte

        EXPECT_TRUE(store.list()->empty()) << c.what;
        EXPECT_TRUE(store.notice().empty()) << c.what;  // said once
        EXPECT_EQ(store.add(P({1, 1, 2000}, "Ян", ""))->status, AddStatus::Added) << c.what;
        EXPECT_EQ(PeopleStore(book()).list()->size(), 1U) << c.what;
    }
}

TEST_F(PeopleStoreTest, AFileOfANewerVersionIsLeftAlone)
{
    {
        PeopleStore store(book());
        ASSERT_TRUE(store.add(P({1, 1, 2000}, "Ян", "")));
    }
    raw(book(), "PRAGMA user_version = " + std::to_string(kPeopleSchemaVersion + 1));
    PeopleStore store(book());
    const Result<> opened = store.open();
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.reason().find("более новая версия"), std::string::npos);
    EXPECT_FALSE(store.add(P({2, 2, 2000}, "Ли", "")));
    EXPECT_TRUE(brokenFiles().empty());
    EXPECT_EQ(raw(book(), "SELECT count(*) FROM person"), "1");
}

TEST_F(PeopleStoreTest, ReadOnlyFolderGivesAMessageAndLosesNothing)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop root";
    const fs::path folder = fs::path(book()).parent_path();
    fs::create_directories(folder);

    // No book yet: nothing can be created.
    ::chmod(folder.c_str(), 0500);
    {
        PeopleStore store(book());
        EXPECT_TRUE(store.list());
        const Result<Added> added = store.add(P({1, 1, 2000}, "Ян", ""));
        ASSERT_FALSE(added);
        EXPECT_NE(added.reason().find("Нет прав на запись"), std::string::npos) << added.reason();
        EXPECT_NE(added.reason().find("Человек не сохранен"), std::string::npos) << added.reason();
    }
    EXPECT_FALSE(fs::exists(book()));

    // A book made before the folder became read-only: nothing is changed or moved.
    ::chmod(folder.c_str(), 0700);
    {
        PeopleStore store(book());
        ASSERT_TRUE(store.add(P({1, 1, 2000}, "Ян", "")));
    }
    const std::string before = Read(book());
    ::chmod(folder.c_str(), 0500);
    {
        PeopleStore store(book());
        const Result<Added> added = store.add(P({2, 2, 2000}, "Ли", ""));
        ASSERT_FALSE(added);
        EXPECT_NE(added.reason().find("Нет прав на запись"), std::string::npos) << added.reason();
    }
    // A folder that cannot even be looked into: said so, not taken for an empty book.
    ::chmod(folder.c_str(), 0);
    {
        PeopleStore store(book());
        const auto listed = store.list();
        ASSERT_FALSE(listed);
        EXPECT_NE(listed.reason().find("нет прав доступа"), std::string::npos) << listed.reason();
    }
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(Read(book()), before);
    EXPECT_TRUE(brokenFiles().empty());
    EXPECT_EQ(PeopleStore(book()).list()->size(), 1U);

    // A folder that cannot be made.
    ::chmod(m_folder.c_str(), 0500);
    PeopleStore nowhere((m_folder / "new" / "people.db").string());
    const Result<Added> added = nowhere.add(P({1, 1, 2000}, "Ян", ""));
    ASSERT_FALSE(added);
    EXPECT_NE(added.reason().find("Не удалось создать папку"), std::string::npos) << added.reason();
}

// The reason names the real cause: a book reached through a link into a folder that is gone
// misses its folder, it does not lack rights.
TEST_F(PeopleStoreTest, ALinkIntoAMissingFolderSaysTheFolderIsMissing)
{
    fs::create_directories(fs::path(book()).parent_path());
    ASSERT_EQ(::symlink((m_folder / "gone" / "people.db").c_str(), book().c_str()), 0);
    PeopleStore store(book());
    EXPECT_TRUE(store.list());  // nothing to read yet
    const Result<Added> added = store.add(P({1, 1, 2000}, "Ян", ""));
    ASSERT_FALSE(added);
    EXPECT_EQ(added.reason(), "Не удалось открыть книгу людей «" + book() + "»: нет такой папки. Человек не сохранен.");
    EXPECT_FALSE(fs::exists(m_folder / "gone"));
}

TEST_F(PeopleStoreTest, AFullDiskChangesNothing)
{
    // A ceiling on the file's size stands in for the disk running full.
    {
        PeopleStore store(book());
        ASSERT_TRUE(store.add(P({1, 1, 2000}, "Ян", "", "первый")));
    }
    PeopleStore store(book(), StoreLimits{8});
    std::vector<Person> many;
    for (int i = 0; i < 2000; ++i)
        many.push_back(P({1 + i % 28, 1 + i % 12, 1901 + i % 199}, "Имя" + std::to_string(i), "Фамилия"));
    const auto imported = store.importPeople(many, NoteConflict::KeepBookNote);
    ASSERT_FALSE(imported);
    EXPECT_NE(imported.reason().find("не осталось места"), std::string::npos) << imported.reason();
    EXPECT_NE(imported.reason().find("Ничего не импортировано"), std::string::npos) << imported.reason();
    EXPECT_EQ(store.list()->size(), 1U);

    // The book is still there for whatever fits.
    Person first = store.list()->at(0);
    first.note = "заметка";
    EXPECT_TRUE(store.update(first));
    EXPECT_EQ(PeopleStore(book()).list()->at(0).note, "заметка");
}

TEST_F(PeopleStoreTest, TwoProgramsAtOnceSeeEachOtherAndNeverCollide)
{
    PeopleStore first(book());
    PeopleStore second(book());
    EXPECT_TRUE(second.list()->empty());  // opened before there was a file
    const Person ivan = first.add(P({15, 3, 1985}, "Иван", "Петров"))->person;
    EXPECT_EQ(Names(second.list()), std::vector<std::string>{"Иван Петров"});
    EXPECT_EQ(second.add(P({15, 3, 1985}, "Иван", "Петров"))->status, AddStatus::AlreadyThere);
    ASSERT_TRUE(second.remove(ivan.id));
    EXPECT_TRUE(first.list()->empty());

    // Both write at the same time.
    std::atomic<int> failures = 0;
    auto writer = [&failures](PeopleStore* store, int offset) {
        for (int i = 0; i < 100; ++i) {
            const Result<Added> added = store->add(P({1 + i % 28, 1 + offset, 1990}, "Имя" + std::to_string(i), ""));
            failures += !added || added->status != AddStatus::Added;
        }
    };
    std::thread a(writer, &first, 0);
    std::thread b(writer, &second, 1);
    a.join();
    b.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(first.list()->size(), 200U);
    EXPECT_EQ(raw(book(), "PRAGMA integrity_check"), "ok");

    // A lock held by another program for a moment is waited for.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(book().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; DELETE FROM person WHERE day = 1;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    const auto start = std::chrono::steady_clock::now();
    const Result<Added> waited = first.add(P({30, 6, 2000}, "Ждущий", ""));
    release.join();
    sqlite3_close(other);
    ASSERT_TRUE(waited) << waited.reason();
    EXPECT_EQ(waited->status, AddStatus::Added);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_EQ(second.search("ждущий")->size(), 1U);
    EXPECT_EQ(second.list()->size(), 200U - 8U + 1U);  // 8 people were born on the 1st
}

}  // namespace
}  // namespace orbilune
