#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include "core/report/report_content.h"

class QPagedPaintDevice;

namespace orbilune {

// A report laid out on paper, for the printer and for PDF files. The first page has the title
// (the person's name and birth date), the sign's picture when it is chosen and the summary of the
// main readings; each description follows from the next page on, its heading kept with its text.
// Every page has its number in the footer. A report without a summary (a single text page of the
// window, or the biorhythms alone) starts its descriptions under the title.
class PrintedReport {
public:
    explicit PrintedReport(ReportContent content);

    const ReportContent& content() const { return m_content; }

    // "Orbilune: Иван Петров, 15.03.1985": the PDF's title and the print job's name.
    QString title() const;

    // Lays the report out for the device's page, margins and resolution and paints its pages on
    // it: all of them, or those from `fromPage` to `toPage` (counted from 1; 0 leaves that end
    // open), as a print dialog asks. The footers count all pages. Returns the number of pages
    // painted, 0 when the device cannot be painted on (a printer that failed to start).
    int paint(QPagedPaintDevice& device, int fromPage = 0, int toPage = 0) const;

    // The report as the bytes of a PDF file: A4 pages with the margins of DefaultPageLayout, the
    // fonts embedded, the text searchable and the picture inside. Needs a QGuiApplication.
    QByteArray pdf() const;

    // A4 portrait with margins of 20 mm at the sides and 15 mm at the top and bottom.
    static QPageLayout DefaultPageLayout();

private:
    ReportContent m_content;
};

}  // namespace orbilune
