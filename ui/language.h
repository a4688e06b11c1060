#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "language_choice.h"

class QCoreApplication;

namespace buoyancy {

// The codes of the translations built into the program (from i18n/buoyancy_<code>.ts), sorted.
QStringList TranslatedLanguages();

// ChosenLanguage (language_choice.h) among TranslatedLanguages().
QString ChosenLanguage(const std::optional<QString>& flag, const QString& environment,
                       QString* warning);

// Shows the texts of `code` from now on (widgets made afterwards take them): installs its
// translation into `application`, replacing one installed before; "original" removes it.
void UseLanguage(QCoreApplication& application, const QString& code);

// A label or message of the program (`source` in `context`) as the chosen language shows it:
// a translation with its decimal numbers written with `separator` (WithDecimalSeparator), the
// original's text as it stands.
QString ShownText(const char* context, const char* source, const std::string& separator);

// The language (BCP 47) the program shows `source`, a text of translation context `context`, in:
// the installed translation's where it translates the text, else the original's (its labels,
// context "TForm1", Russian; its other texts English).
QString ShownLanguage(const char* context, const char* source);

}  // namespace buoyancy
