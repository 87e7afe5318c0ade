/*
 * Builds the JSON report from the content the HTML report composes. ComposeJsonReport walks the
 * section table in report order and pairs each selected section with its article, if it has one.
 * Each section is written as an object under its option name. WriteSection writes each section's
 * stable keys and numbers. The biorhythms, compatibility and natal sections write all their own
 * members; the other sections end with the article's heading and text, or with the summary item
 * when there is no article. Key tables are read by Index, so their order must follow the
 * enumerations'. The profile is changed as content composition and SummaryItem change it.
 */
#include "core/report/report_json.h"

#include <array>
#include <cstdio>

#include "core/horoscope/druid.h"
#include "core/horoscope/eastern.h"
#include "core/horoscope/egypt.h"
#include "core/horoscope/flower.h"
#include "core/horoscope/gastro_professions.h"
#include "core/horoscope/korean.h"
#include "core/horoscope/text_corpus.h"
#include "core/horoscope/zodiac.h"
#include "core/horoscope/zoroastrian.h"
#include "core/numerology/kabbalah.h"
#include "core/numerology/name_number.h"
#include "core/numerology/pythagoras.h"
#include "core/report/json_writer.h"
#include "core/report/natal_section.h"

namespace orbilune {
namespace {

// The stable keys: lowercase ASCII, in the order of each enumeration's tables.
constexpr std::array<std::string_view, kZodiacSignCount> kSignKeys = {"aries",
                                                                      "taurus",
                                                                      "gemini",
                                                                      "cancer",
                                                                      "leo",
                                                                      "virgo",
                                                                      "libra",
                                                                      "scorpio",
                                                                      "sagittarius",
                                                                      "capricorn",
                                                                      "aquarius",
                                                                      "pisces"};
// An element's key is the entry at its Index, so the order must follow the Element enumeration.
constexpr std::array<std::string_view, kElementCount> kElementKeys = {"fire", "earth", "air", "water"};
// Follows the EasternAnimal table, which begins at the monkey, so Index(animal) picks the matching
// key.
constexpr std::array<std::string_view, kEasternAnimalCount> kAnimalKeys = {
    "monkey", "rooster", "dog", "pig", "rat", "ox", "tiger", "rabbit", "dragon", "snake", "horse", "goat"};
// Index(cycle) picks these in the order physical, emotional, intellectual, as kCycles runs.
constexpr std::array<std::string_view, 3> kCycleKeys = {"physical", "emotional", "intellectual"};

std::string_view RelationKey(EasternRelation relation)
{
    switch (relation) {
    case EasternRelation::Allies: return "allies";
    case EasternRelation::Opposites: return "opposites";
    case EasternRelation::SameAnimal: return "same_animal";
    case EasternRelation::Other: break;
    }
    // Other and any value the switch does not name both give "other", so every relation has a key.
    return "other";
}

// The cells of the square as it is drawn: rows 1-4-7, 2-5-8, 3-6-9, each cell its digit as many
// times as the date holds it ("" for none).
void WriteSquare(JsonWriter& json, const std::array<int, 10>& counts)
{
    json.beginArray();
    for (int row = 1; row <= 3; ++row) {
        json.beginArray();
        // The digit runs row, row+3, row+6: row 1 gives the cells 1, 4, 7. For example, a date
        // holding two 1s and no 4 writes "11", then "".
        for (int digit = row; digit <= 9; digit += 3)
            json.string(std::string(static_cast<std::size_t>(counts[digit]), static_cast<char>('0' + digit)));
        json.endArray();
    }
    json.endArray();
}

void WritePerson(JsonWriter& json, std::string_view name, std::string_view surname, const CivilDate& birth)
{
    json.beginObject();
    json.key("name").string(name);
    json.key("surname").string(surname);
    json.key("birth").string(IsoDate(birth));
    json.endObject();
}

// A number that may be missing: null then.
void NumberOrNull(JsonWriter& json, bool present, std::int64_t value)
{
    // Callers pass a test such as number > 0 as present, so a missing number is written as null
    // rather than 0.
    if (present)
        json.number(value);
    else
        json.null();
}

void WritePart(JsonWriter& json, const CompatibilityPart& part)
{
    json.key("heading").string(part.heading);
    json.key("verdict").string(part.verdict);
    json.key("text").string(part.text);
}

void WriteCompatibility(JsonWriter& json, const ReportArticle& article, const ComparedPerson& a,
                        const ComparedPerson& b, CycleSet cycles, std::string_view separator)
{
    // The four parts are recomputed here because the article carries only the heading and the
    // typed people. They are read at indices 0 to 3 as zodiac, eastern, name numbers, biorhythms.
    const Compatibility parts = ComposeCompatibility(a, b, cycles, separator);
    json.key("heading").string(article.heading);
    json.key("people").string(article.typed);
    json.key("first");
    WritePerson(json, a.name, a.surname, a.birth);
    json.key("second");
    WritePerson(json, b.name, b.surname, b.birth);

    json.key("zodiac").beginObject();
    // The signs come from each person's birth date, not from the profile.
    json.key("first").string(kSignKeys[Index(ZodiacSignOf(a.birth))]);
    json.key("second").string(kSignKeys[Index(ZodiacSignOf(b.birth))]);
    WritePart(json, parts.parts[0]);
    json.endObject();

    const std::optional<EasternAnimal> animalA = EasternAnimalOf(a.birth);
    // When either date has no animal, that side is null and so is the relation.
    const std::optional<EasternAnimal> animalB = EasternAnimalOf(b.birth);
    auto animal = [&json](const std::optional<EasternAnimal>& x) {
        if (x)
            json.string(kAnimalKeys[Index(*x)]);
        else
            json.null();
    };
    json.key("eastern").beginObject();
    json.key("first");
    animal(animalA);
    json.key("second");
    animal(animalB);
    json.key("relation");
    // A relation is written only when both animals are known.
    if (animalA && animalB)
        json.string(RelationKey(EasternRelationOf(*animalA, *animalB)));
    else
        json.null();
    WritePart(json, parts.parts[1]);
    json.endObject();

    const int numberA = NameNumberOf(a.name);
    // A result of 0 or less means no number and is written as null.
    const int numberB = NameNumberOf(b.name);
    json.key("name_numbers").beginObject();
    json.key("first");
    NumberOrNull(json, numberA > 0, numberA);
    json.key("second");
    NumberOrNull(json, numberB > 0, numberB);
    WritePart(json, parts.parts[2]);
    json.endObject();

    const BiorhythmCompatibility rhythms = CompareBiorhythms(a.birth, b.birth, cycles);
    json.key("biorhythms").beginObject();
    // Widened to the 64-bit number the writer takes.
    json.key("days_apart").number(static_cast<std::int64_t>(rhythms.daysApart));
    for (Cycle cycle : kCycles)
        json.key(kCycleKeys[Index(cycle)]).number(rhythms.percent[Index(cycle)]);
    json.key("average").number(rhythms.average);
    WritePart(json, parts.parts[3]);
    json.endObject();
}

void WriteBiorhythms(JsonWriter& json, const ReportArticle& article, CycleSet cycles)
{
    json.key("heading").string(article.heading);
    // Any cycle set other than Classic is written as "program".
    json.key("cycles").string(cycles == CycleSet::Classic ? "classic" : "program");
    json.key("periods").beginObject();
    for (Cycle cycle : kCycles)
        json.key(kCycleKeys[Index(cycle)]).number(static_cast<double>(CyclePeriods(cycles)[Index(cycle)]));
    json.endObject();
    json.key("rows").beginArray();
    for (const BiorhythmRow& row : article.rows) {
        json.beginObject();
        json.key("date").string(IsoDate(row.date));
        json.key("days_lived").number(row.values.daysLived);
        for (Cycle cycle : kCycles) {
            json.key(kCycleKeys[Index(cycle)]).beginObject();
            // Each cycle gets its own object holding the percent and whether the curve is rising.
            json.key("percent").number(row.values.percentOf(cycle));
            json.key("rising").boolean(row.values.risingOf(cycle));
            json.endObject();
        }
        json.endObject();
    }
    json.endArray();
}

// A section the general information alone speaks of: its label, without the colon, as its heading.
void WriteSummaryOnly(JsonWriter& json, ReportSection section, BirthProfile& p, const ReportContext& c)
{
    // Passing true runs the Kabbalah reading on the names as they are now, which also stores their
    // sum in the profile.
    const std::optional<ReportItem> item = SummaryItem(section, p, c, true);
    std::string heading = item ? item->label : std::string();
    // Strips the trailing spaces and colons of the label: "Знак зодиака: " becomes "Знак зодиака".
    while (!heading.empty() && (heading.back() == ' ' || heading.back() == ':'))
        heading.pop_back();
    json.key("heading").string(heading);
    // With no item, both members are still written, as empty strings.
    json.key("text").string(item ? item->value : std::string());
}

// The members of one section; `article` is its description, when it has one.
void WriteSection(JsonWriter& json, ReportSection section, const ReportArticle* article, BirthProfile& p,
                  const ReportContext& c)
{
    // Cases that break go on to write the heading and text below. Biorhythms, compatibility and
    // natal return after writing all their members.
    switch (section) {
    case ReportSection::Zodiac:
        json.key("sign").string(kSignKeys[Index(p.zodiac)]);
        json.key("name").string(ZodiacName(p.zodiac));
        json.key("title").string(ZodiacTitle(p.zodiac));
        break;
    case ReportSection::Druid:
        json.key("number").number(p.druidIndex);
        json.key("tree").string(DruidTreeName(p.druidIndex));
        break;
    case ReportSection::Eastern:
        json.key("animal").string(kAnimalKeys[Index(p.eastern)]);
        json.key("title").string(EasternYearTitle(p.eastern, p.birth.year()));
        break;
    case ReportSection::Egypt:
        json.key("number").number(p.egyptIndex);
        json.key("god").string(EgyptGodName(p.egyptIndex));
        break;
    case ReportSection::NameNumber:
        json.key("number");
        NumberOrNull(json, p.nameNumber > 0, p.nameNumber);
        json.key("entry");
        // The entry is null when no name is typed. Otherwise the section's article is read, so the
        // content must hold a NameNumber article whenever a name is typed.
        if (c.name.empty())
            json.null();
        else
            json.string(article->lead);
        break;
    case ReportSection::Professions: json.key("summary").string(ProfessionsSummary(p.zodiac)); break;
    case ReportSection::Zoroastrian:
        json.key("number").number(p.zoroIndex);
        json.key("totem").string(ZoroTotemName(p.zoroIndex));
        break;
    case ReportSection::Korean:
        json.key("number").number(p.koreanIndex);
        json.key("breed").string(KoreanBreedName(p.koreanIndex));
        break;
    case ReportSection::Gastronomic: json.key("products").string(GastroProducts(p.zodiac)); break;
    case ReportSection::Flower:
        json.key("number").number(p.flowerIndex);
        json.key("flower").string(FlowerName(p.flowerIndex));
        break;
    case ReportSection::Element:
        json.key("element").string(kElementKeys[Index(p.element)]);
        json.key("name").string(ElementName(p.element));
        break;
    case ReportSection::Faults: json.key("number").number(FaultsNumber(p.birthDate())); break;
    case ReportSection::Kabbalah: {
        // The sum is worked out from the names as now typed, as the HTML report's summary does.
        // Without a reading, the sum is null.
        const std::optional<KabbalahResult> reading = KabbalahReadingOfTypedNames(c.name, c.surname);
        json.key("sum");
        NumberOrNull(json, reading.has_value(), reading ? reading->sum : 0);
        break;
    }
    case ReportSection::Pythagoras: {
        const PythagorasResult square = PythagorasReading(p.birthDate());
        json.key("digits").string(square.digitLine);
        json.key("arrivals").number(square.arrivals);
        json.key("counts").beginArray();
        // Nine numbers, for digits 1 to 9. Index 0 of counts is not written.
        for (int digit = 1; digit <= 9; ++digit)
            json.number(square.counts[static_cast<std::size_t>(digit)]);
        json.endArray();
        json.key("square");
        WriteSquare(json, square.counts);
        break;
    }
    case ReportSection::Famous: json.key("animal").string(kAnimalKeys[Index(p.eastern)]); break;
    // Dereferences the article. ComposeJsonReport writes compatibility and natal only when their
    // article exists.
    case ReportSection::Biorhythms: WriteBiorhythms(json, *article, c.cycles); return;
    case ReportSection::Compatibility:
        WriteCompatibility(json, *article, *c.first, *c.second, c.cycles, c.decimalSeparator);
        return;
    // Charts the birth from the context rather than from the article's copy.
    case ReportSection::Natal: WriteNatalJson(json, *c.natal, c.decimalSeparator); return;
    case ReportSection::Rakes:
    case ReportSection::Colours:
    // These add no members of their own. Picture never reaches this switch from ComposeJsonReport,
    // which writes its file name itself.
    case ReportSection::Picture: break;
    }
    // A section with no description is told from its general-information item alone.
    if (article == nullptr) {
        WriteSummaryOnly(json, section, p, c);
        return;
    }
    json.key("heading").string(article->heading);
    json.key("text").string(article->text);
}

}  // namespace

std::string_view SignKey(ZodiacSign sign) { return kSignKeys[Index(sign)]; }

std::string IsoDate(const CivilDate& date)
{
    char text[32];
    // The year is zero-padded to four digits: year 985 gives "0985-…".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

std::string ComposeJsonReport(const ReportSelection& s, BirthProfile& p, const ReportContext& c,
                              const JsonReportExtras& extras)
{
    // Uses the HTML format, so the summary items and the marks left on the profile are the HTML
    // report's.
    const ReportContent content = ComposeReportContent(ReportFormat::Html, s, p, c);
    JsonWriter json;
    json.beginObject();
    json.key("schema").string(kJsonReportSchema);
    json.key("program").beginObject();
    json.key("name").string("orbilune-report");
    json.key("version").string(extras.programVersion);
    json.endObject();
    json.key("person");
    WritePerson(json, content.name, content.surname, content.birth);
    json.key("date").string(IsoDate(c.today));
    json.key("sections").beginObject();
    // Example: with articles for Zodiac and Kabbalah, next stays on Kabbalah while Druid through
    // Pythagoras pass without a match.
    std::size_t next = 0;  // the articles follow the report order, as the sections do
    for (const ReportSectionInfo& info : kReportSections) {
        const ReportArticle* article = nullptr;
        // The cursor moves before the selection check, so an article matched to a skipped section
        // still advances it and the next section's article stays in step.
        if (next < content.articles.size() && content.articles[next].section == info.section)
            article = &content.articles[next++];
        if (!s.has(info.section))
            continue;
        // The picture is written only when extras name a file beside the report.
        if (info.section == ReportSection::Picture && extras.pictureFile.empty())
            continue;  // no file beside the report: nothing to name
        if ((info.section == ReportSection::Compatibility || info.section == ReportSection::Natal) &&
            article == nullptr)
            continue;  // one person only, or no birth place to chart
        // The object is keyed by the command-line option name, for example "egyptian" for the
        // Egypt section.
        json.key(info.option).beginObject();
        if (info.section == ReportSection::Picture)
            json.key("file").string(extras.pictureFile);
        else
            WriteSection(json, info.section, article, p, c);
        json.endObject();
    }
    json.endObject();
    json.endObject();
    return json.text();
}

}  // namespace orbilune
