/*
 * Both boxes go through ShowBox, which converts the UTF-8 text to wide characters; they differ
 * only in the icon flag, where 0 adds none.
 */
#include "message_boxes.h"

#include "application_title.h"
#include "wide_text.h"

namespace buoyancy {

namespace {

void ShowBox(HWND owner, const std::string& text, UINT icon) {
  MessageBoxW(owner, Wide(text).c_str(), ApplicationTitle().c_str(), MB_OK | icon);
}

}  // namespace

void ShowMessageBox(HWND owner, const std::string& text) { ShowBox(owner, text, 0); }

void ShowErrorBox(HWND owner, const std::string& text) { ShowBox(owner, text, MB_ICONSTOP); }

}  // namespace buoyancy
