#include "gui/widgets/print_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "core/base/calendar.h"
#include "document/printed_report.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/settings_file.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

const QString kFolderKey = QStringLiteral("LastReportFolder");

PrintHandler& Handler()
{
    static PrintHandler handler;
    return handler;
}

// Paints the report on the printer, and says so when the printer does not take it.
void PrintOn(QWidget* parent, const PrintedReport& report, QPrinter& printer)
{
    const int painted = report.paint(printer, printer.fromPage(), printer.toPage());
    if (painted > 0 && printer.printerState() != QPrinter::Error)
        return;
    const QString reason = painted == 0 && printer.fromPage() > 0
                               ? QStringLiteral("в отчете нет выбранных страниц.")
                               : QStringLiteral("принтер \"%1\" не принял задание.").arg(printer.printerName());
    ShowMessageBox(parent,
                   QStringLiteral("Печать"),
                   QStringLiteral("Отчет не напечатан: ") + reason,
                   QMessageBox::Ok,
                   QMessageBox::Warning);
}

}  // namespace

QString LastReportFolder()
{
    const std::optional<QVariant> stored = ReadSetting(kFolderKey);
    const QString folder = stored ? stored->toString() : QString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RememberReportFolder(const QString& folder)
{
    // Only a convenience for the next proposal: a settings file that refuses it costs nothing
    // else, and the report itself was written.
    StoreSetting(kFolderKey, folder, {}, {});
}

QString FileNameFromText(const QString& text)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString out;
    for (const QChar c : text) {
        const bool blank = c.isSpace() || c.category() == QChar::Other_Control || forbidden.contains(c);
        if (!blank)
            out += c;
        else if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')))
            out += QLatin1Char(' ');
    }
    // A leading dot would hide the file; trailing blanks and dots some file systems drop.
    while (!out.isEmpty() && (out.front() == QLatin1Char('.') || out.front() == QLatin1Char(' ')))
        out.remove(0, 1);
    while (!out.isEmpty() && (out.back() == QLatin1Char('.') || out.back() == QLatin1Char(' ')))
        out.chop(1);
    return out.isEmpty() ? QStringLiteral("Orbilune") : out;
}

QString ProposedPrintFile(const PrintedReport& report)
{
    const ReportContent& content = report.content();
    const QString person =
        (ToQString(content.name).trimmed() + QLatin1Char(' ') + ToQString(content.surname).trimmed()).trimmed();
    const QString date = ToQString(FormatDate(content.birth));
    const QString name = FileNameFromText(person.isEmpty() ? date : person + QLatin1Char(' ') + date);
    return QDir(LastReportFolder()).filePath(name + QStringLiteral(".pdf"));
}

void PreparePrinter(QPrinter& printer, const PrintedReport& report)
{
    printer.setPageLayout(PrintedReport::DefaultPageLayout());
    printer.setDocName(report.title());
    // The print dialog offers this file when printing to a file. Naming it turns the printer to
    // PDF; a printer of the system, when there is one, stays the one selected first.
    const QString file = ProposedPrintFile(report);
    const bool toSystemPrinter = printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
    printer.setOutputFileName(file);
    if (toSystemPrinter)
        printer.setOutputFormat(QPrinter::NativeFormat);
}

void PrintReport(QWidget* parent, const PrintedReport& report, PrintMode mode)
{
    if (Handler()) {
        Handler()(parent, report, mode);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, report);
    if (mode == PrintMode::Preview) {
        QPrintPreviewDialog preview(&printer, parent);
        preview.setWindowTitle(QStringLiteral("Предварительный просмотр"));
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&report](QPrinter* target) {
            report.paint(*target, target->fromPage(), target->toPage());
        });
        preview.exec();
        return;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() == QDialog::Accepted)
        PrintOn(parent, report, printer);
}

void SetPrintHandler(PrintHandler handler) { Handler() = std::move(handler); }

}  // namespace orbilune
