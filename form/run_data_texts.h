#pragma once

namespace buoyancy {

// The words of the run's data view, the same in the window's companion and the page: the
// source texts of their translations, in this context. %1 and %2 stand for numbers written as
// the fields write them.
inline constexpr const char* RunDataContext = "RunData";

inline constexpr const char* RunDataTitle = "Run data";
inline constexpr const char* TimeLabel = "Time (s)";
inline constexpr const char* HeightLabel = "Height (m)";
inline constexpr const char* VelocityLabel = "Velocity (m/s)";
inline constexpr const char* StateLabel = "State";
inline constexpr const char* StepLabel = "Step";
inline constexpr const char* SurfaceLabel = "Liquid surface";
inline constexpr const char* ChartName = "Chart of the ball's height and velocity against time";
inline constexpr const char* LastRowsLabel = "Last rows";
inline constexpr const char* SaveLabel = "Save\u2026";
inline constexpr const char* SaveCaption = "Save the run's record";
inline constexpr const char* CsvFilter = "CSV (*.csv)";
inline constexpr const char* JsonFilter = "JSON (*.json)";
inline constexpr const char* ExactCsvFilter = "CSV, exact reals (*.csv)";
inline constexpr const char* ExactJsonFilter = "JSON, exact reals (*.json)";
inline constexpr const char* SaveFailed = "The record could not be written to %1: %2";
inline constexpr const char* NoRunYet = "No run yet: press Go! to start one.";
inline constexpr const char* PeakSentence = "Peak height %1 m at %2 s.";
inline constexpr const char* SettledSentence = "Settled at %1 m.";
inline constexpr const char* RecordFullNote =
    "The record is full: it stopped after %1 steps. The run goes on without it.";

// Every text above, for the translations' check; ends with nullptr.
inline constexpr const char* RunDataTexts[] = {
    RunDataTitle,    TimeLabel,      HeightLabel,     VelocityLabel, StateLabel,  StepLabel,
    SurfaceLabel,    ChartName,      LastRowsLabel,   SaveLabel,     SaveCaption, CsvFilter,
    JsonFilter,      ExactCsvFilter, ExactJsonFilter, SaveFailed,    NoRunYet,    PeakSentence,
    SettledSentence, RecordFullNote, nullptr};

}  // namespace buoyancy
