#include "core/people/people_search.h"

namespace orbilune {
namespace {

// One field to a line, so that no word is found across two of them.
std::string SearchText(const Person& person)
{
    const CivilDate& d = person.birth;
    return FoldText(person.surname) + '\n' + FoldText(person.name) + '\n' + FoldText(person.note) + '\n' +
           FormatDate(d) + '\n' + std::to_string(d.day()) + '.' + std::to_string(d.month()) + '.' +
           std::to_string(d.year());
}

}  // namespace

SearchablePeople::SearchablePeople(std::vector<Person> people) : m_people(std::move(people))
{
    m_texts.reserve(m_people.size());
    for (const Person& person : m_people)
        m_texts.push_back(SearchText(person));
}

std::vector<std::size_t> SearchablePeople::find(std::string_view query) const
{
    std::vector<std::string> words;
    const std::string folded = FoldText(query);
    for (std::size_t start = 0; start < folded.size();) {
        const std::size_t space = std::min(folded.find(' ', start), folded.size());
        words.push_back(folded.substr(start, space - start));
        start = space + 1;
    }
    std::vector<std::size_t> found;
    found.reserve(words.empty() ? m_texts.size() : 64);
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        bool all = true;
        for (const std::string& word : words) {
            if (m_texts[i].find(word) == std::string::npos) {
                all = false;
                break;
            }
        }
        if (all)
            found.push_back(i);
    }
    return found;
}

}  // namespace orbilune
