#pragma once

#include <string>
#include <string_view>

namespace buoyancy::trace {

// The chart's file, opened before the first row so that a place that cannot be written is
// known before any output. An existing file keeps its content until the chart replaces it; a
// file this run created is removed again if the run fails.
class PlotFile {
 public:
  PlotFile() = default;
  ~PlotFile();
  PlotFile(const PlotFile&) = delete;
  PlotFile& operator=(const PlotFile&) = delete;

  // Opens path for writing, creating it if need be; false with a one-line reason in error.
  bool Open(const std::string& path, std::string& error);
  // Replaces the file's content with bytes and closes it; false with a one-line reason.
  bool Write(std::string_view bytes, std::string& error);
  // Closes the file, removing it if Open created it.
  void Discard();

 private:
  std::string CannotWrite(int error) const;

  std::string path_;
  int fd_ = -1;
  bool created_ = false;
};

}  // namespace buoyancy::trace
