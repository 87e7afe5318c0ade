/*
 * Turns a birth date and the entered names into one CalculationPass: a BirthProfile of sign
 * indices, dates and stored reading texts, plus the ready captions for the main page.
 * RunCalculationPass fills the profile first and then builds every caption from those indices, so
 * a caption can only be as current as the profile fields set before it.
 */
#include "app/calculation_pass.h"

#include "horoscope/druid.h"
#include "horoscope/eastern.h"
#include "horoscope/egypt.h"
#include "horoscope/flower.h"
#include "horoscope/gastro_professions.h"
#include "horoscope/korean.h"
#include "horoscope/text_corpus.h"
#include "horoscope/zodiac.h"
#include "horoscope/zoroastrian.h"
#include "numerology/kabbalah.h"
#include "numerology/name_number.h"
#include "numerology/pythagoras.h"

namespace orbilune {

CalculationPass RunCalculationPass(const BirthProfile& previous, const CivilDate& birth,
                                   const PassNames& names, const CivilDate& startDate,
                                   std::string_view decimalSeparator)
{
    CalculationPass pass;
    BirthProfile& p = pass.profile;
    MainPageTexts& t = pass.page;

    p.nameNumber = NameNumberOf(names.typedFirstName);
    // A name number of zero or below shows the kNoName text instead of a number.
    t.nameNumber = p.nameNumber > 0 ? std::to_string(p.nameNumber) : std::string(kNoName);

    p.day = birth.day;
    p.month = birth.month;
    p.zodiacIndex = ZodiacIndexOf(p.day, p.month);
    p.egyptIndex = EgyptIndexOf(p.day, p.month);
    p.koreanIndex = KoreanIndexOf(p.day, p.month);
    p.druidIndex = DruidIndexOf(p.day, p.month);
    // The element is taken from the zodiac index, so this must stay after the zodiac index is
    // stored.
    p.elementIndex = ElementIndexOf(p.zodiacIndex);
    p.flowerIndex = FlowerIndexOf(p.day, p.month);

    p.year = birth.year;
    p.easternIndex = EasternIndexOf(p.day, p.month, p.year);
    p.zoroIndex = ZoroIndexOf(p.day, p.month, p.year);

    // birthDate() reads the day, month and year stored above, so this call must stay after the
    // year is set.
    p.biorhythm = ComputeBiorhythms(p.birthDate(), startDate);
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
    t.faults = FaultsText(p.day, p.month, p.year);
    t.famousPeople = EasternFamousPeople(p.easternIndex);

    // Any character counts as a name here, blanks included.
    if (!names.firstName.empty() && !names.surname.empty()) {
        p.kabbalahText = KabbalahReading(names.firstName, names.surname).sumText;
        t.kabbalah = p.kabbalahText;
    } else {
        // Without both names the profile keeps the previous pass's Kabbalah sum, while the page
        // shows the kNoNameOrSurname text instead of it.
        p.kabbalahText = previous.kabbalahText;
        t.kabbalah = kNoNameOrSurname;
    }

    p.pythagorasText = PythagorasReading(p.day, p.month, p.year).arrivalsText;
    t.pythagoras = p.pythagorasText;
    return pass;
}

}  // namespace orbilune
