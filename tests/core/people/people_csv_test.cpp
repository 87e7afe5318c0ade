// The people book's table files, and the text rules the book compares people by.

#include <gtest/gtest.h>

#include <atomic>

#include "core/people/people_csv.h"

namespace orbilune {
namespace {

// Builds a person from a date, names and an optional note, leaving the two numeric fields at zero;
// the birth time and place stay as the type leaves them until Born sets them.
Person P(CivilDate birth, std::string name, std::string surname, std::string note = {})
{
    return {0, birth, std::move(name), std::move(surname), std::move(note), 0};
}

// The person with a birth time and place.
Person Born(Person person, std::optional<ClockTime> time, std::optional<PersonPlace> place)
{
    // Born takes the person by value and returns the changed copy, so one const person such as
    // bare below can be varied many times without being touched.
    person.birthTime = time;
    person.birthPlace = std::move(place);
    return person;
}

// kSydney carries a zone name and an empty offset, while kOldMoscow carries only an offset, so
// between them both ways of placing a birth in time are written and read.
const PersonPlace kSydney{"Сидней, Новый Южный Уэльс, Австралия", {-33.8688, 151.2093, "Australia/Sydney", {}}};
const PersonPlace kOldMoscow{"Москва", {55.7558, 37.6173, "", 150}};  // local mean time, no zone

// Compares the date, names, note, time and place only; the two fields P sets to zero are skipped,
// so whatever a reader puts there cannot fail a round trip.
void ExpectSamePeople(const std::vector<Person>& read, const std::vector<Person>& written)
{
    // The size is asserted first so the loop below never indexes past the shorter list.
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].birth, written[i].birth) << i;
        EXPECT_EQ(read[i].name, written[i].name) << i;
        EXPECT_EQ(read[i].surname, written[i].surname) << i;
        EXPECT_EQ(read[i].note, written[i].note) << i;
        EXPECT_EQ(read[i].birthTime, written[i].birthTime) << i;
        EXPECT_EQ(read[i].birthPlace, written[i].birthPlace) << i;
    }
}

// FoldText lowercases Cyrillic (Ukrainian letters included) and accented Latin, reads ё as е,
// trims the ends and turns each run of spaces, tabs or newlines into one space; digits and
// punctuation pass through, and empty stays empty.
TEST(PeopleText, FoldingIgnoresCaseYoAndSpacing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Семён", "семен"},
        {"  ЁЛКИН\tПётр \n", "елкин петр"},
        {"Mary-Ann O'Neil", "mary-ann o'neil"},
        {"ЇЖАК Іван Ґава", "їжак іван ґава"},
        {"ÉLODIE", "élodie"},
        {"15.03.1985", "15.03.1985"},
        {"", ""},
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(FoldText(text), folded) << text;
    // The lone 0xFF is not UTF-8, so it becomes the three bytes of the replacement character
    // rather than vanishing or joining the letter before it.
    EXPECT_EQ(FoldText("a\xFF"), "a\xEF\xBF\xBD");  // a broken byte stays visible, never merges
}

