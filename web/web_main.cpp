// The web edition's start: the window is created once the page has loaded and lives as long
// as the page. The page's buttons and its language change call the handlers below.
#include <emscripten/emscripten.h>

#include <string>

#include "page_bindings.h"
#include "translated_numbers.h"
#include "web_form.h"

namespace {

TForm1* Form1 = nullptr;

}  // namespace

extern "C" {

// Go!: may wait in a dialog (Asyncify); the page calls it and does not wait for it. While it
// waits, the buttons are modal-blocked: a press a script sends then is dropped.
EMSCRIPTEN_KEEPALIVE void BitBtn1Click() {
  if (!Form1->BoxOpen()) Form1->BitBtn1Click();
}
EMSCRIPTEN_KEEPALIVE void BitBtn2Click() {
  if (!Form1->BoxOpen()) Form1->BitBtn2Click();
}
EMSCRIPTEN_KEEPALIVE void BitBtn3Click() {
  if (!Form1->BoxOpen()) Form1->BitBtn3Click();
}
EMSCRIPTEN_KEEPALIVE void LanguageChange() {
  Form1->LanguageChange();
  buoyancy::web::ShowTextsAgain();
}
// The page's translated text (NumbersToWrite) with its decimal numbers written with the
// separator the fields are read with.
EMSCRIPTEN_KEEPALIVE void WriteNumbers() {
  const std::string text = buoyancy::web::NumbersToWrite();
  buoyancy::web::SetNumbersWritten(
      Form1 == nullptr ? text : buoyancy::WithDecimalSeparator(text, Form1->DecimalSeparator()));
}

}  // extern "C"

int main() {
  // Never freed: the page ends by being closed, and Exit only stops the handlers.
  Form1 = new TForm1;
  // The labels, shown before the program ran, now with the fields' separator.
  buoyancy::web::ShowTextsAgain();
  return 0;
}
