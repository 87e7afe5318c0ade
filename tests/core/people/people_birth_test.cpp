// The birth time and place in the people book: a book of the first layout brought up to date
// whole (or left exactly as it was), people told apart by them, and changes that keep them.

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/people/people_import.h"
#include "core/people/people_store.h"

namespace orbilune {
namespace {

namespace fs = std::filesystem;

// A book of layout version 1, written by the program's store as it was before the book kept birth
// times and places: Иван Петров (15.03.1985, "коллега"), Алёна Смирнова (01.01.1990, a note of
// two lines, opened first), a person without names (29.02.2000, "Без имён", opened last) and
// Ольга Ёлкина (07.11.1917, no note).
const fs::path kVersion1Book = fs::path(ORBILUNE_SOURCE_DIR) / "tests/core/people/fixtures/people-v1.sqlite";

const PersonPlace kMoscow{"Москва, Москва, Россия", {55.7558, 37.6173, "Europe/Moscow", {}}};

Person Born(CivilDate birth, std::string name, std::string surname, std::optional<ClockTime> time,
            std::optional<PersonPlace> place, std::string note = {})
{
    Person person{0, birth, std::move(name), std::move(surname), std::move(note), 0};
    person.birthTime = time;
    person.birthPlace = std::move(place);
    return person;
}

std::string Bytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class PeopleBirthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "orbilune-birth-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::string book() const { return (m_folder / "people.db").string(); }

    // The book of version 1, copied where the test may change it.
    std::string version1Book() const
    {
        fs::copy_file(kVersion1Book, book());
        return book();
    }

    // The first value of `sql` run on the file directly, as another program would.
    std::string raw(const std::string& sql) const
    {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(book().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        std::string value;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }

    // Everyone of the version-1 book is in `people`, in the order of the list, as they were written.
    static void ExpectTheVersion1People(const std::vector<Person>& people)
    {
        ASSERT_EQ(people.size(), 4U);
        const std::pair<std::string, std::string> expected[] = {
            {"Без имён, 29.02.2000", "Без имён"},
            {"Ольга Ёлкина, 07.11.1917", ""},
            {"Иван Петров, 15.03.1985", "коллега"},
            {"Алёна Смирнова, 01.01.1990", "Дочь\nвторая строка"},
        };
        for (std::size_t i = 0; i < people.size(); ++i) {
            EXPECT_EQ(PersonLine(people[i]), expected[i].first) << i;
            EXPECT_EQ(people[i].note, expected[i].second) << i;
            EXPECT_FALSE(people[i].birthTime) << i;
            EXPECT_FALSE(people[i].birthPlace) << i;
        }
        EXPECT_EQ(people[0].openedOrder, 2);
        EXPECT_EQ(people[3].openedOrder, 1);
    }

    fs::path m_folder;
};

TEST_F(PeopleBirthTest, AVersion1BookIsBroughtUpToDateWithEveryoneInIt)
{
    const std::string path = version1Book();
    ASSERT_EQ(raw("PRAGMA user_version"), "1");

    PeopleStore store(path);
    const Result<> opened = store.open();
    ASSERT_TRUE(opened) << opened.reason();
    EXPECT_TRUE(store.notice().empty()) << store.notice();
    EXPECT_EQ(store.schemaVersion(), 2);
    ExpectTheVersion1People(*store.list());
    const Result<std::vector<Person>> recent = store.recent(5);
    ASSERT_TRUE(recent);
    ASSERT_EQ(recent->size(), 2U);
    EXPECT_EQ(DisplayName(recent->front()), "Без имён");
    EXPECT_EQ(store.findByName("алена смирнова")->size(), 1U);

    // The brought-up book takes a time and a place, and a program started later reads them back.
    Person ivan = store.findByName("Иван Петров")->at(0);
    ivan.birthTime = ClockTime{7, 45};
    ivan.birthPlace = kMoscow;
    ASSERT_TRUE(store.update(ivan));
    EXPECT_EQ(raw("PRAGMA user_version"), "2");
    PeopleStore later(path);
    const Person read = later.find(ivan.id)->value();
    EXPECT_EQ(read.birthTime, (ClockTime{7, 45}));
    EXPECT_EQ(read.birthPlace, kMoscow);
    EXPECT_EQ(read.note, "коллега");
}

TEST_F(PeopleBirthTest, AnUpgradeThatCannotBeWrittenLeavesTheVersion1FileAsItWas)
{
    const std::string path = version1Book();
    const std::string before = Bytes(path);
    // Not a page more than the file has: the new index cannot be made.
    const std::int64_t pages = std::stoll(raw("PRAGMA page_count"));
    PeopleStore full(path, {pages, false});
    const Result<> opened = full.open();
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.reason().find("не удалось перевести на новую версию Orbilune; файл остался прежним"),
              std::string::npos)
        << opened.reason();
    EXPECT_NE(opened.reason().find("не осталось места"), std::string::npos) << opened.reason();
    EXPECT_FALSE(full.list());
    EXPECT_EQ(raw("PRAGMA user_version"), "1");
    EXPECT_EQ(raw("SELECT count(*) FROM pragma_table_info('person') WHERE name = 'birth_key'"), "0");
    EXPECT_EQ(Bytes(path), before);