TEST(PeopleText, DatesNamesAndProblems)
{
    // One- or two-digit day and month with a four-digit year are taken, and the result is the
    // fields as written, with no calendar check.
    EXPECT_EQ(ParseDateText("7.3.1985"), (DateFields{7, 3, 1985}));
    EXPECT_EQ(ParseDateText("31.02.1990"), (DateFields{31, 2, 1990}));  // the form only
    // Refused: an empty text, the ISO order, a two-digit year, an empty part, a three-digit day, a
    // trailing dot and letters.
    for (const char* bad : {"", "1985-03-15", "15.03.85", "15..1985", "115.03.1985", "15.03.1985.", "a.b.cdef"})
        EXPECT_FALSE(ParseDateText(bad)) << bad;
    EXPECT_EQ(FormatDate({7, 3, 1985}), "07.03.1985");

    // The limit counts letters, not bytes: these 16 Cyrillic letters take 32 bytes in UTF-8 and
    // still pass, while the 17-letter name below is refused.
    EXPECT_EQ(PersonProblem(P({29, 2, 2000}, "Абвгдежзийклмноп", "")), "");  // 16 letters
    EXPECT_NE(PersonProblem(P({29, 2, 2000}, "Абвгдежзийклмнопр", "")).find("длиннее 16"), std::string::npos);
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 below does.
    EXPECT_EQ(DateProblem({29, 2, 1900}), "такой даты нет: 29.02.1900");
    EXPECT_EQ(DateProblem({31, 2, 1850}), "год 1850 вне списка лет (1900–2100)");  // the year first
    EXPECT_EQ(DateProblem({29, 2, 2000}), "");
    // PersonProblem runs the same date rules, so a person's date is refused with the year-range
    // reason.
    EXPECT_NE(PersonProblem(P({1, 1, 1899}, "", "")).find("вне списка лет"), std::string::npos);
    // Control characters in a name, surname or place are refused, and so are bytes that are not
    // UTF-8; the note is the one text that may hold newlines and tabs.
    EXPECT_EQ(PersonProblem(P({1, 1, 2000}, "Ив\nан", "")),
              "имя содержит управляющий символ (например, перевод строки)");
    EXPECT_EQ(PersonProblem(P({1, 1, 2000}, "", "\xFF")), "фамилия не в кодировке UTF-8");
    EXPECT_EQ(PersonProblem(P({1, 1, 2000}, "Ян", "Ли", "две\nстроки\tзаметки")), "");  // a note may

    // PersonLine shows name, surname and date, and leaves the note out.
    EXPECT_EQ(PersonLine(P({15, 3, 1985}, "Иван", "Петров", "брат")), "Иван Петров, 15.03.1985");
    EXPECT_EQ(DisplayName(P({1, 1, 2010}, "", "Петрова")), "Петрова");
    // With no name or surname, DisplayName falls back to the note's first line, and with no note
    // either, to a fixed placeholder.
    EXPECT_EQ(DisplayName(P({1, 1, 2010}, "", "", "Дочь\nмладшая")), "Дочь");
    EXPECT_EQ(DisplayName(P({1, 1, 2010}, "", "")), "Без имени");
}

