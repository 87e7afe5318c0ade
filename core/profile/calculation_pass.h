#pragma once

#include <string>
#include <string_view>

#include "core/base/calendar.h"
#include "core/base/name_length.h"
#include "core/biorhythm/biorhythm.h"
#include "core/horoscope/eastern.h"
#include "core/horoscope/zodiac.h"
#include "core/numerology/kabbalah.h"
#include "core/numerology/name_number.h"

namespace orbilune {

// What the program knows about the person after a calculation pass. Only numbers and the two
// summaries: the first name and the surname are never stored, every reader takes them from the
// name fields when it runs. Before the first pass every number is zero, every text empty, the
// date CivilDate's default and the sign, element and animal the first of their kind; nothing reads
// them before a pass.
struct BirthProfile {
    CivilDate birth;  // of a birth year
    ZodiacSign zodiac = ZodiacSign::Aries;
    int egyptIndex = 0;  // 1..12
    EasternAnimal eastern = EasternAnimal::Monkey;
    int koreanIndex = 0;  // 1..18
    int druidIndex = 0;   // 1..22
    Element element = Element::Fire;
    int nameNumber = 0;          // 0..9; 0 = no letter of the name counts
    int zoroIndex = 0;           // 1..32
    int flowerIndex = 0;         // 1..36
    BiorhythmValues biorhythm;   // for the date the program was started
    std::string kabbalahText;    // decimal text of the last Kabbalah sum
    std::string pythagorasText;  // decimal text of the Pythagoras number of arrivals

    const CivilDate& birthDate() const { return birth; }
};

// The names a pass reads. The name number comes from the first name as it stood when the pass
// began; the Kabbalah sum from both fields as they stand after the window's hidden messages
// (which may empty one of them). Without hidden messages all three are simply the two fields.
struct PassNames {
    std::string_view typedFirstName;
    std::string_view firstName;
    std::string_view surname;

    static PassNames Plain(std::string_view first, std::string_view surname) { return {first, first, surname}; }
};

// Every caption and box text a pass writes onto the main page, in the order the pass writes
// them. The window copies them onto its controls and shows the picture of `zodiac`.
struct MainPageTexts {
    std::string nameNumber;     // LNumName
    std::string biorhythm;      // LBioRyt
    std::string zodiac;         // LZod (the picture Image1 follows it)
    std::string druid;          // LDruid
    std::string egypt;          // LEgypt
    std::string eastern;        // LJapan
    std::string famousCaption;  // caption of the group box GFam
    std::string zoro;           // LZoro
    std::string korean;         // LKor
    std::string professions;    // LProf
    std::string element;        // LElem
    std::string flower;         // LCvet
    std::string gastro;         // LGastr
    std::string colours;        // EColor
    std::string rakes;          // EJoke
    std::string faults;         // EMinus
    std::string famousPeople;   // EFam
    std::string kabbalah;       // LKab
    std::string pythagoras;     // LPif
};

struct CalculationPass {
    BirthProfile profile;
    MainPageTexts page;
};

// The calculation pass for a birth date from the lists (a birth year, see IsBirthYear), the names, and
// the date the program was started. `previous` is the profile of the last pass (or an empty one):
// the pass overwrites every field except kabbalahText, which survives when the first name or the
// surname is empty. Percents are written with `decimalSeparator`; the biorhythms follow `cycles`.
CalculationPass RunCalculationPass(const BirthProfile& previous, const CivilDate& birth, const PassNames& names,
                                   const CivilDate& startDate, std::string_view decimalSeparator,
                                   CycleSet cycles = CycleSet::Program);

}  // namespace orbilune
