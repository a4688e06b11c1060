// Each translation (i18n/buoyancy_<code>.ts) has every text the program shows, by its source
// text: one mistyped source would leave that text in the original's words. Read from the files
// as lrelease and the page's table read them, with no Qt and no display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "number_text.h"
#include "parameter_entry.h"
#include "run_data_texts.h"
#include "spoken_state.h"

namespace buoyancy {
namespace {

// The content of an XML element as text: entities and character references resolved, line
// ends as XML reads them.
std::string XmlText(const std::string& raw) {
  std::string text;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r') {
      text += '\n';
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      continue;
    }
    const std::size_t end = raw[i] == '&' ? raw.find(';', i) : std::string::npos;
    if (end == std::string::npos) {
      text += raw[i];
      continue;
    }
    const std::string name = raw.substr(i + 1, end - i - 1);
    static const std::map<std::string, std::string> Entities = {
        {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"apos", "'"}, {"quot", "\""}};
    if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      const auto code = std::stoul(name.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10);
      if (code >= 0x80) throw std::runtime_error("non-ASCII character reference &" + name + ";");
      text += static_cast<char>(code);
    } else {
      text += Entities.at(name);
    }
    i = end;
  }
  return text;
}

// The content of the first element `tag` in `xml` from `from` on, and its attributes; `from`
// moves past it. False when there is none (or it is empty, as <tag/>).
bool NextElement(const std::string& xml, std::size_t& from, const std::string& tag,
                 std::string& attributes, std::string& content) {
  std::size_t open = xml.find("<" + tag, from);
  while (open != std::string::npos) {
    const char after = xml[open + 1 + tag.size()];
    if (after == '>' || after == ' ' || after == '\n' || after == '\t' || after == '/') break;
    open = xml.find("<" + tag, open + 1);
  }
  if (open == std::string::npos) return false;
  const std::size_t tagEnd = xml.find('>', open);
  if (tagEnd == std::string::npos) return false;
  attributes = xml.substr(open + 1 + tag.size(), tagEnd - open - 1 - tag.size());
  if (!attributes.empty() && attributes.back() == '/') {
    content.clear();
    from = tagEnd + 1;
    return true;
  }
  const std::size_t close = xml.find("</" + tag + ">", tagEnd);
  if (close == std::string::npos) return false;
  content = xml.substr(tagEnd + 1, close - tagEnd - 1);
  from = close + tag.size() + 3;
  return true;
}

// "<context>\x04<source>" -> translation, unfinished and obsolete entries left out.
using Translations = std::map<std::string, std::string>;

Translations ReadTranslations(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string xml = buffer.str();
  Translations table;
  std::string attributes;
  std::string context;
  for (std::size_t c = 0; NextElement(xml, c, "context", attributes, context);) {
    std::size_t at = 0;
    std::string name;
    if (!NextElement(context, at, "name", attributes, name)) continue;
    std::string message;
    while (NextElement(context, at, "message", attributes, message)) {
      std::size_t m = 0;
      std::string source;
      std::string translation;
      if (!NextElement(message, m, "source", attributes, source)) continue;
      m = 0;
      if (!NextElement(message, m, "translation", attributes, translation)) continue;
      if (attributes.find("type=\"unfinished\"") != std::string::npos ||
          attributes.find("type=\"obsolete\"") != std::string::npos ||
          attributes.find("type=\"vanished\"") != std::string::npos) {
        continue;
      }
      table[XmlText(name) + '\x04' + XmlText(source)] = XmlText(translation);
    }
  }
  return table;
}

// Every translation file, by its language code.
std::map<std::string, Translations> AllTranslations() {
  std::map<std::string, Translations> all;
  for (const auto& entry : std::filesystem::directory_iterator(BUOYANCY_I18N_DIR)) {
    const std::string name = entry.path().filename().string();
    const std::string prefix = "buoyancy_";
    const std::string suffix = ".ts";
    if (name.rfind(prefix, 0) != 0 || name.size() <= prefix.size() + suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
      continue;
    }
    all[name.substr(prefix.size(), name.size() - prefix.size() - suffix.size())] =
        ReadTranslations(entry.path());
  }
  return all;
}

