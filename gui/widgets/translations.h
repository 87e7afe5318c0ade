#pragma once

namespace orbilune {

// Loads Qt's own Russian translations (the buttons of message boxes, the file dialog, the copy and
// paste menus of text boxes) whatever the desktop's language: the whole program is Russian.
// Returns false when they are not installed (Debian qt6-translations-l10n); the program then
// works on with Qt's English words.
bool InstallRussianTranslations();

}  // namespace orbilune
