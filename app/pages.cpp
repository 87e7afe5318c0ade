#include "app/pages.h"

#include "horoscope/text_corpus.h"

namespace orbilune {

std::string GastronomicPageText(int zodiacIndex, int elementIndex)
{
    std::string text = "Общий:\n\n";
    text += GastroElementArticles(elementIndex);
    text += "\n\nИндивидуальный:\n\n";
    text += GastroSignArticles(zodiacIndex);
    return text;
}

std::string ReadingPageText(ReadingPage page, const BirthProfile& p)
{
    switch (page) {
    case ReadingPage::Zodiac: return std::string(ZodiacArticles(p.zodiacIndex));
    case ReadingPage::Element: return std::string(ElementArticles(p.elementIndex));
    case ReadingPage::Druid: return std::string(DruidTreeArticles(p.druidIndex));
    case ReadingPage::Eastern: return std::string(EasternYearArticles(p.easternIndex));
    case ReadingPage::Egypt: return std::string(EgyptGodArticles(p.egyptIndex));
    case ReadingPage::Zoroastrian: return std::string(ZoroTotemArticles(p.zoroIndex));
    case ReadingPage::Flower: return std::string(FlowerArticles(p.flowerIndex));
    case ReadingPage::Korean: return std::string(KoreanBreedArticles(p.koreanIndex));
    case ReadingPage::Professions: return std::string(ProfessionArticles(p.zodiacIndex));
    case ReadingPage::Gastronomic: return GastronomicPageText(p.zodiacIndex, p.elementIndex);
    }
    return {};
}

std::string NameNumberPageText(int nameNumber)
{
    return nameNumber > 0 ? std::string(NameNumberArticle(nameNumber)) : std::string(kNoName);
}

}  // namespace orbilune
