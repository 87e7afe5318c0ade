#pragma once

#include <string_view>

class QLineEdit;
class QWidget;

namespace orbilune {

// The maker's addresses that the hidden messages give. The program has no site of its own yet,
// so these lie in the domain reserved for examples.
inline constexpr std::string_view kMakerSite = "https://orbilune.example.org";
inline constexpr std::string_view kMakerJournal = "https://journal.example.org/kestrow";

// The word that, typed alone into a name field, uncovers a hidden message.
inline constexpr std::string_view kEasterEggWord = "kestrow";

// Box A: the word in the first-name field only; box B: in the surname field only.
inline constexpr std::string_view kEasterEggACaption =
    "Что-то странное. Окошко какое-то с кнопочкой %) Да и текстик...ой-ей-ей...";
inline constexpr std::string_view kEasterEggBCaption =
    "Вроде это второй \"Easter Egg\"(шутка в программе), или третий? Ааа...кто их разберет...";

const std::string& EasterEggAText();
const std::string& EasterEggBText();

// The word alone in one name field shows that field's message over `owner` and empties the
// field; in both fields it does nothing.
void RevealHiddenMessages(QWidget* owner, QLineEdit* name, QLineEdit* surname);

// The biorhythm gauges hide the third one.
inline constexpr std::string_view kGaugeJokeCaption = "Повылезали тут всякие окошечки с кнопочками...";
inline constexpr std::string_view kGaugeJokeShort = "Ух ты, оказывается тут есть и третий EE =]";
inline constexpr std::string_view kGaugeJokeLong =
    "Ух ты, оказывается, тут есть и третий \"Easter Egg\"(шутка в программе) =]";

}  // namespace orbilune
