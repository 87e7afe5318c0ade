#include "tests/support/pdf_tools.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <sstream>

#include "core/sky/chart_text.h"
#include "tests/support/scratch_folder.h"

extern char** environ;

namespace orbilune::testing {
namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::string Value(const std::string& info, const std::string& key)
{
    for (const std::string& line : Lines(info)) {
        if (line.rfind(key + ":", 0) == 0) {
            const std::size_t start = line.find_first_not_of(' ', key.size() + 1);
            return start == std::string::npos ? std::string() : line.substr(start);
        }
    }
    return {};
}

// Each line of a reading as its own piece.
void AddLines(std::vector<std::string>& pieces, const std::string& text)
{
    for (const std::string& line : Lines(text)) {
        if (!Compact(line).empty())
            pieces.push_back(line);
    }
}

// Whether a line without white space is a page's footer, "Страница2из9".
bool IsFooter(std::string_view line)
{
    constexpr std::string_view kPage = "Страница";
    constexpr std::string_view kOf = "из";
    auto number = [&line](std::size_t from) {
        std::size_t end = from;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9')
            ++end;
        return end;
    };
    if (!line.starts_with(kPage))
        return false;
    const std::size_t page = number(kPage.size());
    if (page == kPage.size() || line.substr(page, kOf.size()) != kOf)
        return false;
    const std::size_t total = number(page + kOf.size());
    return total > page + kOf.size() && total == line.size();
}

// A line without white space and without the page's footer at its end. pdftotext takes a hyphen
// that ends a page's last line for a word broken in two and joins the footer onto that line
// ("по-" "Страница 3 из 9" gives "поСтраница3из9").
std::string WithoutFooter(std::string compact)
{
    if (const std::size_t at = compact.rfind("Страница"); at != std::string::npos && IsFooter(compact.substr(at)))
        compact.erase(at);
    return compact;
}

// The text without white space and without the pages' footers, wherever they stand.
std::string CompactWithoutFooters(std::string_view text)
{
    std::string out;
    for (const std::string& line : Lines(std::string(text)))
        out += WithoutFooter(Compact(line));
    return out;
}

std::size_t Occurrences(std::string_view text, std::string_view piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
                      const std::vector<std::string>& environment, bool terminal)
{
    char outName[] = "/tmp/orbilune-run-out-XXXXXX";
    char errName[] = "/tmp/orbilune-run-err-XXXXXX";
    const int out = ::mkstemp(outName);
    const int err = ::mkstemp(errName);
    int screen = -1;
    if (terminal) {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            screen = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    }

    // Everything the child needs is made before the fork: after it, only exec's own calls.
    // The test's environment, each variable of `environment` put over it (the last of a name wins).
    std::vector<std::string> variables;
    auto put = [&variables](const std::string& entry) {
        const std::string name = entry.substr(0, entry.find('=') + 1);
        std::erase_if(variables, [&name](const std::string& old) { return old.starts_with(name); });
        variables.push_back(entry);
    };
    for (char** variable = environ; *variable != nullptr; ++variable)
        variables.emplace_back(*variable);
    for (const std::string& entry : environment)
        put(entry);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        if (out < 0 || err < 0 || ::dup2(terminal ? screen : out, 1) < 0 || ::dup2(err, 2) < 0 ||
            ::chdir(folder.c_str()) != 0)
            ::_exit(127);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWhole(outName), ReadWhole(errName)};
    for (int fd : {out, err, screen}) {
        if (fd >= 0)
            ::close(fd);
    }
    ::unlink(outName);
    ::unlink(errName);
    return run;
}

PdfReading ReadPdf(const std::string& path)
{
    PdfReading pdf;
    const ProgramRun info = RunProgram("/usr/bin/pdfinfo", {path}, "/");
    const ProgramRun fonts = RunProgram("/usr/bin/pdffonts", {path}, "/");
    const ProgramRun images = RunProgram("/usr/bin/pdfimages", {"-list", path}, "/");
    const ProgramRun text = RunProgram("/usr/bin/pdftotext", {"-enc", "UTF-8", path, "-"}, "/");
    pdf.read = info.status == 0 && fonts.status == 0 && images.status == 0 && text.status == 0;
    if (!pdf.read)
        return pdf;

    pdf.pages = std::atoi(Value(info.out, "Pages").c_str());
    pdf.pageSize = Value(info.out, "Page size");
    pdf.title = Value(info.out, "Title");
    // Both tables start with a header line and a line of dashes. A font's row ends with the
    // columns emb, sub, uni and the object's number and generation.
    const std::vector<std::string> fontLines = Lines(fonts.out);
    for (std::size_t i = 2; i < fontLines.size(); ++i) {
        const std::vector<std::string> cells = Words(fontLines[i]);
        if (cells.size() >= 6)
            pdf.fonts.push_back({cells[0], cells[cells.size() - 5] == "yes"});
    }
    const std::vector<std::string> imageLines = Lines(images.out);
    for (std::size_t i = 2; i < imageLines.size(); ++i) {
        const std::vector<std::string> cells = Words(imageLines[i]);
        if (cells.size() >= 5)
            pdf.images.push_back(
                {std::atoi(cells[0].c_str()), std::atoi(cells[3].c_str()), std::atoi(cells[4].c_str())});
    }
    // pdftotext ends every page with a form feed.
    std::size_t start = 0;
    for (std::size_t feed; (feed = text.out.find('\f', start)) != std::string::npos; start = feed + 1)
        pdf.pageTexts.push_back(text.out.substr(start, feed - start));
    return pdf;
}