TEST(PeopleText, TimesNumbersAndTheBirthKey)
{
    // The hour may have one or two digits, the minute exactly two, and the range is 00:00 to
    // 23:59.
    EXPECT_EQ(ParseClockText("9:05"), (ClockTime{9, 5}));
    EXPECT_EQ(ParseClockText("23:59"), (ClockTime{23, 59}));
    for (const char* bad : {"", "24:00", "12:60", "12:5", "123:00", ":30", "12:30:00", "12.30", "-1:30"})
        EXPECT_FALSE(ParseClockText(bad)) << bad;
    // Both parts are written with two digits, so 0 hours 7 minutes gives 00:07.
    EXPECT_EQ(FormatClockTime({0, 7}), "00:07");

    // A decimal is an optional sign, digits, and optionally a point followed by at least one
    // digit.
    EXPECT_EQ(ParseDecimalText("-0.5"), -0.5);
    EXPECT_EQ(ParseDecimalText("+37.6"), 37.6);
    EXPECT_EQ(ParseDecimalText("37"), 37.0);
    // Refused: a comma for the point, an exponent, nan and inf, a leading space, a doubled sign
    // and a hexadecimal float.
    for (const char* bad : {"", "-", "5.", ".5", "5,5", "1e5", "nan", "inf", " 5", "--5", "0x1p3"})
        EXPECT_FALSE(ParseDecimalText(bad)) << bad;
    // A whole number may carry one sign; a fraction, a double sign, an inner space and 99999999999
    // are refused.
    EXPECT_EQ(ParseWholeText("-300"), -300);
    EXPECT_EQ(ParseWholeText("+60"), 60);
    for (const char* bad : {"", "1.5", "99999999999", "+-1", "3 0"})
        EXPECT_FALSE(ParseWholeText(bad)) << bad;
    // 0.1 + 0.2 is not exactly 0.3 as a double, so all 17 significant digits are written and
    // reading them back gives the same double.
    EXPECT_EQ(FormatCoordinate(0.1 + 0.2), "0.30000000000000004");  // every digit a double needs
    // Negative zero is written as plain 0.
    EXPECT_EQ(FormatCoordinate(-0.0), "0");
    EXPECT_EQ(FormatCoordinate(-0.0001), "-0.0001");  // no exponent, which no reader takes

    // Time and place tell people apart; how the place is written does not.
    const Person bare = P({1, 1, 2000}, "Ян", "Ли");
    // Each variant below differs from bare in one thing, so every pair of keys must differ.
    const Person timed = Born(bare, ClockTime{12, 0}, std::nullopt);
    const Person placed = Born(bare, std::nullopt, kSydney);
    PersonPlace renamed = kSydney;
    renamed.name = "Sydney";
    PersonPlace overridden = kSydney;
    overridden.where.offsetMinutes = 600;
    // Six keys: none, a time, a place, another minute, time and place together, and a place whose
    // offset alone was changed.
    const std::string keys[] = {BirthKey(bare),
                                BirthKey(timed),
                                BirthKey(placed),
                                BirthKey(Born(bare, ClockTime{12, 1}, std::nullopt)),
                                BirthKey(Born(bare, ClockTime{12, 0}, kSydney)),
                                BirthKey(Born(bare, std::nullopt, overridden))};
    // With neither time nor place the key is empty, so people known by date and names alone share
    // it.
    EXPECT_EQ(keys[0], "");
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        for (std::size_t j = i + 1; j < std::size(keys); ++j)
            EXPECT_NE(keys[i], keys[j]) << i << " " << j;
    }
    // Only the place's name changed, and the key is the same as kSydney's: the name is not part of
    // the key, while the offset is.
    EXPECT_EQ(BirthKey(Born(bare, std::nullopt, renamed)), keys[2]);

    // The struct can hold 24:00 though ParseClockText never returns it, so PersonProblem checks
    // the range again.
    EXPECT_EQ(PersonProblem(Born(bare, ClockTime{24, 0}, std::nullopt)), "время рождения 24:00 не существует");
    PersonPlace twoLines = kSydney;
    twoLines.name = "Сидней\nАвстралия";
    EXPECT_EQ(PersonProblem(Born(bare, std::nullopt, twoLines)),
              "место рождения содержит управляющий символ (например, перевод строки)");
    // A place with an offset and no zone, at midnight, is a complete birth.
    EXPECT_EQ(PersonProblem(Born(bare, ClockTime{0, 0}, kOldMoscow)), "");
}

// The word follows Russian counting: a count ending in 1 but not 11 and one ending in 5–9, 0 or
// 11–14 take the same form, and one ending in 2–4 but not 12–14 takes the other; 1003 ends in 3,
// 112 in 12.
TEST(PeopleText, CountsTakeTheWordRussianAsksFor)
{
    const std::pair<long long, const char*> counts[] = {
        {0, "0 человек"},
        {1, "1 человек"},
        {2, "2 человека"},
        {4, "4 человека"},
        {5, "5 человек"},
        {11, "11 человек"},
        {12, "12 человек"},
        {14, "14 человек"},
        {21, "21 человек"},
        {22, "22 человека"},
        {111, "111 человек"},
        {112, "112 человек"},
        {1003, "1003 человека"},
    };
    for (const auto& [count, text] : counts)
        EXPECT_EQ(CountOfPeople(count), text) << count;
}

// Rows end in CRLF after a ten-column header; only a field with a comma or a quote is quoted,
// inner quotes doubled, and a field starting with = gets a leading apostrophe.
TEST(PeopleCsv, WritesAHeaderAndQuotesOnlyWhatNeedsIt)
{
    const std::string csv = FormatPeopleCsv({P({15, 3, 1985}, "Иван", "Петров"),
                                             P({1, 2, 2010}, "", "", "Дочь, \"младшая\""),
                                             P({2, 2, 2002}, "Ян", "Ли", "=1+2"),
                                             Born(P({3, 4, 1990}, "Ли", "Ян"), ClockTime{9, 5}, kSydney),
                                             Born(P({4, 5, 1910}, "Ия", "Ким"), std::nullopt, kOldMoscow),
                                             Born(P({5, 6, 1920}, "Ия", "Ким"), ClockTime{0, 0}, std::nullopt)});
    // Coordinates and offsets are numbers, written as they are, with a point; text is guarded.
    EXPECT_EQ(csv,
              "Дата,Имя,Фамилия,Заметка,Время,Место,Широта,Долгота,Часовой пояс,Смещение (мин)\r\n"
              "15.03.1985,Иван,Петров,,,,,,,\r\n"
              "01.02.2010,,,\"Дочь, \"\"младшая\"\"\",,,,,,\r\n"
              "02.02.2002,Ян,Ли,'=1+2,,,,,,\r\n"
              "03.04.1990,Ли,Ян,,09:05,\"Сидней, Новый Южный Уэльс, Австралия\",-33.8688,151.2093,Australia/Sydney,\r\n"
              "04.05.1910,Ия,Ким,,,Москва,55.7558,37.6173,,150\r\n"
              "05.06.1920,Ия,Ким,,00:00,,,,,\r\n");
}