// The program's own texts outside the window's layout, by context.
std::vector<std::pair<std::string, std::string>> ProgramTexts() {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const char* message : {RadiusMessage, MassMessage, DensityMessage, ConversionMessage}) {
    texts.emplace_back(EntryMessageContext, message);
  }
  for (int m = 0; m <= static_cast<int>(BallMotion::NotFinite); ++m) {
    texts.emplace_back(SpokenStateContext, MotionSentence(static_cast<BallMotion>(m)));
  }
  texts.emplace_back(SpokenStateContext, PictureName());
  texts.emplace_back(SpokenStateContext, NoPictureNote());
  for (const char* const* text = RunDataTexts; *text != nullptr; ++text)
    texts.emplace_back(RunDataContext, *text);
  return texts;
}

TEST(TranslationsTest, EveryLanguageHasEveryTextOfTheProgram) {
  const auto all = AllTranslations();
  ASSERT_GE(all.size(), 2u) << "no translations in " << BUOYANCY_I18N_DIR;
  for (const auto& [code, table] : all) {
    for (const auto& [context, source] : ProgramTexts()) {
      const auto found = table.find(context + '\x04' + source);
      ASSERT_NE(found, table.end()) << code << ": " << context << ": " << source;
      EXPECT_FALSE(found->second.empty()) << code << ": " << source;
      // A refused text has its place in every language, once.
      if (source == ConversionMessage) {
        const std::string& translated = found->second;
        const std::size_t first = translated.find("%1");
        EXPECT_NE(first, std::string::npos) << code;
        EXPECT_EQ(translated.find("%1", first + 1), std::string::npos) << code;
      }
    }
  }
}

// The window's captions are checked against its widgets (tests/ui/language_test.cpp); here,
// every language translates the same texts as every other, so none lacks one the others have.
TEST(TranslationsTest, EveryLanguageTranslatesTheSameTexts) {
  const auto all = AllTranslations();
  ASSERT_FALSE(all.empty());
  const auto& [firstCode, first] = *all.begin();
  for (const auto& [code, table] : all) {
    for (const auto& [key, translation] : first) {
      EXPECT_EQ(table.count(key), 1u) << code << " lacks what " << firstCode << " has: " << key;
    }
    for (const auto& [key, translation] : table) {
      EXPECT_FALSE(translation.empty()) << code << ": " << key;
      EXPECT_EQ(first.count(key), 1u) << firstCode << " lacks what " << code << " has: " << key;
    }
  }
}

TEST(TranslationsTest, ReadsTheFilesAsLreleaseDoes) {
  // The reader itself, on a file of its own: entities, a CR kept by reference, and unfinished or
  // obsolete entries left out.
  const auto file = std::filesystem::temp_directory_path() / "buoyancy_translations_test.ts";
  {
    std::ofstream out(file, std::ios::binary);
    out << "<TS><context><name>C</name>"
           "<message><source>a &lt;b&gt; &amp; &#xd;\n c</source>"
           "<translation>x</translation></message>"
           "<message><source>d</source><translation type=\"unfinished\">y</translation>"
           "</message>"
           "<message><source>e</source><translation type=\"vanished\">z</translation>"
           "</message>"
           "<message><source>f</source><translation type=\"unfinished\"/></message>"
           "</context></TS>";
  }
  const Translations table = ReadTranslations(file);
  std::filesystem::remove(file);
  const std::string key = std::string("C") + '\x04' + "a <b> & \r\n c";
  EXPECT_EQ(table, (Translations{{key, "x"}}));
}

}  // namespace
}  // namespace buoyancy
