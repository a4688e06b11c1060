#include "record_csv_file.h"

#include <cerrno>
#include <cstring>

#include "record_text.h"

namespace buoyancy {

namespace {
// The file holds the program's own number text: a spreadsheet reads it as it stands.
constexpr bool Exact = false;
}  // namespace

std::unique_ptr<RecordCsvFile> RecordCsvFile::Open(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    error = std::strerror(errno);
    return nullptr;
  }
  const std::string preamble = RecordCsvPreamble(Exact);
  if (std::fwrite(preamble.data(), 1, preamble.size(), file) != preamble.size() ||
      std::fflush(file) != 0) {
    error = std::strerror(errno != 0 ? errno : EIO);
    std::fclose(file);
    return nullptr;
  }
  return std::unique_ptr<RecordCsvFile>(new RecordCsvFile(file, path));
}

RecordCsvFile::~RecordCsvFile() { std::fclose(FFile); }

bool RecordCsvFile::Write(const std::string& text) {
  if (FFailed) return false;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), FFile) == text.size() && std::fflush(FFile) == 0)
    return true;
  // Said once; the run goes on without its file.
  FFailed = true;
  std::fprintf(stderr, "buoyancy: the record could not be written to %s: %s\n", FPath.c_str(),
               std::strerror(errno != 0 ? errno : EIO));
  return false;
}

void RecordCsvFile::RecordChanged(const RunRecord& record, Event event) {
  Write(RecordCsvLines(record, event, Exact));
}

}  // namespace buoyancy
