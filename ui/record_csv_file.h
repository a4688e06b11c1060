#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "run_record.h"

namespace buoyancy {

// The record written to a file as CSV while the runs go on (form/record_text.h), every line
// flushed as it is written: a killed program loses at most the line it was writing.
class RecordCsvFile final : public RecordListener {
 public:
  // Opens (and empties) `path` and writes the record's first lines; nothing and the reason in
  // `error` when it cannot be written.
  static std::unique_ptr<RecordCsvFile> Open(const std::string& path, std::string& error);
  ~RecordCsvFile() override;

  void RecordChanged(const RunRecord& record, Event event) override;

 private:
  RecordCsvFile(std::FILE* file, std::string path) : FFile(file), FPath(std::move(path)) {}
  bool Write(const std::string& text);

  std::FILE* FFile;
  std::string FPath;
  bool FFailed = false;
};

}  // namespace buoyancy
