#pragma once
// The program's log: every line goes to standard error and, once opened, to
// $XDG_STATE_HOME/Velmoor/Ambrelle/log.txt (default ~/.local/state/...).

#include <string>
#include <string_view>

namespace app {

// The log file's path from the environment; empty when neither
// XDG_STATE_HOME nor HOME is set.
std::string logFilePath(const char* (*getenvFn)(const char*));

// Opens (truncates) the log file, creating its folders. False when it
// cannot be written; the log then goes to standard error only.
bool openLogFile(const std::string& path);
void closeLogFile();

void logLine(std::string_view line);

}  // namespace app
