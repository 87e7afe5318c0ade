#pragma once

#include <string>

namespace orbilune {

// Where the people book lives, for the window program and orbilune-report alike: by the XDG
// base-directory rule, $XDG_DATA_HOME/Kestrow/Orbilune/people.db, or ~/.local/share/... when
// XDG_DATA_HOME is unset, empty or not an absolute path. Empty when there is no home folder to
// put it in (the book then says so). Nothing is created here; the book makes its folder when the
// first person is saved.
std::string PeopleBookPath();

// The same for the given values of XDG_DATA_HOME and HOME, each null when unset.
std::string PeopleBookPathFor(const char* xdgDataHome, const char* home);

}  // namespace orbilune
