#pragma once

#include <QString>

namespace buoyancy {

// The title every message box carries: the executable's file name without its directory,
// cut at its first '.', with every character after the first in lower case.
QString ApplicationTitle(const QString& executablePath);

// ApplicationTitle of the running executable.
QString ApplicationTitle();

}  // namespace buoyancy
