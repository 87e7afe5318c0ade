#pragma once

#include <string>

#include "core/report/report_content.h"

namespace orbilune {

// orbilune-report's PDF module: one function, found by name once the module is loaded. It lays
// the content out on A4 pages and gives the PDF's bytes; false with a message in Russian in
// `error` when it cannot.
using WritePdfFunction = bool (*)(const ReportContent& content, std::string& pdf, std::string& error);

inline constexpr const char* kPdfModuleFile = "orbilune-report-pdf.so";
inline constexpr const char* kWritePdfSymbol = "orbilune_write_report_pdf";

}  // namespace orbilune
