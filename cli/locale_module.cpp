// The locale module of orbilune-report: Qt's own answer for the decimal separator, loaded only for
// the locale names that the program's table does not cover.

#include <type_traits>

#include "cli/modules.h"
#include "qtglue/qt_conversions.h"

extern "C" __attribute__((visibility("default"))) std::string orbilune_decimal_separator()
{
    static_assert(std::is_same_v<decltype(&orbilune_decimal_separator), orbilune::DecimalSeparatorFunction>);
    try {
        return orbilune::LocaleDecimalSeparator();
    } catch (...) {
        return {};
    }
}
