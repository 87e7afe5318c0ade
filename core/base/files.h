#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace orbilune {

// Writes `bytes` to `path` so that a failure costs nothing: the bytes go to a temporary file in
// the target's folder, which is flushed to disk and then renamed over the target, and the folder
// is flushed after it. A failed write leaves no partial file and an existing file of that name
// untouched. A link is followed to the file it names (created if it does not exist yet); a
// target that is not a regular file (a device such as /dev/null) is written directly; a folder
// and a file without any write permission are refused. The reason of a failure names the file.
Result<> WriteFileSafely(const std::string& path, std::string_view bytes);

// The failure of writing `path` for `reason`, worded as every failed write is.
Failed CannotWrite(const std::string& path, std::string_view reason);

// Removes the temporary file of a write in progress, if any. Safe to call from a signal handler.
void RemoveUnfinishedTemporaryFile() noexcept;

// Makes SIGTERM, SIGINT and SIGHUP remove the temporary file of a write in progress before they
// end the program as usual.
void RemoveUnfinishedTemporaryFileOnSignals();

// For tests: called with the temporary file's path right after it is made.
using TemporaryFileObserver = void (*)(const std::string& temporaryPath);
void SetTemporaryFileObserver(TemporaryFileObserver observer);

// The whole of the regular file `path`, at most `maxBytes` of it. A larger file, a folder, a
// missing or unreadable file, and anything that is not a regular file (a pipe, a device: refused
// without waiting for it) give a reason in Russian that names the file and the cause.
Result<std::string> ReadFileLimited(const std::string& path, std::size_t maxBytes);

// The path a write to `path` reaches: a link, even one whose target does not exist yet, is
// followed to the file it names. Empty when the links run in a circle or too deep.
std::string FollowLinks(const std::string& path);

// The folder part of a path ("." for a bare file name).
std::string FolderOf(const std::string& path);

}  // namespace orbilune
