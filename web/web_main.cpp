// The web edition's start: the window is created once the page has loaded and lives as long
// as the page. The page's buttons and its language change call the handlers below.
#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "page_bindings.h"
#include "run_data_view.h"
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

// The run data view (page/run_data.js) reads the record through these while it is open. Each
// result lasts until the next call.
EMSCRIPTEN_KEEPALIVE const char* RunDataTexts(int lastRows) {
  static buoyancy::RunSummary summary;
  static std::string texts;
  texts = buoyancy::web::RunDataTexts(*Form1, summary, Form1->DecimalSeparator(),
                                      static_cast<std::size_t>(lastRows));
  return texts.c_str();
}
EMSCRIPTEN_KEEPALIVE const double* RunDataChart(int from, int count) {
  static std::vector<double> points;
  points.clear();
  buoyancy::web::AppendChartRows(Form1->Record(), static_cast<std::size_t>(from),
                                 static_cast<std::size_t>(count), points);
  return points.data();
}
// Download CSV (0) or JSON (1): the record as buoyancy-trace --replay reads it, handed to the
// page in pieces, so that an hour's record needs no more memory than the record itself.
EMSCRIPTEN_KEEPALIVE void RunDataDownload(int json) {
  buoyancy::web::WriteRecordFile(Form1->Record(), json != 0, buoyancy::web::AddFilePiece);
  const buoyancy::web::DownloadFile file = buoyancy::web::RecordFileOf(json != 0);
  buoyancy::web::SaveFile(file.Name, file.Type);
}

}  // extern "C"

int main() {
  // Never freed: the page ends by being closed, and Exit only stops the handlers.
  Form1 = new TForm1;
  // The labels, shown before the program ran, now with the fields' separator.
  buoyancy::web::ShowTextsAgain();
  return 0;
}
