#include "gui/widgets/print_dialog.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "document/printed_report.h"
#include "gui/widgets/message_box.h"

namespace orbilune {
namespace {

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

void PrintReport(QWidget* parent, const PrintedReport& report, PrintMode mode)
{
    if (Handler()) {
        Handler()(parent, report, mode);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PrintedReport::DefaultPageLayout());
    printer.setDocName(report.title());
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
