/*
 * Checks the natal chart against stored reference charts: body longitudes, houses, angles and
 * cusps to within an arc second, and the text lines made from one chart. It also covers sign
 * placement, aspect orbs and direction, births without a time, local clock changes, the polar
 * fallback to equal houses, Koch house placement and concurrent use. MomentOf turns each row of
 * kReferenceCharts into the input CalculateChart takes. Pair builds a synthetic body table so that
 * FindAspects can be tested on one pair at a time.
 */
#include <cmath>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "core/sky/chart_text.h"
#include "core/sky/natal_chart.h"
#include "tests/core/sky/reference_charts.h"

namespace orbilune {
namespace {

using testing::kOneArcSecond;
using testing::kReferenceCharts;
using testing::ReferenceChart;

// Builds the input from a reference row with no fixed offset, so the zone name alone sets the
// local clock; the reference's time is passed as it stands.
BirthMoment MomentOf(const ReferenceChart& reference)
{
    return BirthMoment{reference.date,
                       reference.time,
                       BirthPlace{reference.latitude, reference.longitude, reference.zone, std::nullopt}};
}

// Each reference is computed in its own house system and compared row by row with the reference
// arrays.
TEST(NatalChart, MatchesTheReferenceCharts)
{
    for (const ReferenceChart& reference : kReferenceCharts) {
        SCOPED_TRACE(reference.name);
        Result<NatalChart> chart = CalculateChart(MomentOf(reference), reference.system);
        ASSERT_TRUE(chart) << chart.reason();
        for (std::size_t row = 0; row < kSkyBodyCount; ++row) {
            const BodyPosition& body = chart->bodies[row];
            // The identity check comes before the numbers, so a reordered body table shows up as a
            // wrong body rather than as a puzzling longitude.
            EXPECT_EQ(body.body, SkyBodyAt(row));
            EXPECT_NEAR(body.longitude, reference.bodies[row], kOneArcSecond) << SkyBodyName(body.body);
            EXPECT_EQ(body.house, reference.houses[row]) << SkyBodyName(body.body);
        }
        // This is an ASSERT because houses is dereferenced just below; every reference carries a
        // birth time, so houses are expected.
        ASSERT_TRUE(chart->houses);
        EXPECT_NEAR(chart->houses->ascendant, reference.ascendant, kOneArcSecond);
        EXPECT_NEAR(chart->houses->mc, reference.mc, kOneArcSecond);
        // Cusps are stored from index 0 for house 1, hence the +1 in the message.
        for (std::size_t house = 0; house < 12; ++house)
            EXPECT_NEAR(chart->houses->cusps[house], reference.cusps[house], kOneArcSecond) << "cusp " << house + 1;
        // Placidus has no cusps beyond the polar circle: the reference is the equal houses.
        const bool polar = std::string(reference.name) == "Murmansk1990";
        // Only the polar reference falls back: system reports what was built, while requested
        // keeps what was asked for.
        EXPECT_EQ(chart->houses->equalInstead, polar);
        EXPECT_EQ(chart->houses->system, polar ? HouseSystem::Equal : reference.system);
        EXPECT_EQ(chart->houses->requested, reference.system);
    }
}

// CalculateChart is called without a house system here, so its default one applies.
TEST(NatalChart, LinesOfTheReferenceBirth)
{
    Result<NatalChart> chart = CalculateChart(MomentOf(kReferenceCharts[0]));
    ASSERT_TRUE(chart) << chart.reason();
    EXPECT_EQ(BodyLines(*chart),
              (std::vector<std::string>{
                  "Солнце: 24°49′ Рыбы, дом 9",
                  "Луна: 16°14′ Козерог, дом 5",
                  "Меркурий: 13°00′ Овен, дом 9",
                  "Венера: 22°14′ Овен (R), дом 9",
                  "Марс: 0°11′ Телец, дом 10",
                  "Юпитер: 7°55′ Водолей, дом 6",
                  "Сатурн: 28°04′ Скорпион (R), дом 4",
                  "Уран: 17°57′ Стрелец, дом 5",
                  "Нептун: 3°29′ Козерог, дом 5",
                  "Плутон: 4°21′ Скорпион (R), дом 4",
                  "Восходящий узел: 21°15′ Телец (R), дом 10",
              }));
    EXPECT_EQ(AngleLines(*chart), (std::vector<std::string>{"Асцендент: 15°46′ Лев", "MC: 24°57′ Овен"}));
    // Opposite cusps share degrees and minutes in opposite signs, for example house 1 at 15°46′
    // Leo and house 7 at 15°46′ Aquarius.
    EXPECT_EQ(HouseLines(*chart),
              (std::vector<std::string>{
                  "Дом 1: 15°46′ Лев",
                  "Дом 2: 1°57′ Дева",
                  "Дом 3: 23°49′ Дева",
                  "Дом 4: 24°57′ Весы",
                  "Дом 5: 6°42′ Стрелец",
                  "Дом 6: 16°35′ Козерог",
                  "Дом 7: 15°46′ Водолей",
                  "Дом 8: 1°57′ Рыбы",
                  "Дом 9: 23°49′ Рыбы",
                  "Дом 10: 24°57′ Овен",
                  "Дом 11: 6°42′ Близнецы",
                  "Дом 12: 16°35′ Рак",
              }));
    // Each pair appears once, with the earlier body of the table first, and each line ends with
    // сходящийся (applying) or расходящийся (separating).
    EXPECT_EQ(AspectLines(*chart),
              (std::vector<std::string>{
                  "Солнце – Сатурн: трин, орбис 3°14′, сходящийся",
                  "Солнце – Уран: квадрат, орбис 6°52′, расходящийся",
                  "Солнце – Нептун: квадрат, орбис 8°40′, сходящийся",
                  "Солнце – Восходящий узел: секстиль, орбис 3°34′, расходящийся",
                  "Луна – Меркурий: квадрат, орбис 3°13′, расходящийся",
                  "Луна – Венера: квадрат, орбис 5°59′, сходящийся",
                  "Луна – Восходящий узел: трин, орбис 5°01′, сходящийся",
                  "Меркурий – Юпитер: секстиль, орбис 5°05′, расходящийся",
                  "Меркурий – Уран: трин, орбис 4°56′, сходящийся",
                  "Венера – Марс: соединение, орбис 7°57′, расходящийся",
                  "Венера – Уран: трин, орбис 4°16′, сходящийся",
                  "Марс – Юпитер: квадрат, орбис 7°43′, сходящийся",
                  "Марс – Нептун: трин, орбис 3°18′, сходящийся",
                  "Марс – Плутон: оппозиция, орбис 4°09′, сходящийся",
                  "Юпитер – Плутон: квадрат, орбис 3°33′, расходящийся",
                  "Сатурн – Восходящий узел: оппозиция, орбис 6°48′, расходящийся",
                  "Нептун – Плутон: секстиль, орбис 0°51′, сходящийся",
              }));
    // A known time, a latitude below the polar circle and an unambiguous clock leave nothing to
    // note.
    EXPECT_TRUE(NoteLines(*chart).empty());
    // The ten planets: Mercury, Venus and Uranus in fire; the Moon, Mars and Neptune in earth;
    // Jupiter in air; the Sun, Saturn and Pluto in water. The Node (Taurus) is not counted.
    EXPECT_EQ(chart->balance.elements, (std::array<int, 4>{3, 3, 1, 3}));
    // The crosses count the same ten planets: cardinal 4 (Moon, Mercury, Venus, Neptune), fixed 4
    // (Mars, Jupiter, Saturn, Pluto) and mutable 2 (Sun, Uranus).
    EXPECT_EQ(chart->balance.crosses, (std::array<int, 3>{4, 4, 2}));
    EXPECT_EQ(BalanceLines(*chart),
              (std::vector<std::string>{"Огонь: 3, Земля: 3, Воздух: 1, Вода: 3",
                                        "Кардинальный крест: 4, фиксированный: 4, мутабельный: 2"}));
}

// Minutes are truncated, not rounded, and any longitude is first wrapped into 0–360. For 354.8299:
// 354.8299 − 330 = 24.8299, so 24° and 0.8299 × 60 = 49.8, giving 49′. The value 29.99999 stays
// 29°59′ Aries, −0.5 becomes 359.5 (29°30′ Pisces), and 725.25 becomes 5.25 (5°15′ Aries).
TEST(NatalChart, PlaceInSignCutsTheMinutes)
{
    struct Case {
        double longitude;
        ZodiacSign sign;
        int degrees, minutes;
    };
    const Case cases[] = {
        {354.8299, ZodiacSign::Pisces, 24, 49},
        {30.0, ZodiacSign::Taurus, 0, 0},
        {29.99999, ZodiacSign::Aries, 29, 59},
        {359.999999, ZodiacSign::Pisces, 29, 59},
        {-0.5, ZodiacSign::Pisces, 29, 30},
        {360.0, ZodiacSign::Aries, 0, 0},
        {725.25, ZodiacSign::Aries, 5, 15},
    };
    for (const Case& c : cases) {
        const SignPlace place = PlaceInSign(c.longitude);
        EXPECT_EQ(place.sign, c.sign) << c.longitude;
        EXPECT_EQ(place.degrees, c.degrees) << c.longitude;
        EXPECT_EQ(place.minutes, c.minutes) << c.longitude;
    }
}

// The bodies with two of them at given longitudes and speeds; the aspects of that pair are read.
std::array<BodyPosition, kSkyBodyCount> Pair(SkyBody first, double firstLongitude, double firstSpeed, SkyBody second,
                                             double secondLongitude, double secondSpeed)
{
    // Every other body gets zeroed or empty values, which puts all of them together at 0°. Their
    // aspects with each other, and with the pair, are filtered out by the test.
    std::array<BodyPosition, kSkyBodyCount> bodies{};
    for (std::size_t row = 0; row < kSkyBodyCount; ++row)
        bodies[row] = BodyPosition{SkyBodyAt(row), 0, 0, 0, false, {}, 0};
    // Index(first) must name the row where SkyBodyAt placed that body; the first test checks that
    // correspondence on real charts.
    bodies[Index(first)].longitude = firstLongitude;
    bodies[Index(first)].speed = firstSpeed;
    bodies[Index(second)].longitude = secondLongitude;
    bodies[Index(second)].speed = secondSpeed;
    return bodies;
}

// The orb limit is inclusive. Mars at 355° and Jupiter at 3° are exactly 8° apart and still form a
// conjunction, while 8.1° does not. In that case Jupiter moves faster (0.6 against 0.5), so the
// gap widens: separating.
TEST(NatalChart, AspectsOrbsAndDirection)
{
    struct Case {
        SkyBody a;
        double longitudeA, speedA;
        SkyBody b;
        double longitudeB, speedB;
        bool found;
        AspectKind kind;
        double orb;
        bool applying;
    };
    using B = SkyBody;
    using K = AspectKind;
    // In the last case Venus at 22.24° moves backward and Mars at 30.19° moves forward and away,
    // so the 7.95° gap grows. That is 7°57′, separating, as in the reference Venus–Mars line.
    const Case cases[] = {
        {B::Mars, 10, 0.5, B::Jupiter, 17.9, 0.1, true, K::Conjunction, 7.9, true},  // Mars catches up
        {B::Mars, 10, 0.5, B::Jupiter, 18.1, 0.1, false, K::Conjunction, 0, false},  // past 8°
        {B::Sun, 10, 1.0, B::Saturn, 19.9, 0.1, true, K::Conjunction, 9.9, true},    // the Sun widens it to 10°
        {B::Mars, 355, 0.5, B::Jupiter, 3, 0.6, true, K::Conjunction, 8, false},     // across 0° Aries
        {B::Venus, 0, 1.0, B::Mars, 65.9, 0.5, true, K::Sextile, 5.9, true},
        {B::Venus, 0, 1.0, B::Mars, 66.1, 0.5, false, K::Sextile, 0, false},       // past 6°
        {B::Moon, 0, 13.0, B::Mars, 67.9, 0.5, true, K::Sextile, 7.9, true},       // the Moon: 8°
        {B::Mercury, 100, 1.5, B::Saturn, 192, -0.05, true, K::Square, 2, true},   // 92° and shrinking toward 90°
        {B::Mercury, 100, 1.5, B::Saturn, 188, -0.05, true, K::Square, 2, false},  // 88° and shrinking away from 90°
        {B::Jupiter, 10, 0.2, B::Neptune, 245, 0.01, true, K::Trine, 5, false},    // 125° the short way, and growing
        {B::Sun, 0, 1.0, B::Moon, 185, 13.0, true, K::Opposition, 5, false},
        {B::Sun, 0, 1.0, B::Moon, 175, 13.0, true, K::Opposition, 5, true},
        {B::Venus, 22.24, -0.07, B::Mars, 30.19, 0.73, true, K::Conjunction, 7.95, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SkyBodyName(c.a)) + " " + std::to_string(c.longitudeA) + " / " +
                     std::string(SkyBodyName(c.b)) + " " + std::to_string(c.longitudeB));
        std::vector<Aspect> aspects;
        // Only the pair in the order (a, b) is kept, so a case listing its bodies the other way
        // round would find nothing.
        for (const Aspect& aspect : FindAspects(Pair(c.a, c.longitudeA, c.speedA, c.b, c.longitudeB, c.speedB)))
            if (aspect.first == c.a && aspect.second == c.b)
                aspects.push_back(aspect);
        ASSERT_EQ(aspects.size(), c.found ? 1u : 0u);
        if (!c.found)
            continue;
        EXPECT_EQ(aspects[0].first, c.a);
        EXPECT_EQ(aspects[0].second, c.b);
        EXPECT_EQ(aspects[0].kind, c.kind);
        // Orbs are compared to 1e-9 because they are plain differences of the given longitudes.
        EXPECT_NEAR(aspects[0].orb, c.orb, 1e-9);
        EXPECT_EQ(aspects[0].applying, c.applying);
    }
}

// Without a time the chart has no houses or angles, and at least one note is given even when the
// Moon keeps its sign.
TEST(NatalChart, WithoutBirthTime)
{
    BirthMoment birth = MomentOf(kReferenceCharts[0]);
    birth.time.reset();
    Result<NatalChart> noon = CalculateChart(birth);
    ASSERT_TRUE(noon) << noon.reason();
    EXPECT_FALSE(noon->timeKnown);
    EXPECT_FALSE(noon->houses);
    // 12:00 in Moscow on 15.03.1985 is 09:00 UT; the Sun then, by
    // swetest -b15.3.1985 -utc9:00 -emos -p0 -fPl -head: 354.7252100.
    EXPECT_NEAR(noon->moment.julianDayUt, 2446139.875, 1.0 / 86400);
    // 354.7252 − 330 = 24.7252, so 24° and 0.7252 × 60 = 43.5, truncated to 43′.
    EXPECT_EQ(BodyLines(*noon)[0], "Солнце: 24°43′ Рыбы");
    EXPECT_TRUE(AngleLines(*noon).empty());
    EXPECT_TRUE(HouseLines(*noon).empty());
    EXPECT_FALSE(noon->moonUncertain);  // the Moon stays in Capricorn all day
    EXPECT_EQ(NoteLines(*noon).size(), 1u);

    // On 16.03.1985 the Moon went from Capricorn into Aquarius (300° at about 13:00 UT).
    birth.date = CivilDate{16, 3, 1985};
    // The Moon changes sign during this day, so the chart records the signs at the start and the
    // end of the day and adds a second note.
    Result<NatalChart> next = CalculateChart(birth);
    ASSERT_TRUE(next) << next.reason();
    EXPECT_TRUE(next->moonUncertain);
    EXPECT_EQ(next->moonSignAtStart, ZodiacSign::Capricorn);
    EXPECT_EQ(next->moonSignAtEnd, ZodiacSign::Aquarius);
    const std::vector<std::string> notes = NoteLines(*next);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1],
              "В этот день Луна перешла из знака Козерога в знак Водолея: без времени рождения её знак "
              "не определить точно.");

    // The last day of the years: its 24:00 lies past them and is still reckoned.
    birth.date = CivilDate{31, 12, kLastBirthYear};
    EXPECT_TRUE(CalculateChart(birth));
}

