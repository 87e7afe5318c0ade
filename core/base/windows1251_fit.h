#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbilune {

// One character of typed text that Windows-1251 lacks, and what stands for it in the text written
// in that encoding: the nearest letter or letters ("é" "e", "ß" "ss"), nothing for a combining
// accent, "?" when nothing is near.
struct Windows1251Replacement {
    char32_t from = 0;
    std::string to;  // UTF-8

    friend bool operator==(const Windows1251Replacement&, const Windows1251Replacement&) = default;
};

// Typed text made fit for Windows-1251 with as little lost as possible: every character the
// encoding has stays, the others become their nearest form. `replaced` lists each replaced
// character once, in the order of first appearance. Meant for the user's own text (names): the
// program's own texts must encode as they are.
struct Windows1251Fit {
    std::string text;  // UTF-8, every character of it in Windows-1251
    std::vector<Windows1251Replacement> replaced;
};
Windows1251Fit FitToWindows1251(std::string_view utf8);

// Adds the replacements of `more` not yet in `into`, keeping the order of first appearance.
void MergeReplacements(std::vector<Windows1251Replacement>& into, const std::vector<Windows1251Replacement>& more);

// What the user is told after a file was written with replacements: one line in Russian listing
// each replaced character and what stands for it. Empty when nothing was replaced.
std::string ReplacementNotice(const std::vector<Windows1251Replacement>& replaced);

}  // namespace orbilune
