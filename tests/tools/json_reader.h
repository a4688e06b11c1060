// A strict reader of one JSON document (RFC 8259), enough to read back what --format json
// writes without Qt: the fast loop checks the JSON as the full build does.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace trace_test {

// One parsed value and everything below it; kind decides which other fields mean anything. In an
// object keys[i] names items[i], so the two vectors must always grow together.
struct Json {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  // Numbers stay as text, so reading loses no digits; ToInteger converts only when asked.
  std::string text;               // a string's value (UTF-8), a number as written, true/false
  std::vector<Json> items;        // an array's items, or an object's values
  std::vector<std::string> keys;  // an object's keys, beside its values

  bool IsString() const { return kind == Kind::String; }
  std::size_t Size() const { return items.size(); }
  // An array's item, or null past its end.
  const Json& operator[](std::size_t i) const { return i < items.size() ? items[i] : Null(); }
  // An object's member, or null when it has none of that name.
  const Json& operator[](const std::string& key) const {
    // Repeated names are all stored, but the search goes from the front, so the first one answers.
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == key) return items[i];
    return Null();
  }
  // A whole number's value; `otherwise` for anything else (as Qt's toInteger).
  long long ToInteger(long long otherwise) const {
    // The spelling decides, not the value: 12 gives 12, while -0.5e3 gives `otherwise` although it
    // equals -500.
    if (kind != Kind::Number || text.find_first_of(".eE") != std::string::npos) return otherwise;
    return std::strtoll(text.c_str(), nullptr, 10);
  }
  // One shared empty value that both lookups return by reference when they find nothing. Chained
  // lookups such as root["a"]["b"][0] therefore end in null instead of reading out of bounds, and
  // its Size() is 0.
  static const Json& Null() {
    static const Json null;
    return null;
  }
};

namespace json_detail {

// Recursive descent over the text with one forward-moving position, at_. Each parsing step returns
// false on bad input and its callers pass that straight up, leaving at_ near the fault for the
// message. Neither at_ nor reason_ is ever reset, so a Reader serves one document.
class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  std::optional<Json> Document(std::string& error) {
    Json value;
    // The comma skips trailing white space before the end is tested. For "[1]x" Value succeeds,
    // at_ stops at 3 of 4 and no reason is set, which gives "trailing characters at offset 3".
    // When Value fails, the right side is not evaluated and at_ stays put.
    if (!Value(value, 0) || (Space(), at_ != text_.size())) {
      error =
          (reason_.empty() ? "trailing characters" : reason_) + " at offset " + std::to_string(at_);
      return std::nullopt;
    }
    return value;
  }

