// The natal chart in the reports: the birth the window charts, the wheel's file beside an HTML
// report, and the picture in the HTML.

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
        for (std::size_t sign = 0; sign < 12; ++sign)
            EXPECT_NE(wheel, SignPictureFileName(static_cast<ZodiacSign>(sign))) << c.report;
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

}  // namespace
}  // namespace orbilune
