/*
 * Checks the embedded article texts table by table. Each entry of Tables() gives the folder its
 * files live in, a reader that takes a 1-based row, and the exact first line each row must have.
 * One test reads every row and checks its heading, line endings, characters and Windows-1251
 * encodability. Another compares each row with its file on disk. The remaining tests check that
 * Aquarius reads the Water element's diet text, and that ReadingPageText shows whole articles for
 * a BirthProfile.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/utf8.h"
#include "core/base/windows1251.h"
#include "core/horoscope/text_corpus.h"
#include "core/profile/pages.h"

namespace orbilune {
namespace {

// The number of rows checked is keys.size(), so the key list also sets the table's length. The
// eastern-people table gets twelve rows from twelve blank keys.
struct Table {
    const char* folder;
    std::function<std::string_view(int)> read;
    std::vector<std::string> keys;  // line 1 of each row; empty: the row has no heading
    bool byKind = false;            // read through a sign, animal or element: no row outside the table
};

// A table read through its kind (sign, animal, element), as rows 1..N.
template <typename Kind>
std::function<std::string_view(int)> ByKind(std::string_view (*read)(Kind))
{
    // The row number is cast to Kind as it stands, with no shift.
    return [read](int row) { return read(static_cast<Kind>(row)); };
}

const std::vector<Table>& Tables()
{
    // A function-local static, built once on the first call and shared by both corpus tests. Keys
    // are compared exactly, leading blanks and trailing dots included: " ГОД ВОЛА(БЫКА)." starts
    // with a blank.
    static const std::vector<Table> tables = {
        {"zodiac",
         ByKind(ZodiacArticles),
         {"ОВЕН",
          "ТЕЛЕЦ",
          "БЛИЗНЕЦЫ",
          "РАК",
          "ЛЕВ",
          "ДЕВА",
          "ВЕСЫ",
          "СКОРПИОН",
          "СТРЕЛЕЦ",
          "КОЗЕРОГ",
          "ВОДОЛЕЙ",
          "РЫБЫ"},
         true},
        {"egypt",
         EgyptGodArticles,
         {"НИЛ", "АМОН-РА", "НУТ", "ОЗИРИС", "ГЕБ", "БАСТЕТ", "СЕХМЕТ", "ГОР", "СЕТ", "АНУБИС", "ТОТ", "ИЗИДА"}},
        {"eastern",
         ByKind(EasternYearArticles),
         {"ГОД ОБЕЗЬЯНЫ",
          "ГОД ПЕТУХА.",
          "ГОД СОБАКИ.",
          "ГОД КАБАНА(СВИНЬЯ).",
          "ГОД КРЫСЫ.",
          " ГОД ВОЛА(БЫКА).",
          "ГОД ТИГРА.",
          "ГОД КРОЛИКА.",
          "ГОД ДРАКОНА.",
          " ГОД ЗМЕИ.",
          "ГОД ЛОШАДИ.",
          "ГОД ОВЦЫ."},
         true},
        {"eastern-people", ByKind(EasternFamousPeople), std::vector<std::string>(12), true},
        {"element", ByKind(ElementArticles), {"Огонь", "Земля", "Воздух", "Вода"}, true},
        {"name-number",
         NameNumberArticles,
         {"Число имени 1",
          "Число имени 2",
          "Число имени 3",
          "Число имени 4",
          "Число имени 5",
          "Число имени 6",
          "Число имени 7",
          "Число имени 8",
          "Число имени 9"}},
        {"zoro",
         ZoroTotemArticles,
         {"Олень",    "Баран",         "Мангуст", "Волк",   "Аист",    "Паук",     "Змея(уж)", "Бобер",
          "Черепаха", "Сорока",        "Белка",   "Ворон",  "Петух",   "Тур(Бык)", "Барсук",   "Верблюд",
          "Еж",       "Лань",          "Слон",    "Конь",   "Гепард",  "Павлин",   "Лебедь",   "Рысь/Соловей",
          "Осел",     "Белый Медведь", "Орел",    "Лисица", "Дельфин", "Вепрь",    "Сова",     "Сокол"}},
        {"druid", DruidTreeArticles, {"ЯБЛОНЯ",  "ПИХТА",  "ВЯЗ",
                                      "КИПАРИС", "ТОПОЛЬ", "КАРКАС ЮЖНЫЙ(КЕДР)",
                                      "СОСНА",   "ИВА",    "ЛИПА",
                                      "ОРЕШНИК", "РЯБИНА", "КЛЁН",
                                      "ОРЕХ",    "ЖАСМИН", "КАШТАН",
                                      "ЯСЕНЬ",   "ГРАБ",   "ФИГОВОЕ ДЕРЕВО - ИНЖИР",
                                      "ДУБ",     "БЕРЕЗА", "ОЛИВКОВОЕ ДЕРЕВО ( МАСЛИНА)",
                                      "БУК"}},
        {"flower", FlowerArticles, {"Горечавка желтая", "Чертополох", "Бессмертник", "Омела",
                                    "Красавка",         "Мимоза",     "Мак",         "Лилия",
                                    "Наперстянка",      "Магнолия",   "Гортензия",   "Георгин",
                                    "Ландыш",           "Портулак",   "Ромашка",     "Колокольчик",
                                    "Маргаритка",       "Тюльпан",    "Кувшинка",    "Фиалка",
                                    "Шиповник",         "Подсолнух",  "Роза",        "Дельфиниум",
                                    "Гвоздика",         "Астра",      "Вереск",      "Камелия",
                                    "Сирень",           "Фрезия",     "Орхидея",     "Пион",
                                    "Гладиолус",        "Одуванчик",  "Лотос",       "Эдельвейс"}},
        {"gastro-element",
         ByKind(GastroElementArticles),
         {"Стихия Огня", "Стихия Земли", "Стихия Воздуха", "Стихия Воды"},
         true},
        {"korean",
         KoreanBreedArticles,
         {"ЧАУ-ЧАУ",
          "ОВЧАРКА",
          "ДОГ",
          "ДОБЕРМАН",
          "ПУДЕЛЬ",
          "БУЛЬДОГ",
          "КОЛЛИ",
          "ЛАЙКА",
          "БОЛОНКА",
          "ПЕКИНЕС",
          "ЛЕВРЕТКА",
          "ФОКСТЕРЬЕР",
          "ТАКСА",
          "РИЗЕНШНАУЦЕР",
          "НЬЮФАУНДЛЕНД (ВОДОЛАЗ)",
          "СЕНБЕРНАР",
          "СПАНИЕЛЬ",
          "СЕТТЕР"}},
        {"profession",
         ByKind(ProfessionArticles),
         {"Овен",
          "Телец",
          "Близнецы",
          "Рак",
          "Лев",
          "Дева",
          "Весы",
          "Скорпион",
          "Стрелец",
          "Козерог",
          "Водолей",
          "Рыбы"},
         true},
    };
    return tables;
}

// With no newline, find returns npos and substr(0, npos) keeps the whole text, so a one-line text
// is its own first line.
std::string FirstLine(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

bool AllowedCharacter(char32_t c)
{
    // This allows newline, printable ASCII from 0x20 to 0x7E, the Cyrillic block from А to я, Ё
    // and ё (which lie outside that block), and four typographic marks. Tab and carriage return
    // are rejected here and also checked separately below.
    return c == U'\n' || (c >= 0x20 && c < 0x7F) || (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё' || c == U'–' ||
           c == U'“' || c == U'”' || c == U'…';
}

TEST(TextCorpus, EveryTableHasItsRowsKeysAndCleanText)
{
    // Counts code points across all rows. It must exceed 200000 at the end, so a cut-short corpus
    // fails even if every row passes.
    std::size_t total = 0;
    for (const Table& table : Tables()) {
        const int rows = static_cast<int>(table.keys.size());
        for (int row = 1; row <= rows; ++row) {
            const std::string_view text = table.read(row);
            SCOPED_TRACE(std::string(table.folder) + " row " + std::to_string(row));
            ASSERT_FALSE(text.empty());
            total += Utf8Length(text);
            // A blank key skips only the heading check; the remaining checks still run.
            if (const std::string& key = table.keys[static_cast<std::size_t>(row - 1)]; !key.empty()) {
                EXPECT_EQ(FirstLine(text), key);
            }
            EXPECT_EQ(text.find('\r'), std::string_view::npos);
            EXPECT_EQ(text.find('\t'), std::string_view::npos);
            // back() is only reached on a non-empty text because of the ASSERT above. A text must
            // not end in a newline, matching ArticleFile, which strips one.
            EXPECT_NE(text.back(), '\n');
            // ASSERT stops the row at its first disallowed character and prints its code point in
            // hex.
            for (char32_t c : DecodeUtf8(text))
                ASSERT_TRUE(AllowedCharacter(c)) << "U+" << std::hex << static_cast<unsigned>(c);
            // Each row must also encode into Windows-1251; when ok() is false, errorMessage()
            // explains why.
            const Windows1251Result encoded = EncodeWindows1251(text);
            EXPECT_TRUE(encoded.ok()) << encoded.errorMessage();
        }
        // Tables read by a plain int must give empty text at row 0 and at one past their last row.
        // Tables with byKind set are not probed outside 1..N.
        if (!table.byKind) {
            EXPECT_TRUE(table.read(0).empty()) << table.folder;
            EXPECT_TRUE(table.read(rows + 1).empty()) << table.folder;
        }
    }
    // The eleven individual diet texts, read through the signs.
    for (ZodiacSign sign : kZodiacSigns)
        EXPECT_FALSE(GastroSignArticles(sign).empty()) << ZodiacName(sign);
    EXPECT_GT(total, 200000U);
}

// The text of an article file as the program holds it: without the newline that ends the file.
std::string ArticleFile(const std::string& folder, int row)
{
    // Rows below 10 get a leading zero: row 7 reads "07.txt" and row 12 reads "12.txt".
    const std::string name = (row < 10 ? "0" : "") + std::to_string(row) + ".txt";
    // The file is opened in binary mode, so carriage returns reach the comparison unchanged. If
    // the file cannot be opened, the content stays empty and the caller's ASSERT_FALSE reports it.
    std::ifstream file(std::string(ORBILUNE_SOURCE_DIR) + "/core/horoscope/texts/" + folder + "/" + name,
                       std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    std::string text = content.str();
    // Only one final newline is removed. A file ending in two keeps one, which the corpus test's
    // back() check rejects.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

TEST(TextCorpus, EmbeddedTextsEqualTheirFiles)
{
    for (const Table& table : Tables()) {
        for (int row = 1; row <= static_cast<int>(table.keys.size()); ++row) {
            const std::string expected = ArticleFile(table.folder, row);
            ASSERT_FALSE(expected.empty()) << table.folder << "/" << row;
            // The embedded text must equal its file exactly, apart from the one stripped final
            // newline.
            EXPECT_EQ(table.read(row), expected) << table.folder << "/" << row;
        }
    }
}

TEST(TextCorpus, GastroSignTextsThroughTheSignMap)
{
    // Headings indexed by Index(sign). Aquarius's slot holds the Water element's heading rather
    // than a sign name.
    const char* headings[12] = {"Овен",
                                "Телец",
                                "Близнецы",
                                "Рак",
                                "Лев",
                                "Дева",
                                "Весы",
                                "Скорпион",
                                "Стрелец",
                                "Козерог",
                                "Стихия Воды",
                                "Рыбы"};
    for (ZodiacSign sign : kZodiacSigns)
        EXPECT_EQ(FirstLine(GastroSignArticles(sign)), headings[Index(sign)]) << ZodiacName(sign);
    // Aquarius has no text of its own: it reads the general diet of the Water element.
    EXPECT_EQ(GastroSignArticles(ZodiacSign::Aquarius), ArticleFile("gastro-element", 4));
}

TEST(TextCorpus, DistinctTreesOnTheEquinoxAndTheSolstice)
{
    // Rows 19 and 20 are the single-day trees of 21 March and 24 June; they must have different
    // articles.
    EXPECT_EQ(FirstLine(DruidTreeArticles(19)), "ДУБ");
    EXPECT_EQ(FirstLine(DruidTreeArticles(20)), "БЕРЕЗА");
    EXPECT_NE(DruidTreeArticles(19), DruidTreeArticles(20));
}

TEST(Pages, LongestZodiacArticleIsShownWhole)
{
    // Picks the zodiac article with the most bytes; on a tie the earlier sign is kept.
    ZodiacSign longest = ZodiacSign::Aries;
    for (ZodiacSign sign : kZodiacSigns) {
        if (ZodiacArticles(sign).size() > ZodiacArticles(longest).size())
            longest = sign;
    }
    BirthProfile profile;
    profile.zodiac = longest;
    // Only zodiac is set on the profile. The page must equal the article whole, so a long article
    // is not shortened on its way to the page.
    const std::string page = ReadingPageText(ReadingPage::Zodiac, profile);
    EXPECT_EQ(page, ZodiacArticles(longest));
    EXPECT_GT(Utf8Length(page), 5000U);
    EXPECT_NE(page.find("\n\nСовместимые знаки\n"), std::string::npos);
}

TEST(Pages, GastronomicPage)
{
    struct Case {
        ZodiacSign sign;
        Element element;
        const char* general;
        const char* individual;
    };
    const Case cases[] = {
        {ZodiacSign::Aries, Element::Fire, "Стихия Огня", "Овен"},
        {ZodiacSign::Aquarius, Element::Air, "Стихия Воздуха", "Стихия Воды"},
        {ZodiacSign::Pisces, Element::Water, "Стихия Воды", "Рыбы"},
    };
    for (const Case& c : cases) {
        // The page is the "Общий:" heading, the element's article, then "Индивидуальный:" and the
        // sign's article, each heading followed by a blank line. Aquarius therefore shows the Air
        // text first and the Water text second.
        const std::string expected = "Общий:\n\n" + std::string(GastroElementArticles(c.element)) +
                                     "\n\nИндивидуальный:\n\n" + std::string(GastroSignArticles(c.sign));
        BirthProfile profile;
        profile.zodiac = c.sign;
        profile.element = c.element;
        const std::string page = ReadingPageText(ReadingPage::Gastronomic, profile);
        EXPECT_EQ(page, expected);
        EXPECT_EQ(page.rfind(std::string("Общий:\n\n") + c.general + "\n", 0), 0U) << c.individual;
        EXPECT_NE(page.find(std::string("\n\nИндивидуальный:\n\n") + c.individual + "\n"), std::string::npos);
    }
}

TEST(Pages, EachPageShowsItsArticle)
{
    BirthProfile p;
    p.zodiac = ZodiacSign::Gemini;
    p.element = Element::Air;
    // Index values at the end of each table where one applies: druid 22 and flower 36 are the last
    // rows, and Egypt 12 is its last god.
    p.druidIndex = 22;
    p.eastern = EasternAnimal::Ox;
    p.egyptIndex = 12;
    p.zoroIndex = 26;
    p.flowerIndex = 36;
    p.koreanIndex = 15;
    EXPECT_EQ(FirstLine(ReadingPageText(ReadingPage::Zodiac, p)), "БЛИЗНЕЦЫ");
    EXPECT_EQ(FirstLine(ReadingPageText(ReadingPage::Element, p)), "Воздух");
    EXPECT_EQ(FirstLine(ReadingPageText(ReadingPage::Druid, p)), "БУК");
    EXPECT_EQ(FirstLine(ReadingPageText(ReadingPage::Eastern, p)), " ГОД ВОЛА(БЫКА).");
    EXPECT_EQ(FirstLine(ReadingPageText(ReadingPage::Egypt, p)), "ИЗИДА");
    EXPECT_EQ(FirstLine(ReadingPageText(ReadingPage::Zoroastrian, p)), "Белый Медведь");
    EXPECT_EQ(FirstLine(ReadingPageText(ReadingPage::Flower, p)), "Эдельвейс");
    EXPECT_EQ(FirstLine(ReadingPageText(ReadingPage::Korean, p)), "НЬЮФАУНДЛЕНД (ВОДОЛАЗ)");
    EXPECT_EQ(FirstLine(ReadingPageText(ReadingPage::Professions, p)), "Близнецы");
    // With 0 the page shows a fixed message instead of an article; for 1..9 the first line is that
    // row's key.
    EXPECT_EQ(NameNumberPageText(0), "Имя не введено");
    EXPECT_EQ(FirstLine(NameNumberPageText(7)), "Число имени 7");
    EXPECT_EQ(NameNumberArticle(9), NameNumberArticles(9));
}

}  // namespace
}  // namespace orbilune