 private:
  bool Fail(const char* reason) {
    // Returns false so that callers can report and leave in one statement; a reason already set is
    // kept.
    if (reason_.empty()) reason_ = reason;
    return false;
  }
  void Space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  // White space is skipped even when c does not follow, so this is only for use between tokens.
  // Inside a string it would swallow characters of the value.
  bool Take(char c) {
    Space();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(const char* word) {
    const std::string w(word);
    // A text that ends early, such as "tru", also compares unequal. Letters after a complete word
    // are left for the caller, which finds no separator or end there.
    if (text_.compare(at_, w.size(), w) != 0) return Fail("unknown literal");
    at_ += w.size();
    return true;
  }
  bool Digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }
  // Value calls this only with at_ on a minus sign or a digit, so the first read is within the
  // text.
  bool Number(Json& out) {
    const std::size_t start = at_;
    if (text_[at_] == '-') ++at_;
    // A leading zero stands alone as the integer part. In "01" the number ends after the 0, and
    // the 1 is then refused as trailing characters.
    if (at_ < text_.size() && text_[at_] == '0') {
      ++at_;
    } else if (!Digits()) {
      return Fail("bad number");
    }
    // The comma steps over the point before Digits looks, so "1." fails for want of a digit after
    // it.
    if (at_ < text_.size() && text_[at_] == '.' && (++at_, !Digits())) return Fail("bad number");
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!Digits()) return Fail("bad number");
    }
    out.kind = Json::Kind::Number;
    out.text = text_.substr(start, at_ - start);
    return true;
  }
  bool Hex4(std::uint32_t& out) {
    if (at_ + 4 > text_.size()) return Fail("short \\u escape");
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return Fail("bad \\u escape");
      out = out * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
  }
  // Appends one code point in one to four bytes: the lead byte carries the top bits, each later
  // byte six more. 0xE9 takes two: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. String has already
  // refused lone surrogates.
  static void Utf8(std::uint32_t code, std::string& out) {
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
  // After the opening quote.
  bool String(std::string& out) {
    while (true) {
      if (at_ >= text_.size()) return Fail("unterminated string");
      const char c = text_[at_++];
      if (c == '"') return true;
      // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
      // count as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return Fail("unterminated string");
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
          std::uint32_t code = 0;
          if (!Hex4(code)) return false;
          // Code points above 0xFFFF come as two escapes, a high surrogate and then a low one;
          // either without the other is refused.
          if (code >= 0xD800 && code < 0xDC00) {
            std::uint32_t low = 0;
            // at_ may equal the text's size here, which compare accepts: it finds nothing and the
            // strings differ.
            if (text_.compare(at_, 2, "\\u") != 0) return Fail("lone surrogate");
            at_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low >= 0xE000) return Fail("lone surrogate");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code < 0xE000) {
            return Fail("lone surrogate");
          }
          Utf8(code, out);
          break;
        }
        default:
          return Fail("bad escape");
      }
    }
  }
  bool Value(Json& out, int depth) {
    // The outermost value has depth 0, so 64 is still read and 65 refused. The limit keeps deep
    // nesting from using up the call stack.
    if (depth > 64) return Fail("nested too deeply");
    Space();
    if (at_ >= text_.size()) return Fail("value expected");
    // Only a peek: Number and Word need this first character, while brackets and quotes are
    // stepped over in their own branches.
    const char c = text_[at_];
    if (c == '{') {
      ++at_;
      out.kind = Json::Kind::Object;
      // The empty object is settled before the loop, because the loop demands a member each time
      // round. That is also what refuses the trailing comma in {"a":1,}.
      if (Take('}')) return true;
      do {
        if (!Take('"')) return Fail("member name expected");
        std::string key;
        if (!String(key)) return false;
        if (!Take(':')) return Fail("':' expected");
        out.keys.push_back(key);
        out.items.emplace_back();
        // The member is parsed in place. The reference stays valid because the recursion adds only
        // to the new value's own vectors, never to out.items.
        if (!Value(out.items.back(), depth + 1)) return false;
      } while (Take(','));
      return Take('}') || Fail("'}' expected");
    }
    if (c == '[') {
      ++at_;
      out.kind = Json::Kind::Array;
      if (Take(']')) return true;
      do {
        out.items.emplace_back();
        if (!Value(out.items.back(), depth + 1)) return false;
      } while (Take(','));
      return Take(']') || Fail("']' expected");
    }
    if (c == '"') {
      ++at_;
      out.kind = Json::Kind::String;
      return String(out.text);
    }
    if (c == 't' || c == 'f') {
      out.kind = Json::Kind::Bool;
      // The text is both the stored value and the literal Word must find.
      out.text = c == 't' ? "true" : "false";
      return Word(out.text.c_str());
    }
    // The kind is left alone: callers pass a fresh Json, which is already Null.
    if (c == 'n') return Word("null");
    if (c == '-' || (c >= '0' && c <= '9')) return Number(out);
    return Fail("value expected");
  }

  // Held by reference, so the text must outlive the Reader.
  const std::string& text_;
  std::size_t at_ = 0;
  std::string reason_;
};

}  // namespace json_detail

// The document `text` holds; nothing, and the reason with its offset in `error`, when it is
// not exactly one well-formed JSON value.
inline std::optional<Json> ParseJson(const std::string& text, std::string& error) {
  // The Reader lasts only for this statement, and the result owns its strings, so it does not
  // depend on `text` afterwards. On success `error` keeps its old content.
  return json_detail::Reader(text).Document(error);
}

}  // namespace trace_test
