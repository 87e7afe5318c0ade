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

    p.birth = birth;
    const int day = birth.day(), month = birth.month();
    p.zodiac = ZodiacSignOf(day, month);
    p.egyptIndex = EgyptIndexOf(day, month);
    p.koreanIndex = KoreanIndexOf(day, month);
    p.druidIndex = DruidIndexOf(day, month);
    p.element = ElementOf(p.zodiac);
    p.flowerIndex = FlowerIndexOf(day, month);

    p.eastern = EasternAnimalOf(p.birthDate()).value();  // every birth year has its animal
    p.zoroIndex = ZoroIndexOf(p.birthDate());

    p.biorhythm = ComputeBiorhythms(p.birthDate(), startDate, cycles);
    t.biorhythm = BiorhythmSummary(p.biorhythm, decimalSeparator);

    t.zodiac = ZodiacTitle(p.zodiac);
    t.druid = DruidTreeName(p.druidIndex);
    t.egypt = EgyptGodName(p.egyptIndex);
    t.eastern = EasternYearTitle(p.eastern, birth.year());
    t.famousCaption = "В год " + std::string(EasternAnimalGenitive(p.eastern)) + " родились:";
    t.zoro = ZoroTotemName(p.zoroIndex);
    t.korean = KoreanBreedName(p.koreanIndex);
    t.professions = ProfessionsSummary(p.zodiac);
    t.element = ElementName(p.element);
    t.flower = FlowerName(p.flowerIndex);
    t.gastro = GastroProducts(p.zodiac);
    t.colours = SignColours(p.zodiac);
    t.rakes = RakesJoke(p.zodiac);
    t.faults = FaultsText(p.birthDate());
    t.famousPeople = EasternFamousPeople(p.eastern);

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
