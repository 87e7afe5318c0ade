#include "platform/qt_conversions.h"

#include <QLocale>

namespace orbilune {

QString ToQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

CivilDate ToCivil(const QDate& date) { return {date.day(), date.month(), date.year()}; }

QDate ToQDate(const CivilDate& date) { return QDate(date.year, date.month, date.day); }

std::string LocaleDecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

}  // namespace orbilune
