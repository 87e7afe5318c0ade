// The natal chart in the reports: the birth the window charts, the wheel's file beside an HTML
// report, the picture in the HTML, and the readings after the chart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/horoscope/zodiac.h"
#include "core/profile/calculation_pass.h"
#include "core/report/report_file.h"
#include "core/report/report_writer.h"

namespace orbilune {
namespace {

TEST(NatalReport, TheWheelsNameNeverTakesTheReportsOrASignPictures)
{
    const struct {
        std::string report;
        std::string wheel;
    } kCases[] = {
        {"Отчет.html", "Отчет-карта.png"},
        {"OrbiluneReport", "OrbiluneReport-карта.png"},           // no extension
        {"отчет.2026.03.15.html", "отчет.2026.03.15-карта.png"},  // several dots: the last one only
        {"Отчет-карта.png", "Отчет-карта-карта.png"},             // named like its own wheel
        {"Aries.jpg", "Aries-карта.png"},                         // named like the sign picture
        {"Pisces", "Pisces-карта.png"},
        {".отчет", ".отчет-карта.png"},  // a hidden name is all stem
        {"отчет.", "отчет-карта.png"},
        {"-карта.png", "-карта-карта.png"},
        {"a.b.c.-карта.png", "a.b.c.-карта-карта.png"},
    };
    for (const auto& c : kCases) {
        const std::string wheel = ChartPictureFileName(c.report);
        EXPECT_EQ(wheel, c.wheel) << c.report;
        EXPECT_NE(wheel, c.report);
        for (ZodiacSign sign : kZodiacSigns)
            EXPECT_NE(wheel, SignPictureFileName(sign)) << c.report;
    }
}

TEST(NatalReport, TheBirthWithoutAPlaceIsANoonChartInUniversalTimeWithoutHouses)
{
    const Result<NatalBirth> unplaced = ChartBirth({15, 3, 1985}, ClockTime{9, 30}, std::nullopt, "Москва");
    ASSERT_TRUE(unplaced) << unplaced.reason();
    EXPECT_FALSE(unplaced->placeKnown);
    EXPECT_FALSE(unplaced->time);  // a clock reading without its place says nothing
    EXPECT_FALSE(unplaced->chart.houses);
    EXPECT_EQ(unplaced->chart.moment.offsetSeconds, 0);
    const std::vector<std::string> lines = NatalLines(*unplaced, ",");
    EXPECT_EQ(lines.at(0), "Время: 15.03.1985 12:00 UT (место рождения не указано)");
    for (const std::string& line : lines) {
        EXPECT_NE(line.rfind("Место:", 0), 0U) << line;
        EXPECT_EQ(line.find("местного времени"), std::string::npos) << line;
    }

    const BirthPlace moscow{55.7558, 37.6173, "Europe/Moscow", std::nullopt};
    const Result<NatalBirth> placed = ChartBirth({15, 3, 1985}, ClockTime{9, 30}, moscow, "Москва");
    ASSERT_TRUE(placed) << placed.reason();
    EXPECT_TRUE(placed->chart.houses);
    EXPECT_EQ(NatalLines(*placed, ",").at(2), "Место: Москва (55,7558° с. ш., 37,6173° в. д.)");

    // The clocks were put forward over 02:30 on 31 March 1985 in Moscow: no such moment.
    const Result<NatalBirth> skipped = ChartBirth({31, 3, 1985}, ClockTime{2, 30}, moscow, "Москва");
    ASSERT_FALSE(skipped);
    EXPECT_NE(skipped.reason().find("02:30"), std::string::npos) << skipped.reason();
}

TEST(NatalReport, TheHtmlShowsTheWheelByAnAddressNothingInTheNameCanBreak)
{
    BirthProfile profile =
        RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("Иван", "Петров"), {12, 12, 2026}, ",").profile;
    const Result<NatalBirth> birth =
        ChartBirth({15, 3, 1985}, ClockTime{9, 30}, BirthPlace{55.7558, 37.6173, "Europe/Moscow", {}}, "Москва");
    ASSERT_TRUE(birth);
    ReportContext context{"Иван", "Петров", {12, 12, 2026}, ","};
    context.natal = &*birth;
    const ReportSelection natal = ReportSelection().set(ReportSection::Natal);

