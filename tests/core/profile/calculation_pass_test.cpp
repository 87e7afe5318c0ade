/*
 * Checks RunCalculationPass, which takes a previous profile, a birth date, the names, a start date
 * and a decimal separator, and returns both a BirthProfile of indices and the MainPageTexts shown
 * from it. One reference birth pins every index and text. Other cases cover how empty, digit-only
 * and blank names split the name number from the Kabbalah sum, how a missing name keeps the
 * previous profile's sum, and that biorhythms count from the start date. A sweep over a century of
 * dates checks that every index stays in its range.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/horoscope/text_corpus.h"
#include "core/profile/calculation_pass.h"

namespace orbilune {
namespace {

// The start date shared by every test here; biorhythms and days lived are measured to it, not to
// the birth date.
const CivilDate kStart{12, 12, 2026};

TEST(CalculationPass, FillsEveryFieldAndText)
{
    // An empty previous profile, so nothing is carried over and every field must come from this
    // pass.
    const CalculationPass pass = RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("Иван", "Петров"), kStart, ",");
    const BirthProfile& p = pass.profile;
    EXPECT_EQ(p.birthDate(), (CivilDate{15, 3, 1985}));
    EXPECT_EQ(p.zodiac, ZodiacSign::Pisces);
    EXPECT_EQ(p.element, Element::Water);
    EXPECT_EQ(p.egyptIndex, 4);
    EXPECT_EQ(p.koreanIndex, 5);
    EXPECT_EQ(p.druidIndex, 9);
    EXPECT_EQ(p.flowerIndex, 8);
    EXPECT_EQ(p.eastern, EasternAnimal::Ox);
    EXPECT_EQ(p.zoroIndex, 15);
    EXPECT_EQ(p.nameNumber, 2);
    EXPECT_EQ(p.kabbalahText, "332");
    EXPECT_EQ(p.pythagorasText, "13");
    // Days lived are counted from the birth date to kStart, so this number changes if kStart is
    // moved.
    EXPECT_EQ(p.biorhythm.daysLived, DaysBetween({15, 3, 1985}, kStart));

    const MainPageTexts& t = pass.page;
    EXPECT_EQ(t.nameNumber, "2");
    // The summary depends on the separator, so it is rebuilt here with the same "," rather than
    // written out.
    EXPECT_EQ(t.biorhythm, BiorhythmSummary(p.biorhythm, ","));
    EXPECT_EQ(t.zodiac, "Рыбы( лат. \"Pisces\" )");
    EXPECT_EQ(t.druid, "Липа");
    EXPECT_EQ(t.egypt, "Озирис");
    EXPECT_EQ(t.eastern, "Год Синего Вола(Быка)");
    EXPECT_EQ(t.famousCaption, "В год Вола(Быка) родились:");
    EXPECT_EQ(t.zoro, "Барсук");
    EXPECT_EQ(t.korean, "Пудель");
    EXPECT_EQ(t.professions, "Писатели, актеры, музыканты");
    EXPECT_EQ(t.element, "Вода");
    EXPECT_EQ(t.flower, "Лилия");
    EXPECT_EQ(t.gastro, "Виноград, яблоки, гранаты");
    EXPECT_EQ(t.colours, "Цвет морской волны, бледно-лиловый, синий, стальной, красно-фиолетовый.");
    // Only the prefix is pinned: rfind with position 0 matches only at the start.
    EXPECT_EQ(t.rakes.rfind("РЫБЫ: ", 0), 0U);
    EXPECT_EQ(t.faults, "Неверие в себя. Доверяйте своим оценкам, иначе станете жертвой манипуляторов.");
    EXPECT_EQ(t.famousPeople, EasternFamousPeople(EasternAnimal::Ox));
    EXPECT_EQ(t.kabbalah, "332");
    EXPECT_EQ(t.pythagoras, "13");
}

TEST(CalculationPass, EmptyNames)
{
    // With both names empty the name number is 0 and both texts become notices, while the
    // date-based sections still fill in.
    const CalculationPass pass = RunCalculationPass({}, {27, 1, 1971}, PassNames::Plain("", ""), kStart, ",");
    EXPECT_EQ(pass.profile.nameNumber, 0);
    EXPECT_EQ(pass.page.nameNumber, "Имя не введено");
    EXPECT_EQ(pass.page.kabbalah, "Имя или фамилия не введены");
    EXPECT_EQ(pass.profile.kabbalahText, "");
    EXPECT_EQ(pass.page.famousCaption, "В год Кабана(Свиньи) родились:");
    EXPECT_EQ(pass.page.eastern, "Год Белой Свиньи");
    EXPECT_FALSE(pass.page.zodiac.empty());
}

TEST(CalculationPass, DigitsOnlyNameStillGivesAKabbalahSum)
{
    // A first name of digits gives no name number, yet it still counts as an entered name for the
    // Kabbalah sum.
    const CalculationPass pass = RunCalculationPass({}, {1, 1, 2000}, PassNames::Plain("123", "Пак"), kStart, ",");
    EXPECT_EQ(pass.page.nameNumber, "Имя не введено");
    EXPECT_EQ(pass.page.kabbalah, "71");
}

TEST(CalculationPass, EmptyNameKeepsThePreviousKabbalahSum)
{
    const CalculationPass first = RunCalculationPass({}, {1, 1, 2000}, PassNames::Plain("Лев", "Пак"), kStart, ",");
    ASSERT_EQ(first.profile.kabbalahText, "100");
    // The first pass's profile is fed back as the previous one, so the second pass can keep its
    // Kabbalah sum of "100".
    const CalculationPass second =
        RunCalculationPass(first.profile, {5, 6, 1990}, PassNames::Plain("Лев", ""), kStart, ",");
    EXPECT_EQ(second.profile.kabbalahText, "100");
    EXPECT_EQ(second.page.kabbalah, "Имя или фамилия не введены");
    EXPECT_EQ(second.profile.birthDate(), (CivilDate{5, 6, 1990}));
    const CalculationPass third =
        RunCalculationPass(second.profile, {5, 6, 1990}, PassNames::Plain("Иван", "Петров"), kStart, ",");
    EXPECT_EQ(third.profile.kabbalahText, "332");
}

TEST(CalculationPass, NameNumberComesFromTheNameAsTypedKabbalahFromTheFieldsAfterward)
{
    // The window emptied the first-name field after its hidden message.
    const CalculationPass pass = RunCalculationPass({}, {1, 1, 2000}, {"Kestrow", "", "Иванов"}, kStart, ",");
    // The name number shown is the profile's own number as text.
    EXPECT_EQ(pass.page.nameNumber, std::to_string(pass.profile.nameNumber));
    EXPECT_GT(pass.profile.nameNumber, 0);
    EXPECT_EQ(pass.page.kabbalah, "Имя или фамилия не введены");
}

TEST(CalculationPass, BlanksCountAsANameForKabbalah)
{
    // Single spaces count as entered names for Kabbalah and give a sum of 0, but they give no name
    // number.
    const CalculationPass pass = RunCalculationPass({}, {1, 1, 2000}, PassNames::Plain(" ", " "), kStart, ",");
    EXPECT_EQ(pass.page.kabbalah, "0");
    EXPECT_EQ(pass.page.nameNumber, "Имя не введено");
}

TEST(CalculationPass, BiorhythmsAreForTheStartDate)
{
    // A start date one day after birth gives daysLived 1, and the percentages use the comma
    // separator.
    const CalculationPass pass = RunCalculationPass({}, {1, 1, 2000}, PassNames::Plain("", ""), {2, 1, 2000}, ",");
    EXPECT_EQ(pass.page.biorhythm, "Физ-63,1% Эмоц-60,96% Инт-59,41% ");
    EXPECT_EQ(pass.profile.biorhythm.daysLived, 1);
}

TEST(CalculationPass, EveryListedDateGivesIndicesInRange)
{
    // Never reassigned, so each pass in the sweep starts from a default profile.
    BirthProfile previous;
    for (int year = 1920; year <= 2020; year += 1) {
        for (int month = 1; month <= 12; ++month) {
            // Leap years are checked day by day; other years every fifth day, which keeps the run
            // short.
            for (int day = 1; day <= MonthLength(month, year); day += (year % 4 == 0 ? 1 : 5)) {
                const CalculationPass pass =
                    RunCalculationPass(previous, {day, month, year}, PassNames::Plain("", ""), kStart, ",");
                const BirthProfile& p = pass.profile;
                ASSERT_LT(Index(p.zodiac), kZodiacSignCount);
                ASSERT_TRUE(p.egyptIndex >= 1 && p.egyptIndex <= 12);
                ASSERT_LT(Index(p.eastern), kEasternAnimalCount) << day << "." << month << "." << year;
                ASSERT_TRUE(p.koreanIndex >= 1 && p.koreanIndex <= 18);
                ASSERT_TRUE(p.druidIndex >= 1 && p.druidIndex <= 22);
                ASSERT_EQ(p.element, ElementOf(p.zodiac));
                ASSERT_TRUE(p.zoroIndex >= 1 && p.zoroIndex <= 32);
                ASSERT_TRUE(p.flowerIndex >= 1 && p.flowerIndex <= 36);
                ASSERT_FALSE(pass.page.eastern.empty());
                ASSERT_FALSE(pass.page.faults.empty());
            }
        }
    }
}

}  // namespace
}  // namespace orbilune
