#pragma once

#include <string>
#include <string_view>

#include "core/report/report_writer.h"

namespace orbilune {

// The outcome of writing a file: on failure a message in Russian that names the file and the
// reason, ready to be shown to the user.
struct WriteOutcome {
    bool ok = true;
    std::string message;
};

// Writes `bytes` to `path` so that a failure costs nothing: the bytes go to a temporary file in
// the target's folder, which is flushed to disk and then renamed over the target. A failed write
// leaves no partial file and an existing file of that name untouched. A target that is not a
// regular file (a device such as /dev/null) is written directly; a folder is refused.
WriteOutcome WriteFileSafely(const std::string& path, std::string_view bytes);

// The report in Windows-1251, first part then second part, without a byte order mark.
WriteOutcome WriteReportFile(const std::string& path, const ReportParts& parts);

// "Aries.jpg" .. "Pisces.jpg": the file name of a sign's picture.
std::string SignPictureFileName(int zodiacIndex);

// Writes the sign's picture, its JPEG bytes unchanged, into `folder` as SignPictureFileName,
// replacing a file of that name. The HTML report names it by that bare name, so it belongs in the
// report's folder.
WriteOutcome ExportSignPicture(int zodiacIndex, const std::string& folder);

// The folder part of a path ("." for a bare file name).
std::string FolderOf(const std::string& path);

}  // namespace orbilune