    context.chartPicture = "Мой \"отчет\" #1?-карта.png";
    const std::string html = ComposeHtmlReport(natal, profile, context).whole();
    EXPECT_NE(html.find("<img src=\"%D0%9C%D0%BE%D0%B9%20%22%D0%BE%D1%82%D1%87%D0%B5%D1%82%22%20%231%3F-"
                        "%D0%BA%D0%B0%D1%80%D1%82%D0%B0.png\" alt=\"Круг натальной карты: светила в знаках "
                        "Зодиака и домах\"><br>Местное время: 15.03.1985 09:30"),
              std::string::npos)
        << html;

    context.chartPicture = {};  // the report goes to no file: no picture, no tag
    EXPECT_EQ(ComposeHtmlReport(natal, profile, context).whole().find("<img"), std::string::npos);
}

// The readings close the section in the text and the HTML report: each heading on a line of its
// own with its paragraphs under it, after the chart's last line. Without a birth time there are no
// houses and so no Ascendant and no body in a house among them.
TEST(NatalReport, TheReadingsCloseTheSectionInTextAndHtml)
{
    BirthProfile profile =
        RunCalculationPass({}, {15, 3, 1985}, PassNames::Plain("Иван", "Петров"), {12, 12, 2026}, ",").profile;
    const BirthPlace moscow{55.7558, 37.6173, "Europe/Moscow", {}};
    const Result<NatalBirth> timed = ChartBirth({15, 3, 1985}, ClockTime{14, 30}, moscow, "Москва");
    const Result<NatalBirth> untimed = ChartBirth({15, 3, 1985}, std::nullopt, moscow, "Москва");
    ASSERT_TRUE(timed && untimed);
    const std::vector<std::string_view> sun = ReadingParagraphs(*BodyInSignReading(SkyBody::Sun, ZodiacSign::Pisces));
    ASSERT_EQ(sun.size(), 3U);
    const ReportSelection natal = ReportSelection().set(ReportSection::Natal);

    const struct {
        ReportFormat format;
        std::string sunReading;  // the heading, then the paragraphs
        std::string lastLine;    // the chart's last line before the readings
        std::string ascendant;   // how the Ascendant's heading and a house's one are set off
        std::string house;
    } kCases[] = {
        {ReportFormat::Text,
         "\n\nСолнце в Рыбах\n" + std::string(sun[0]) + "\n" + std::string(sun[1]) + "\n" + std::string(sun[2]) +
             "\n\nЛуна в Козероге\n",
         "Нептун – Плутон: секстиль, орбис 0°51′, сходящийся\n\nСолнце в Рыбах",
         "\nАсцендент в",
         "-м доме\n"},
        {ReportFormat::Html,
         "<br><br><b>Солнце в Рыбах</b><br>" + std::string(sun[0]) + "<br>" + std::string(sun[1]) + "<br>" +
             std::string(sun[2]) + "<br><br><b>Луна в Козероге</b><br>",
         "Нептун – Плутон: секстиль, орбис 0°51′, сходящийся<br><br><b>Солнце в Рыбах",
         "<b>Асцендент в",
         "-м доме</b>"},
    };
    for (const auto& c : kCases) {
        ReportContext context{"Иван", "Петров", {12, 12, 2026}, ","};
        context.natal = &*timed;
        const auto compose = c.format == ReportFormat::Text ? ComposeTextReport : ComposeHtmlReport;
        const std::string report = compose(natal, profile, context).whole();
        EXPECT_NE(report.find(c.sunReading), std::string::npos) << report;
        EXPECT_NE(report.find(c.lastLine), std::string::npos) << report;
        for (const char* heading : {"Асцендент во Льве", "Солнце в 9-м доме", "Венера и Марс: соединение"})
            EXPECT_NE(report.find(heading), std::string::npos) << heading;
        EXPECT_NE(report.find(c.ascendant), std::string::npos);
        EXPECT_NE(report.find(c.house), std::string::npos);

        context.natal = &*untimed;
        const std::string noon = compose(natal, profile, context).whole();
        EXPECT_NE(noon.find("Солнце в Рыбах"), std::string::npos);
        EXPECT_EQ(noon.find(c.ascendant), std::string::npos) << noon;
        EXPECT_EQ(noon.find(c.house), std::string::npos) << noon;
    }
}

}  // namespace
}  // namespace orbilune
