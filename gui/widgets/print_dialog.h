#pragma once

#include <functional>

class QWidget;

namespace orbilune {

class PrintedReport;

// How a report goes to paper: through the print dialog, or first into the preview, whose own
// button prints it.
enum class PrintMode { Print, Preview };

// Every printout of the program goes through here, so that tests can take it instead of a
// printer: a handler set for tests receives the report instead of any dialog being shown.
using PrintHandler = std::function<void(QWidget* parent, const PrintedReport& report, PrintMode mode)>;

// Shows the print dialog (A4 with the report's margins at first, the report's title as the job's
// name) and prints the pages it asks for; or shows the report in the preview. A printer that
// fails is reported in a message box.
void PrintReport(QWidget* parent, const PrintedReport& report, PrintMode mode);

// Replaces the dialogs by `handler`; an empty handler restores the real dialogs.
void SetPrintHandler(PrintHandler handler);

}  // namespace orbilune
