#pragma once

#include <string>
#include <string_view>

namespace orbilune {

// C0 controls (line breaks and tabs among them), DEL and the C1 controls.
constexpr bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Why a first name or surname cannot be taken as typed. Names are one line of visible text
// wherever they come from: the window's fields, orbilune-report's arguments, a table file.
enum class NameTextFault {
    None,
    NotUtf8,           // bytes that are not UTF-8
    ControlCharacter,  // a line break, a tab or another control character
};
NameTextFault NameTextFaultOf(std::string_view text);

// The fault in Russian, to follow the field's name: "не в кодировке UTF-8",
// "содержит управляющий символ (например, перевод строки)"; empty for None.
std::string_view NameTextFaultReason(NameTextFault fault);

// Text typed by the user, made safe to put into HTML as text: < > & and " become entities, so
// that nothing typed can open or close markup. With `referenceOutsideWindows1251`, every
// character Windows-1251 lacks becomes a numeric reference ("é" "&#233;"), so that a page saved in
// that encoding keeps every letter.
std::string TypedTextAsHtml(std::string_view utf8, bool referenceOutsideWindows1251);

}  // namespace orbilune
