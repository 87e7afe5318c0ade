#include "tests/support/window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <vector>

#include "gui/widgets/translations.h"

namespace orbilune::testing {

namespace {

std::vector<QPointer<QObject>>& StandIns()
{
    static std::vector<QPointer<QObject>> standIns;
    return standIns;
}

QString Describe(const QObject* object)
{
    if (object == nullptr)
        return QStringLiteral("no parent at all");
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
}

}  // namespace

void ReportMissingChild(const QObject* parent, const char* name, const char* type, QObject* standIn,
                        const std::source_location& where)
{
    StandIns().emplace_back(standIn);
    const QByteArray message = QStringLiteral("no %1 \"%2\" in %3")
                                   .arg(QString::fromLatin1(type), QString::fromLatin1(name), Describe(parent))
                                   .toUtf8();
    if (QTest::currentTestFunction() == nullptr) {
        qWarning("%s (%s:%u)", message.constData(), where.file_name(), static_cast<unsigned>(where.line()));
    } else {
        QTest::qFail(message.constData(), where.file_name(), static_cast<int>(where.line()));
    }
    // A dialog run modally by the test is waiting for the control just missed: closing it lets
    // the test go on to its end instead of hanging.
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}

void ReleaseStandIns()
{
    for (const QPointer<QObject>& standIn : StandIns())
        delete standIn.data();
    StandIns().clear();
}

ScratchHome::ScratchHome()
    : m_folder(QDir::temp().filePath(QCoreApplication::applicationName() + QStringLiteral("-home-XXXXXX")))
{
    if (!m_folder.isValid())
        qFatal("no temporary home folder: %s", qPrintable(m_folder.errorString()));
    qputenv("HOME", QFile::encodeName(m_folder.path()));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
}

void ScratchHome::empty() const
{
    QDir home(m_folder.path());
    home.removeRecursively();
    QDir().mkpath(m_folder.path());
}

void PrepareWindowTests()
{
    InstallRussianTranslations();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void PickListItem(const QObject* window, const char* list, int position, const std::source_location& where)
{
    auto* box = Find<QComboBox>(window, list, where);
    box->setCurrentIndex(position);
    emit box->activated(position);
}

void PickBirthDate(const QObject* window, const CivilDate& date, const std::source_location& where)
{
    PickListItem(window, "CBYear", date.year() - kFirstBirthYear, where);
    PickListItem(window, "CBMonth", date.month() - 1, where);
    PickListItem(window, "CBDay", date.day() - 1, where);
}

QStringList Strings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

}  // namespace orbilune::testing
