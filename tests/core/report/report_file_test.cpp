/*
 * Checks the report's files. WriteReportFile turns UTF-8 pieces into a single-byte Windows-1251
 * file, replacing an existing file in place. ExportSignPicture writes a sign's JPEG, or returns a
 * reason naming the path. PictureBesideReport gives the folder a picture would go to, and whether
 * its name clashes with the report's.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/horoscope/sign_pictures.h"
#include "core/report/report_file.h"
#include "tests/support/scratch_folder.h"

namespace orbilune {
namespace {

using testing::ReadWhole;
using testing::ScratchFolder;

TEST(ReportFile, WritesWindows1251AndReplacesAnExistingFile)
{
    ScratchFolder dir;
    const std::string path = dir / "OrbiluneReport.txt";
    // An existing file with other content, so the write must replace it rather than create it.
    std::ofstream(path) << "old content";
    ::chmod(path.c_str(), 0640);
    const Result<> written = WriteReportFile(path, {"Знак: Овен\n", "Ёё – “”…"});
    ASSERT_TRUE(written) << written.reason();
    // Both pieces end up concatenated, with each UTF-8 letter written as one byte.
    EXPECT_EQ(ReadWhole(path), "\xC7\xED\xE0\xEA: \xCE\xE2\xE5\xED\n\xA8\xB8 \x96 \x93\x94\x85");
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640U);                                   // the replaced file's mode is kept
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"OrbiluneReport.txt"});  // no temporary file left
}

TEST(ReportFile, PictureBesideTheReportHoldsTheJpegUnchanged)
{
    ScratchFolder dir;
    ASSERT_TRUE(ExportSignPicture(ZodiacSign::Capricorn, dir.path()));
    const auto bytes = SignPicture(ZodiacSign::Capricorn);
    // The written file must hold exactly the embedded picture bytes.
    EXPECT_EQ(ReadWhole(dir / "Capricornus.jpg"),
              std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    EXPECT_EQ(SignPictureFileName(ZodiacSign::Aries), "Aries.jpg");
    // A folder that does not exist, so the write fails and the reason names the whole path.
    const Result<> nowhere = ExportSignPicture(ZodiacSign::Capricorn, dir / "missing");
    ASSERT_FALSE(nowhere);
    EXPECT_EQ(nowhere.reason(),
              "Не удалось записать файл \"" + dir / "missing/Capricornus.jpg" + "\": нет такой папки.");
}

TEST(ReportFile, ThePicturesPlaceBesideTheReport)
{
    ScratchFolder scratch;
    EXPECT_EQ(PictureBesideReport(scratch / "report.html", ZodiacSign::Pisces).folder, scratch.path());
    EXPECT_FALSE(PictureBesideReport(scratch / "report.html", ZodiacSign::Pisces).clashes);
    // A report named like the sign's own picture would be overwritten by it, hence a clash;
    // another sign's picture does not clash.
    EXPECT_TRUE(PictureBesideReport(scratch / "Pisces.jpg", ZodiacSign::Pisces).clashes);
    EXPECT_FALSE(PictureBesideReport(scratch / "Pisces.jpg", ZodiacSign::Aries).clashes);
    EXPECT_TRUE(PictureBesideReport("Aries.jpg", ZodiacSign::Aries).clashes);
    // A bare file name puts the picture in the current folder ".".
    EXPECT_EQ(PictureBesideReport("Aries.jpg", ZodiacSign::Aries).folder, ".");
    EXPECT_TRUE(PictureBesideReport("/dev/null", ZodiacSign::Aries).folder.empty());
}

}  // namespace
}  // namespace orbilune
