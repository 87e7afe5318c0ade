/*
 * Checks the built-in atlas of places, its search and its resolution of typed names. AtlasPlaces
 * is compared with the data lines of atlas.tsv and checked for coordinates in range, a zone in
 * Area/City form, a region just for Russian places and a non-increasing population order.
 * SearchPlaces is checked for folding case, ё, hyphens and spaces, and for putting names that
 * start with the text before names where a later word does, each group bigger towns first.
 * ResolvePlace is checked for telling one place, several or none, narrowed by a region or country
 * after commas, and PlaceLabel for adding a region only to a shared name.
 */
#include "core/atlas/atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace orbilune {
namespace {

// Keeps the order of the places, so a search result can be compared with an ordered list of
// expected names.
std::vector<std::string> Names(const std::vector<const Place*>& places)
{
    std::vector<std::string> names;
    for (const Place* place : places)
        names.emplace_back(place->name);
    return names;
}

// Walks the whole atlas for an exact match of name and country, with none of the folding of case
// or ё that search does; returns the first match or nullptr.
const Place* FindIn(std::string_view name, std::string_view country)
{
    for (const Place& place : AtlasPlaces()) {
        if (place.name == name && place.country == country)
            return &place;
    }
    return nullptr;
}

TEST(Atlas, EveryLineOfTheDataIsAPlace)
{
    // The path is built by joining string literals, so the test reads the data file of the source
    // tree.
    std::ifstream in(ORBILUNE_SOURCE_DIR "/core/atlas/atlas.tsv");
    ASSERT_TRUE(in) << "core/atlas/atlas.tsv cannot be read";
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        lines += !line.empty() && line.front() != '#';
    const auto places = AtlasPlaces();
    EXPECT_EQ(places.size(), lines);
    // A lower bound, so a table cut short fails even if the file and the atlas agree on the count.
    EXPECT_GT(places.size(), 6000u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        ASSERT_TRUE(p.latitude >= -90 && p.latitude <= 90 && p.longitude >= -180 && p.longitude <= 180) << p.name;
        // Each zone must hold a '/', as tz database names such as "Europe/Moscow" do.
        ASSERT_NE(p.zone.find('/'), std::string_view::npos) << p.name;
        ASSERT_FALSE(p.country.empty()) << p.name;
        // A region is set exactly for Russian places: blank abroad, present in Russia.
        ASSERT_EQ(p.country == "Россия", !p.region.empty()) << p.name;
        if (i > 0) {
            // Population never grows from one place to the next, so an earlier index is a town at
            // least as big.
            ASSERT_GE(places[i - 1].population, p.population) << p.name;
        }
    }
}

TEST(Atlas, NamedTownsHaveTheirZoneAndCoordinates)
{
    const struct {
        const char* name;
        const char* country;
        const char* zone;
        double latitude;
        double longitude;
    } towns[] = {
        {"Москва", "Россия", "Europe/Moscow", 55.756, 37.617},
        {"Санкт-Петербург", "Россия", "Europe/Moscow", 59.939, 30.316},
        {"Нижний Новгород", "Россия", "Europe/Moscow", 56.327, 44.006},
        {"Киев", "Украина", "Europe/Kyiv", 50.450, 30.524},
        {"Алматы", "Казахстан", "Asia/Almaty", 43.238, 76.946},
        {"Нью-Йорк", "США", "America/New_York", 40.713, -74.006},
        {"Лондон", "Великобритания", "Europe/London", 51.507, -0.128},
        {"Париж", "Франция", "Europe/Paris", 48.857, 2.352},
        {"Пекин", "Китай", "Asia/Shanghai", 39.904, 116.407},
        {"Токио", "Япония", "Asia/Tokyo", 35.690, 139.692},
        {"Мехико", "Мексика", "America/Mexico_City", 19.433, -99.133},
        {"Владивосток", "Россия", "Asia/Vladivostok", 43.116, 131.882},
        {"Калининград", "Россия", "Europe/Kaliningrad", 54.710, 20.511},
        {"Барселона", "Испания", "Europe/Madrid", 41.389, 2.159},
        {"Бухарест", "Румыния", "Europe/Bucharest", 44.432, 26.106},
        {"Гонконг", "Гонконг", "Asia/Hong_Kong", 22.278, 114.175},
        {"Белу-Оризонти", "Бразилия", "America/Sao_Paulo", -19.921, -43.938},
        {"Шицзячжуан", "Китай", "Asia/Shanghai", 38.041, 114.479},
        {"Сямэнь", "Китай", "Asia/Shanghai", 24.480, 118.082},
        {"Ченнаи", "Индия", "Asia/Kolkata", 13.088, 80.279},
        {"Кёльн", "Германия", "Europe/Berlin", 50.933, 6.950},
        {"Лейпциг", "Германия", "Europe/Berlin", 51.340, 12.371},
        {"Лиссабон", "Португалия", "Europe/Lisbon", 38.717, -9.133},
        {"Новый Орлеан", "США", "America/Chicago", 29.955, -90.075},
        {"Гонолулу", "США", "Pacific/Honolulu", 21.307, -157.858},
        {"Коломбо", "Шри-Ланка", "Asia/Colombo", 6.936, 79.849},
        {"Хартум", "Судан", "Africa/Khartoum", 15.552, 32.532},
        {"Йоханнесбург", "ЮАР", "Africa/Johannesburg", -26.202, 28.044},
    };
    // 0.05 degrees is about 5.5 km of latitude, enough to allow for rounding in the source while
    // telling towns apart.
    for (const auto& t : towns) {
        const Place* place = FindIn(t.name, t.country);
        ASSERT_NE(place, nullptr) << t.name;
        EXPECT_EQ(place->zone, t.zone) << t.name;
        EXPECT_NEAR(place->latitude, t.latitude, 0.05) << t.name;
        EXPECT_NEAR(place->longitude, t.longitude, 0.05) << t.name;
    }
}

// Each spelling must resolve to nothing, neither found nor ambiguous.
TEST(Atlas, WorldNamesAreTheRussianExonymsNotNeighbouringSpellings)
{
    // Spellings of other languages written in Cyrillic, and names of other places, that the
    // source holds beside the Russian ones.
    for (const char* wrong : {"Барселон",
                              "Букурешт",
                              "Ганконг",
                              "Белу-Арызонты",
                              "Красний Луч",
                              "Лайпциг",
                              "Новы Арлеан",
                              "Ганалулу",
                              "Каломба",
                              "Глазга",
                              "Болоня",
                              "Шчечин",
                              "Нев Дели",
                              "Картум",
                              "Бешарыкского",
                              "Порт-Нумбай"})
        EXPECT_EQ(ResolvePlace(wrong).outcome, PlaceResolution::Outcome::NotFound) << wrong;
    // Xinyang was given the Russian name of Jinan, another city of the list.
    const PlaceResolution jinan = ResolvePlace("Цзинань, Китай");
    // Цзинань must resolve to a single place near Jinan's latitude of 36.668, and Синьян must
    // still be present under its own name.
    ASSERT_EQ(jinan.outcome, PlaceResolution::Outcome::Found);
    EXPECT_NEAR(jinan.places.front()->latitude, 36.668, 0.05);
    EXPECT_NE(FindIn("Синьян", "Китай"), nullptr);
}

TEST(Atlas, HoldsTheSmallTownsOfRussia)
{
    const char* towns[] = {
        "Плёс",          "Мышкин",     "Кологрив",     "Чекалин",        "Верея",
        "Сольвычегодск", "Курильск",   "Макарьев",     "Горбатов",       "Высоцк",
        "Пошехонье",     "Устюжна",    "Любим",        "Чухлома",        "Солигалич",
        "Судогда",       "Гороховец",  "Кадников",     "Тотьма",         "Весьегонск",
        "Бежецк",        "Торопец",    "Пустошка",     "Новоржев",       "Порхов",
        "Дно",           "Кемь",       "Мезень",       "Шенкурск",       "Чердынь",
        "Верхотурье",    "Нерчинск",   "Мосальск",     "Мещовск",        "Спас-Деменск",
        "Жиздра",        "Андреаполь", "Белозёрск",    "Новосиль",       "Малоархангельск",
        "Среднеколымск", "Верхоянск",  "Красный Холм", "Западная Двина",
    };
    // The outcome may be Found or Several, since a name can be shared with a place abroad; any
    // result must hold at least one Russian place.
    for (const char* town : towns) {
        const PlaceResolution found = ResolvePlace(town);
        ASSERT_NE(found.outcome, PlaceResolution::Outcome::NotFound) << town;
        EXPECT_TRUE(std::any_of(found.places.begin(), found.places.end(), [](const Place* p) {
            return p->country == "Россия";
        })) << town;
    }
}

// Lookups are by exact name and country, so each town counts only under the country given.
TEST(Atlas, KeepsTheThresholdsOutsideRussia)
{
    EXPECT_NE(FindIn("Нарва", "Эстония"), nullptr);      // about 55,000 people
    EXPECT_EQ(FindIn("Пайде", "Эстония"), nullptr);      // under 20,000
    EXPECT_NE(FindIn("Монреаль", "Канада"), nullptr);    // over 300,000
    EXPECT_EQ(FindIn("Зальцбург", "Австрия"), nullptr);  // under 300,000
}

TEST(AtlasSearch, IgnoresCaseYoHyphensAndSpaces)
{
    // Four spellings fold to one key, the last being only a prefix; with a limit of 1 just the top
    // match is compared.
    for (const char* typed : {"нижний новгород", "Нижний-Новгород", "НИЖНИЙНОВГОРОД", "нижний новг"})
        EXPECT_EQ(Names(SearchPlaces(typed, 1)), std::vector<std::string>{"Нижний Новгород"}) << typed;
    for (const char* typed : {"ОРЁЛ", "орел", "Орел"})
        EXPECT_EQ(Names(SearchPlaces(typed, 1)), std::vector<std::string>{"Орёл"}) << typed;
    // Text that folds to nothing finds nothing, and a limit of 0 returns nothing even for a town
    // that exists.
    EXPECT_TRUE(SearchPlaces("").empty());
    EXPECT_TRUE(SearchPlaces(" - ").empty());
    EXPECT_TRUE(SearchPlaces("москва", 0).empty());
}

TEST(AtlasSearch, PrefixMatchesComeFirstAndBiggerTownsFirst)
{
    // No name starts with «новгород»; two have a later word that does, the bigger first.
    EXPECT_EQ(Names(SearchPlaces("новгород")), (std::vector<std::string>{"Нижний Новгород", "Великий Новгород"}));

    // A limit of 1000 keeps the list from being cut before the matches on a later word.
    const auto found = SearchPlaces("петро", 1000);
    const auto starts = [](const Place* p) { return p->name.starts_with("Петро"); };
    // Splits the list at the first name not starting with "Петро"; both groups must be non-empty
    // for the checks below to mean anything.
    const auto firstLater = std::find_if_not(found.begin(), found.end(), starts);
    ASSERT_NE(firstLater, found.begin());
    ASSERT_NE(firstLater, found.end());
    EXPECT_EQ(found.front()->name, "Петрозаводск");
    // No name starting with "Петро" comes after the split, so the two groups are not interleaved.
    EXPECT_TRUE(std::none_of(firstLater, found.end(), starts));
    // The match after a hyphen shows that a later word is any part after a hyphen as well as after
    // a space.
    EXPECT_NE(std::find_if(firstLater, found.end(), [](const Place* p) { return p->name == "Лосино-Петровский"; }),
              found.end());
    const auto bigger = [](const Place* a, const Place* b) { return a->population > b->population; };
    // Each group is ordered by population on its own; the whole list is not, since a small prefix
    // match comes before a big later-word match.
    EXPECT_TRUE(std::is_sorted(found.begin(), firstLater, bigger));
    EXPECT_TRUE(std::is_sorted(firstLater, found.end(), bigger));

    EXPECT_EQ(SearchPlaces("мос", 1).front()->name, "Москва");
    // Exactly seven, so the limit caps a one-letter search that would match far more.
    EXPECT_EQ(SearchPlaces("м", 7).size(), 7u);
}

TEST(AtlasResolve, OneTownSeveralOrNone)
{
    // Lower-case input resolves to the city, whose region in the atlas is also Москва.
    const PlaceResolution moscow = ResolvePlace("москва");
    ASSERT_EQ(moscow.outcome, PlaceResolution::Outcome::Found);
    EXPECT_EQ(moscow.places.front()->region, "Москва");

    const PlaceResolution kirov = ResolvePlace("Киров");
    // A name shared by several places gives Several with all of them, the bigger first.
    ASSERT_EQ(kirov.outcome, PlaceResolution::Outcome::Several);
    std::vector<std::string> labels;
    for (const Place* p : kirov.places)
        labels.push_back(PlaceLabel(*p));
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Киров (Кировская область)"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Киров (Калужская область)"), labels.end());
    EXPECT_EQ(kirov.places.front()->region, "Кировская область");  // the bigger one first

    // A lower-case partial region after a comma is enough to pick the Kaluga town out of the
    // shared name.
    const PlaceResolution kaluzhsky = ResolvePlace("Киров, калужская");
    ASSERT_EQ(kaluzhsky.outcome, PlaceResolution::Outcome::Found);
    EXPECT_EQ(kaluzhsky.places.front()->zone, "Europe/Moscow");

    const PlaceResolution troitsk = ResolvePlace("Троицк");
    ASSERT_EQ(troitsk.outcome, PlaceResolution::Outcome::Several);
    EXPECT_GE(troitsk.places.size(), 2u);
    // A region after the name narrows the shared name to one place; below, name, region and
    // country are given together.
    EXPECT_EQ(ResolvePlace("Троицк, Москва").outcome, PlaceResolution::Outcome::Found);
    EXPECT_EQ(ResolvePlace("Троицк, Челябинская, Россия").places.front()->zone, "Asia/Yekaterinburg");

    // Париж is a village of the Urals too; the country narrows it.
    EXPECT_EQ(ResolvePlace("Париж").outcome, PlaceResolution::Outcome::Several);
    EXPECT_EQ(ResolvePlace("Париж, Франция").places.front()->zone, "Europe/Paris");

    // Resolution takes whole names only, unlike SearchPlaces, which matches the prefix "нижний
    // новг".
    EXPECT_EQ(ResolvePlace("Нижний").outcome, PlaceResolution::Outcome::NotFound);  // not a whole name
    // A country that contradicts the name gives NotFound, not the place of the other country.
    EXPECT_EQ(ResolvePlace("Москва, Франция").outcome, PlaceResolution::Outcome::NotFound);
    EXPECT_EQ(ResolvePlace("").outcome, PlaceResolution::Outcome::NotFound);
    // A byte that is not valid UTF-8 cannot match any name, so the result is NotFound.
    EXPECT_EQ(ResolvePlace("Мос\xFF").outcome, PlaceResolution::Outcome::NotFound);
}

TEST(AtlasResolve, LabelsNameTheRegionOnlyWhenTheNameIsShared)
{
    // A name held by one place is shown bare; a shared one gets its region or country in
    // parentheses.
    EXPECT_EQ(PlaceLabel(*ResolvePlace("Мышкин").places.front()), "Мышкин");
    EXPECT_EQ(PlaceLabel(*ResolvePlace("Лондон, Великобритания").places.front()), "Лондон (Великобритания)");
}

}  // namespace
}  // namespace orbilune
