#include "gui/widgets/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orbilune {
namespace {

// Words of Qt that its Russian catalogue lacks: the file dialog's types of entries, which Qt 6
// asks for under a context the catalogue does not have yet ("Folder" stayed English).
class MissingWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const char* const kWords[][2] = {
            {"Folder", "Папка"},
            {"File Folder", "Папка"},
            {"Drive", "Диск"},
            {"File", "Файл"},
            {"Shortcut", "Ярлык"},
            {"Alias", "Псевдоним"},
            {"Unknown", "Неизвестно"},
        };
        for (const auto& [english, russian] : kWords) {
            if (qstrcmp(source, english) == 0)
                return QString::fromUtf8(russian);
        }
        return {};
    }
};

}  // namespace

bool InstallRussianTranslations()
{
    static QTranslator* translator = nullptr;
    if (translator != nullptr)
        return true;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load(QLocale(QLocale::Russian, QLocale::Russia),
                      QStringLiteral("qtbase"),
                      QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    QCoreApplication::installTranslator(new MissingWords(QCoreApplication::instance()));
    translator = loaded;
    return true;
}

}  // namespace orbilune
