#pragma once

#include <string>

#include "core/report/report_content.h"

namespace orbilune {

// orbilune-report itself loads no Qt library: the HTML and text reports are written sooner than
// Qt's libraries load. What needs Qt lives in two modules, each loaded only when it is needed, their
// functions found by name. No exception leaves a module's function.

// The PDF module (Qt Gui): lays the content out on A4 pages and gives the PDF's bytes; false
// with a message in Russian in `error` when it cannot.
using WritePdfFunction = bool (*)(const ReportContent& content, std::string& pdf, std::string& error);
inline constexpr const char* kPdfModuleFile = "orbilune-report-pdf.so";
inline constexpr const char* kWritePdfSymbol = "orbilune_write_report_pdf";

// The same module draws the natal chart's wheel for the HTML report: the bytes of a PNG picture in
// `png`; false with a message in Russian in `error` when it cannot.
using ChartPictureFunction = bool (*)(const NatalChart& chart, std::string& png, std::string& error);
inline constexpr const char* kChartPictureSymbol = "orbilune_chart_wheel_png";

// The same module: an HTML page (the Moon calendar) laid out on A4 pages as a PDF titled `title`.
using WriteHtmlPdfFunction = bool (*)(const std::string& html, const std::string& title, std::string& pdf,
                                      std::string& error);
inline constexpr const char* kWriteHtmlPdfSymbol = "orbilune_write_html_pdf";

// The locale module (Qt Core): the decimal separator of the user's locale as QLocale gives it, for
// the locale names orbilune-report's own table does not cover; empty when it cannot be told.
using DecimalSeparatorFunction = std::string (*)();
inline constexpr const char* kLocaleModuleFile = "orbilune-report-locale.so";
inline constexpr const char* kDecimalSeparatorSymbol = "orbilune_decimal_separator";

}  // namespace orbilune
