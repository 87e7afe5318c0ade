#pragma once

#include <string>
#include <string_view>

#include "core/base/result.h"
#include "core/horoscope/zodiac.h"
#include "core/report/report_writer.h"

namespace orbilune {

// The report in Windows-1251, first part then second part, without a byte order mark, written
// as WriteFileSafely writes.
Result<> WriteReportFile(const std::string& path, const ReportParts& parts);

// "Aries.jpg" .. "Pisces.jpg": the file name of a sign's picture.
std::string SignPictureFileName(ZodiacSign sign);

// The file a report written to `reportPath` really is: its folder and its name there, a link
// followed. No folder (and no name) when the report goes to a device or a pipe.
struct ReportFileSpot {
    std::string folder;
    std::string name;
};
ReportFileSpot ReportWrittenAt(const std::string& reportPath);

// Where the sign's picture of a report written to `reportPath` belongs: the folder of the file the
// report really is (a link followed, so that the page finds its picture beside it). No folder
// when the report goes to a device or a pipe. `clashes` when the report itself bears the
// picture's name there: writing the picture would replace the report.
struct PicturePlace {
    std::string folder;
    bool clashes = false;
};
PicturePlace PictureBesideReport(const std::string& reportPath, ZodiacSign sign);

// Writes the sign's picture, its JPEG bytes unchanged, into `folder` as SignPictureFileName,
// replacing a file of that name. The HTML report names it by that bare name, so it belongs in the
// report's folder.
Result<> ExportSignPicture(ZodiacSign sign, const std::string& folder);

// The file name of the chart's wheel beside a report named `reportName` (a bare name, as
// ReportWrittenAt gives it): the name without its last extension and "-карта.png" after it, so
// "Отчет.html" gives "Отчет-карта.png". It never equals the report's own name (a name ending in
// "-карта.png" only grows) nor a sign's picture (those end in ".jpg").
std::string ChartPictureFileName(std::string_view reportName);

// Writes the wheel's PNG bytes into `folder` as `fileName`, replacing a file of that name, as
// ExportSignPicture writes the sign's picture. No bytes (the wheel could not be drawn) is a failure
// with its reason.
Result<> ExportChartPicture(const std::string& folder, const std::string& fileName, std::string_view png);

}  // namespace orbilune
