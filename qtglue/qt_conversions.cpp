#include "qtglue/qt_conversions.h"

#include <QLocale>

namespace orbilune {

QString ToQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

CivilDate ToCivil(const QDate& date)
{
    // Every QDate the program converts is a real day of the clock, the calendar or a date field;
    // an invalid one (day 0) would throw here rather than travel on as a wrong date.
    return MakeDate(date.day(), date.month(), date.year()).value();
}

QDate ToQDate(const CivilDate& date) { return QDate(date.year(), date.month(), date.day()); }

std::string LocaleDecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

}  // namespace orbilune
