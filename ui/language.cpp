/*
 * Lists the translations built in as resources, picks one from what was asked for, and swaps the
 * application's translator to match. The picking and the rewriting of numbers are done on
 * std::string by ChosenLanguage and ShownTranslation; the code here converts to and from QString
 * around them. `installed` is the shared state: UseLanguage sets or clears it and ShownLanguage
 * reads it, so its answers follow the latest UseLanguage call.
 */
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>
#include <vector>

#include "translated_numbers.h"

namespace buoyancy {

namespace {

// Where qt_add_translations puts the compiled translations, buoyancy_<code>.qm.
const QString TranslationFolder = QStringLiteral(":/i18n");
const QString TranslationPrefix = QStringLiteral("buoyancy_");

// The translation in use, owned by the application; none for the original texts.
QPointer<QTranslator> installed;

}  // namespace

QStringList TranslatedLanguages() {
  QStringList codes;
  const QStringList files =
      QDir(TranslationFolder)
          .entryList({TranslationPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
  for (const QString& file : files) {
    // For "buoyancy_de.qm" this gives "de": the name filter above ensures that both the prefix and
    // the three characters of ".qm" are there to cut.
    codes.append(file.mid(TranslationPrefix.size()).chopped(3));
  }
  return codes;
}

QString ChosenLanguage(const std::optional<QString>& flag, const QString& environment,
                       QString* warning) {
  std::vector<std::string> known;
  for (const QString& code : TranslatedLanguages()) known.push_back(code.toStdString());
  std::optional<std::string> asked;
  if (flag.has_value()) asked = flag->toStdString();
  std::string said;
  // The std::string arguments select the overload from language_choice.h; this function does not
  // call itself.
  const std::string chosen = ChosenLanguage(asked, environment.toStdString(), known, &said);
  *warning = QString::fromStdString(said);
  return QString::fromStdString(chosen);
}

void UseLanguage(QCoreApplication& application, const QString& code) {
  // One translation at a time.
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    // Deleting the translator also nulls the QPointer, so the early return below and a failed load
    // both leave `installed` null.
    delete installed;
  }
  if (code == QLatin1String(OriginalLanguage)) return;
  auto* translator = new QTranslator(&application);
  if (translator->load(TranslationPrefix + code, TranslationFolder)) {
    QCoreApplication::installTranslator(translator);
    installed = translator;
  } else {
    delete translator;
  }
}

QString ShownText(const char* context, const char* source, const std::string& separator) {
  // Qt returns the source text itself where nothing translates it, so ShownTranslation then
  // receives two equal texts.
  return QString::fromStdString(ShownTranslation(
      source, QCoreApplication::translate(context, source).toStdString(), separator));
}

QString ShownLanguage(const char* context, const char* source) {
  // The translator is asked directly because it returns an empty string for a text it lacks, where
  // QCoreApplication::translate would give back the source.
  if (installed != nullptr && !installed->translate(context, source).isEmpty()) {
    return installed->language();
  }
  return QString::fromLatin1(qstrcmp(context, "TForm1") == 0 ? "ru" : "en");
}

}  // namespace buoyancy
