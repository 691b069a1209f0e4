/*
 * Reads and writes whole files through POSIX calls, and keeps named objects as files in one folder
 * on top of that. Writing is the careful path: data goes to a temporary file beside the target, is
 * synced, and only then renamed over it. Copies and stored objects both go through this path.
 * Nothing is cached and no descriptor stays open between calls; failures come back as false or an
 * empty optional.
 */
#include "platform/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace rt {

namespace {

// The folder a path lies in ("." for a bare file name).
std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // A slash at position 0 needs its own case, as substr(0, 0) would give an empty path. "/a/b" is
  // cut at 2 and gives "/a".
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// write() may take fewer bytes than asked, so the loop moves on by what was taken. On false, errno
// is still that of the failed write, and writeFileAtomic reads it.
bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

int fsyncRetrying(int fd) {
  int r;
  do {
    r = ::fsync(fd);
  } while (r != 0 && errno == EINTR);
  return r;
}

// Makes the rename itself durable. Some file systems cannot sync a folder;
// the new content is in place by then, so this is best effort.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsyncRetrying(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;  // also a folder: read() fails with EISDIR
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

std::optional<std::string> readRegularFile(const std::string& path, int* error) {
  auto failed = [error](int e) -> std::optional<std::string> {
    if (error) *error = e;
    return std::nullopt;
  };
  // Without O_NONBLOCK opening a FIFO waits for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return failed(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int e = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
    ::close(fd);
    return failed(e);
  }
  // Non-blocking mode was wanted only for the open; the reads below run in normal mode.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::string out;
  // The size is only a hint for the reservation; the loop reads until read() returns 0.
  if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      return failed(e);
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (error) *error = 0;
  return out;
}

bool writeFileAtomic(const std::string& path, const std::string& data, int* error) {
  int ignored = 0;
  // Binding to a local when the caller passes null lets every step below set err without a test.
  int& err = error ? *error : ignored;
  err = 0;
  if (path.empty() || path.back() == '/') {
    err = EISDIR;
    return false;
  }
  // mkstemp picks a name no other writer uses, in the target's own folder so
  // that the rename cannot cross file systems.
  std::string tmpl = path + ".tmp.XXXXXX";
  // mkostemp overwrites the X's in place, so it needs a writable, NUL-terminated buffer.
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return false;
  }
  const std::string tmp(name.data());

  // The sync must come before the rename, or a crash could leave the target's name on incomplete
  // content.
  bool ok = writeAll(fd, data.data(), data.size()) && fsyncRetrying(fd) == 0;
  if (!ok) err = errno;
  // The descriptor is closed even after a failed write, but an earlier error keeps its place in
  // err.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  syncFolder(folderOf(path));
  return true;
}

bool makeFolders(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // create_directories returns false for a folder that already exists, so the answer comes from
  // this check instead.
  return std::filesystem::is_directory(path, ec);
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool moveFile(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty()) return false;
  // An existing target is replaced. A move between file systems fails, with no fallback to
  // copying.
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  syncFolder(folderOf(to));
  return true;
}

bool copyFile(const std::string& from, const std::string& to) {
  auto data = readRegularFile(from);
  if (!data) return false;
  return writeFileAtomic(to, *data);
}

namespace {

// A name stays inside the store's folder: no separators, no parent steps,
// no embedded NUL (which would cut the path short).
bool safeObjectName(const std::string& name) {
  if (name.empty()) return false;
  if (name.find('/') != std::string::npos) return false;
  if (name.find('\0') != std::string::npos) return false;
  if (name.find("..") != std::string::npos) return false;
  return true;
}

}  // namespace

// An empty result marks a refused name, which read and write both test for. With folder "saves",
// "slot1" gives "saves/slot1.obj", while "a..b" is refused.
std::string StoredObjectStore::pathOf(const std::string& name) const {
  if (!safeObjectName(name)) return {};
  return folder_ + "/" + name + ".obj";
}

std::optional<std::string> StoredObjectStore::read(const std::string& name) const {
  const std::string path = pathOf(name);
  if (path.empty()) return std::nullopt;
  return readFile(path);
}

bool StoredObjectStore::write(const std::string& name, const std::string& data) const {
  const std::string path = pathOf(name);
  if (path.empty()) return false;
  // The folder is made on demand, after the name check, so a refused name creates nothing.
  if (!makeFolders(folder_)) return false;
  return writeFileAtomic(path, data);
}

}  // namespace rt