// The rows hold commas, semicolons, quotes, newlines, both ends of the year range, and leading -,
// +, @ and apostrophes, so the reader must remove exactly the guard the writer added and no more.
TEST(PeopleCsv, WhatIsWrittenReadsBackWhole)
{
    const std::vector<Person> people = {
        P({15, 3, 1985}, "Семён", "Ёлкин", "брат, старший"),
        P({29, 2, 2000}, "Анна \"Аня\"", "Петрова;Сидорова", "строка 1\nстрока 2\n\nстрока 4"),
        P({1, 1, 1900}, "", "", "Дочь"),
        P({31, 12, 2100}, "O'Neil", "д'Артаньян", "\"в кавычках\""),
        P({5, 5, 1955}, "-", "+7", "@дом"),
        P({6, 6, 1966}, "'", "''=", "'-"),
        P({7, 7, 1977}, "Абвгдежзийклмноп", "Ким", ""),
        Born(P({8, 8, 1988}, "Ли", "Ян"), ClockTime{23, 59}, kSydney),
        Born(P({9, 9, 1999}, "Ли", "Ян"),
             std::nullopt,
             PersonPlace{"=Город; \"Х\"", {-0.0001, -179.5, "Etc/GMT+3", -180}}),
        Born(P({1, 1, 1901}, "Ли", "Ян"), std::nullopt, PersonPlace{"", {1.0 / 3, 2.0 / 3, "UTC", {}}}),
    };
    const ParsedPeople parsed = ParsePeopleCsv(FormatPeopleCsv(people));
    // The message after << is only evaluated when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front().line << ": " << parsed.errors.front().reason;
    ExpectSamePeople(parsed.people, people);
}

TEST(PeopleCsv, ReadsWhatSpreadsheetsWrite)
{
    // A byte order mark, blank lines (before the header too), semicolons, LF line ends, a CRLF
    // inside a quoted field, a header in another case, spaces around the date.
    const ParsedPeople parsed = ParsePeopleCsv("\xEF\xBB\xBF"
                                               "\r\n"
                                               "ДАТА;имя;Фамилия;заметка\n"
                                               "\n"
                                               " 7.3.1985 ;Иван;Петров;\"две\r\nстроки\"\n"
                                               "   \n"
                                               "01.01.2001;Ян;;\"a;b\"");
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().reason;
    // The quoted CRLF comes back as a single newline, the spaces around the date are trimmed, and
    // the semicolon is taken as the separator from the header.
    ExpectSamePeople(parsed.people,
                     {P({7, 3, 1985}, "Иван", "Петров", "две\nстроки"), P({1, 1, 2001}, "Ян", "", "a;b")});
}

