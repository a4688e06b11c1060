/*
 * Parses JSON text into a tree of JsonValue nodes and looks values up in it. ReadJson runs one
 * Reader over the text: Value picks a parser by the first character, and Container calls Value
 * again for what it holds. The parsers share one position, which moves forward and rests just past
 * the text a successful parser has read. A false return travels straight up to Document, which
 * turns the recorded reason and line into the error. Lookups that find nothing yield a shared null
 * value, so they can be chained.
 */
#include "json_document.h"

namespace buoyancy::trace {

namespace {

// Recursive descent over the text, counting lines; nesting is bounded so that a hostile file
// cannot exhaust the stack.
class Reader {
 public:
  // Keeps a reference, so the text must outlive the Reader.
  explicit Reader(const std::string& text) : text_(text) {}

  // Accepts exactly one value with optional white space around it; "1 2" fails at the 2. The error
  // is set on failure and left untouched on success.
  std::optional<JsonValue> Document(std::string& error) {
    JsonValue value;
    if (Value(value, 0)) {
      Space();
      if (at_ == text_.size()) return value;
      Fail("characters after the document");
    }
    error = "line " + std::to_string(failLine_) + ": " + reason_;
    return std::nullopt;
  }

 private:
  static constexpr int MaxDepth = 64;

  // The first reason and its line win, so a caller may call Fail again after an inner parser has
  // failed without hiding the real cause. It returns false so that parsers can return its result
  // directly.
  bool Fail(const std::string& reason) {
    if (reason_.empty()) {
      reason_ = at_ >= text_.size() ? reason + " (the file ends here: truncated?)" : reason;
      failLine_ = line_;
    }
    return false;
  }
  // The one place that counts lines. That suffices because a raw line end is refused inside
  // strings and cannot occur in numbers or literals.
  void Space() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        ++line_;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
      ++at_;
    }
  }
  // Checks no further than the word itself: in "nullx" the x is left for the caller, which rejects
  // it as an unexpected character.
  bool Literal(const char* word) {
    for (const char* w = word; *w != '\0'; ++w, ++at_)
      if (at_ >= text_.size() || text_[at_] != *w) return Fail("not a JSON value");
    return true;
  }
  // Encodes a code point in one to four bytes, six bits to each continuation byte: 0xE9 becomes
  // 0xC3 0xA9. Surrogates must be combined or refused before the call.
  static void Utf8(unsigned code, std::string& out) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  bool Hex4(unsigned& code) {
    code = 0;
    for (int i = 0; i < 4; ++i, ++at_) {
      if (at_ >= text_.size()) return Fail("a \\u escape cut short");
      const char c = text_[at_];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return Fail("a \\u escape that is not hexadecimal");
      code = code * 16 + static_cast<unsigned>(digit);
    }
    return true;
  }
  bool String(std::string& out) {
    ++at_;  // the opening quote
    while (true) {
      if (at_ >= text_.size()) return Fail("a string that does not end");
      const char c = text_[at_++];
      if (c == '"') return true;
      // The cast matters where char is signed: bytes of UTF-8 sequences would be negative there
      // and be taken for control characters.
      if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return Fail("a string that does not end");
      const char e = text_[at_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned code = 0;
          if (!Hex4(code)) return false;
          if (code >= 0xD800 && code < 0xDC00) {
            unsigned low = 0;
            // At the end of the text compare sees fewer than two characters and reports a
            // difference, so a cut-off pair fails here without reading past the end.
            if (text_.compare(at_, 2, "\\u") != 0) return Fail("a lone surrogate in a string");
            at_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low >= 0xE000)
              return Fail("a lone surrogate in a string");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code < 0xE000) {
            return Fail("a lone surrogate in a string");
          }
          Utf8(code, out);
          break;
        }
        default:
          return Fail("an unknown escape in a string");
      }
    }
  }
  // Checks the JSON number grammar and keeps the spelling unconverted, so no precision is lost
  // here. Value also sends unrecognised characters this way, which fail as "not a JSON value".
  bool Number(std::string& out) {
    const std::size_t start = at_;
    const auto digits = [&] {
      const std::size_t from = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      return at_ > from;
    };
    if (text_[at_] == '-') ++at_;
    // A leading zero stands alone: "01" yields "0" and leaves the 1, which the caller then
    // refuses.
    if (at_ < text_.size() && text_[at_] == '0') {
      ++at_;
    } else if (!digits()) {
      return Fail("not a JSON value");
    }
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      if (!digits()) return Fail("a number without digits after its point");
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!digits()) return Fail("a number without digits in its exponent");
    }
    out = text_.substr(start, at_ - start);
    return true;
  }
  bool Value(JsonValue& value, int depth) {
    Space();
    // Taken after the white space, so it is the line of the value's first character.
    value.Line = line_;
    if (at_ >= text_.size()) return Fail("a value is missing");
    // The outermost value has depth 0, so 65 containers may nest; a value inside the 65th is
    // refused.
    if (depth > MaxDepth) return Fail("nested too deeply");
    const char c = text_[at_];
    if (c == '{') return Container(value, depth, '}', JsonValue::Kind::Object);
    if (c == '[') return Container(value, depth, ']', JsonValue::Kind::Array);
    if (c == '"') {
      value.Type = JsonValue::Kind::String;
      return String(value.Text);
    }
    if (c == 't' || c == 'f') {
      value.Type = JsonValue::Kind::Bool;
      value.Text = c == 't' ? "true" : "false";
      return Literal(c == 't' ? "true" : "false");
    }
    // The type needs no setting, since a fresh JsonValue is already Null.
    if (c == 'n') return Literal("null");
    value.Type = JsonValue::Kind::Number;
    return Number(value.Text);
  }
  bool Container(JsonValue& value, int depth, char close, JsonValue::Kind kind) {
    value.Type = kind;
    ++at_;
    Space();
    // An empty container is accepted only here, before the loop. After a comma another item is
    // required, so "[1,]" and "{"a":1,}" both fail.
    if (at_ < text_.size() && text_[at_] == close) {
      ++at_;
      return true;
    }
    while (true) {
      if (kind == JsonValue::Kind::Object) {
        Space();
        if (at_ >= text_.size() || text_[at_] != '"') return Fail("a member name is missing");
        std::string key;
        if (!String(key)) return false;
        // Key and value are appended in the same pass, which keeps Keys[i] and Items[i] paired.
        // Repeated keys are stored as they come.
        value.Keys.push_back(std::move(key));
        Space();
        if (at_ >= text_.size() || text_[at_] != ':') return Fail("':' is missing");
        ++at_;
      }
      value.Items.emplace_back();
      // Parsed in place to avoid copying subtrees. The reference stays valid because the recursion
      // adds to the new item's own vectors, not to this one.
      if (!Value(value.Items.back(), depth + 1)) return false;
      Space();
      if (at_ >= text_.size()) return Fail(std::string("'") + close + "' is missing");
      if (text_[at_] == close) {
        ++at_;
        return true;
      }
      if (text_[at_] != ',') return Fail(std::string("',' or '") + close + "' is missing");
      ++at_;
    }
  }

  const std::string& text_;
  std::size_t at_ = 0;
  long long line_ = 1;
  std::string reason_;
  long long failLine_ = 1;
};

}  // namespace

// With a repeated key the first one wins. Values other than objects have no keys and so give
// nullptr.
const JsonValue* JsonValue::Member(const std::string& key) const {
  for (std::size_t i = 0; i < Keys.size(); ++i)
    if (Keys[i] == key) return &Items[i];
  return nullptr;
}

namespace {
// One static object serves the failed lookups, so the returned reference outlives any document.
// Its Line is 0, which no parsed value has.
const JsonValue& NullValue() {
  static const JsonValue null;
  return null;
}
}  // namespace

const JsonValue& JsonValue::operator[](const std::string& key) const {
  const JsonValue* member = Member(key);
  return member != nullptr ? *member : NullValue();
}

// Also works on an object, giving its values in document order.
const JsonValue& JsonValue::operator[](std::size_t i) const {
  return i < Items.size() ? Items[i] : NullValue();
}

std::optional<JsonValue> ReadJson(const std::string& text, std::string& error) {
  return Reader(text).Document(error);
}

}  // namespace buoyancy::trace
