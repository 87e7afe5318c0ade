#include "core/profile/pages.h"

#include "core/horoscope/text_corpus.h"
#include "core/numerology/name_dictionary.h"
#include "core/numerology/pythagoras.h"

namespace orbilune {

std::string GastronomicPageText(const BirthProfile& p)
{
    std::string text = "Общий:\n\n";
    text += GastroElementArticles(p.element);
    text += "\n\nИндивидуальный:\n\n";
    text += GastroSignArticles(p.zodiac);
    return text;
}

std::string ReadingPageText(ReadingPage page, const BirthProfile& p)
{
    switch (page) {
    case ReadingPage::Zodiac: return std::string(ZodiacArticles(p.zodiac));
    case ReadingPage::Element: return std::string(ElementArticles(p.element));
    case ReadingPage::Druid: return std::string(DruidTreeArticles(p.druidIndex));
    case ReadingPage::Eastern: return std::string(EasternYearArticles(p.eastern));
    case ReadingPage::Egypt: return std::string(EgyptGodArticles(p.egyptIndex));
    case ReadingPage::Zoroastrian: return std::string(ZoroTotemArticles(p.zoroIndex));
    case ReadingPage::Flower: return std::string(FlowerArticles(p.flowerIndex));
    case ReadingPage::Korean: return std::string(KoreanBreedArticles(p.koreanIndex));
    case ReadingPage::Professions: return std::string(ProfessionArticles(p.zodiac));
    case ReadingPage::Gastronomic: return GastronomicPageText(p);
    }
    return {};
}

std::string NameNumberPageText(int nameNumber)
{
    return nameNumber > 0 ? std::string(NameNumberArticle(nameNumber)) : std::string(kNoName);
}

std::string NameDescriptionPageText(std::string_view nameField, int nameNumber)
{
    if (nameNumber <= 0)
        return std::string(kNoName);
    const std::string_view article = NameNumberArticle(nameNumber);
    if (nameField.empty())
        return std::string(article);
    return DescribeName(nameField) + "\n\n" + std::string(article);
}

std::string KabbalahPageText(BirthProfile& profile, std::string_view firstName, std::string_view surname)
{
    const auto reading = KabbalahReadingOfTypedNames(firstName, surname);
    if (!reading)
        return std::string(kNoNameOrSurname);
    profile.kabbalahText = reading->sumText;
    return reading->reading;
}

std::string PythagorasPageText(BirthProfile& profile)
{
    PythagorasResult reading = PythagorasReading(profile.birthDate());
    profile.pythagorasText = reading.arrivalsText;
    return std::move(reading.reading);
}

}  // namespace orbilune
