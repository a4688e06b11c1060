#include "form_view.h"

namespace buoyancy {

const char* EditName(FormEdit edit) {
  switch (edit) {
    case FormEdit::Edit1:
      return "Edit1";
    case FormEdit::Edit2:
      return "Edit2";
    case FormEdit::Edit3:
      break;
  }
  return "Edit3";
}

}  // namespace buoyancy
