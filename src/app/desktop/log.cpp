#include "app/desktop/log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

namespace app {

namespace {
std::mutex gMutex;
std::FILE* gFile = nullptr;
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

bool openLogFile(const std::string& path) {
  closeLogFile();
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::lock_guard lock(gMutex);
  gFile = std::fopen(path.c_str(), "w");
  return gFile != nullptr;
}

void closeLogFile() {
  std::lock_guard lock(gMutex);
  if (gFile) std::fclose(gFile);
  gFile = nullptr;
}

void logLine(std::string_view line) {
  std::lock_guard lock(gMutex);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (gFile) {
    std::fprintf(gFile, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(gFile);
  }
}

}  // namespace app
