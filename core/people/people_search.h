#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/people/person.h"

namespace orbilune {

// People searched again and again, as the user types: each person's surname, first name, note and
// date (both "15.03.1985" and "15.3.1985") folded once, as FoldText folds them. A person is found
// when every word of the query occurs in one of them.
class SearchablePeople {
public:
    SearchablePeople() = default;
    explicit SearchablePeople(std::vector<Person> people);

    const std::vector<Person>& people() const { return m_people; }

    // The positions in people() of those found, in their order; every position for a query
    // without words.
    std::vector<std::size_t> find(std::string_view query) const;

private:
    std::vector<Person> m_people;
    std::vector<std::string> m_texts;  // by position: the folded fields, one to a line
};

}  // namespace orbilune
