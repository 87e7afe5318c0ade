#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orbilune {

// The pages of the main window: the main page, the text pages of the readings and the
// biorhythm page.
enum class Page {
    Main,
    Zodiac,
    Druid,
    Eastern,
    Egypt,
    NameNumber,
    Professions,
    Zoroastrian,
    Korean,
    Gastronomic,
    Flower,
    Element,
    Kabbalah,
    Pythagoras,
    Biorhythms,
    Compatibility,
};

inline constexpr std::size_t kPageCount = 16;

// What opened a page. A navigation button shows the page and leaves the focus where it is; a
// pop-up item or a summary label then focuses the page's navigation button. The labels are
// always enabled and do nothing before the first calculation pass.
enum class PageOrigin { Button, PopupItem, Label };

// Where a navigation button stands: in "Навигация" or in "Дополнительно:", at `y` in its box.
struct ButtonPlace {
    bool extra;
    int y;
    int height;
};

// One page with the three commands that open it: its navigation button, its item in the
// pop-up menu's "Открыть..." and its summary row on the main page (label and row caption;
// none for the main page itself).
struct PageCommand {
    Page page;
    std::string_view buttonName;
    std::string_view buttonCaption;
    ButtonPlace buttonPlace;
    std::string_view popupName;
    std::string_view popupCaption;
    int popupPosition;  // place in "Открыть...": the element comes before the flower there
    std::string_view labelName;
    std::string_view rowCaption;
    std::string_view labelCaption;
};

// In the order of the navigation buttons and the summary rows.
// clang-format off
inline constexpr std::array<PageCommand, kPageCount> kPageCommands = {{
    {Page::Main, "BNavMain", "Главная", {false, 20, 25}, "PMain", "Главная", 0, "", "", ""},
    {Page::Zodiac, "BNavZod", "Зодиакальный", {false, 46, 25}, "PZod", "Зодиакальный", 1, "LZod", "Зодиакальный:",
     "Знак"},
    {Page::Druid, "BNavDruid", "Друидов", {false, 72, 25}, "PDruid", "Друидов", 2, "LDruid", "Друидов:", "Дерево"},
    {Page::Eastern, "BNavJap", "Японский", {false, 98, 25}, "PJapan", "Японский", 3, "LJapan", "Японский:",
     "Животное года"},
    {Page::Egypt, "BNavEgypt", "Египетский", {false, 124, 25}, "PEgypt", "Египетский", 4, "LEgypt", "Египетский:",
     "Бог"},
    {Page::NameNumber, "BNavNum", "Описание имени", {false, 150, 25}, "PNumName", "Число имени", 5, "LNumName",
     "Описание имени:", "Число вашего имени"},
    {Page::Professions, "BNavProf", "Профессии", {false, 176, 25}, "PProf", "Профессии", 6, "LProf", "Профессии: ",
     "Профессии"},
    {Page::Zoroastrian, "BNavZoro", "Зороастрийский", {false, 202, 25}, "PZoro", "Зороастрийский", 7, "LZoro",
     "Зороастрийский:", "Животное"},
    {Page::Korean, "BNavKor", "Корейский", {false, 228, 25}, "PKor", "Корейский", 8, "LKor", "Корейский:",
     "Порода собак"},
    {Page::Gastronomic, "BNavGastr", "Гастрономия", {false, 254, 25}, "PGastr", "Гастрономический", 9, "LGastr",
     "Гастрономический:", "Продукты"},
    {Page::Flower, "BNavFlow", "Цветочный", {false, 280, 25}, "PFlow", "Цветочный", 11, "LCvet", "Цветочный:",
     "Цветок"},
    {Page::Element, "BNavElem", "Стихия", {false, 306, 25}, "PElem", "Стихия", 10, "LElem", "Стихия:",
     "Стихия вашего знака"},
    {Page::Kabbalah, "BKab", "Каббала", {true, 18, 24}, "PKab", "Каббала", 12, "LKab", "Каббала:", "Сумма"},
    {Page::Pythagoras, "BPif", "Система Пифагора", {true, 43, 24}, "PPif", "Система Пифагора", 13, "LPif",
     "Система Пифагора:", "Приход"},
    {Page::Biorhythms, "BBio", "Биоритмы", {true, 68, 24}, "PBio", "Биоритмы", 14, "LBioRyt", "Биоритмы:",
     "Проценты"},
    {Page::Compatibility, "BComp", "Совместимость", {true, 93, 24}, "PComp", "Совместимость", 15, "", "", ""},
}};
// clang-format on

constexpr bool PagesInOrder()
{
    for (std::size_t i = 0; i < kPageCommands.size(); ++i) {
        if (static_cast<std::size_t>(kPageCommands[i].page) != i)
            return false;
    }
    return true;
}
static_assert(PagesInOrder(), "kPageCommands lists every page once, in the order of Page");

constexpr const PageCommand& CommandOf(Page page) { return kPageCommands[static_cast<std::size_t>(page)]; }

}  // namespace orbilune
