// orbilune-report: the report of the window program, written from the command line.

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/modules.h"
#include "cli/natal_birth.h"
#include "cli/numeric_locale.h"
#include "cli/report_request.h"
#include "cli/terminal_text.h"
#include "core/base/files.h"
#include "core/people/people_book_path.h"
#include "core/people/people_store.h"
#include "core/profile/calculation_pass.h"
#include "core/report/report_file.h"
#include "core/report/report_json.h"
#include "core/report/report_writer.h"
#include "core/sky/moon_calendar.h"

namespace orbilune {
namespace {

struct BadArgument {
    std::string message;
};

// The person of the book named `text`; none or several is a bad argument, listed on stderr. A book
// that cannot be read is a file error.
struct BookUnreadable {
    std::string message;
};

Person PersonFromBook(const std::string& text)
{
    PeopleStore book(PeopleBookPath());
    const Result<std::vector<Person>> found = book.findByName(text);
    if (!found)
        throw BookUnreadable{found.reason()};
    if (!book.notice().empty())  // a damaged book moved aside
        std::cerr << "orbilune-report: " << ShownOnTerminal(book.notice()) << '\n';
    if (found->size() == 1)
        return found->front();

    std::vector<Person> listed = *found;
    std::string message;
    if (listed.empty()) {
        message = "в книге людей нет человека с именем " + QuotedValue(text);
        // The book was read a moment ago: should it fail now, there is simply nothing to suggest.
        if (const Result<std::vector<Person>> similar = book.search(text))
            listed = *similar;
        if (!listed.empty())
            message += "; похожие:";
    } else {
        message = "в книге людей несколько человек с именем " + QuotedValue(text) + ":";
    }
    for (const Person& person : listed) {
        message += "\n  " + FormatDate(person.birth) + "  " + DisplayName(person);
        if (!person.note.empty() && !(person.name.empty() && person.surname.empty()))
            message += " (" + person.note.substr(0, person.note.find('\n')) + ")";
    }
    if (!found->empty())
        message += "\nВыберите одного и задайте его через --birth, --name и --surname";
    else if (!listed.empty())
        message += "\nУточните имя";
    throw BadArgument{message};
}

int Fail(const std::string& message)
{
    std::cerr << "orbilune-report: " << ShownOnTerminal(message) << '\n';
    return 1;
}

// The folder this program was started from, for the PDF module beside it.
std::string ProgramFolder()
{
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return ".";
    path.resize(static_cast<std::size_t>(length));
    return FolderOf(path);
}

// A function of one of the program's modules, loaded now from beside the program (the build
// folder) or from lib/orbilune of its prefix (once installed); null, with the reason in `error`,
// when it cannot be.
void* ModuleFunction(const char* file, const char* symbol, std::string& error)
{
    const std::string folder = ProgramFolder();
    for (const std::string& path : {folder + "/" + file, folder + "/../lib/orbilune/" + file}) {
        if (::access(path.c_str(), F_OK) != 0)
            continue;
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            error = "модуль \"" + path + "\" не загружается: " + ::dlerror();
            return nullptr;
        }
        if (void* function = ::dlsym(module, symbol))
            return function;
        error = "в модуле \"" + path + "\" нет функции " + symbol;
        return nullptr;
    }
    error = "не найден модуль " + std::string(file) + " (он ищется в \"" + folder + "\" и в \"" + folder +
            "/../lib/orbilune\")";
    return nullptr;
}

// Today by the system clock, in the local time zone.
CivilDate Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

// The locale's decimal separator, the same as the window's: from the table for the usual locale
// names, from Qt itself (the locale module) for the others.
std::optional<std::string> DecimalSeparator(std::string& error)
{
    const std::string name = NumericLocaleName();
    if (std::optional<std::string> separator = TableDecimalSeparator(name))
        return separator;
    if (void* function = ModuleFunction(kLocaleModuleFile, kDecimalSeparatorSymbol, error)) {
        if (std::string separator = reinterpret_cast<DecimalSeparatorFunction>(function)(); !separator.empty())
            return separator;
        error = "Qt не ответил";
    }
    error = "не удалось узнать десятичный разделитель для локали \"" + name + "\": " + error;
    return std::nullopt;
}

// The PDF, written safely to `output` or sent as it is to the standard output.
int WritePdf(const ReportContent& content, const std::optional<std::string>& output)
{
    std::string error;
    const auto write = reinterpret_cast<WritePdfFunction>(ModuleFunction(kPdfModuleFile, kWritePdfSymbol, error));
    if (write == nullptr)
        return Fail("PDF не записан: " + error);
    std::string pdf;
    if (!write(content, pdf, error))
        return Fail(error);
    if (output) {
        if (const Result<> written = WriteFileSafely(*output, pdf); !written)
            return Fail(written.reason());
        return 0;
    }
    std::cout << pdf;
    std::cout.flush();
    return std::cout ? 0 : Fail("отчет не удалось вывести.");
}

// The Moon calendar of a month at a place, in any of the formats, always UTF-8.
int RunMoon(const ReportRequest& request)
{
    const Result<MoonReportPlace> place = SettleMoonPlace(request);
    if (!place)
        throw BadArgument{place.reason()};
    if (request.format == OutputFormat::Pdf && !request.output && ::isatty(STDOUT_FILENO))
        throw BadArgument{"PDF не выводится на терминал: задайте файл в --output"};
    const Result<MoonMonth> month = CalculateMoonMonth(request.moon->year, request.moon->month, place->where);
    if (!month)
        return Fail(month.reason());
    std::string bytes;
    switch (request.format) {
    case OutputFormat::Text: bytes = MoonTextReport(*month, *place); break;
    case OutputFormat::Html: bytes = MoonHtmlReport(*month, *place); break;
    case OutputFormat::Json: bytes = MoonJsonReport(*month, *place, ORBILUNE_VERSION); break;
    case OutputFormat::Ics: {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        ::gmtime_r(&now, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
        bytes = MoonIcsReport(*month, *place, stamp);
        break;
    }
    case OutputFormat::Pdf: {
        std::string error;
        const auto write =
            reinterpret_cast<WriteHtmlPdfFunction>(ModuleFunction(kPdfModuleFile, kWriteHtmlPdfSymbol, error));
        if (write == nullptr)
            return Fail("PDF не записан: " + error);
        if (!write(MoonHtmlReport(*month, *place), MoonReportTitle(*month, *place), bytes, error))
            return Fail(error);
        break;
    }
    }
    RemoveUnfinishedTemporaryFileOnSignals();
    if (request.output) {
        if (const Result<> written = WriteFileSafely(*request.output, bytes); !written)
            return Fail(written.reason());
        return 0;
    }
    std::cout << bytes;
    std::cout.flush();
    return std::cout ? 0 : Fail("отчет не удалось вывести.");
}

// The arguments are read whole first; only then what lies outside them is asked: the people book,
// the clock, whether the output is a terminal, the locale.
int Run(const std::vector<std::string>& args)
{
    Result<ReportRequest> parsed = ParseReportRequest(args);
    if (!parsed)
        throw BadArgument{parsed.reason()};
    if (parsed->help) {
        std::cout << ReportUsage();
        return 0;
    }
    if (parsed->version) {
        std::cout << "orbilune-report " ORBILUNE_VERSION "\n";
        return 0;
    }
    const ReportRequest& request = *parsed;
    if (request.moon)
        return RunMoon(request);
    std::optional<CivilDate> birth = request.birth;
    std::optional<CivilDate> today = request.today;
    std::string name = request.name;
    std::string surname = request.surname;
    const std::optional<std::string>& output = request.output;
    const std::optional<std::string>& person = request.person;
    const std::optional<CivilDate>& partnerBirth = request.partnerBirth;
    const std::string& partnerName = request.partnerName;
    const std::string& partnerSurname = request.partnerSurname;
    const OutputFormat format = request.format;
    const CycleSet cycles = request.cycles;
    ReportSelection selection = request.selection;

    // Without --person the request has its birth date; with it, the book gives one or refuses.
    std::optional<Person> found;
    if (person) {
        found = PersonFromBook(*person);
        birth = found->birth;
        name = found->name;
        surname = found->surname;
    }
    // The natal chart, when a place is known: from the options, or from the book's person.
    std::string natalNotice;
    Result<std::optional<NatalBirth>> natal = SettleNatalBirth(request, *birth, found ? &*found : nullptr, natalNotice);
    if (!natal)
        throw BadArgument{natal.reason()};
    if (!natalNotice.empty())
        std::cerr << "orbilune-report: " << ShownOnTerminal(natalNotice) << '\n';
    if (!today)
        today = Today();
    if (format == OutputFormat::Pdf && !output && ::isatty(STDOUT_FILENO))
        throw BadArgument{"PDF не выводится на терминал: задайте файл в --output"};

    // The same pass and the same writer as the window, without its hidden messages.
    std::string error;
    const std::optional<std::string> localeSeparator = DecimalSeparator(error);
    if (!localeSeparator)
        return Fail(error);
    const std::string& separator = *localeSeparator;
    BirthProfile profile =
        RunCalculationPass({}, *birth, PassNames::Plain(name, surname), *today, separator, cycles).profile;
    const ComparedPerson first{*birth, name, surname};
    const ComparedPerson second{partnerBirth.value_or(CivilDate{}), partnerName, partnerSurname};
    ReportContext context{name, surname, *today, separator, cycles};
    // HTML and text files are Windows-1251; JSON is UTF-8 wherever it goes.
    context.toWindows1251 = output.has_value() && format != OutputFormat::Json;
    if (partnerBirth) {
        context.first = &first;
        context.second = &second;
    }
    if (*natal)
        context.natal = &**natal;
    else
        selection.set(ReportSection::Natal, false);
    RemoveUnfinishedTemporaryFileOnSignals();
    if (format == OutputFormat::Pdf)
        return WritePdf(ComposeReportContent(ReportFormat::Pdf, selection, profile, context), output);

    // The picture goes beside the file the report really is, and nowhere else: a report sent
    // to the standard output or to a device writes no file at all. A report named like the
    // picture would be replaced by it: refused before anything is written.
    std::string pictureFolder;
    if (output && selection.has(ReportSection::Picture)) {
        const PicturePlace place = PictureBesideReport(*output, profile.zodiac);
        if (place.clashes)
            return Fail("отчет " + QuotedValue(*output) +
                        " назван так же, как картинка знака, и она заменила бы его; " +
                        "выберите для отчета другое имя");
        if (!place.folder.empty())
            pictureFolder = place.folder;
    }
    // The natal chart's wheel goes beside an HTML file under the report's own name, drawn before
    // anything is written so that a wheel that cannot be drawn leaves every file as it was.
    std::string wheelFolder;
    std::string wheelName;
    std::string wheel;
    if (format == OutputFormat::Html && output && context.natal != nullptr && selection.has(ReportSection::Natal)) {
        if (const ReportFileSpot spot = ReportWrittenAt(*output); !spot.folder.empty()) {
            const auto draw =
                reinterpret_cast<ChartPictureFunction>(ModuleFunction(kPdfModuleFile, kChartPictureSymbol, error));
            if (draw == nullptr)
                return Fail("круг натальной карты не нарисован, и отчет не записан: " + error);
            if (!draw(context.natal->chart, wheel, error))
                return Fail(error + " Отчет не записан.");
            wheelName = ChartPictureFileName(spot.name);
            wheelFolder = spot.folder;
        }
    }
    context.chartPicture = wheelName;
    ReportParts parts;
    switch (format) {
    case OutputFormat::Html: parts = ComposeHtmlReport(selection, profile, context); break;
    case OutputFormat::Text: parts = ComposeTextReport(selection, profile, context); break;
    case OutputFormat::Json: {
        const std::string pictureFile = pictureFolder.empty() ? "" : SignPictureFileName(profile.zodiac);
        parts.first = ComposeJsonReport(selection, profile, context, {ORBILUNE_VERSION, pictureFile});
        break;
    }
    case OutputFormat::Pdf:
    case OutputFormat::Ics: break;
    }
    if (output) {
        const Result<> written =
            format == OutputFormat::Json ? WriteFileSafely(*output, parts.whole()) : WriteReportFile(*output, parts);
        if (!written)
            return Fail(written.reason());
        if (!parts.replaced.empty())
            std::cerr << "orbilune-report: " << ShownOnTerminal(ReplacementNotice(parts.replaced)) << '\n';
    } else {
        std::cout << parts.whole();
        std::cout.flush();
        if (!std::cout)
            return Fail("отчет не удалось вывести.");
    }
    if (!pictureFolder.empty()) {
        if (const Result<> written = ExportSignPicture(profile.zodiac, pictureFolder); !written)
            return Fail(written.reason());
    }
    if (!wheelFolder.empty()) {
        if (const Result<> written = ExportChartPicture(wheelFolder, wheelName, wheel); !written)
            return Fail(written.reason());
    }
    return 0;
}

}  // namespace
}  // namespace orbilune

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return orbilune::Run(args);
    } catch (const orbilune::BadArgument& bad) {
        // Line by line: a message that lists people keeps its lines, and nothing in a line can
        // reach the terminal as a control.
        std::string shown;
        for (std::size_t start = 0; start <= bad.message.size();) {
            const std::size_t end = std::min(bad.message.find('\n', start), bad.message.size());
            shown += (start == 0 ? "" : "\n") + orbilune::ShownOnTerminal(bad.message.substr(start, end - start));
            start = end + 1;
        }
        std::cerr << "orbilune-report: " << shown << ". Справка: orbilune-report --help\n";
        return 2;
    } catch (const orbilune::BookUnreadable& unreadable) {
        std::cerr << "orbilune-report: " << orbilune::ShownOnTerminal(unreadable.message) << '\n';
        return 1;
    }
}