TEST(PeopleCsv, EveryBadRowIsReportedByItsLineAndNothingIsTaken)
{
    // Line numbers count physical lines, so a quoted field spanning two lines pushes every later
    // row down by one.
    const ParsedPeople parsed = ParsePeopleCsv("Дата,Имя,Фамилия,Заметка\r\n"        // 1
                                               "15.03.1985,Иван,Петров,\r\n"         // 2: good
                                               "31.02.1990,Анна,,\r\n"               // 3: no such date
                                               "15/03/1985,Олег,,\r\n"               // 4: bad form
                                               "01.01.1850,Петр,,\r\n"               // 5: year before the list
                                               "01.01.2101,Петр,,\r\n"               // 6: year after it
                                               "01.01.1990,Абвгдежзийклмнопр,,\r\n"  // 7: 17-letter name
                                               "01.01.1990,Иван,Петров\r\n"          // 8: three fields
                                               "01.01.1990,\"Иван\",\"много\nстрок\",,лишнее\r\n"  // 9-10: five fields
                                               ",Иван,,\r\n"                                       // 11: no date
                                               "01.01.1990,Ян,Ли,ок\r\n"                           // 12: good
                                               "01.01.1991,\"Ив\nан\",,\r\n"                       // 13-14
                                               "01.01.1992,Ян,Ли\tКим,\r\n"                        // 15: a tab
                                               "01.01.1993,Ян\x7F,,\r\n"                           // 16: DEL
                                               "01.01.1994,Ян\xC2\x85,,\r\n"                       // 17: C1
                                               "01.01.1995,Ян,\xCF\xE5\xF2,\r\n"                   // 18: not UTF-8
                                               "01.01.1996,Ян,Ли,\"две\nстроки\"\r\n"              // 19-20: a note may
                                               "01.01.1997,Ян,\"Ли\r\n");  // 21: quote left open
    // Errors come in line order, each under the line where its row begins; rows 2, 12 and 19–20
    // are good and give no error.
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "такой даты нет: 31.02.1990"},
        {4, "неверная дата «15/03/1985» (нужно ДД.ММ.ГГГГ)"},
        {5, "год 1850 вне списка лет (1900–2100)"},
        {6, "год 2101 вне списка лет (1900–2100)"},
        {7, "имя «Абвгдежзийклмнопр» длиннее 16 знаков"},
        {8, "3 поля вместо 4"},
        {9, "5 полей вместо 4"},
        {11, "нет даты"},
        {13, "имя содержит управляющий символ (например, перевод строки)"},
        {15, "фамилия содержит управляющий символ (например, перевод строки)"},
        {16, "имя содержит управляющий символ (например, перевод строки)"},
        {17, "имя содержит управляющий символ (например, перевод строки)"},
        {18, "текст не в кодировке UTF-8; сохраните файл в UTF-8"},
        {21, "кавычка не закрыта до конца файла"},
    };
    // The count is asserted first so the loop cannot index past the end of the errors.
    ASSERT_EQ(parsed.errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(parsed.errors[i].line, expected[i].first) << i;
        EXPECT_EQ(parsed.errors[i].reason, expected[i].second) << i;
    }
}

