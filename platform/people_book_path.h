#pragma once

#include <string>

namespace orbilune {

// Where the people book lives: $XDG_DATA_HOME/Kestrow/Orbilune/people.db, by default
// ~/.local/share/Kestrow/Orbilune/people.db. Nothing is created here; the book makes its folder
// when the first person is saved. Empty when the system gives no folder for data.
std::string PeopleBookPath();

}  // namespace orbilune
