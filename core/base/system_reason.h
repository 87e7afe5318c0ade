#pragma once

#include <string>

namespace orbilune {

// The cause of a failed system call (an errno value) as a short Russian phrase without a full
// stop, to follow a colon in a message: "нет прав доступа", "на диске не осталось места". Never
// the system's own English text: an errno without a phrase of its own reads «системная ошибка N».
std::string SystemReason(int error);

// SystemReason for a call that creates its file (a write, a new book): a missing part of the path
// can only be a folder, so ENOENT reads «нет такой папки».
std::string CreatingReason(int error);

}  // namespace orbilune
