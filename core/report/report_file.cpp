#include "core/report/report_file.h"

#include <sys/stat.h>

#include "core/base/files.h"
#include "core/base/windows1251.h"
#include "core/horoscope/sign_pictures.h"
#include "core/horoscope/zodiac.h"

namespace orbilune {

Result<> WriteReportFile(const std::string& path, const ReportParts& parts)
{
    const Windows1251Result encoded = EncodeWindows1251(parts.whole());
    if (!encoded.ok())
        return CannotWrite(path, encoded.errorMessage());
    return WriteFileSafely(path, encoded.bytes);
}

PicturePlace PictureBesideReport(const std::string& reportPath, ZodiacSign sign)
{
    PicturePlace place;
    const std::string written = FollowLinks(reportPath);
    struct stat info {};
    if (written.empty() || (::stat(written.c_str(), &info) == 0 && !S_ISREG(info.st_mode)))
        return place;  // a device, a pipe: no folder to put a picture beside
    place.folder = FolderOf(written);
    const std::size_t slash = written.rfind('/');
    const std::string name = slash == std::string::npos ? written : written.substr(slash + 1);
    place.clashes = name == SignPictureFileName(sign);
    return place;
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

}  // namespace orbilune
