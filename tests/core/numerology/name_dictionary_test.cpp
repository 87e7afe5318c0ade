#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/utf8.h"
#include "core/horoscope/text_corpus.h"
#include "core/numerology/name_dictionary.h"
#include "core/profile/pages.h"

namespace orbilune {
namespace {

std::string FirstLine(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

std::string Upper(std::string_view key)
{
    std::string out;
    for (char32_t c : DecodeUtf8(key))
        AppendUtf8(out, c == U'ё' ? U'Ё' : (c >= U'а' && c <= U'я') ? c - (U'а' - U'А') : c);
    return out;
}

// "иван" -> "Иван": the name as people type it.
std::string Capitalised(std::string_view key)
{
    const std::u32string chars = DecodeUtf8(key);
    std::string out = Upper(std::string_view(key).substr(0, chars[0] == U'ё' || chars[0] < 0x80 ? 1 : 2));
    out += key.substr(chars[0] < 0x80 ? 1 : 2);
    return out;
}

// The keys of the dictionary by shard, as listed beside this test.
std::vector<std::vector<std::string>> ListedKeys()
{
    std::ifstream file(std::string(ORBILUNE_SOURCE_DIR) + "/tests/core/numerology/dictionary_keys.txt");
    std::vector<std::vector<std::string>> shards;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        shards.emplace_back();
        for (std::string key; words >> key;)
            shards.back().push_back(key);
    }
    return shards;
}

// Every listed key written with ё for each е: how a user may type it.
std::string EveryEAsYo(const std::string& key)
{
    std::string out;
    for (char32_t c : DecodeUtf8(key))
        AppendUtf8(out, c == U'е' ? U'ё' : c);
    return out;
}

TEST(NameDictionary, EveryNameIsFoundWhenTypedWithYo)
{
    for (const auto& shard : ListedKeys()) {
        for (const std::string& key : shard) {
            const std::string typed = EveryEAsYo(key);
            if (typed == key || !FindInShard(NameShardAt(1), typed).empty() ||
                !FindInShard(NameShardAt(2), typed).empty() || !FindInShard(NameShardAt(3), typed).empty())
                continue;  // no е, or a key of its own with ё (алёна beside алена)
            EXPECT_EQ(FindNameEntry(Upper(typed)), FindNameEntry(key)) << typed;
        }
    }
}

TEST(NameDictionary, EveryListedKeyIsFoundInItsShardInAnyCase)
{
    const auto shards = ListedKeys();
    ASSERT_EQ(shards.size(), 3U);
    EXPECT_EQ(shards[0].size() + shards[1].size() + shards[2].size(), 1101U);
    for (int s = 0; s < 3; ++s) {
        for (const std::string& key : shards[static_cast<std::size_t>(s)]) {
            const std::string_view entry = FindInShard(NameShardAt(s + 1), key);
            ASSERT_FALSE(entry.empty()) << key;
            EXPECT_EQ(FindNameEntry(key), entry) << key;
            EXPECT_EQ(FindNameEntry(Upper(key)), entry) << key;
            EXPECT_EQ(FindNameEntry(" " + Capitalised(key) + " "), entry) << key;
            EXPECT_EQ(FirstLine(entry).rfind("Имя: ", 0), 0U) << key;
            EXPECT_LE(Utf8Length(entry), 255U) << key;
            for (int other = 1; other <= 3; ++other) {
                if (other != s + 1) {
                    EXPECT_TRUE(FindInShard(NameShardAt(other), key).empty()) << key;
                }
            }
        }
    }
}

TEST(NameDictionary, EntriesFollowTheirLayout)
{
    std::size_t keys = 0;
    for (int s = 1; s <= 3; ++s) {
        for (const auto& record : NameShardAt(s).records) {
            ++keys;
            std::istringstream lines{std::string(record.entry)};
            std::string line;
            std::vector<std::string> labels;
            while (std::getline(lines, line))
                labels.push_back(line.substr(0, line.find(": ")));
            ASSERT_GE(labels.size(), 2U) << record.key;
            EXPECT_EQ(labels[0], "Имя") << record.key;
            EXPECT_EQ(labels[1], "Определение") << record.key;
            const std::vector<std::string> optional = {"Народное", "Разговорное", "Производные"};
            std::size_t next = 0;
            for (std::size_t k = 2; k < labels.size(); ++k) {
                while (next < optional.size() && optional[next] != labels[k])
                    ++next;
                ASSERT_LT(next, optional.size()) << record.key << ": " << labels[k];
                ++next;
            }
            EXPECT_NE(record.entry.back(), '\n');
        }
    }
    EXPECT_EQ(keys, 1107U);  // the 1,101 listed keys and the six written with ё
    EXPECT_TRUE(NameShardAt(0).records.empty());
    EXPECT_TRUE(NameShardAt(4).records.empty());
}

TEST(NameDictionary, Normalisation)
{
    EXPECT_EQ(NormaliseNameKey("  Иван "), "иван");
    EXPECT_EQ(NormaliseNameKey("ИВАН"), "иван");
    EXPECT_EQ(NormaliseNameKey("Анна-Мария"), "аннамария");
    EXPECT_EQ(NormaliseNameKey("Анна Мария"), "аннамария");
    EXPECT_EQ(NormaliseNameKey("Ivan"), "");
    EXPECT_EQ(NormaliseNameKey("ФЁДОР"), "фёдор");
    EXPECT_EQ(NormaliseNameKey("д'Артаньян 2"), "дартаньян");
    EXPECT_EQ(NormaliseNameKey("Иван\xF0\x9F\x98\x80\xFF"), "иван");
}

struct LookupCase {
    const char* typed;
    const char* firstLine;  // "" when not found
};

TEST(NameDictionary, Lookups)
{
    const LookupCase cases[] = {
        {"Иван", "Имя: Иван"},
        {"ИВАН", "Имя: Иван"},
        {"иван", "Имя: Иван"},
        {"  Иван  ", "Имя: Иван"},
        {"Федор", "Имя: Фёдор"},
        {"Фёдор", "Имя: Фёдор"},
        {"ФЁДОР", "Имя: Фёдор"},
        {"Петр", "Имя: Пётр"},
        {"Пётр", "Имя: Пётр"},
        {"Фекла", "Имя: Фёкла"},
        {"Фёкла", "Имя: Фёкла"},
        {"Артем", "Имя: Артемий"},
        {"Артём", "Имя: Артемий"},
        {"Артемий", "Имя: Артемий"},
        {"Алёна", "Имя: Алёна"},
        {"Семён", "Имя: Семён"},
        {"Матрёна", "Имя: Матрёна"},  // no key of its own with ё: found as матрена
        {"МАТРЁНА", "Имя: Матрёна"},
        {"Матрена", "Имя: Матрёна"},
        {"Богдан", "Имя: Богдан"},
        {"богдан", "Имя: Богдан"},
        {"Анна-Мария", ""},
        {"Анна Мария", ""},
        {"Ivan", ""},
        {"12345", ""},
        {"Иванн", ""},
        {"Ива", ""},
        {"Абвгдежзийкл", ""},    // longer than any key
        {"Константинопол", ""},  // 14 letters
        {"Константинополь", ""},
        {"Ааааааааааааааааа", ""},  // 16 characters, the most the field takes
    };
    for (const LookupCase& c : cases) {
        const std::string_view entry = FindNameEntry(c.typed);
        EXPECT_EQ(FirstLine(entry), c.firstLine) << c.typed;
        EXPECT_EQ(DescribeName(c.typed), entry.empty() ? std::string(kNameNotFound) : std::string(entry)) << c.typed;
    }
    EXPECT_EQ(FindNameEntry("Артем"), FindNameEntry("Артемий"));
    EXPECT_EQ(FindNameEntry("Пётр"), FindNameEntry("Петр"));
    EXPECT_NE(FindNameEntry("Алёна"), FindNameEntry("Алена"));
    EXPECT_NE(FindNameEntry("Семён"), FindNameEntry("Семен"));
    EXPECT_FALSE(FindNameEntry("Семен").empty());
}

TEST(NameDictionary, DescriptionPage)
{
    const std::string ivan(FindNameEntry("Иван"));
    EXPECT_EQ(NameDescriptionPageText("Иван", 2), ivan + "\n\n" + std::string(NameNumberArticle(2)));
    EXPECT_EQ(NameDescriptionPageText("Zorro", 5),
              "Имя не найдено в базе данных\n\n" + std::string(NameNumberArticle(5)));
    EXPECT_EQ(NameDescriptionPageText("Иван", 0), "Имя не введено");
    EXPECT_EQ(NameDescriptionPageText("", 0), "Имя не введено");
    EXPECT_EQ(NameDescriptionPageText("", 7), NameNumberArticle(7));  // name cleared after the pass
    EXPECT_EQ(FirstLine(NameDescriptionPageText("", 7)), "Число имени 7");
}

}  // namespace
}  // namespace orbilune
