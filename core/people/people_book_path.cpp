#include "core/people/people_book_path.h"

#include <cstdlib>

namespace orbilune {

std::string PeopleBookPathFor(const char* xdgDataHome, const char* home)
{
    // Only an absolute path counts: a relative one would move the book with the current folder.
    std::string data;
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        data = xdgDataHome;
    else if (home != nullptr && home[0] == '/')
        data = std::string(home) + "/.local/share";
    else
        return {};
    return data + "/Kestrow/Orbilune/people.db";
}

std::string PeopleBookPath() { return PeopleBookPathFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

}  // namespace orbilune
