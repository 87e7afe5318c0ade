#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/base/calendar.h"
#include "core/biorhythm/biorhythm.h"
#include "core/horoscope/eastern.h"
#include "core/horoscope/zodiac.h"

namespace orbilune {

// One of the two people compared: the birth date and the names as typed.
struct ComparedPerson {
    CivilDate birth;
    std::string name;
    std::string surname;
};

// The article of a pair of signs (either order): heading "Овен и Телец", the verdict line, an
// empty line, the text.
std::string_view ZodiacPairArticle(ZodiacSign a, ZodiacSign b);

// The traditional relation of two Eastern animals.
enum class EasternRelation {
    Allies = 1,  // two animals of one triad (Крыса, Дракон, Обезьяна; Бык, Змея, Петух; …)
    Opposites = 2,  // one of the six opposing pairs, six years apart
    SameAnimal = 3,
    Other = 4,
};
EasternRelation EasternRelationOf(EasternAnimal a, EasternAnimal b);
std::string_view EasternRelationArticle(EasternRelation relation);

// The animal in the nominative, as the pair line names it ("Вол(Бык)").
std::string_view EasternAnimalName(EasternAnimal animal);

// The text of a pair of name numbers 1..9 (either order); empty when a number is 0.
std::string_view NumberPairArticle(int numberA, int numberB);

// The biorhythm compatibility of two people: for each cycle |cos(pi d / T)| x 100 %, d the days
// between the two births, T the cycle's length; 100 % when the cycles run in step, 0 % when
// opposite. Percents rounded to hundredths; the average of the three, likewise.
struct BiorhythmCompatibility {
    long long daysApart = 0;
    std::array<double, 3> percent{};  // by Cycle
    double average = 0;
};
BiorhythmCompatibility CompareBiorhythms(const CivilDate& a, const CivilDate& b, CycleSet cycles);

// The verdict line of the biorhythm part, by the average.
std::string_view BiorhythmVerdict(double average);

// The four parts of the page, each a heading, a verdict line and its text (LF between lines).
struct CompatibilityPart {
    std::string heading;
    std::string verdict;
    std::string text;
};
struct Compatibility {
    // The two people, names as typed and birth dates: "Анна, 01.01.1990 – 15.03.1985". The user's
    // own text, which every format writes as text; it carries no caption of its own.
    std::string people;
    std::array<CompatibilityPart, 4> parts;
};
Compatibility ComposeCompatibility(const ComparedPerson& a, const ComparedPerson& b, CycleSet cycles,
                                   std::string_view decimalSeparator);

// What the page and the report section are called.
inline constexpr std::string_view kCompatibilityCaption = "Совместимость";

// The parts, each heading, verdict and text, with an empty line between parts.
std::string CompatibilityPartsText(const Compatibility& compatibility);

// The whole page as the window shows it, where nothing else names it: the caption and the
// people on the first line ("Совместимость: Анна, … – …"), an empty line, then the parts.
std::string CompatibilityPageText(const Compatibility& compatibility);

}  // namespace orbilune
