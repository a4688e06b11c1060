#pragma once

#include <QIcon>

namespace buoyancy {

// The program's own icon, the one installed with its menu entry, drawn from the copy built
// into the program at the sizes window managers and taskbars ask for.
QIcon ProgramIcon();

}  // namespace buoyancy
