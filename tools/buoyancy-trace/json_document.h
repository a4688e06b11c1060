#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace buoyancy::trace {

// One JSON value (RFC 8259) with the line it starts on, enough to read back a record.
struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind Type = Kind::Null;
  long long Line = 0;             // from 1
  std::string Text;               // a string's value (UTF-8), a number as written, true/false
  std::vector<JsonValue> Items;   // an array's items, or an object's values
  std::vector<std::string> Keys;  // an object's keys, beside its values

  // An object's member, or nullptr when it has none of that name.
  const JsonValue* Member(const std::string& key) const;
  // An object's member, or a null value when it has none: lookups chain in one expression.
  const JsonValue& operator[](const std::string& key) const;
  // An array's item `i` (from 0), or a null value past its end.
  const JsonValue& operator[](std::size_t i) const;
};

// Reads one whole JSON document; on failure returns nothing and sets error to a reason that
// names the line ("line 3: ...").
std::optional<JsonValue> ReadJson(const std::string& text, std::string& error);

}  // namespace buoyancy::trace
