#pragma once
// Registers the menus with the application host: the menu kit and every
// screen and pop-up of the menus, replacing the shell's stand-ins. The
// chapter screen is left as it is.
//
//   amb::ShellClasses classes = amb::ShellClasses::standIns();
//   amb::installMenus(classes);
//   opts.classes = classes;

#include "shell/Screen.h"

namespace amb {

void installMenus(ShellClasses& classes);

}  // namespace amb
