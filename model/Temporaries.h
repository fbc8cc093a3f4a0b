// The temporary files a save writes beside its target: names that fit the folder's name limit whatever
// the target's name, and the removal of those that a killed save left behind.
#pragma once

#include <sys/types.h>

#include <string>

namespace temporaries {

// ".NAME.PID.N.tmp"; when that is longer than the folder allows, NAME is cut at a character boundary and
// followed by "~" and a hash of the whole name, so that the temporaries of two long names stay apart.
std::string temporaryName(const std::string& targetName, pid_t pid, unsigned attempt, std::size_t nameMax);

// The longest file name the folder takes (255 where the system does not say).
std::size_t nameMaxOf(const std::string& folder);

// Removes the temporaries of targetName in folder whose process no longer runs. Best effort: a file that
// cannot be removed is left.
void removeStaleTemporaries(const std::string& folder, const std::string& targetName, std::size_t nameMax);

}  // namespace temporaries
