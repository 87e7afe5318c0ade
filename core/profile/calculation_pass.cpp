#include "core/profile/calculation_pass.h"

#include "core/horoscope/druid.h"
#include "core/horoscope/eastern.h"
#include "core/horoscope/egypt.h"
#include "core/horoscope/flower.h"
#include "core/horoscope/gastro_professions.h"
#include "core/horoscope/korean.h"
#include "core/horoscope/text_corpus.h"
#include "core/horoscope/zodiac.h"
#include "core/horoscope/zoroastrian.h"
#include "core/numerology/kabbalah.h"
#include "core/numerology/name_number.h"
#include "core/numerology/pythagoras.h"

namespace orbilune {

CalculationPass RunCalculationPass(const BirthProfile& previous, const CivilDate& birth, const PassNames& names,
                                   const CivilDate& startDate, std::string_view decimalSeparator, CycleSet cycles)
{
    CalculationPass pass;
    BirthProfile& p = pass.profile;
    MainPageTexts& t = pass.page;

    p.nameNumber = NameNumberOf(names.typedFirstName);
    t.nameNumber = p.nameNumber > 0 ? std::to_string(p.nameNumber) : std::string(kNoName);

    p.day = birth.day;
    p.month = birth.month;
    p.zodiacIndex = ZodiacIndexOf(p.day, p.month);
    p.egyptIndex = EgyptIndexOf(p.day, p.month);
    p.koreanIndex = KoreanIndexOf(p.day, p.month);
    p.druidIndex = DruidIndexOf(p.day, p.month);
    p.elementIndex = ElementIndexOf(p.zodiacIndex);
    p.flowerIndex = FlowerIndexOf(p.day, p.month);

    p.year = birth.year;
    p.easternIndex = EasternIndexOf(p.birthDate());
    p.zoroIndex = ZoroIndexOf(p.birthDate());

    p.biorhythm = ComputeBiorhythms(p.birthDate(), startDate, cycles);
    t.biorhythm = BiorhythmSummary(p.biorhythm, decimalSeparator);

    t.zodiac = ZodiacTitle(p.zodiacIndex);
    t.druid = DruidTreeName(p.druidIndex);
    t.egypt = EgyptGodName(p.egyptIndex);
    t.eastern = EasternYearTitle(p.easternIndex, p.year);
    t.famousCaption = "В год " + std::string(EasternAnimalGenitive(p.easternIndex)) + " родились:";
    t.zoro = ZoroTotemName(p.zoroIndex);
    t.korean = KoreanBreedName(p.koreanIndex);
    t.professions = ProfessionsSummary(p.zodiacIndex);
    t.element = ElementName(p.elementIndex);
    t.flower = FlowerName(p.flowerIndex);
    t.gastro = GastroProducts(p.zodiacIndex);
    t.colours = SignColours(p.zodiacIndex);
    t.rakes = RakesJoke(p.zodiacIndex);
    t.faults = FaultsText(p.birthDate());
    t.famousPeople = EasternFamousPeople(p.easternIndex);

    if (const auto kabbalah = KabbalahReadingOfTypedNames(names.firstName, names.surname)) {
        p.kabbalahText = kabbalah->sumText;
        t.kabbalah = p.kabbalahText;
    } else {
        p.kabbalahText = previous.kabbalahText;
        t.kabbalah = kNoNameOrSurname;
    }

    p.pythagorasText = PythagorasReading(p.birthDate()).arrivalsText;
    t.pythagoras = p.pythagorasText;
    return pass;
}

}  // namespace orbilune
