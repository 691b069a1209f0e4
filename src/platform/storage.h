#pragma once
// Files: whole reads, atomic whole writes, folders.

#include <optional>
#include <string>

namespace rt {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);
// The whole file when it is a regular file, else nothing: a FIFO, a device
// or a folder is opened without blocking and refused (errno-style `error`
// ENODEV for such a file, else the error of the failed call).
std::optional<std::string> readRegularFile(const std::string& path, int* error = nullptr);
// Writes atomically: a temporary file in the same folder, flushed and synced,
// renamed over the target, the folder synced. False on any failure (the old
// file is then untouched); `error` gets the errno of the step that failed.
// The temporary file is named <path>.tmp.XXXXXX.
bool writeFileAtomic(const std::string& path, const std::string& data, int* error = nullptr);
// Creates the folder and its parents; true when it exists afterwards.
bool makeFolders(const std::string& path);
bool fileExists(const std::string& path);
// Renames; false on failure.
bool moveFile(const std::string& from, const std::string& to);
bool copyFile(const std::string& from, const std::string& to);

// The stored-object store: named objects kept as files in one folder,
// written only when flushed.
class StoredObjectStore {
public:
  explicit StoredObjectStore(std::string folder) : folder_(std::move(folder)) {}
  std::string pathOf(const std::string& name) const;
  std::optional<std::string> read(const std::string& name) const;
  bool write(const std::string& name, const std::string& data) const;  // atomic
  const std::string& folder() const { return folder_; }

private:
  std::string folder_;
};

}  // namespace rt
