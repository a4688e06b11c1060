/*
 * Looks up component names by enum value, so Names must follow ParameterField's order.
 */
#include "form_view.h"

namespace buoyancy {

const char* EditName(ParameterField field) {
  static const char* const Names[] = {"Edit1", "Edit2", "Edit3"};
  return Names[static_cast<int>(field)];
}

}  // namespace buoyancy
