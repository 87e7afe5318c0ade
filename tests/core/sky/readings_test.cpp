/*
 * Checks the reading tables: that every key of planet in sign, planet in house, Ascendant sign and
 * planet pair has a non-empty article under the heading the program builds for it; that keys
 * outside the tables give nothing; that ChartReadings follows a chart's order; and the Moon
 * calendar's articles for lunar days, signs and phases. kPlanets is the body list shared by these
 * tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/sky/natal_chart.h"
#include "core/sky/readings.h"
#include "tests/core/sky/reference_charts.h"

namespace orbilune {
namespace {

// The ten planets, without the NorthNode, which has no articles.
constexpr SkyBody kPlanets[] = {SkyBody::Sun,
                                SkyBody::Moon,
                                SkyBody::Mercury,
                                SkyBody::Venus,
                                SkyBody::Mars,
                                SkyBody::Jupiter,
                                SkyBody::Saturn,
                                SkyBody::Uranus,
                                SkyBody::Neptune,
                                SkyBody::Pluto};

// Every article sits where the program looks for it: its heading is the one the program builds
// for that key, and no two keys share a text.
TEST(ChartReadings, EveryArticleCarriesTheHeadingOfItsKey)
{
    // The set exposes any text used twice, because insert returns false for a duplicate.
    std::set<std::string_view> texts;
    int count = 0;
    auto take = [&](const Reading& reading, const std::string& heading) {
        EXPECT_EQ(reading.heading, heading);
        EXPECT_FALSE(reading.text.empty()) << heading;
        EXPECT_TRUE(texts.insert(reading.text).second) << heading << " repeats another article";
        ++count;
    };
    // Each planet has 12 sign and 12 house articles: 24 × 10 = 240.
    for (SkyBody body : kPlanets) {
        for (ZodiacSign sign : kZodiacSigns)
            take(*BodyInSignReading(body, sign), BodyInSignHeading(body, sign));
        for (int house = 1; house <= 12; ++house)
            take(*BodyInHouseReading(body, house), BodyInHouseHeading(body, house));
    }
    for (ZodiacSign sign : kZodiacSigns)
        take(AscendantReading(sign), AscendantHeading(sign));
    // Each unordered pair once. The reading and the heading are called with the bodies in
    // different orders, so both must put the pair in one fixed order, as the Mars–Venus check
    // below shows.
    for (std::size_t a = 0; a < std::size(kPlanets); ++a) {
        for (std::size_t b = a + 1; b < std::size(kPlanets); ++b) {
            take(*AspectReading(kPlanets[a], kPlanets[b], AspectKind::Conjunction),
                 AspectHeading(kPlanets[a], kPlanets[b], AspectTone::Conjunction));
            take(*AspectReading(kPlanets[b], kPlanets[a], AspectKind::Trine),
                 AspectHeading(kPlanets[a], kPlanets[b], AspectTone::Harmonious));
            take(*AspectReading(kPlanets[a], kPlanets[b], AspectKind::Opposition),
                 AspectHeading(kPlanets[b], kPlanets[a], AspectTone::Tense));
        }
    }
    // 240 planet articles, 12 Ascendant signs, and 45 pairs × 3 tones = 135, which makes 387.
    EXPECT_EQ(count, 387);
}

TEST(ChartReadings, KindsAndKeysOutsideTheTables)
{
    // Sextile shares the harmonious article with trine, and square shares the tense one with
    // opposition.
    EXPECT_EQ(ToneOf(AspectKind::Sextile), AspectTone::Harmonious);
    EXPECT_EQ(ToneOf(AspectKind::Square), AspectTone::Tense);
    EXPECT_EQ(AspectReading(SkyBody::Mars, SkyBody::Venus, AspectKind::Sextile)->heading,
              "Венера и Марс: секстиль и трин");
    EXPECT_EQ(BodyInSignHeading(SkyBody::Moon, ZodiacSign::Leo), "Луна во Льве");
    // A Node key, a body paired with itself, and houses 0 or 13 all return an empty optional.
    EXPECT_FALSE(BodyInSignReading(SkyBody::NorthNode, ZodiacSign::Aries));
    EXPECT_FALSE(AspectReading(SkyBody::Sun, SkyBody::NorthNode, AspectKind::Trine));
    EXPECT_FALSE(AspectReading(SkyBody::Sun, SkyBody::Sun, AspectKind::Conjunction));
    EXPECT_FALSE(BodyInHouseReading(SkyBody::Sun, 0));
    EXPECT_FALSE(BodyInHouseReading(SkyBody::Sun, 13));
}

// A chart's readings: its planets' signs, then with a birth time the Ascendant and the houses,
// then one reading per aspect between planets (the Node's aspects have none).
std::vector<Aspect> PlanetAspects(const NatalChart& chart)
{
    // Drops any aspect with the Node on either side.
    std::vector<Aspect> aspects;
    for (const Aspect& aspect : chart.aspects) {
        if (aspect.first != SkyBody::NorthNode && aspect.second != SkyBody::NorthNode)
            aspects.push_back(aspect);
    }
    return aspects;
}

TEST(ChartReadings, FollowTheChart)
{
    const auto& reference = testing::kReferenceCharts[0];
    const BirthPlace place{reference.latitude, reference.longitude, reference.zone, std::nullopt};
    Result<NatalChart> timed = CalculateChart(BirthMoment{reference.date, reference.time, place}, reference.system);
    Result<NatalChart> untimed = CalculateChart(BirthMoment{reference.date, std::nullopt, place}, reference.system);
    ASSERT_TRUE(timed) << timed.reason();
    ASSERT_TRUE(untimed) << untimed.reason();

    // The expected layout is 10 planet signs, the Ascendant at index 10, ten planet houses from
    // index 11, and the aspects from index 21 on.
    const std::vector<Reading> full = ChartReadings(*timed);
    const std::vector<Aspect> aspects = PlanetAspects(*timed);
    ASSERT_FALSE(aspects.empty());
    // This guard makes sure the Node filter actually removes something for this chart.
    ASSERT_LT(aspects.size(), timed->aspects.size()) << "the chart should show a Node aspect left out";
    ASSERT_EQ(full.size(), 10 + 1 + 10 + aspects.size());
    EXPECT_EQ(full[0].heading, BodyInSignHeading(SkyBody::Sun, (*timed)[SkyBody::Sun].place.sign));
    EXPECT_EQ(full[10].heading, AscendantHeading(PlaceInSign(timed->houses->ascendant).sign));
    EXPECT_EQ(full[11].heading, BodyInHouseHeading(SkyBody::Sun, (*timed)[SkyBody::Sun].house));
    EXPECT_EQ(full[21].heading, AspectHeading(aspects[0].first, aspects[0].second, ToneOf(aspects[0].kind)));
    EXPECT_EQ(full.back().heading,
              AspectHeading(aspects.back().first, aspects.back().second, ToneOf(aspects.back().kind)));
    // The untimed chart is computed at another moment, so its aspect count is taken from that
    // chart itself.
    EXPECT_EQ(ChartReadings(*untimed).size(), 10 + PlanetAspects(*untimed).size());
}

// The Moon calendar's articles: every one under the heading of its key, the lunar days with their
// symbol apart from the text.
TEST(MoonReadings, EveryArticleCarriesTheHeadingOfItsKey)
{
    // The symbols are collected so that their count can show that all 30 are distinct.
    std::set<std::string_view> symbols;
    for (int day = 1; day <= 30; ++day) {
        const std::optional<LunarDayReading> reading = LunarDayArticle(day);
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->heading, LunarDayHeading(day));
        EXPECT_FALSE(reading->symbol.empty()) << day;
        // A symbol must stay on a single line.
        EXPECT_EQ(reading->symbol.find('\n'), std::string_view::npos) << day;
        EXPECT_NE(reading->text.substr(0, 7), "Символ") << day;
        symbols.insert(reading->symbol);
    }
    EXPECT_EQ(symbols.size(), 30u) << "every day has a symbol of its own";
    // Only days 1 to 30 have articles.
    EXPECT_FALSE(LunarDayArticle(0));
    EXPECT_FALSE(LunarDayArticle(31));
    for (ZodiacSign sign : kZodiacSigns)
        EXPECT_EQ(MoonSignReading(sign).heading, "Луна " + std::string(SignLocative(sign)));
    // The eight phases are reached by casting 0–7; each heading is the phase's name.
    for (int phase = 0; phase < 8; ++phase)
        EXPECT_EQ(MoonPhaseReading(static_cast<MoonPhase>(phase)).heading,
                  MoonPhaseName(static_cast<MoonPhase>(phase)));
}

}  // namespace
}  // namespace orbilune
