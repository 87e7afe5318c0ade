#pragma once

#include <string>
#include <string_view>

#include "core/horoscope/zodiac.h"
#include "core/report/report_writer.h"

namespace orbilune {

// The outcome of writing a file: on failure a message in Russian that names the file and the
// reason, ready to be shown to the user.
struct WriteOutcome {
    bool ok = true;
    std::string message;
};

// Writes `bytes` to `path` so that a failure costs nothing: the bytes go to a temporary file in
// the target's folder, which is flushed to disk and then renamed over the target, and the folder
// is flushed after it. A failed write leaves no partial file and an existing file of that name
// untouched. A link is followed to the file it names (created if it does not exist yet); a
// target that is not a regular file (a device such as /dev/null) is written directly; a folder
// and a file without any write permission are refused.
WriteOutcome WriteFileSafely(const std::string& path, std::string_view bytes);

// Removes the temporary file of a write in progress, if any. Safe to call from a signal handler.
void RemoveUnfinishedTemporaryFile() noexcept;

// Makes SIGTERM, SIGINT and SIGHUP remove the temporary file of a write in progress before they
// end the program as usual.
void RemoveUnfinishedTemporaryFileOnSignals();

// For tests: called with the temporary file's path right after it is made.
using TemporaryFileObserver = void (*)(const std::string& temporaryPath);
void SetTemporaryFileObserver(TemporaryFileObserver observer);

// The report in Windows-1251, first part then second part, without a byte order mark.
WriteOutcome WriteReportFile(const std::string& path, const ReportParts& parts);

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
WriteOutcome ExportSignPicture(ZodiacSign sign, const std::string& folder);

// The folder part of a path ("." for a bare file name).
std::string FolderOf(const std::string& path);

}  // namespace orbilune