// A time the zone cannot map to one moment is refused, and the reason must name both offsets
// involved, UTC+3 and UTC+4.
TEST(NatalChart, ClockChangesAndPolarNotes)
{
    BirthMoment birth{{30, 3, 1997}, ClockTime{2, 30}, BirthPlace{55.7558, 37.6173, "Europe/Moscow", std::nullopt}};
    Result<NatalChart> skipped = CalculateChart(birth);
    ASSERT_FALSE(skipped);
    EXPECT_NE(skipped.reason().find("UTC+3"), std::string::npos) << skipped.reason();
    EXPECT_NE(skipped.reason().find("UTC+4"), std::string::npos) << skipped.reason();

    // Here 02:30 happens twice; the first occurrence is taken, at UTC+4, which is 240 minutes and
    // is stated in the only note.
    birth.date = CivilDate{26, 10, 1997};
    Result<NatalChart> repeated = CalculateChart(birth);
    ASSERT_TRUE(repeated) << repeated.reason();
    EXPECT_TRUE(repeated->repeatedTime);
    EXPECT_EQ(repeated->moment.offsetMinutes(), 240);
    EXPECT_EQ(NoteLines(*repeated),
              (std::vector<std::string>{"Время рождения на местных часах было дважды (стрелки переводили назад): "
                                        "взято первое, UTC+4."}));

    // The fourth reference falls back to equal houses for both systems, and the note names the
    // system that was asked for.
    for (HouseSystem system : {HouseSystem::Placidus, HouseSystem::Koch}) {
        Result<NatalChart> polar = CalculateChart(MomentOf(kReferenceCharts[3]), system);
        ASSERT_TRUE(polar) << polar.reason();
        ASSERT_TRUE(polar->houses);
        EXPECT_TRUE(polar->houses->equalInstead);
        const std::string name = system == HouseSystem::Koch ? "Коха" : "Плацидуса";
        EXPECT_EQ(NoteLines(*polar),
                  (std::vector<std::string>{"За полярным кругом дома по системе " + name +
                                            " не строятся: взяты равные дома от Асцендента."}));
    }
}

