#pragma once
// Whole-file replacement that a crash cannot tear: the bytes go to a temporary file in the target's own
// folder, are flushed to the disk, and the temporary is renamed over the target. A reader sees either
// the old file or the new one, never a mix; on any failure the old file is left as it was and the
// temporary is removed.

#include <cstddef>
#include <string>

namespace engine {

// Who may read the file written: everyone the umask lets, or its owner only (mode 0600, for files
// that hold a session or a secret).
enum class FileAccess { Shared, OwnerOnly };

// Replaces (or creates) the file at `path` with `size` bytes from `data`. Returns false, with a log
// line, when anything fails; the target's folder must already exist.
bool writeFileAtomically(const std::string& path, const void* data, size_t size,
                         FileAccess access = FileAccess::Shared);

// Creates the file at `path` with `size` bytes from `data`, whole, unless a file is there already,
// which is then left as it is (another writer got there first). Returns true when this call made
// the file; false when one was there, or with a log line when anything failed.
bool createFileAtomically(const std::string& path, const void* data, size_t size,
                          FileAccess access = FileAccess::Shared);

// Removes, under `folder` and its subfolders, the temporaries that writers of processes no longer
// running left behind (a process killed between the create and the rename). Temporaries of live
// processes, this one included, and every other file are kept. Returns how many were removed.
int removeAbandonedTemporaries(const std::string& folder);

}  // namespace engine
