/*
 * Checks the compatibility texts and numbers for two people. There is a zodiac article for every
 * unordered pair of signs and a numerology article for every pair of the digits 1 to 9. The
 * Eastern relation must be the same in either argument order, and biorhythm closeness must follow
 * |cos(π·d/T)|·100 per cycle with its average. ComposeCompatibility combines all of these into
 * four headed parts with verdicts, which CompatibilityPageText places after one line naming the
 * people.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/compatibility/compatibility.h"
#include "core/horoscope/zodiac.h"
#include "core/numerology/name_number.h"

namespace orbilune {
namespace {

// With no newline, find gives npos and substr clamps to the end, so the whole text is returned.
std::string FirstLine(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

TEST(Compatibility, EveryPairOfSignsAndNumbersHasItsText)
{
    const char* signs[12] = {
        "Овен", "Телец", "Близнецы", "Рак", "Лев", "Дева", "Весы", "Скорпион", "Стрелец", "Козерог", "Водолей", "Рыбы"};
    for (ZodiacSign a : kZodiacSigns) {
        for (ZodiacSign b : kZodiacSigns) {
            const std::string_view article = ZodiacPairArticle(a, b);
            // Articles are keyed by the unordered pair, so the heading always names the sign with
            // the lower Index first, taken from the Russian names in Index order.
            const std::size_t first = std::min(Index(a), Index(b)), second = std::max(Index(a), Index(b));
            EXPECT_EQ(FirstLine(article), std::string(signs[first]) + " и " + signs[second]) << first << " " << second;
            EXPECT_EQ(article, ZodiacPairArticle(b, a));
        }
    }
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            EXPECT_EQ(FirstLine(NumberPairArticle(a, b)),
                      "Числа " + std::to_string(std::min(a, b)) + " и " + std::to_string(std::max(a, b)));
        }
    }
    // A number outside 1 to 9 gives an empty article rather than a wrong one.
    EXPECT_TRUE(NumberPairArticle(0, 3).empty());
}

TEST(Compatibility, EasternRelations)
{
    using enum EasternAnimal;
    const struct {
        EasternAnimal a, b;
        EasternRelation relation;
    } cases[] = {
        {Rat, Dragon, EasternRelation::Allies},
        {Monkey, Rat, EasternRelation::Allies},
        {Ox, Rooster, EasternRelation::Allies},
        {Tiger, Dog, EasternRelation::Allies},
        {Rabbit, Goat, EasternRelation::Allies},
        {Pig, Rabbit, EasternRelation::Allies},
        {Rat, Horse, EasternRelation::Opposites},
        {Ox, Goat, EasternRelation::Opposites},
        {Tiger, Monkey, EasternRelation::Opposites},
        {Rabbit, Rooster, EasternRelation::Opposites},
        {Dragon, Dog, EasternRelation::Opposites},
        {Snake, Pig, EasternRelation::Opposites},
        {Dog, Dog, EasternRelation::SameAnimal},
        {Rat, Ox, EasternRelation::Other},
        {Monkey, Rooster, EasternRelation::Other},
    };
    // Each pair is checked in both orders, so the relation must not depend on which person comes
    // first.
    for (const auto& c : cases) {
        EXPECT_EQ(EasternRelationOf(c.a, c.b), c.relation) << Index(c.a) << " " << Index(c.b);
        EXPECT_EQ(EasternRelationOf(c.b, c.a), c.relation) << Index(c.b) << " " << Index(c.a);
    }
    EXPECT_EQ(FirstLine(EasternRelationArticle(EasternRelation::Allies)), "Союзники");
    EXPECT_EQ(FirstLine(EasternRelationArticle(EasternRelation::Other)), "Остальные пары");
    // Both names of the animal form one string.
    EXPECT_EQ(EasternAnimalName(Ox), "Вол(Бык)");
}

// |cos(pi d / T)| x 100 for a table of birth date pairs.
TEST(Compatibility, BiorhythmsFollowTheFormula)
{
    // daysApart is never negative here: 1783 comes out even though the second person is older.
    const struct {
        CivilDate a, b;
        long long days;
    } cases[] = {
        {{15, 3, 1985}, {15, 3, 1985}, 0},     // the same day: 100 % each
        {{1, 1, 2000}, {24, 1, 2000}, 23},     // 23 days apart
        {{1, 1, 2000}, {15, 1, 2000}, 14},     // half an emotional cycle (classical)
        {{31, 1, 1990}, {15, 3, 1985}, 1783},  // years apart, the second person older
        {{29, 2, 2000}, {1, 3, 2100}, 36525},
    };
    for (CycleSet set : {CycleSet::Classic, CycleSet::Program}) {
        for (const auto& c : cases) {
            const BiorhythmCompatibility r = CompareBiorhythms(c.a, c.b, set);
            EXPECT_EQ(r.daysApart, c.days);
            double sum = 0;
            for (Cycle cycle : kCycles) {
                // T is the cycle's period from the chosen set, so the same cases test both the
                // classical and the program periods.
                const double expected =
                    std::fabs(std::cos(M_PI * static_cast<double>(c.days) /
                                       static_cast<double>(CyclePeriods(set)[static_cast<std::size_t>(cycle)]))) *
                    100.0;
                EXPECT_NEAR(r.percent[static_cast<std::size_t>(cycle)], expected, 0.005) << c.days;
                sum += expected;
            }
            // The average is compared with the mean of the exact values, within the same
            // half-hundredth tolerance.
            EXPECT_NEAR(r.average, sum / 3, 0.005);
        }
    }
    const BiorhythmCompatibility same = CompareBiorhythms({15, 3, 1985}, {15, 3, 1985}, CycleSet::Classic);
    EXPECT_EQ(same.percent, (std::array<double, 3>{100, 100, 100}));
    // 14 days is half the classical emotional period of 28, where the cosine is 0; 23 days is a
    // full classical physical period of 23, where |cos π| is 1.
    EXPECT_EQ(CompareBiorhythms({1, 1, 2000}, {15, 1, 2000}, CycleSet::Classic).percent[1], 0.0);
    EXPECT_EQ(CompareBiorhythms({1, 1, 2000}, {24, 1, 2000}, CycleSet::Classic).percent[0], 100.0);
}

TEST(Compatibility, ThePageHasItsFourParts)
{
    const ComparedPerson ivan{{15, 3, 1985}, "Иван", "Петров"};
    const ComparedPerson maria{{31, 1, 1990}, "Мария", "Сидорова"};
    const Compatibility c = ComposeCompatibility(ivan, maria, CycleSet::Program, ",");
    EXPECT_EQ(c.people, "Иван Петров, 15.03.1985 – Мария Сидорова, 31.01.1990");
    // Headings follow the order in which the people were given, while the swapped text stays the
    // same.
    EXPECT_EQ(c.parts[0].heading, "Знаки Зодиака: Рыбы и Водолей");  // in the people's order
    const Compatibility swapped = ComposeCompatibility(maria, ivan, CycleSet::Program, ",");
    EXPECT_EQ(swapped.parts[0].heading, "Знаки Зодиака: Водолей и Рыбы");
    EXPECT_EQ(swapped.parts[0].text, c.parts[0].text);
    // The relation name follows the two animals after a dash.
    EXPECT_EQ(c.parts[1].heading, "Восточный гороскоп: Вол(Бык) и Лошадь – Остальные пары");
    // Only Иван's number is fixed here; the other is taken from NameNumberOf so the test follows
    // it.
    EXPECT_EQ(c.parts[2].heading, "Числа имен: 2 и " + std::to_string(NameNumberOf("Мария")));
    EXPECT_EQ(c.parts[3].heading, "Биоритмы");
    for (const CompatibilityPart& part : c.parts)
        EXPECT_EQ(part.verdict.rfind("Вердикт: ", 0), 0U) << part.heading;
    EXPECT_NE(c.parts[3].text.find("Дней между рождениями: 1783"), std::string::npos);
    // A missing name number says so.
    const Compatibility noName = ComposeCompatibility({{15, 3, 1985}, "", ""}, maria, CycleSet::Program, ",");
    // Empty names give this verdict in the name-number part and drop the name from the people
    // line.
    EXPECT_EQ(noName.parts[2].verdict, "Имя не введено");
    EXPECT_EQ(noName.people, "15.03.1985 – Мария Сидорова, 31.01.1990");
    // The page names itself once, on the people's line; the parts follow, an empty line apart.
    const std::string parts = CompatibilityPartsText(c);
    // The page is the title, the people line and an empty line, followed by the parts.
    EXPECT_EQ(CompatibilityPageText(c), "Совместимость: " + c.people + "\n\n" + parts);
    // Each part is written as heading, verdict and text on separate lines, with an empty line
    // before the next heading.
    EXPECT_EQ(parts.rfind("Знаки Зодиака: Рыбы и Водолей\n" + c.parts[0].verdict + "\n" + c.parts[0].text +
                              "\n\nВосточный гороскоп: ",
                          0),
              0U);
    EXPECT_EQ(parts.find("Совместимость"), std::string::npos);
    // A birth year outside the Eastern table names no animal rather than a wrong one.
    const Compatibility early = ComposeCompatibility({{15, 3, 1850}, "", ""}, maria, CycleSet::Program, ",");
    // A year outside 1900–2100 gives a heading without animals, and the verdict names the range
    // that is covered.
    EXPECT_EQ(early.parts[1].heading, "Восточный гороскоп");
    EXPECT_NE(early.parts[1].verdict.find("1900–2100"), std::string::npos);
}

}  // namespace
}  // namespace orbilune