// Files of earlier versions have four fields; rows under the full header bring the time and place,
// and a malformed one is refused by its line with the reason, the good rows taken as they are.
TEST(PeopleCsv, ReadsBothLayoutsAndRefusesAMalformedTimeOrPlace)
{
    // The four-column header of older files is still taken, with no time or place.
    const ParsedPeople old = ParsePeopleCsv("Дата,Имя,Фамилия,Заметка\n15.03.1985,Иван,Петров,брат\n");
    ASSERT_TRUE(old.errors.empty()) << old.errors.front().reason;
    ExpectSamePeople(old.people, {P({15, 3, 1985}, "Иван", "Петров", "брат")});

    // Under the full header the leading apostrophe is dropped from numbers ('-33.8688, '+150), a
    // plus sign is allowed and the time is trimmed.
    const ParsedPeople full = ParsePeopleCsv(
        "дата;имя;фамилия;заметка;время;место;широта;долгота;часовой пояс;смещение (мин)\n"
        "03.04.1990;Ли;Ян;; 9:05 ;\"Сидней, Новый Южный Уэльс, Австралия\";'-33.8688;+151.2093;Australia/Sydney;\n"
        "04.05.1910;Ия;Ким;;;Москва;55.7558;37.6173;;'+150\n"
        "05.06.1920;Ия;Ким;;00:00;;;;;\n");
    ASSERT_TRUE(full.errors.empty()) << full.errors.front().line << ": " << full.errors.front().reason;
    ExpectSamePeople(full.people,
                     {Born(P({3, 4, 1990}, "Ли", "Ян"), ClockTime{9, 5}, kSydney),
                      Born(P({4, 5, 1910}, "Ия", "Ким"), std::nullopt, kOldMoscow),
                      Born(P({5, 6, 1920}, "Ия", "Ким"), ClockTime{0, 0}, std::nullopt)});

    struct Case {
        const char* rest;  // the fields after the note
        const char* reason;
    };
    // A blank longitude counts as missing, a zone without coordinates is not enough, the offset
    // may reach ±1080 minutes, and a zone name must have the Area/City form.
    const Case cases[] = {
        {"25:00;;;;;", "неверное время «25:00» (нужно ЧЧ:ММ, от 00:00 до 23:59)"},
        {"9.05;;;;;", "неверное время «9.05» (нужно ЧЧ:ММ, от 00:00 до 23:59)"},
        {"12:5;;;;;", "неверное время «12:5» (нужно ЧЧ:ММ, от 00:00 до 23:59)"},
        {";Москва;55,7558;37.6173;Europe/Moscow;",
         "неверная широта «55,7558» (нужно число с точкой, например 55.7558)"},
        {";Москва;55.7558;1e2;Europe/Moscow;", "неверная долгота «1e2» (нужно число с точкой, например 55.7558)"},
        {";Москва;55.7558; ;Europe/Moscow;", "для места рождения нужны и широта, и долгота"},
        {";Москва;;;Europe/Moscow;", "для места рождения нужны и широта, и долгота"},
        {";;91;37.6173;Europe/Moscow;", "широта места рождения 91 вне пределов от -90 до 90"},
        {";;55.7558;-180.5;Europe/Moscow;", "долгота места рождения -180.5 вне пределов от -180 до 180"},
        {";;55.7558;37.6173;;", "у места рождения нет ни часового пояса, ни смещения от UTC"},
        {";;55.7558;37.6173;../../etc/passwd;",
         "часовой пояс «../../etc/passwd» записан неверно (нужно имя вида Europe/Moscow)"},
        {";;55.7558;37.6173;;+3:00", "неверное смещение от UTC «+3:00» (нужно целое число минут, например 180)"},
        {";;55.7558;37.6173;;1200", "смещение от UTC 1200 мин вне пределов ±1080 мин"},
        {";", "6 полей вместо 10"},
    };
    // Each case is one row after the header, so case i sits on line i + 2.
    std::string text = "Дата;Имя;Фамилия;Заметка;Время;Место;Широта;Долгота;Часовой пояс;Смещение (мин)\n";
    for (const Case& c : cases)
        text += "01.01.1990;Ян;Ли;;" + std::string(c.rest) + "\n";
    // A good row after all the bad ones is still read, and it is the only person taken.
    text += "01.01.1990;Ян;Ли;;12:30;;;;;\n";  // good
    const ParsedPeople parsed = ParsePeopleCsv(text);
    ASSERT_EQ(parsed.errors.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(parsed.errors[i].line, static_cast<int>(i) + 2) << cases[i].rest;
        EXPECT_EQ(parsed.errors[i].reason, cases[i].reason) << cases[i].rest;
    }
    EXPECT_EQ(parsed.people.size(), 1U);

    // The header fixes the layout, so a ten-field row under the four-column header is refused.
    const ParsedPeople wide = ParsePeopleCsv("Дата,Имя,Фамилия,Заметка\n01.01.1990,Ян,Ли,,12:30,,,,,\n");
    ASSERT_EQ(wide.errors.size(), 1U);
    EXPECT_EQ(wide.errors[0].reason, "10 полей вместо 4");
}

TEST(PeopleCsv, FilesThatAreNoBookAreRefused)
{
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"", 1, "заголовок"},
        {"15.03.1985,Иван,Петров,\r\n", 1, "заголовок"},
        {"\n\nИмя,Фамилия,Дата,Заметка\n", 3, "заголовок"},
        {"Дата,Имя,Фамилия,Заметка,Время,Место\n", 1, "заголовок"},  // neither layout
        {"Дата,Имя,Фамилия,Заметка\n01.01.1990,Иван,\"Петров,\n\n", 2, "кавычка не закрыта"},
        {"Дата,Имя,Фамилия,Заметка\n01.01.1990,Иван,\xCF\xE5\xF2\xF0\xEE\xE2,\n", 2, "не в кодировке UTF-8"},
        {"\xC4\xE0\xF2\xE0,\xC8\xEC\xFF,\xD4,\xC7\n", 1, "не в кодировке UTF-8"},  // a Windows-1251 file
    };
    for (const Case& c : cases) {
        const ParsedPeople parsed = ParsePeopleCsv(c.text);
        ASSERT_FALSE(parsed.errors.empty()) << c.text;
        EXPECT_EQ(parsed.errors[0].line, c.line) << c.text;
        // Only the first error is checked, and only for a part of its reason.
        EXPECT_NE(parsed.errors[0].reason.find(c.reason), std::string::npos) << parsed.errors[0].reason;
    }
}

