#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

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
    codes.append(file.mid(TranslationPrefix.size()).chopped(3));
  }
  return codes;
}

QString ChosenLanguage(const std::optional<QString>& flag, const QString& environment,
                       QString* warning) {
  const QString asked = flag.value_or(environment);
  const QString from =
      flag.has_value() ? QStringLiteral("--language") : QStringLiteral("BUOYANCY_LANGUAGE");
  warning->clear();
  if (!flag.has_value() && asked.isEmpty()) return QString::fromLatin1(OriginalLanguage);
  const QStringList known = TranslatedLanguages();
  if (asked == QLatin1String(OriginalLanguage) || known.contains(asked)) return asked;
  *warning =
      QStringLiteral("buoyancy: %1: no language \"%2\" (%3 or %4); showing the original texts")
          .arg(from, asked, known.join(QStringLiteral(", ")),
               QString::fromLatin1(OriginalLanguage));
  return QString::fromLatin1(OriginalLanguage);
}

void UseLanguage(QCoreApplication& application, const QString& code) {
  // One translation at a time.
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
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
  const QString shown = QCoreApplication::translate(context, source);
  // No translation: the original's own text.
  if (shown == QString::fromUtf8(source)) return shown;
  return QString::fromStdString(WithDecimalSeparator(shown.toStdString(), separator));
}

QString ShownLanguage(const char* context, const char* source) {
  if (installed != nullptr && !installed->translate(context, source).isEmpty()) {
    return installed->language();
  }
  return QString::fromLatin1(qstrcmp(context, "TForm1") == 0 ? "ru" : "en");
}

}  // namespace buoyancy
