// The defaults, and the page's markup against them: shell.html holds the fields' texts before
// the program starts, and must hold the same ones.
#include "form_defaults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "form_view.h"
#include "number_text.h"

namespace buoyancy {
namespace {

TEST(FormDefaultsTest, TextsReadBackUnderTheirSeparator) {
  for (const char* separator : {".", ",", "\xD9\xAB"}) {
    const FormDef def = DefaultFormDef(separator);
    EXPECT_EQ(def.DensityText, "1000");
    EXPECT_EQ(def.RadiusText, std::string("0") + separator + "15");
    EXPECT_EQ(def.MassText, "5");
    // Untouched, Go! writes them back as they are.
    for (const std::string& text : {def.DensityText, def.RadiusText, def.MassText})
      EXPECT_EQ(FloatToText(TextToFloat(text, separator), separator), text) << text;
  }
  const FormDef def = DefaultFormDef(".");
  EXPECT_EQ(def.RefreshIntervalMs, 5);
  EXPECT_EQ(def.ImmersionIntervalMs, 20);
  EXPECT_EQ(def.SettlingIntervalMs, 10);
}

// The value="..." of the <input id="..."> element in the markup; empty when there is none.
std::string InputValue(const std::string& html, const std::string& id) {
  const std::size_t tag = html.find("<input id=\"" + id + "\"");
  if (tag == std::string::npos) return "(no input " + id + ")";
  const std::size_t end = html.find('>', tag);
  const std::string attribute = " value=\"";
  const std::size_t value = html.find(attribute, tag);
  if (value == std::string::npos || value > end) return "(no value)";
  const std::size_t start = value + attribute.size();
  return html.substr(start, html.find('"', start) - start);
}

// The page writes the radius again at start, in the browser language's format; the markup
// holds it as a comma language writes it.
TEST(FormDefaultsTest, ThePagesMarkupHoldsTheDefaultTexts) {
  std::ifstream file(BUOYANCY_SHELL_HTML);
  ASSERT_TRUE(file) << BUOYANCY_SHELL_HTML;
  std::ostringstream html;
  html << file.rdbuf();
  const FormDef def = DefaultFormDef(",");
  EXPECT_EQ(InputValue(html.str(), EditName(ParameterField::Density)), def.DensityText);
  EXPECT_EQ(InputValue(html.str(), EditName(ParameterField::Radius)), def.RadiusText);
  EXPECT_EQ(InputValue(html.str(), EditName(ParameterField::Mass)), def.MassText);
}

}  // namespace
}  // namespace buoyancy