    // With room on the disk the same file opens whole.
    PeopleStore store(path);
    ASSERT_TRUE(store.open());
    ExpectTheVersion1People(*store.list());
}

TEST_F(PeopleBirthTest, AVersion1BookThatMayOnlyBeReadIsReadAsItIs)
{
    const std::string path = version1Book();
    const std::string before = Bytes(path);
    PeopleStore store(path, {0, true});
    ExpectTheVersion1People(*store.list());
    EXPECT_EQ(store.search("коллега")->size(), 1U);
    EXPECT_FALSE(store.add(Born({1, 1, 2000}, "Ян", "Ли", ClockTime{1, 2}, std::nullopt)));
    EXPECT_EQ(Bytes(path), before);
    EXPECT_FALSE(fs::exists(path + "-wal"));
}

TEST_F(PeopleBirthTest, ABookOfANewerLayoutIsRefusedAndNeverWritten)
{
    const std::string path = version1Book();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 3", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string before = Bytes(path);

    PeopleStore store(path);
    const Result<Added> added = store.add(Born({1, 1, 2000}, "Ян", "Ли", std::nullopt, kMoscow));
    ASSERT_FALSE(added);
    EXPECT_EQ(added.reason(),
              "Книгу людей «" + path +
                  "» записала более новая версия Orbilune; эта версия ее не открывает. Человек не сохранен.");
    EXPECT_FALSE(store.list());
    EXPECT_EQ(Bytes(path), before);
}

// Two people who differ only in the time or place of birth are two people; the same time and
// coordinates under another written name of the place are the one person.
TEST_F(PeopleBirthTest, TimeAndPlaceTellPeopleApart)
{
    PeopleStore store(book());
    const CivilDate date{15, 3, 1985};
    PersonPlace renamed = kMoscow;
    renamed.name = "Москва";
    PersonPlace piter{"Санкт-Петербург", {59.9386, 30.3141, "Europe/Moscow", {}}};
    struct Case {
        Person person;
        AddStatus status;
    };
    const Case cases[] = {
        {Born(date, "Иван", "Петров", std::nullopt, std::nullopt), AddStatus::Added},
        {Born(date, "Иван", "Петров", ClockTime{7, 45}, std::nullopt), AddStatus::Added},
        {Born(date, "ИВАН", "петров", ClockTime{7, 45}, std::nullopt), AddStatus::AlreadyThere},
        {Born(date, "Иван", "Петров", ClockTime{7, 46}, std::nullopt), AddStatus::Added},
        {Born(date, "Иван", "Петров", ClockTime{7, 45}, kMoscow), AddStatus::Added},
        {Born(date, "Иван", "Петров", ClockTime{7, 45}, renamed), AddStatus::AlreadyThere},
        {Born(date, "Иван", "Петров", std::nullopt, piter), AddStatus::Added},
    };
    for (const Case& c : cases) {
        const Result<Added> added = store.add(c.person);
        ASSERT_TRUE(added) << added.reason();
        EXPECT_EQ(added->status, c.status) << BirthKey(c.person);
    }
    EXPECT_EQ(store.list()->size(), 5U);
    EXPECT_EQ(store.findByName("Иван Петров")->size(), 5U);

    // A change that makes one of them another is refused and changes nothing.
    Person inPiter = store.add(cases[std::size(cases) - 1].person)->person;
    inPiter.birthPlace = kMoscow;
    inPiter.birthTime = ClockTime{7, 45};
    const Result<> clash = store.update(inPiter);
    ASSERT_FALSE(clash);
    EXPECT_NE(clash.reason().find("уже есть Иван Петров, 15.03.1985"), std::string::npos) << clash.reason();
    EXPECT_EQ(store.find(inPiter.id)->value().birthPlace, piter);

    // A person the book cannot take is refused with the reason, before the file is touched.
    const Result<Added> noZone =
        store.add(Born(date, "Ян", "Ли", std::nullopt, PersonPlace{"", {10, 20, "", std::nullopt}}));
    ASSERT_FALSE(noZone);
    EXPECT_EQ(noZone.reason(), "Человек не сохранен: у места рождения нет ни часового пояса, ни смещения от UTC.");
}

// The window changes the date, names and note of a person it read from the book and passes the
// rest on: the time and place stay, and so they do through removal and undo and an import.
TEST_F(PeopleBirthTest, ChangesOfOtherFieldsKeepTheTimeAndPlace)
{
    PeopleStore store(book());
    PersonPlace oldMoscow{"Москва", {55.7558, 37.6173, "", 150}};
    const Person stored = store.add(Born({1, 2, 1905}, "Ольга", "Ким", ClockTime{23, 5}, oldMoscow, "бабушка"))->person;

    Person edited = store.list()->at(0);
    edited.name = "Оля";
    edited.note = "прабабушка";
    edited.birth = {2, 2, 1905};
    ASSERT_TRUE(store.update(edited));
    Person read = store.find(stored.id)->value();
    EXPECT_EQ(PersonLine(read), "Оля Ким, 02.02.1905");
    EXPECT_EQ(read.birthTime, (ClockTime{23, 5}));
    EXPECT_EQ(read.birthPlace, oldMoscow);

    ASSERT_TRUE(store.remove(read.id));
    ASSERT_TRUE(store.restore(read));
    EXPECT_EQ(store.find(stored.id)->value().birthPlace, oldMoscow);

    // An import of the same person (the place written another way) takes the note and keeps the
    // book's place name; one with another time is another person.
    const std::string table = std::string(kPeopleCsvHeader) +
                              "\n02.02.1905,Оля,Ким,из файла,23:05,Moscow,55.7558,37.6173,,150"
                              "\n02.02.1905,Оля,Ким,,23:06,Moscow,55.7558,37.6173,,150\n";
    const Result<ImportCounts> imported = ImportPeopleCsv(store, table, NoteConflict::TakeFileNote, false);
    ASSERT_TRUE(imported) << imported.reason();
    EXPECT_EQ(imported->notesReplaced, 1);
    EXPECT_EQ(imported->added, 1);
    read = store.find(stored.id)->value();
    EXPECT_EQ(read.note, "из файла");
    EXPECT_EQ(read.birthPlace, oldMoscow);

    // A malformed row is named by its line when the file is checked, before anything is imported.
    const std::string bad = std::string(kPeopleCsvHeader) +
                            "\n03.03.1933,Ян,Ли,,10:00,,,,,"
                            "\n04.04.1944,Ян,Ли,,10:00,Тула,54.19,37.61;,Europe/Moscow,\n";
    const Result<CheckedPeopleCsv> checked = [&] {
        const std::string file = (m_folder / "bad.csv").string();
        std::ofstream(file, std::ios::binary) << bad;
        return ReadPeopleCsvFile(file);
    }();
    ASSERT_TRUE(checked);
    ASSERT_EQ(checked->scan.errors.size(), 1U);
    EXPECT_EQ(checked->scan.errors[0].line, 3);
    EXPECT_EQ(checked->scan.errors[0].reason, "неверная долгота «37.61;» (нужно число с точкой, например 55.7558)");
    EXPECT_EQ(checked->scan.people, 1U);
}

}  // namespace
}  // namespace orbilune
