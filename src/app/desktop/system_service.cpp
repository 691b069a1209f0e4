/*
 * Chooses the interface language, opens web links through xdg-open and switches an SDL window in
 * and out of full screen. Each launched process id stays in children_ until it is collected:
 * reapChildren() polls without blocking, while waitForLaunchers() blocks until all have ended.
 */
#include "app/desktop/system_service.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/desktop/log.h"
#include "app/desktop/options.h"

extern char** environ;

namespace app {

std::string detectLanguage() {
  std::string code = languageFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
  if (!code.empty()) return code;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // The list ends at an entry whose language is null. Country may be null too; "de" with "AT"
    // becomes "de_AT".
    for (SDL_Locale* l = locales; l->language; ++l) {
      std::string name = l->language;
      if (l->country) name += std::string("_") + l->country;
      code = languageFromLocale(name);
      if (!code.empty()) break;
    }
    SDL_free(locales);
  }
  return code.empty() ? "en" : code;
}

DesktopSystemService::DesktopSystemService(SDL_Window* window) : window_(window), language_(detectLanguage()) {}

DesktopSystemService::~DesktopSystemService() { reapChildren(); }

bool DesktopSystemService::openUrl(const std::string& url) {
  if (!rt::isSafeHttpsUrl(url)) {
    logLine("browser: refused to open an address that is not a plain https address");
    return false;
  }
  std::string prog = "xdg-open";
  std::string arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself, hence strerror(rc). No shell parses the address, and success
  // only means the launcher started.
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    logLine(std::string("browser: cannot start xdg-open: ") + std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void DesktopSystemService::reapChildren() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // A result of 0 means still running, so the id is kept; ECHILD means there is nothing left to
    // collect.
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

void DesktopSystemService::waitForLaunchers() {
  for (pid_t pid : children_) {
    int status = 0;
    // A signal can interrupt the wait, so EINTR retries.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  children_.clear();
}

void DesktopSystemService::setFullscreen(bool on) {
  if (!window_ || on == isFullscreen()) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    logLine(std::string("window: cannot change full screen: ") + SDL_GetError());
}

bool DesktopSystemService::isFullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test matches both modes.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

}  // namespace app
