#include "tests/support/window_test_support.h"

#include <QComboBox>
#include <QLocale>
#include <QStandardPaths>

#include "gui/widgets/translations.h"

namespace orbilune::testing {

void PrepareWindowTests()
{
    InstallRussianTranslations();
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void PickListItem(const QObject* window, const char* list, int position)
{
    auto* box = Find<QComboBox>(window, list);
    box->setCurrentIndex(position);
    emit box->activated(position);
}

void PickBirthDate(const QObject* window, const CivilDate& date)
{
    PickListItem(window, "CBYear", date.year() - kFirstBirthYear);
    PickListItem(window, "CBMonth", date.month() - 1);
    PickListItem(window, "CBDay", date.day() - 1);
}

}  // namespace orbilune::testing
