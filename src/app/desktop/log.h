#pragma once
// The program's log: every line goes to standard error and, once opened, to
// $XDG_STATE_HOME/Velmoor/Ambrelle/log.txt (default ~/.local/state/...),
// each line there with its time stamp (UTC, to the millisecond). A start
// keeps the previous run's log as log.1.txt; while another program of the
// game is running and writing the log, a start adds its lines to that log
// instead, each line written whole at its end.

#include <string>
#include <string_view>

namespace app {

// The log file's path from the environment; empty when neither
// XDG_STATE_HOME nor HOME is set.
std::string logFilePath(const char* (*getenvFn)(const char*));
// Where the previous run's log is kept: log.txt gives log.1.txt.
std::string previousLogPath(const std::string& path);

// One open log file (the program has one; tests open two, as two programs).
class LogFile {
public:
  LogFile() = default;
  ~LogFile() { close(); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  // Opens the log, creating its folders, and keeps the previous run's as
  // log.1.txt unless another program holds the log open. False when it
  // cannot be written.
  bool open(const std::string& path);
  void close();
  bool isOpen() const { return fd_ >= 0; }
  // Writes "<time stamp> <line>\n" with one append.
  void write(std::string_view line);

private:
  int fd_ = -1;
};

// The program's log file.
bool openLogFile(const std::string& path);
void closeLogFile();

void logLine(std::string_view line);

// "2026-12-26T21:47:29.123Z": the stamp of a log line.
std::string logTimeStamp();

}  // namespace app
