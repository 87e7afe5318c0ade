#pragma once

#include <QString>

#include <functional>

class QPrinter;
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

// The folder the report dialog last wrote a report to, kept in the settings (`LastReportFolder`)
// from run to run; the home folder when none is kept or it is no longer a folder.
QString LastReportFolder();
void RememberReportFolder(const QString& folder);

// `text` made fit for a file name: the characters no file system takes (/ \ : * ? " < > | and
// control characters, NUL among them) become blanks, runs of blanks one blank, and the ends
// lose blanks and dots. "Orbilune" when nothing is left.
QString FileNameFromText(const QString& text);

// The PDF file the print dialog proposes for `report`: "Иван Петров 15.03.1985.pdf" (the birth
// date alone without names) in LastReportFolder().
QString ProposedPrintFile(const PrintedReport& report);

// Sets `printer` up for `report`: A4 with the report's margins, the title as the job's name and
// the proposed file for printing to a file.
void PreparePrinter(QPrinter& printer, const PrintedReport& report);

// Replaces the dialogs by `handler`; an empty handler restores the real dialogs.
void SetPrintHandler(PrintHandler handler);

}  // namespace orbilune
