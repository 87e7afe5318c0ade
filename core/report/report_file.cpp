/*
 * Writes a report and the pictures that go beside it. The report's text is converted to
 * Windows-1251 before anything is written. ReportWrittenAt finds the folder the report really
 * lands in, so the sign's JPEG and the chart's PNG are placed next to it. PictureBesideReport and
 * ChartPictureFileName keep a picture from taking the report's own name. Every write goes through
 * WriteFileSafely, and a failed encoding or empty picture bytes become a CannotWrite failure that
 * names the target path.
 */
#include "core/report/report_file.h"

#include <sys/stat.h>

#include "core/base/files.h"
#include "core/base/windows1251.h"
#include "core/horoscope/sign_pictures.h"
#include "core/horoscope/zodiac.h"

namespace orbilune {

Result<> WriteReportFile(const std::string& path, const ReportParts& parts)
{
    // A text that cannot be encoded stops here, before any byte is written, so an existing file at
    // the path is left as it was.
    const Windows1251Result encoded = EncodeWindows1251(parts.whole());
    if (!encoded.ok())
        return CannotWrite(path, encoded.errorMessage());
    return WriteFileSafely(path, encoded.bytes);
}

ReportFileSpot ReportWrittenAt(const std::string& reportPath)
{
    const std::string written = FollowLinks(reportPath);
    struct stat info {};
    // A stat that fails, as for a report file not yet created, still counts as a file to be
    // written. Only an existing target that is not a regular file gives the empty spot.
    if (written.empty() || (::stat(written.c_str(), &info) == 0 && !S_ISREG(info.st_mode)))
        return {};  // a device, a pipe: no folder to put a picture beside
    const std::size_t slash = written.rfind('/');
    // A path with no slash keeps its whole text as the name.
    return {FolderOf(written), slash == std::string::npos ? written : written.substr(slash + 1)};
}

PicturePlace PictureBesideReport(const std::string& reportPath, ZodiacSign sign)
{
    const ReportFileSpot spot = ReportWrittenAt(reportPath);
    // Without a folder, clashes stays false, since nothing is written beside a device or a pipe.
    return {spot.folder, !spot.folder.empty() && spot.name == SignPictureFileName(sign)};
}

std::string SignPictureFileName(ZodiacSign sign) { return std::string(SignFileName(sign)) + ".jpg"; }

Result<> ExportSignPicture(ZodiacSign sign, const std::string& folder)
{
    const auto bytes = SignPicture(sign);
    const std::string path = folder + "/" + SignPictureFileName(sign);
    if (bytes.empty())
        return CannotWrite(path, "у знака нет картинки");
    return WriteFileSafely(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string ChartPictureFileName(std::string_view reportName)
{
    // A leading dot starts a hidden name, not an extension: ".отчет" keeps its whole name.
    const std::size_t dot = reportName.rfind('.');
    // Examples: "Отчет.html" gives the stem "Отчет", "a.b.txt" gives "a.b", and both "отчет" and
    // ".отчет" keep the whole name.
    const std::string_view stem = dot == std::string_view::npos || dot == 0 ? reportName : reportName.substr(0, dot);
    return std::string(stem) + "-карта.png";
}

Result<> ExportChartPicture(const std::string& folder, const std::string& fileName, std::string_view png)
{
    const std::string path = folder + "/" + fileName;
    if (png.empty())
        return CannotWrite(path, "круг карты не удалось нарисовать");
    return WriteFileSafely(path, png);
}

}  // namespace orbilune
