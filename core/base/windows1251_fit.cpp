#include "core/base/windows1251_fit.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/base/utf8.h"
#include "core/base/windows1251.h"

namespace orbilune {
namespace {

// The letters U+00C0..U+00FF without their marks; "x" and ":" for the signs × and ÷ among them.
constexpr std::array<std::string_view, 64> kLatin1Letters = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E",  "E",  "E", "E", "I", "I", "I", "I", "D",  "N", "O",  "O", "O", "O",
    "O", "x", "O", "U", "U", "U", "U",  "Y", "Th", "ss", "a", "a", "a", "a", "a", "a", "ae", "c", "e",  "e", "e", "e",
    "i", "i", "i", "i", "d", "n", "o",  "o", "o",  "o",  "o", ":", "o", "u", "u", "u", "u",  "y", "th", "y",
};

// The letters U+0100..U+017F without their marks, one Latin letter each; the four ligatures among
// them are in kOtherForms.
constexpr std::string_view kExtendedALetters = "AaAaAaCcCcCcCcDd"
                                               "DdEeEeEeEeEeGgGg"
                                               "GgGgHhHhIiIiIiIi"
                                               "IiIiJjKkkLlLlLlL"
                                               "lLlNnNnNnnNnOoOo"
                                               "OoOoRrRrRrSsSsSs"
                                               "SsTtTtTtUuUuUuUu"
                                               "UuUuWwYyYZzZzZzs";

struct Form {
    char32_t from;
    std::string_view to;
};

// Everything else with a near form: signs of Latin-1, ligatures, letters of Latin Extended-B,
// Cyrillic letters of the neighbouring languages, dashes, quotes and spaces. Sorted by code point.
constexpr std::array<Form, 55> kOtherForms = {{
    {0x00A1, "!"}, {0x00A2, "c"},  {0x00A8, "\""}, {0x00AA, "a"},  {0x00AF, "-"},   {0x00B2, "2"},   {0x00B3, "3"},
    {0x00B4, "'"}, {0x00B8, ","},  {0x00B9, "1"},  {0x00BA, "o"},  {0x00BC, "1/4"}, {0x00BD, "1/2"}, {0x00BE, "3/4"},
    {0x00BF, "?"}, {0x0132, "IJ"}, {0x0133, "ij"}, {0x0152, "OE"}, {0x0153, "oe"},  {0x0218, "S"},   {0x0219, "s"},
    {0x021A, "T"}, {0x021B, "t"},  {0x02B9, "'"},  {0x02BC, "'"},  {0x0492, "Г"},   {0x0493, "г"},   {0x0496, "Ж"},
    {0x0497, "ж"}, {0x049A, "К"},  {0x049B, "к"},  {0x04A2, "Н"},  {0x04A3, "н"},   {0x04AE, "У"},   {0x04AF, "у"},
    {0x04B0, "У"}, {0x04B1, "у"},  {0x04BA, "Х"},  {0x04BB, "х"},  {0x04D8, "А"},   {0x04D9, "а"},   {0x04E8, "О"},
    {0x04E9, "о"}, {0x2010, "-"},  {0x2011, "-"},  {0x2012, "–"},  {0x2015, "—"},   {0x201B, "'"},   {0x201F, "\""},
    {0x2032, "'"}, {0x2033, "\""}, {0x2044, "/"},  {0x2212, "-"},  {0x2217, "*"},   {0x2219, "·"},
}};

constexpr bool SortedByCodePoint()
{
    for (std::size_t i = 1; i < kOtherForms.size(); ++i) {
        if (kOtherForms[i - 1].from >= kOtherForms[i].from)
            return false;
    }
    return true;
}
static_assert(SortedByCodePoint(), "kOtherForms is looked up by binary search");

bool IsCombiningMark(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

bool IsSpaceLike(char32_t c) { return (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000; }

// The nearest form of a character Windows-1251 lacks.
std::string_view NearestForm(char32_t c)
{
    if (c >= 0x00C0 && c <= 0x00FF)
        return kLatin1Letters[c - 0x00C0];
    if (IsCombiningMark(c))
        return {};  // the letter it sits on stays
    if (IsSpaceLike(c))
        return " ";
    const auto it = std::lower_bound(
        kOtherForms.begin(), kOtherForms.end(), c, [](const Form& form, char32_t code) { return form.from < code; });
    if (it != kOtherForms.end() && it->from == c)
        return it->to;
    if (c >= 0x0100 && c <= 0x017F)
        return kExtendedALetters.substr(c - 0x0100, 1);
    return "?";
}

std::string CodeOf(char32_t c)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

}  // namespace

Windows1251Fit FitToWindows1251(std::string_view utf8)
{
    Windows1251Fit fit;
    fit.text.reserve(utf8.size());
    for (char32_t c : DecodeUtf8(utf8)) {
        if (InWindows1251(c)) {
            AppendUtf8(fit.text, c);
            continue;
        }
        const std::string_view to = NearestForm(c);
        fit.text += to;
        MergeReplacements(fit.replaced, {{c, std::string(to)}});
    }
    return fit;
}

void MergeReplacements(std::vector<Windows1251Replacement>& into, const std::vector<Windows1251Replacement>& more)
{
    for (const Windows1251Replacement& r : more) {
        if (std::find(into.begin(), into.end(), r) == into.end())
            into.push_back(r);
    }
}

std::string ReplacementNotice(const std::vector<Windows1251Replacement>& replaced)
{
    if (replaced.empty())
        return {};
    std::string notice = "В кодировке Windows-1251 нет некоторых знаков имен, в файле они заменены: ";
    for (std::size_t i = 0; i < replaced.size(); ++i) {
        const Windows1251Replacement& r = replaced[i];
        if (i > 0)
            notice += ", ";
        // Marks and spaces are invisible on their own: they are named by their code.
        if (IsCombiningMark(r.from)) {
            notice += CodeOf(r.from) + " убран";
            continue;
        }
        if (IsSpaceLike(r.from)) {
            notice += CodeOf(r.from) + " → пробел";
            continue;
        }
        if (r.from == kReplacementCharacter)
            notice += CodeOf(r.from);
        else
            AppendUtf8(notice, r.from);
        notice += " → " + r.to;
    }
    return notice + ".";
}

}  // namespace orbilune