// Koch houses at 56° N: a body whose own latitude makes it circumpolar there (Pluto, 16° off the
// ecliptic in 1985) still gets a house, the one of its point on the ecliptic, between the cusps.
TEST(NatalChart, KochPlacesEveryBodyAtMoscowLatitude)
{
    const BirthMoment moscow{{15, 3, 1985}, ClockTime{14, 30}, {55.7522, 37.6156, "Europe/Moscow", std::nullopt}};
    Result<NatalChart> chart = CalculateChart(moscow, HouseSystem::Koch);
    ASSERT_TRUE(chart) << chart.reason();
    ASSERT_TRUE(chart->houses);
    EXPECT_FALSE(chart->houses->equalInstead);
    for (const BodyPosition& body : chart->bodies) {
        ASSERT_GE(body.house, 1);
        ASSERT_LE(body.house, 12);
        // The cusp of its house lies at or before it, the next cusp after it (along the zodiac).
        const double from = chart->houses->cusps[static_cast<std::size_t>(body.house - 1)];
        const double to = chart->houses->cusps[static_cast<std::size_t>(body.house % 12)];
        // Adding 360 before fmod keeps a span across 0° positive: a cusp at 350° and the next at
        // 20° give a span of 30°, and a body at 5° lies 15° in, which is within it.
        const double span = std::fmod(to - from + 360, 360);
        EXPECT_LE(std::fmod(body.longitude - from + 360, 360), span) << static_cast<int>(body.body);
    }
}

