#pragma once

#include <string>

#include "core/base/result.h"
#include "core/horoscope/zodiac.h"
#include "core/report/report_writer.h"

namespace orbilune {

// The report in Windows-1251, first part then second part, without a byte order mark, written
// as WriteFileSafely writes.
Result<> WriteReportFile(const std::string& path, const ReportParts& parts);

// "Aries.jpg" .. "Pisces.jpg": the file name of a sign's picture.
std::string SignPictureFileName(ZodiacSign sign);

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

}  // namespace orbilune