std::string Compact(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r' && c != '\f' && c != '-')
            out += c;
    }
    return out;
}

namespace {

// The natal section on paper: its first lines, the bodies' table, the aspects' table and the readings.
void AddNatalPieces(std::vector<std::string>& pieces, const NatalBirth& birth, std::string_view separator)
{
    for (const std::string& line : NatalHeadLines(birth, separator))
        pieces.push_back(line);
    pieces.emplace_back("Светила");
    for (const BodyPosition& body : birth.chart.bodies) {
        pieces.emplace_back(SkyBodyName(body.body));
        pieces.push_back(FormatSignPlace(body.place));
    }
    if (birth.chart.houses)
        pieces.emplace_back("Углы и дома");
    if (!birth.chart.aspects.empty())
        pieces.emplace_back("Аспекты");
    for (const Aspect& aspect : birth.chart.aspects)
        pieces.emplace_back(AspectName(aspect.kind));
    pieces.emplace_back("Стихии и кресты");
    for (const Reading& reading : ChartReadings(birth.chart)) {
        pieces.emplace_back(reading.heading);
        for (std::string_view paragraph : ReadingParagraphs(reading))
            pieces.emplace_back(paragraph);
    }
}

}  // namespace

std::vector<std::string> ExpectedPdfPieces(const ReportContent& content)
{
    std::vector<std::string> pieces{"Отчет программы Orbilune"};
    const std::string person = content.name + " " + content.surname;
    if (!Compact(person).empty())
        pieces.push_back(person);
    char birth[32];
    std::snprintf(
        birth, sizeof birth, "%02d.%02d.%04d", content.birth.day(), content.birth.month(), content.birth.year());
    pieces.push_back(std::string("Дата рождения: ") + birth);
    if (!content.summary.empty())
        pieces.push_back("Основная информация");
    for (const ReportItem& item : content.summary)
        pieces.push_back(item.label + item.value);
    for (const ReportArticle& article : content.articles) {
        pieces.push_back(article.heading);
        if (article.natal) {  // the moment and the remarks, the wheel, then the tables
            AddNatalPieces(pieces, *article.natal, content.decimalSeparator);
            continue;
        }
        AddLines(pieces, article.lead);
        AddLines(pieces, article.text);
        if (!article.rows.empty()) {
            for (std::string_view column : kBiorhythmColumns)
                pieces.emplace_back(column);
        }
        for (const BiorhythmRow& row : article.rows) {
            const BiorhythmRowCells cells = BiorhythmCells(row, content.decimalSeparator);
            pieces.push_back(cells.date);
            pieces.push_back(cells.daysLived);
            pieces.insert(pieces.end(), cells.cycles.begin(), cells.cycles.end());
        }
    }
    return pieces;
}

std::string FirstPieceOutOfOrder(const std::vector<std::string>& pieces, std::string_view text)
{
    const std::string haystack = CompactWithoutFooters(text);
    std::size_t at = 0;
    for (const std::string& piece : pieces) {
        const std::size_t found = haystack.find(Compact(piece), at);
        if (found == std::string::npos)
            return piece;
        at = found + Compact(piece).size();
    }
    return {};
}

std::string FirstLineReadTwice(const PdfReading& pdf, const ReportContent& content)
{
    std::string report;
    for (const std::string& piece : ExpectedPdfPieces(content))
        report += Compact(piece);
    std::string header;
    for (std::string_view column : kBiorhythmColumns)
        header += Compact(column);
    std::string all;
    for (const std::string& page : pdf.pageTexts)
        all += page + "\n";
    const std::string text = CompactWithoutFooters(all);
    for (const std::string& line : Lines(all)) {
        const std::string compact = WithoutFooter(Compact(line));
        if (compact.empty() || header.find(compact) != std::string::npos)
            continue;
        if (Occurrences(text, compact) > Occurrences(report, compact))
            return line;
    }
    return {};
}

}  // namespace orbilune::testing