// Bad rows are listed up to a screenful, in line order, and the rest counted; rows too wide or
// too long to be a person are bad rows too, and a reading can be stopped.
TEST(PeopleCsv, BadRowsAreCappedAndHugeRowsAreRefusedWithoutHoldingThem)
{
    std::string text = "Дата,Имя,Фамилия,Заметка\n";
    for (int i = 0; i < 50; ++i)
        text += i % 2 == 0 ? "01.01.2000,Ян,Ли" + std::to_string(i) + ",\n" : "31.02.2000,,,\n";
    // 100000 commas make one row of 100001 fields.
    text += std::string(100000, ',') + "\n";                                      // line 52
    text += "01.01.2000,Ян,Ли," + std::string(kLongestCsvField + 1, 'x') + "\n";  // line 53
    const ParsedPeople parsed = ParsePeopleCsv(text);
    // 27 rows are bad: 25 dates plus the two huge rows; the first kCsvErrorsKept are kept in line
    // order and the rest only counted.
    ASSERT_EQ(parsed.errors.size(), kCsvErrorsKept);
    for (std::size_t i = 0; i < parsed.errors.size(); ++i) {
        EXPECT_EQ(parsed.errors[i].line, 3 + 2 * static_cast<int>(i));
        EXPECT_EQ(parsed.errors[i].reason, "такой даты нет: 31.02.2000");
    }
    EXPECT_EQ(parsed.moreErrors, 25U - kCsvErrorsKept + 2);
    // The 25 good rows are still read alongside the bad ones.
    EXPECT_EQ(parsed.people.size(), 25U);

    struct Case {
        std::string row;
        const char* reason;
    };
    // A field over the limit is refused even inside quotes with a comma in it.
    const Case huge[] = {
        {std::string(100000, ','), "100001 поле вместо 4"},
        {"01.01.2000,Ян,Ли," + std::string(kLongestCsvField + 1, 'x'), "поле длиннее 10000 байт"},
        {"01.01.2000,Ян,\"a,b" + std::string(kLongestCsvField, 'y') + "\",", "поле длиннее 10000 байт"},
        {"01.01.2000,Ян,Ли,\"" + std::string(kLongestCsvField, '"') + "\"", ""},  // 5000 quotes: fits
    };
    for (const Case& c : huge) {
        const ParsedPeople one = ParsePeopleCsv("Дата,Имя,Фамилия,Заметка\n" + c.row + "\n");
        // An empty reason marks the row that must be read, not refused.
        if (c.reason[0] == '\0') {
            EXPECT_TRUE(one.errors.empty());
            ASSERT_EQ(one.people.size(), 1U);
            // Each pair of quotes inside a quoted field reads as one, so the value has half as
            // many quotes as the row.
            EXPECT_EQ(one.people[0].note, std::string(kLongestCsvField / 2, '"'));
            continue;
        }
        ASSERT_EQ(one.errors.size(), 1U) << c.reason;
        EXPECT_EQ(one.errors[0].line, 2);
        EXPECT_EQ(one.errors[0].reason, c.reason);
    }

    std::atomic<bool> cancel{false};
    std::size_t seen = 0;
    // Only the cancel flag is given; the callback raises it on the third person and returns true
    // each time.
    const CsvScan stopped = ScanPeopleCsv(text,
                                          [&](Person&&) {
                                              cancel = ++seen == 3;
                                              return true;
                                          },
                                          {nullptr, &cancel});
    // The flag is seen before another person is handed on, so exactly three are seen and the scan
    // reports it stopped.
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(seen, 3U);
}

}  // namespace
}  // namespace orbilune
