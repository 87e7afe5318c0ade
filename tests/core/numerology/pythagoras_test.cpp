#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numerology/pythagoras.h"

namespace orbilune {
namespace {

// The nine cells of a reading: the text after each empty line.
std::vector<std::string> CellsOf(const std::string& reading)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = reading.find("\n\n", start)) != std::string::npos; start = at + 2)
        parts.push_back(reading.substr(start, at - start));
    parts.push_back(reading.substr(start));
    parts.erase(parts.begin());  // the arrivals paragraph
    return parts;
}

struct DigitLineCase {
    int day, month, year;
    const char* digitLine;  // the seven numbers, blanks only for reading
};

TEST(Pythagoras, DigitLinesAndArrivals)
{
    const DigitLineCase cases[] = {
        {15, 3, 1985, "32 5 30 3 15 3 1985"},
        {10, 5, 1990, "25 7 23 5 10 5 1990"},
        {9, 1, 2000, "12 3 -6 -6 9 1 2000"},  // negative N3 and N4, both minus signs count
        {1, 1, 1920, "14 5 12 3 1 1 1920"},
        {11, 11, 1981, "23 5 21 3 11 11 1981"},
        {4, 4, 1944, "26 8 18 9 4 4 1944"},
        {22, 2, 2002, "10 1 6 6 22 2 2002"},
    };
    for (const DigitLineCase& c : cases) {
        std::string expected = c.digitLine;
        std::erase(expected, ' ');
        const PythagorasResult r = PythagorasReading({c.day, c.month, c.year});
        EXPECT_EQ(r.digitLine, expected) << c.day << "." << c.month << "." << c.year;
        EXPECT_EQ(r.arrivals, static_cast<int>(expected.size()));
        EXPECT_EQ(r.arrivalsText, std::to_string(expected.size()));
    }
    EXPECT_EQ(PythagorasReading({9, 1, 2000}).counts[6], 2);
}

TEST(Pythagoras, ReadingOfTheFifteenthOfMarch1985)
{
    const PythagorasResult r = PythagorasReading({15, 3, 1985});
    EXPECT_EQ(r.reading.rfind("Приходов на Землю: 13\nПо этой системе, человек приходит на Землю для получения "
                              "опыта. Всего 15 приходов, после 15-ого, считается, что человек уже набрал "
                              "достаточно опыта для существования в более высших формах\n\n",
                              0),
              0U);
    const std::vector<std::string> cells = CellsOf(r.reading);
    ASSERT_EQ(cells.size(), 9U);
    EXPECT_EQ(cells[0],
              "Квадрат 1(характер): 11 - Характер, близкий к эгоистическому. Кажется себе умным и "
              "талантливым и удивлен тем, что этого никто не замечает");
    EXPECT_EQ(cells[1].rfind("Квадрат 2(энергия): 2 - ", 0), 0U);
    EXPECT_EQ(cells[2], "Квадрат 3(порядок): 3333 - явно проявляется нежелание развиваться");
    EXPECT_EQ(cells[3],
              "Квадрат 4(здоровье): Нет четверок - отсутствие четверок свидетельствует о болезненности человека");
    EXPECT_EQ(cells[4], "Квадрат 5(интуиция): 555 - открывается дар ясновидения");
    EXPECT_EQ(cells[5].rfind("Квадрат 6(труд): Нет шестерок - ", 0), 0U);
    EXPECT_EQ(cells[6].rfind("Квадрат 7(божья искра, талант): Нет семерок - ", 0), 0U);
    EXPECT_EQ(cells[7], "Квадрат 8(чувство долга): 8 - натуры ответственные, добросовестные, точные");
    EXPECT_EQ(cells[8],
              "Квадрат 9(ум, память): 9 - эти люди должны всю жизнь упорно трудиться, чтобы "
              "восполнить недостаток ума");
    EXPECT_NE(r.reading.back(), '\n');
}

TEST(Pythagoras, CellsBeyondTheirRowsAndWithoutDigits)
{
    // Five ones: the highest but one row of cell 1.
    EXPECT_EQ(CellsOf(PythagorasReading({1, 1, 1920}).reading)[0],
              "Квадрат 1(характер): 11111 - характер целеустремленный, жестокий, диктатор");
    // Seven ones: more than cell 1 describes, the heading alone.
    EXPECT_EQ(CellsOf(PythagorasReading({11, 11, 1981}).reading)[0], "Квадрат 1(характер): ");
    // Four fours: more than cell 4 describes.
    EXPECT_EQ(CellsOf(PythagorasReading({4, 4, 1944}).reading)[3], "Квадрат 4(здоровье): ");
    // No three at all.
    EXPECT_EQ(CellsOf(PythagorasReading({22, 2, 2002}).reading)[2],
              "Квадрат 3(порядок): Нет троек - очень аккуратный или пунктуальный человек, ыделяется среди "
              "окружающих своим разговором");
    // No one and no nine: cells 1 and 9 show the digit once with the text of one occurrence.
    const std::vector<std::string> cells = CellsOf(PythagorasReading({2, 2, 2000}).reading);
    EXPECT_EQ(cells[0],
              "Квадрат 1(характер): 1 - у человека программа эгоиста, заложенная в него программа "
              "направлена на развитие самой личности");
    EXPECT_EQ(cells[8],
              "Квадрат 9(ум, память): 9 - эти люди должны всю жизнь упорно трудиться, чтобы "
              "восполнить недостаток ума");
}

TEST(Pythagoras, EveryListedDateGivesNineCellsWithoutLineBreaksInside)
{
    for (int year = 1920; year <= 2020; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 28; day += 9) {
                const PythagorasResult r = PythagorasReading({day, month, year});
                const std::vector<std::string> cells = CellsOf(r.reading);
                ASSERT_EQ(cells.size(), 9U);
                for (const std::string& cell : cells)
                    ASSERT_EQ(cell.find('\n'), std::string::npos) << cell;
            }
        }
    }
}

TEST(Pythagoras, CellFourWithThreeFoursRepeatsTheTwoFoursTextWithACapital)
{
    // 4.1.1944 writes 23, 5, 15, 6, 4, 1 and 1944: three fours.
    const PythagorasResult r = PythagorasReading({4, 1, 1944});
    ASSERT_EQ(r.counts[4], 3);
    const std::string cell = CellsOf(r.reading)[3];
    EXPECT_EQ(cell.rfind("Квадрат 4(здоровье): 444 - Крепкое здоровье", 0), 0U);
    EXPECT_EQ(cell.substr(cell.size() - std::string("(все с удвоенной энергией)").size()),
              "(все с удвоенной энергией)");
}

}  // namespace
}  // namespace orbilune
