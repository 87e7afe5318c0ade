#include "platform/people_book_path.h"

#include <QFile>
#include <QStandardPaths>

namespace orbilune {

std::string PeopleBookPath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return QFile::encodeName(data + QStringLiteral("/Kestrow/Orbilune/people.db")).toStdString();
}

}  // namespace orbilune
