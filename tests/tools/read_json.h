// What the program writes as JSON, read back with the trace tool's own reader (no Qt), so the
// fast loop checks the JSON as the full build does.
#pragma once

#include <cstdlib>
#include <string>

#include "json_document.h"

namespace trace_test {

using Json = buoyancy::trace::JsonValue;

// A whole number's value; `otherwise` for anything else (as Qt's toInteger).
inline long long ToInteger(const Json& value, long long otherwise) {
  if (value.Type != Json::Kind::Number || value.Text.find_first_of(".eE") != std::string::npos)
    return otherwise;
  return std::strtoll(value.Text.c_str(), nullptr, 10);
}

}  // namespace trace_test
