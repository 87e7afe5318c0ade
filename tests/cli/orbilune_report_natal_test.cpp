// orbilune-report's natal chart, run as a user runs it: the place resolved, the clock settled,
// the chart's lines in the text report, its figures in JSON, and every refusal.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/report_request.h"
#include "core/base/windows1251.h"
#include "core/people/people_store.h"
#include "core/report/natal_section.h"
#include "tests/cli/report_program.h"
#include "tests/support/pdf_tools.h"

namespace orbilune {
namespace {

using testing::ProgramRun;
using testing::ReadWhole;

// The program in a fresh folder of its own (its people book under data/).
class NatalReport : public testing::ReportProgramTest {
protected:
    // The natal section of the 1985 Moscow birth, with more arguments.
    ProgramRun moscow(std::vector<std::string> more) const
    {
        // The fixed arguments come first and `more` is appended after them. Tests that pass a
        // second --format (html, pdf, json) still get that format, so the later value is the one
        // the program uses.
        std::vector<std::string> arguments = {
            "--birth", "15.03.1985", "--birth-time", "14:30", "--format", "text", "--sections", "natal"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return report(arguments);
    }
};

// QLatin1String suits the ASCII keys used here. A missing key gives an undefined QJsonValue, whose
// toObject(), toString() and toInt() return empty or zero values, so a chain of lookups never
// stops partway.
QJsonValue At(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)); }

// Prefixing "\n" lets the text's first line match too. Requiring the closing "\n" means only a
// whole line counts: "MC: 24°57′ Овен" would not match a line "MC: 24°57′ Овен (R)", and a last
// line with no newline never matches.
bool HasLine(const std::string& text, const std::string& line)
{
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The lines from the first body line on: what the place and the clock decide.
std::string ChartPart(const std::string& text) { return text.substr(std::min(text.find("Солнце: "), text.size())); }

TEST_F(NatalReport, TheMoscowBirthOf1985LineByLine)
{
    // Москва is resolved through the atlas. The later runs give the same spot as raw coordinates
    // and check that only the header lines change.
    const ProgramRun run = moscow({"--place", "Москва"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Each expected line must appear whole. Their order is not checked, only that they are
    // present.
    for (const char* line : {"Натальная карта:",
                             "Местное время: 15.03.1985 14:30",
                             "Смещение от UT: UTC+3 (часовой пояс Europe/Moscow)",
                             "Система домов: Плацидус",
                             "Солнце: 24°49′ Рыбы, дом 9",
                             "Венера: 22°14′ Овен (R), дом 9",
                             "Асцендент: 15°46′ Лев",
                             "MC: 24°57′ Овен",
                             "Дом 1: 15°46′ Лев",
                             "Дом 10: 24°57′ Овен",
                             "Венера – Марс: соединение, орбис 7°57′, расходящийся"}) {
        EXPECT_TRUE(HasLine(run.out, line)) << line << "\n" << run.out;
    }
    // Only the prefix of the place line is fixed, so the atlas's exact coordinates are left open
    // past "55.".
    EXPECT_NE(run.out.find("\nМесто: Москва (55."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nДом 12: "), std::string::npos);
    EXPECT_NE(run.out.find("\nОгонь: "), std::string::npos);

    // The same place by its coordinates and zone, and by an offset that agrees with the zone: the
    // same sky. An offset an hour less is an hour later in UT: the Sun three minutes on, into house 8.
    const std::string coordinates[] = {"--latitude", "55.7522", "--longitude", "37.6156"};
    // The coordinates are the same four arguments reused for both runs. Only the way the clock is
    // settled differs: by zone name here, by a fixed offset next.
    const ProgramRun byZone =
        moscow({coordinates[0], coordinates[1], coordinates[2], coordinates[3], "--zone", "Europe/Moscow"});
    ASSERT_EQ(byZone.status, 0) << byZone.err;
    // The place and offset lines legitimately differ between the runs. Comparing from "Солнце: "
    // on checks just the sky.
    EXPECT_EQ(ChartPart(byZone.out), ChartPart(run.out));
    EXPECT_TRUE(HasLine(byZone.out, "Место: 55.7522° с. ш., 37.6156° в. д.")) << byZone.out;
    // +03:00 is what Europe/Moscow gave on 15 March 1985, so this offset must reproduce the zone's
    // chart exactly. The header must now say the offset was set by hand.
    const ProgramRun byOffset =
        moscow({coordinates[0], coordinates[1], coordinates[2], coordinates[3], "--utc-offset", "+03:00"});
    ASSERT_EQ(byOffset.status, 0) << byOffset.err;
    EXPECT_EQ(ChartPart(byOffset.out), ChartPart(run.out));
    EXPECT_TRUE(HasLine(byOffset.out, "Смещение от UT: UTC+3 (задано вручную)")) << byOffset.out;
    // With +02:00, 14:30 local is 12:30 UT instead of 11:30. The Sun gains about 2.5′ in that
    // hour, while the houses turn about 15°, carrying the Sun from house 9 across the cusp into 8.
    const ProgramRun hourLater = moscow({"--place", "Москва", "--utc-offset", "+02:00"});
    ASSERT_EQ(hourLater.status, 0) << hourLater.err;
    EXPECT_TRUE(HasLine(hourLater.out, "Солнце: 24°52′ Рыбы, дом 8")) << hourLater.out;
    EXPECT_TRUE(HasLine(hourLater.out, "Смещение от UT: UTC+2 (задано вручную)"));
    // Local mean time by the longitude: 37.6156° east is 150 minutes (2 h 30 min) ahead of UT.
    const ProgramRun meanTime = moscow({"--place", "Москва", "--utc-offset", "lmt"});
    ASSERT_EQ(meanTime.status, 0) << meanTime.err;
    // The offset is printed as hours and minutes even when it is not a whole hour. "lmt" still
    // counts as set by hand.
    EXPECT_TRUE(HasLine(meanTime.out, "Смещение от UT: UTC+2:30 (задано вручную)")) << meanTime.out;
}

// A text file is Windows-1251 like the other text reports: the degree sign and the dash keep, the
// minutes' prime, which that encoding lacks, becomes an apostrophe, and the user is told.
TEST_F(NatalReport, TheTextFileCarriesTheLinesInWindows1251)
{
    const ProgramRun run = moscow({"--place", "Москва", "--output", "natal.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The warning about the lost prime goes to standard error, not into the file.
    EXPECT_NE(run.err.find("′"), std::string::npos) << run.err;
    const std::string bytes = ReadWhole(m_folder / "natal.txt");
    // The expected line is encoded with the program's own Windows-1251 encoder, so the search
    // compares bytes. Note the apostrophe written in place of ′.
    EXPECT_NE(bytes.find(EncodeWindows1251("Солнце: 24°49' Рыбы, дом 9\n").bytes), std::string::npos);
    EXPECT_NE(bytes.find(EncodeWindows1251("Венера – Марс: соединение, орбис 7°57', расходящийся\n").bytes),
              std::string::npos);

    // The HTML file names the prime by its number, so the page shows it.
    ASSERT_EQ(moscow({"--place", "Москва", "--format", "html", "--output", "natal.html"}).status, 0);
    const std::string html = ReadWhole(m_folder / "natal.html");
    // &#8242; is the numeric character reference for the prime (U+2032). HTML can carry it even
    // though Windows-1251 cannot.
    EXPECT_NE(html.find(EncodeWindows1251("Солнце: 24°49&#8242; Рыбы, дом 9<br>").bytes), std::string::npos);
}

TEST_F(NatalReport, TheWheelGoesBesideTheHtmlFileAndIntoThePdf)
{
    ASSERT_EQ(moscow({"--place", "Москва", "--format", "html", "--output", "natal.html"}).status, 0);
    const std::string html = ReadWhole(m_folder / "natal.html");
    // The img tag, alt text included, is itself stored in Windows-1251. The src names the PNG in
    // percent-encoded form.
    EXPECT_NE(html.find(EncodeWindows1251("<img src=\"natal-%D0%BA%D0%B0%D1%80%D1%82%D0%B0.png\" alt=\"Круг "
                                          "натальной карты: светила в знаках Зодиака и домах\"><br>")
                            .bytes),
              std::string::npos);
    // These 8 bytes are the standard PNG file signature. The wheel picture is written beside the
    // HTML file.
    EXPECT_EQ(ReadWhole(m_folder / "natal-карта.png").substr(0, 8), "\x89PNG\r\n\x1A\n");
    // To the standard output: no file, so no wheel and no tag.
    const ProgramRun out = moscow({"--place", "Москва", "--format", "html"});
    ASSERT_EQ(out.status, 0) << out.err;
    // With no output file there is nowhere to put the PNG, so the HTML must not reference one.
    EXPECT_EQ(out.out.find("<img"), std::string::npos);

    ASSERT_EQ(moscow({"--place", "Москва", "--format", "pdf", "--output", "natal.pdf"}).status, 0);
    const testing::PdfReading pdf = testing::ReadPdf((m_folder / "natal.pdf").string());
    ASSERT_TRUE(pdf.read);
    EXPECT_TRUE(pdf.images.empty());  // the wheel is drawn in lines, not pasted in as a picture
    std::string text;
    // The pieces may fall on any page, so all page texts are joined and searched as one.
    for (const std::string& page : pdf.pageTexts)
        text += page;
    for (const char* piece : {"Натальная карта",
                              "☉",
                              "Светила",
                              "Углы и дома",
                              "Аспекты",
                              "Стихии и кресты",
                              "Солнце в Рыбах",
                              "Солнце в 9-м доме",
                              "Венера и Марс: соединение"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;

    // No page ends on a reading's heading: it goes over to the next page with its first paragraph.
    const Result<NatalBirth> birth =
        ChartBirth({15, 3, 1985}, ClockTime{14, 30}, BirthPlace{55.7522, 37.6156, "Europe/Moscow", {}}, "Москва");
    // The birth is rebuilt from the same date, time, coordinates and zone as the report.
    // ChartReadings then yields the headings the PDF could contain.
    ASSERT_TRUE(birth);
    const std::vector<Reading> readings = ChartReadings(birth->chart);
    // For each page the last meaningful line is found and compared with every reading heading. A
    // heading left alone at a page's foot fails here.
    for (std::size_t page = 0; page < pdf.pageTexts.size(); ++page) {
        std::string last;
        std::istringstream lines(pdf.pageTexts[page]);
        for (std::string line; std::getline(lines, line);) {
            // Page-number footers would always be the last line, so they and blank lines are
            // skipped.
            if (!line.empty() && !line.starts_with("Страница "))
                last = line;
        }
        for (const Reading& reading : readings)
            EXPECT_NE(last, reading.heading) << "page " << page + 1;
    }
}

TEST_F(NatalReport, PlacesAndClocksThatCannotBeSettledExitWithTwo)
{
    // Two atlas entries are called Киров. The program refuses and lists each, indented by two
    // spaces, on a line of its own.
    const ProgramRun several = moscow({"--place", "Киров"});
    EXPECT_EQ(several.status, 2);
    EXPECT_TRUE(several.out.empty());
    EXPECT_NE(several.err.find("\n  Киров, Кировская область, Россия\n"), std::string::npos) << several.err;
    EXPECT_NE(several.err.find("\n  Киров, Калужская область, Россия\n"), std::string::npos) << several.err;
    // Adding the region narrows the name to one entry, and the chart is then produced.
    EXPECT_EQ(moscow({"--place", "Киров, Калужская"}).status, 0);

    struct Case {
        std::vector<std::string> arguments;
        const char* reason;
    };
    // Each refusal carries a fragment its message must contain. The empty case gives no place at
    // all, only the fixed birth and time.
    const std::vector<Case> refused = {
        {{"--place", "Нигдеград"}, "нет в атласе"},
        {{"--latitude", "55.75", "--longitude", "37.62"}, "нужен часовой пояс"},
        {{"--latitude", "90.5", "--longitude", "37.62", "--zone", "UTC"}, "широта должна быть от -90 до 90"},
        {{"--latitude", "55", "--longitude", "-181", "--zone", "UTC"}, "долгота должна быть от -180 до 180"},
        {{"--latitude", "55", "--longitude", "37", "--zone", "Europe/Atlantis"}, "Europe/Atlantis"},
        {{"--place", "Москва", "--utc-offset", "+19:00"}, "±ЧЧ:ММ"},
        {{"--place", "Москва", "--houses", "regiomontanus"}, "системы домов"},
        {{"--place", "Москва", "--latitude", "55", "--longitude", "37"}, "либо через --place"},
        {{}, "для раздела natal нужно место рождения"},
    };
    for (const Case& c : refused) {
        const ProgramRun run = moscow(c.arguments);
        // PrintToString shows the whole argument list when a case fails.
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(c.arguments);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // Every refusal must be a single line on standard error: exactly one newline, none before
        // it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }

    // Moscow put its clocks forward at 02:00 on 31 March 1985: 02:30 never was. Both readings are
    // named with the option that takes each, and either one then gives a chart.
    const ProgramRun skipped =
        report({"--birth", "31.03.1985", "--birth-time", "02:30", "--place", "Москва", "--sections", "natal"});
    EXPECT_EQ(skipped.status, 2);
    // The message names both readings of the skipped time: +03:00 for the clock before the change
    // and +04:00 for after.
    EXPECT_NE(skipped.err.find("--utc-offset +03:00 или --utc-offset +04:00"), std::string::npos) << skipped.err;
    // Naming one of the two offsets settles the skipped time, and the chart follows.
    EXPECT_EQ(report({"--birth",
                      "31.03.1985",
                      "--birth-time",
                      "02:30",
                      "--place",
                      "Москва",
                      "--utc-offset",
                      "+04:00",
                      "--sections",
                      "natal"})
                  .status,
              0);

    // And back at 03:00 on 29 September: 02:30 came twice. The earlier is taken, the user is told.
    const ProgramRun repeated = report({"--birth",
                                        "29.09.1985",
                                        "--birth-time",
                                        "02:30",
                                        "--place",
                                        "Москва",
                                        "--format",
                                        "text",
                                        "--sections",
                                        "natal"});
    // The repeated time is not refused. The report goes ahead with status 0.
    EXPECT_EQ(repeated.status, 0) << repeated.err;
    // The note on standard error names the other reading, +03:00, for the later 02:30.
    EXPECT_NE(repeated.err.find("--utc-offset +03:00"), std::string::npos) << repeated.err;
    // The earlier 02:30 was still on summer time, so UTC+4 is used and reported as coming from the
    // zone.
    EXPECT_TRUE(HasLine(repeated.out, "Смещение от UT: UTC+4 (часовой пояс Europe/Moscow)")) << repeated.out;
}

// "all" takes the chart whenever a place is known, and only then; a birth without a time is
// charted for noon with no houses.
TEST_F(NatalReport, AllTakesTheChartOnlyWithAPlace)
{
    // With no --sections and no place, the report runs without the natal chart.
    const ProgramRun without = report({"--birth", "15.03.1985", "--format", "text", "--today", "12.12.2026"});
    ASSERT_EQ(without.status, 0);
    EXPECT_EQ(without.out.find("Натальная карта"), std::string::npos);
    const ProgramRun noon = report({"--birth", "15.03.1985", "--place", "Москва", "--format", "text"});
    ASSERT_EQ(noon.status, 0) << noon.err;
    // Without --birth-time the chart is cast for 12:00, and the line says no birth time was given.
    EXPECT_TRUE(HasLine(noon.out, "Местное время: 15.03.1985 12:00 (время рождения не указано)")) << noon.out;
    const std::string chart = noon.out.substr(noon.out.find("Натальная карта:"));
    // Without a real time there is no ascendant. No body is placed in a house either, so ", дом "
    // never appears in the chart part.
    EXPECT_EQ(chart.find("Асцендент:"), std::string::npos);
    EXPECT_EQ(chart.find(", дом "), std::string::npos);
    EXPECT_TRUE(chart.find("Луна весь этот день") != std::string::npos ||
                chart.find("Луна перешла") != std::string::npos);
}

TEST_F(NatalReport, ThePersonOfTheBookBringsTimeAndPlace)
{
    {
        // The store exists only inside the braces. It is destroyed before the program opens the
        // same book.
        PeopleStore people(book().string());
        Person ivan{0, {15, 3, 1985}, "Иван", "Петров", {}, 0};
        ivan.birthTime = ClockTime{14, 30};
        ivan.birthPlace = PersonPlace{"Москва", {55.7522, 37.6156, "Europe/Moscow", std::nullopt}};
        // The first person gets a birth time and a place with coordinates and zone, the second
        // neither. This lets the two runs below differ only by what the book holds.
        ASSERT_EQ(people.add(ivan)->status, AddStatus::Added);
        ASSERT_EQ(people.add(Person{0, {2, 2, 1992}, "Анна", "Сидорова", {}, 0})->status, AddStatus::Added);
    }
    const ProgramRun ivan = report({"--person", "Иван Петров", "--format", "text", "--sections", "natal"});
    ASSERT_EQ(ivan.status, 0) << ivan.err;
    // This is the same Venus line as the Moscow run by options. The time and place came from the
    // book alone.
    EXPECT_TRUE(HasLine(ivan.out, "Венера: 22°14′ Овен (R), дом 9")) << ivan.out;
    // The options stand over what the book holds.
    const ProgramRun koch = report({"--person",
                                    "Иван Петров",
                                    "--birth-time",
                                    "14:30",
                                    "--houses",
                                    "koch",
                                    "--format",
                                    "text",
                                    "--sections",
                                    "natal"});
    ASSERT_EQ(koch.status, 0) << koch.err;
    // --houses koch replaces the default Placidus. The book supplies the place while the options
    // supply the time and system.
    EXPECT_TRUE(HasLine(koch.out, "Система домов: Кох")) << koch.out;
    const ProgramRun anna = report({"--person", "Анна Сидорова", "--sections", "natal"});
    // The book holds no place for this person, and none is given, so the natal section is refused
    // with status 2.
    EXPECT_EQ(anna.status, 2);
    EXPECT_NE(anna.err.find("нужно место рождения"), std::string::npos) << anna.err;
}

TEST_F(NatalReport, TheJsonCarriesTheFiguresInDecimalDegrees)
{
    const ProgramRun run = moscow({"--place", "Москва", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject natal = At(At(document.object(), "sections").toObject(), "natal").toObject();

    const QJsonObject moment = At(natal, "moment").toObject();
    // Local time is written as an ISO date and time without seconds.
    EXPECT_EQ(At(moment, "local_time").toString().toStdString(), "1985-03-15T14:30");
    // 180 minutes is the +3 hours of Moscow time in March 1985. offset_source says the zone, not
    // the user, supplied it.
    EXPECT_EQ(At(moment, "offset_minutes").toInt(), 180);
    EXPECT_EQ(At(moment, "offset_source").toString().toStdString(), "zone");
    EXPECT_EQ(At(moment, "zone").toString().toStdString(), "Europe/Moscow");
    // 11:30 UT on 15 March 1985.
    EXPECT_NEAR(At(moment, "julian_day_ut").toDouble(), 2446139.979166, 1e-5);
    EXPECT_EQ(At(At(natal, "place").toObject(), "name").toString().toStdString(), "Москва");

    const QJsonArray bodies = At(natal, "bodies").toArray();
    // The body list has a fixed order, which puts Venus at index 3.
    ASSERT_EQ(bodies.size(), 11);
    const QJsonObject venus = bodies[3].toObject();
    EXPECT_EQ(At(venus, "body").toString().toStdString(), "venus");
    EXPECT_EQ(At(venus, "sign").toString().toStdString(), "aries");
    EXPECT_TRUE(At(venus, "retrograde").toBool());
    // A retrograde body has a negative speed, consistent with the "retrograde" flag.
    EXPECT_LT(At(venus, "speed").toDouble(), 0);
    EXPECT_EQ(At(venus, "house").toInt(), 9);
    // 22°14′ of Aries, minutes cut: 22.2333..22.25 past 0° Aries.
    EXPECT_GE(At(venus, "longitude").toDouble(), 22 + 14 / 60.0);
    EXPECT_LT(At(venus, "longitude").toDouble(), 22 + 15 / 60.0);

    const QJsonObject ascendant = At(natal, "ascendant").toObject();
    EXPECT_EQ(At(ascendant, "sign").toString().toStdString(), "leo");
    // Longitudes are absolute ecliptic degrees, with Leo starting at 120°. 15°46′ Leo becomes 120
    // + 15 + 46.5/60 = 135.775, and the half-minute tolerance accepts the whole 46th minute.
    EXPECT_NEAR(At(ascendant, "longitude").toDouble(), 120 + 15 + 46.5 / 60, 0.5 / 60);
    const QJsonArray houses = At(natal, "houses").toArray();
    ASSERT_EQ(houses.size(), 12);
    // The first house cusp is the ascendant and the tenth is the MC, matching the text lines Дом 1
    // and Дом 10.
    EXPECT_DOUBLE_EQ(At(houses[0].toObject(), "longitude").toDouble(), At(ascendant, "longitude").toDouble());
    EXPECT_DOUBLE_EQ(At(houses[9].toObject(), "longitude").toDouble(),
                     At(At(natal, "mc").toObject(), "longitude").toDouble());
    EXPECT_EQ(At(At(natal, "house_system").toObject(), "used").toString().toStdString(), "placidus");

    bool venusMars = false;
    for (const QJsonValue& value : At(natal, "aspects").toArray()) {
        const QJsonObject aspect = value.toObject();
        if (At(aspect, "first").toString().toStdString() == "venus" &&
            At(aspect, "second").toString().toStdString() == "mars") {
            venusMars = true;
            EXPECT_EQ(At(aspect, "kind").toString().toStdString(), "conjunction");
            // The text's 7°57′ drops the seconds, so the orb must lie within that minute.
            EXPECT_GE(At(aspect, "orb").toDouble(), 7 + 57 / 60.0);
            EXPECT_LT(At(aspect, "orb").toDouble(), 7 + 58 / 60.0);
            // Not applying is the JSON side of "расходящийся" in the text report.
            EXPECT_FALSE(At(aspect, "applying").toBool());
        }
    }
    EXPECT_TRUE(venusMars);

    const QJsonObject balance = At(natal, "balance").toObject();
    int planets = 0;
    for (const char* key : {"fire", "earth", "air", "water"})
        planets += At(At(balance, "elements").toObject(), key).toInt();
    // The elements add up to 10 although the body list holds 11. One body is outside the element
    // count.
    EXPECT_EQ(planets, 10);
    // The lines array keeps the UTF-8 prime ′, since JSON is not converted to Windows-1251.
    EXPECT_TRUE(At(natal, "lines").toArray().contains(QStringLiteral("Солнце: 24°49′ Рыбы, дом 9")));

    // The readings in the report's order, each whole: its paragraphs parted by an empty line.
    const QJsonArray readings = At(natal, "readings").toArray();
    ASSERT_FALSE(readings.isEmpty());
    const QJsonObject sun = readings[0].toObject();
    EXPECT_EQ(At(sun, "heading").toString().toStdString(), "Солнце в Рыбах");
    // The JSON text is the whole reading, all paragraphs, identical to the article for the Sun in
    // Pisces.
    EXPECT_EQ(At(sun, "text").toString().toStdString(), BodyInSignReading(SkyBody::Sun, ZodiacSign::Pisces)->text);
    QStringList headings;
    for (const QJsonValue& reading : readings)
        headings.append(At(reading.toObject(), "heading").toString());
    // The ascendant's reading sits at index 10, which pins down the order readings are given in.
    EXPECT_EQ(headings.indexOf(QStringLiteral("Асцендент во Льве")), 10);
    EXPECT_TRUE(headings.contains(QStringLiteral("Венера и Марс: соединение")));
}

// What the arguments alone decide, before the atlas or the clock is asked.
TEST(NatalRequest, TheOptionsReadIntoTheRequest)
{
    // This parses only, with no program run and no book. The offset uses the --option=value form
    // for a value that begins with a minus.
    const Result<ReportRequest> request = ParseReportRequest({"--birth",
                                                              "15.03.1985",
                                                              "--birth-time",
                                                              "9:05",
                                                              "--latitude",
                                                              "-33.8688",
                                                              "--longitude",
                                                              "151.2093",
                                                              "--utc-offset=-05:30",
                                                              "--houses",
                                                              "whole"});
    ASSERT_TRUE(request) << request.reason();
    // A one-digit hour is accepted for the birth time.
    EXPECT_EQ(request->birthTime, (ClockTime{9, 5}));
    EXPECT_DOUBLE_EQ(*request->latitude, -33.8688);
    EXPECT_DOUBLE_EQ(*request->longitude, 151.2093);
    // -05:30 becomes -(5 × 60 + 30) = -330 minutes.
    EXPECT_EQ(request->utcOffsetMinutes, -330);
    EXPECT_EQ(request->houses, HouseSystem::WholeSign);
    // 24:00 and 12:60 are out of range, and "noon" is not a clock time.
    for (const char* bad : {"24:00", "12:60", "noon"})
        EXPECT_FALSE(ParseReportRequest({"--birth", "15.03.1985", "--place", "Москва", "--birth-time", bad})) << bad;
    // An offset needs a sign, two-digit hours and two-digit minutes, at most 18:00. So "3",
    // "+3:0", "+03:60", "++03:00" and "+18:01" all fail.
    for (const char* bad : {"3", "+3:0", "+03:60", "++03:00", "+18:01"})
        EXPECT_FALSE(ParseReportRequest({"--birth", "15.03.1985", "--place", "Москва", "--utc-offset", bad})) << bad;
    // +18:00 is the upper bound and is accepted.
    EXPECT_TRUE(ParseReportRequest({"--birth", "15.03.1985", "--place", "Москва", "--utc-offset", "+18:00"}));
    // A time, a zone or an offset without any place could chart nothing.
    EXPECT_FALSE(ParseReportRequest({"--birth", "15.03.1985", "--birth-time", "14:30"}));
    // With --person the parser accepts a time and no place, since the place may still come from
    // the people book when the report runs.
    EXPECT_TRUE(ParseReportRequest({"--person", "Иван", "--birth-time", "14:30"}));
}

}  // namespace
}  // namespace orbilune
