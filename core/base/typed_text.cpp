#include "core/base/typed_text.h"

#include "core/base/utf8.h"
#include "core/base/windows1251.h"

namespace orbilune {

NameTextFault NameTextFaultOf(std::string_view text)
{
    if (!IsValidUtf8(text))
        return NameTextFault::NotUtf8;
    for (char32_t c : DecodeUtf8(text)) {
        if (IsControlCharacter(c))
            return NameTextFault::ControlCharacter;
    }
    return NameTextFault::None;
}

std::string_view NameTextFaultReason(NameTextFault fault)
{
    switch (fault) {
    case NameTextFault::None: return {};
    case NameTextFault::NotUtf8: return "не в кодировке UTF-8";
    case NameTextFault::ControlCharacter: return "содержит управляющий символ (например, перевод строки)";
    }
    return {};
}

std::string TypedTextAsHtml(std::string_view utf8, bool referenceOutsideWindows1251)
{
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 4);
    for (char32_t c : DecodeUtf8(utf8)) {
        switch (c) {
        case U'<': out += "&lt;"; break;
        case U'>': out += "&gt;"; break;
        case U'&': out += "&amp;"; break;
        case U'"': out += "&quot;"; break;
        default:
            if (referenceOutsideWindows1251 && !InWindows1251(c))
                out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
            else
                AppendUtf8(out, c);
        }
    }
    return out;
}

}  // namespace orbilune
