#include "app/desktop/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace app {

namespace {
std::mutex gMutex;
LogFile gFile;

int openAppending(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}
}  // namespace

std::string logFilePath(const char* (*getenvFn)(const char*)) {
  std::string base;
  if (const char* s = getenvFn("XDG_STATE_HOME"); s && *s == '/') {
    base = s;
  } else if (const char* h = getenvFn("HOME"); h && *h) {
    base = std::string(h) + "/.local/state";
  } else {
    return {};
  }
  return base + "/Velmoor/Ambrelle/log.txt";
}

std::string previousLogPath(const std::string& path) {
  std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + ".1" + p.extension().string())).string();
}

std::string logTimeStamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char buf[40];
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  std::snprintf(buf + n, sizeof buf - n, ".%03dZ", static_cast<int>(ms));
  return buf;
}

bool LogFile::open(const std::string& path) {
  close();
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  int fd = openAppending(path);
  if (fd < 0) return false;
  // Every program writing the log holds a shared lock on it. Only a start
  // that can lock it alone may move the previous run's log aside.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::rename(path.c_str(), previousLogPath(path).c_str()) == 0) {
      ::close(fd);
      fd = openAppending(path);
      if (fd < 0) return false;
    }
  }
  ::flock(fd, LOCK_SH);  // turns this program's own exclusive lock into a shared one
  fd_ = fd;
  return true;
}

void LogFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void LogFile::write(std::string_view line) {
  if (fd_ < 0) return;
  std::string text = logTimeStamp();
  text += ' ';
  text.append(line);
  text += '\n';
  // One write of the whole line, at the end of the file (O_APPEND): lines of
  // two programs never overwrite or cut into each other.
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

bool openLogFile(const std::string& path) {
  std::lock_guard lock(gMutex);
  return gFile.open(path);
}

void closeLogFile() {
  std::lock_guard lock(gMutex);
  gFile.close();
}

void logLine(std::string_view line) {
  std::lock_guard lock(gMutex);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  gFile.write(line);
}

}  // namespace app