// The library keeps global state: charts made side by side come out as when made one by one.
TEST(NatalChart, SafeFromManyThreads)
{
    // The charts are first made one at a time; the Result is dereferenced unchecked, which relies
    // on every reference computing, as the first test asserts.
    std::vector<NatalChart> alone;
    for (const ReferenceChart& reference : kReferenceCharts)
        alone.push_back(*CalculateChart(MomentOf(reference), reference.system));
    // Four threads each run five rounds over all references, and each thread writes only its own
    // lines[t], so the vectors need no lock.
    std::vector<std::vector<std::string>> lines(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < lines.size(); ++t)
        threads.emplace_back([&lines, t] {
            for (int round = 0; round < 5; ++round)
                for (const ReferenceChart& reference : kReferenceCharts) {
                    Result<NatalChart> chart = CalculateChart(MomentOf(reference), reference.system);
                    // The Moon's line and the house 2 line stand in for the whole chart; a failure
                    // records its reason, which then shows up as the mismatch.
                    lines[t].push_back(chart ? BodyLines(*chart)[1] + HouseLines(*chart)[1] : chart.reason());
                }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const std::vector<std::string>& made : lines)
        for (std::size_t i = 0; i < made.size(); ++i) {
            // Each thread's list repeats the references in table order, so i modulo their count
            // picks the chart that was made alone.
            const NatalChart& expected = alone[i % alone.size()];
            EXPECT_EQ(made[i], BodyLines(expected)[1] + HouseLines(expected)[1]);
        }
}

}  // namespace
}  // namespace orbilune
