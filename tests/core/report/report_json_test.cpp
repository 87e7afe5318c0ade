#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/profile/calculation_pass.h"
#include "core/report/json_writer.h"
#include "core/report/report_json.h"

namespace orbilune {
namespace {

const CivilDate kToday{12, 12, 2026};

struct Person {
    CivilDate birth;
    std::string name;
    std::string surname;
};

const Person kIvan{{15, 3, 1985}, "Иван", "Петров"};
const ComparedPerson kMaria{{31, 1, 1990}, "Мария", "Сидорова"};

// The JSON report of a person; with `partner`, of the pair.
std::string Json(const Person& person, const ReportSelection& selection, const ComparedPerson* partner = nullptr,
                 std::string_view pictureFile = {}, const CivilDate& today = kToday)
{
    BirthProfile profile =
        RunCalculationPass({}, person.birth, PassNames::Plain(person.name, person.surname), today, ",").profile;
    const ComparedPerson first{person.birth, person.name, person.surname};
    ReportContext context{person.name, person.surname, today, ","};
    if (partner != nullptr) {
        context.first = &first;
        context.second = partner;
    }
    return ComposeJsonReport(selection, profile, context, {"3.0", pictureFile});
}

ReportSelection Only(ReportSection section)
{
    ReportSelection s;
    s.set(section);
    return s;
}

bool Has(const std::string& json, const std::string& piece) { return json.find(piece) != std::string::npos; }

// The golden JSON report: the standard person with a partner, every section, the picture written
// beside it. Compared byte for byte; with ORBILUNE_UPDATE_GOLDEN=1 the file is written anew and
// the test fails, so that a run that compared nothing is never taken for a pass.
TEST(ReportJson, GoldenReport)
{
    const std::string json = Json(kIvan, ReportSelection::All(), &kMaria, "Pisces.jpg");
    const std::string path = std::string(ORBILUNE_SOURCE_DIR) + "/tests/core/report/golden/all-15.03.1985.json";
    if (std::getenv("ORBILUNE_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << json;
        ADD_FAILURE() << path << " written anew; run again without ORBILUNE_UPDATE_GOLDEN to compare";
        return;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    std::ostringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(json, expected.str());
}

// Every description's text, the one the HTML report shows, stands in the JSON as a plain string.
TEST(ReportJson, TheTextsAreTheReportsOwn)
{
    for (const Person& person : {kIvan, Person{{1, 1, 1920}, "", ""}, Person{{29, 2, 2000}, "Ёж", "Щ"}}) {
        BirthProfile profile =
            RunCalculationPass({}, person.birth, PassNames::Plain(person.name, person.surname), kToday, ",").profile;
        const ComparedPerson first{person.birth, person.name, person.surname};
        ReportContext context{person.name, person.surname, kToday, ","};
        context.first = &first;
        context.second = &kMaria;
        const ReportContent content =
            ComposeReportContent(ReportFormat::Html, ReportSelection::All(), profile, context);
        const std::string json = Json(person, ReportSelection::All(), &kMaria);
        for (const ReportArticle& article : content.articles) {
            EXPECT_TRUE(Has(json, "\"heading\": " + JsonQuoted(article.heading))) << article.heading;
            if (!article.text.empty() && article.section != ReportSection::Compatibility) {
                EXPECT_TRUE(Has(json, "\"text\": " + JsonQuoted(article.text))) << article.heading;
            }
            if (!article.lead.empty()) {
                EXPECT_TRUE(Has(json, "\"entry\": " + JsonQuoted(article.lead))) << article.heading;
            }
        }
        for (const ReportItem& item : content.summary) {  // the summary's values, numbers as numbers
            const bool number = item.value.find_first_not_of("0123456789") == std::string::npos;
            EXPECT_TRUE(Has(json, number ? ": " + item.value + ",\n" : JsonQuoted(item.value))) << item.label;
        }
    }
}

TEST(ReportJson, MissingNamesAreNullsAndTheirNotices)
{
    const Person noNames{{1, 1, 1920}, "", ""};
    const std::string name = Json(noNames, Only(ReportSection::NameNumber));
    EXPECT_TRUE(Has(name,
                    "\"name\": {\n      \"number\": null,\n      \"entry\": null,\n"
                    "      \"heading\": \"Описание имени\",\n      \"text\": \"Имя не введено\"\n    }"))
        << name;
    const std::string kabbalah = Json({{1, 1, 1920}, "Иван", ""}, Only(ReportSection::Kabbalah));
    EXPECT_TRUE(Has(kabbalah,
                    "\"sum\": null,\n      \"heading\": \"Каббала\",\n"
                    "      \"text\": \"Имя или фамилия не введены\""))
        << kabbalah;
    // A compared person without a name number: null beside the other's number.
    const std::string pair = Json(kIvan, Only(ReportSection::Compatibility), &kMaria);
    EXPECT_TRUE(Has(pair, "\"name_numbers\": {\n        \"first\": 2,\n        \"second\": ")) << pair;
    const ComparedPerson nameless{{31, 1, 1990}, "", ""};
    EXPECT_TRUE(Has(Json(kIvan, Only(ReportSection::Compatibility), &nameless), "\"second\": null,\n"));
}

// The sections present are exactly those selected that have something to say: the picture only
// with its file, the compatibility only with a second person.
TEST(ReportJson, SectionsPresentAndAbsent)
{
    const std::string single = Json(kIvan, ReportSelection::All());
    EXPECT_FALSE(Has(single, "\"picture\""));
    EXPECT_FALSE(Has(single, "\"compatibility\""));
    for (const ReportSectionInfo& info : kReportSections) {
        if (info.section != ReportSection::Picture && info.section != ReportSection::Compatibility &&
            info.section != ReportSection::Natal) {
            EXPECT_TRUE(Has(single, "\n    " + JsonQuoted(info.option) + ": {\n")) << info.option;
        }
    }
    EXPECT_TRUE(Has(Json(kIvan, Only(ReportSection::Picture), nullptr, "Pisces.jpg"),
                    "\"sections\": {\n    \"picture\": {\n      \"file\": \"Pisces.jpg\"\n    }\n  }\n}\n"));
    EXPECT_TRUE(Has(Json(kIvan, Only(ReportSection::Picture)), "\"sections\": {}\n}\n"));
    // Compatibility alone, without the first person's own sections.
    const std::string pair = Json(kIvan, Only(ReportSection::Compatibility), &kMaria);
    EXPECT_TRUE(Has(pair, "\"sections\": {\n    \"compatibility\": {\n"));
    EXPECT_FALSE(Has(pair, "\"zodiac\": {\n      \"sign\""));
}

// The biorhythm rows: the days of today's month from the birth day on, each a date and numbers.
TEST(ReportJson, BiorhythmRowsAsNumbers)
{
    const Person born30{{30, 11, 2000}, "", ""};
    const std::string json = Json(born30, Only(ReportSection::Biorhythms));
    const BiorhythmValues last = ComputeBiorhythms({30, 11, 2000}, {31, 12, 2026});
    EXPECT_TRUE(Has(json, "\"cycles\": \"program\",\n      \"periods\": {\n        \"physical\": 23.688437,\n"));
    EXPECT_TRUE(Has(json, "\"date\": \"2026-12-30\""));
    EXPECT_TRUE(Has(
        json,
        "\"date\": \"2026-12-31\",\n          \"days_lived\": " + std::to_string(last.daysLived) +
            ",\n          \"physical\": {\n            \"percent\": " + JsonNumber(last.percentOf(Cycle::Physical)) +
            ",\n            \"rising\": " + (last.risingOf(Cycle::Physical) ? "true" : "false")));
    EXPECT_FALSE(Has(json, "\"date\": \"2026-12-29\""));
    // Born on the 31st, today in a 30-day month: no rows, an empty array.
    EXPECT_TRUE(Has(Json({{31, 1, 1990}, "", ""}, Only(ReportSection::Biorhythms), nullptr, {}, {15, 11, 2026}),
                    "\"rows\": []"));
}

TEST(ReportJson, IsoDates)
{
    EXPECT_EQ(IsoDate({1, 2, 1900}), "1900-02-01");
    EXPECT_EQ(IsoDate({31, 12, 2100}), "2100-12-31");
    EXPECT_EQ(IsoDate({5, 6, 7}), "0007-06-05");  // --today takes any year from 1
}

}  // namespace
}  // namespace orbilune
