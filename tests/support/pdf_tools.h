#pragma once

// Helpers shared by the tests that read the program's PDF files back with poppler's own tools, as
// a person's PDF viewer would: running a program, and what pdfinfo, pdffonts, pdfimages and
// pdftotext say of a file.

#include <string>
#include <string_view>
#include <vector>

#include "core/report/report_content.h"

namespace orbilune::testing {

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` in `folder`, with no shell between, its output captured. The
// environment is the test's own with `environment` ("NAME=value") put over it. With `terminal`
// the standard output is a pseudo-terminal (and `out` stays empty).
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
                      const std::vector<std::string>& environment = {}, bool terminal = false);

struct PdfFont {
    std::string name;
    bool embedded = false;
};

struct PdfImage {
    int page = 0;
    int width = 0;
    int height = 0;
};

// A PDF file as poppler reads it.
struct PdfReading {
    bool read = false;  // every tool could read the file
    int pages = 0;
    std::string pageSize;                // pdfinfo's "Page size" line, "595 x 842 pts (A4)"
    std::string title;                   // the document's title
    std::vector<PdfFont> fonts;          // pdffonts
    std::vector<PdfImage> images;        // pdfimages -list
    std::vector<std::string> pageTexts;  // pdftotext, page by page
};

PdfReading ReadPdf(const std::string& path);

// The text without white space and hyphens, so that texts broken into lines differently compare
// equal: pdftotext drops the hyphen of a word broken after it ("что-" + "нибудь").
std::string Compact(std::string_view text);

// What a report's PDF must say, in the order it must say it: the title, the summary items, and
// each description with its lines (the biorhythms with their columns and cells).
std::vector<std::string> ExpectedPdfPieces(const ReportContent& content);

// Whether every piece appears in `text` (both without white space), each after the one before;
// the first piece missing or out of order, or an empty string. The pages' footers ("Страница 2
// из 9") in `text` are passed over: a paragraph runs on over a page break.
std::string FirstPieceOutOfOrder(const std::vector<std::string>& pieces, std::string_view text);

// The first line of the PDF's text that it has more often than the report has it (a line written
// out on two pages), or an empty string. The footers are left out, and so are the column names of
// the biorhythms, whose header row is repeated on every page the table runs over.
std::string FirstLineReadTwice(const PdfReading& pdf, const ReportContent& content);

}  // namespace orbilune::testing
