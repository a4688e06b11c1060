#include <gtest/gtest.h>

#include <QLocale>

#include "application_title.h"
#include "decimal_separator.h"

namespace {

TEST(ApplicationTitleTest, FileNameCutAtTheFirstDotRestLowered) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/usr/local/bin/buoyancy", "buoyancy"},
      {"/opt/demo/Project1.exe", "Project1"},
      {"/x/BUOYANCY", "Buoyancy"},
      {"/x/MyDemo.Tar.Gz", "Mydemo"},
      {"relative/ui_tests", "ui_tests"},
      {"/x/.hidden", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(buoyancy::ApplicationTitle(QString::fromUtf8(c.path)), c.title) << c.path;
  }
}

TEST(DecimalSeparatorTest, TheLocalesOwnCharacterInUtf8) {
  const struct {
    QLocale locale;
    const char* separator;
  } cases[] = {
      {QLocale(QLocale::C), "."},
      {QLocale(QLocale::German, QLocale::Germany), ","},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), "."},
      // U+066B ARABIC DECIMAL SEPARATOR.
      {QLocale(QLocale::Arabic, QLocale::Egypt), "\xD9\xAB"},
      {QLocale(QLocale::Persian, QLocale::Iran), "\xD9\xAB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(buoyancy::DecimalSeparator(c.locale), c.separator)
        << c.locale.name().toStdString();
  }
}

}  // namespace
