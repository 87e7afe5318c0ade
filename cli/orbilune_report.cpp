// orbilune-report: the report of the window program, written from the command line.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/modules.h"
#include "cli/numeric_locale.h"
#include "cli/terminal_text.h"
#include "core/base/utf8.h"
#include "core/people/people_store.h"
#include "core/profile/calculation_pass.h"
#include "core/report/report_file.h"
#include "core/report/report_writer.h"

namespace orbilune {
namespace {

const std::string kBirthYears = std::to_string(kFirstBirthYear) + " до " + std::to_string(kLastBirthYear);

// The section names of --sections, in the order of the table, wrapped at 80 columns.
std::string SectionList()
{
    const std::string indent(14, ' ');
    std::string out = "  --sections  через запятую:";
    std::size_t column = Utf8Length(out);
    for (std::size_t i = 0; i < kReportSections.size(); ++i) {
        const std::string word =
            std::string(kReportSections[i].option) + (i + 1 < kReportSections.size() ? "," : "; или all");
        if (column + 1 + Utf8Length(word) > 80) {
            out += "\n" + indent + word;
            column = indent.size() + Utf8Length(word);
        } else {
            out += " " + word;
            column += 1 + Utf8Length(word);
        }
    }
    return out + "\n" + indent + "(по умолчанию)\n";
}

std::string Usage()
{
    return "Использование:\n"
           "  orbilune-report --birth ДД.ММ.ГГГГ [--name ИМЯ] [--surname ФАМИЛИЯ]\n"
           "                  [--format html|text|pdf] [--sections СПИСОК] [--today ДД.ММ.ГГГГ]\n"
           "                  [--cycles program|classic] [--output ФАЙЛ]\n"
           "                  [--partner-birth ДД.ММ.ГГГГ [--partner-name ИМЯ] [--partner-surname ФАМИЛИЯ]]\n"
           "  orbilune-report --person \"ИМЯ ФАМИЛИЯ\" [--format ...] [--sections ...]\n"
           "                  [--today ...] [--cycles ...] [--output ...]\n"
           "\n"
           "Пишет отчет Orbilune, тот же, что окно программы после \"Принять\" и \"Создать\".\n"
           "\n"
           "  --birth     дата рождения; год от " +
           kBirthYears +
           "\n"
           "  --name      имя (не длиннее " +
           std::to_string(kFirstNameMaxLength) +
           " знаков), --surname  фамилия\n"
           "  --person    дата, имя и фамилия из книги людей программы: имя и фамилия\n"
           "              в любом порядке или одно из них, без различия заглавных букв и е/ё\n"
           "  --format    html (по умолчанию), text или pdf\n" +
           SectionList() +
           "  --today     дата, которую считать сегодняшней (по умолчанию системная)\n"
           "  --partner-birth, --partner-name, --partner-surname\n"
           "              второй человек: с ним отчет получает раздел compatibility,\n"
           "              совместимость двух людей (в all он входит, только если задан)\n"
           "  --cycles    длины циклов биоритмов: program - циклы программы (23,69 / 28,43 /\n"
           "              33,16 дня, по умолчанию), classic - классические (23 / 28 / 33 дня)\n"
           "  --output    файл отчета. HTML и текст пишутся в Windows-1251, а картинка знака -\n"
           "              рядом с ними; без --output они выводятся в UTF-8 на стандартный\n"
           "              вывод и никаких файлов не пишется, картинки тоже. PDF (A4) несет\n"
           "              картинку в себе; без --output он выводится на стандартный вывод,\n"
           "              если тот не терминал.\n"
           "  --version   название и версия программы\n"
           "\n"
           "Коды выхода: 0 - готово; 1 - файл не записан или книга людей не прочитана;\n"
           "2 - ошибка в аргументах, в том числе когда в книге людей нет такого человека\n"
           "или их несколько (тогда они перечисляются).\n";
}

struct BadArgument {
    std::string message;
};

// "7.3.1985" or "07.03.1985": day and month of one or two digits, a four-digit year.
std::optional<CivilDate> ParseDate(const std::string& text)
{
    int day = 0, month = 0, year = 0;
    char tail = 0;
    std::size_t dot1 = text.find('.'), dot2 = text.rfind('.');
    if (dot1 == std::string::npos || dot1 == dot2 || dot1 == 0 || dot1 > 2 || dot2 - dot1 - 1 == 0 ||
        dot2 - dot1 - 1 > 2 || text.size() - dot2 - 1 != 4)
        return std::nullopt;
    for (char c : text) {
        if (c != '.' && (c < '0' || c > '9'))
            return std::nullopt;
    }
    if (std::sscanf(text.c_str(), "%d.%d.%d%c", &day, &month, &year, &tail) != 3)
        return std::nullopt;
    return MakeDate(day, month, year);
}

// The person of the book named `text`; none or several is a bad argument, listed on stderr. A book
// that cannot be read is a file error.
struct BookUnreadable {
    std::string message;
};

// The people book of the window program: $XDG_DATA_HOME/Kestrow/Orbilune/people.db, by default
// under ~/.local/share.
std::string PeopleBookPath()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string folder;
    if (data != nullptr && *data == '/') {
        folder = data;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home != nullptr ? home : "") + "/.local/share";
    }
    return folder + "/Kestrow/Orbilune/people.db";
}

Person PersonFromBook(const std::string& text)
{
    PeopleStore book(PeopleBookPath());
    StoreResult<std::vector<Person>> found = book.findByName(text);
    if (!found.ok)
        throw BookUnreadable{found.message};
    if (!found.message.empty())  // a damaged book moved aside
        std::cerr << "orbilune-report: " << ShownOnTerminal(found.message) << '\n';
    if (found.value.size() == 1)
        return found.value.front();

    std::vector<Person> listed = found.value;
    std::string message;
    if (listed.empty()) {
        message = "в книге людей нет человека с именем " + QuotedValue(text);
        listed = book.search(text).value;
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
    if (!found.value.empty())
        message += "\nВыберите одного и задайте его через --birth, --name и --surname";
    else if (!listed.empty())
        message += "\nУточните имя";
    throw BadArgument{message};
}

// The date of --birth and --partner-birth: a real day in the years the readings know.
CivilDate BirthDateArgument(const std::string& value)
{
    const std::optional<CivilDate> date = ParseDate(value);
    if (!date)
        throw BadArgument{"такой даты рождения нет: " + QuotedValue(value) + " (нужно ДД.ММ.ГГГГ)"};
    if (!IsBirthYear(date->year()))
        throw BadArgument{"год рождения должен быть от " + kBirthYears};
    return *date;
}

// The first name of --name and --partner-name, no longer than the window's field allows.
std::string FirstNameArgument(const std::string& value)
{
    if (Utf8Length(value) > static_cast<std::size_t>(kFirstNameMaxLength))
        throw BadArgument{"имя длиннее " + std::to_string(kFirstNameMaxLength) + " знаков"};
    return value;
}

// The sections of --sections; tells apart naming compatibility outright, which needs a second person,
// from "all", which takes it only when one is given.
struct SectionChoice {
    ReportSelection selection;
    bool namesCompatibility = false;
};

SectionChoice SelectSections(const std::string& list)
{
    SectionChoice choice;
    ReportSelection& s = choice.selection;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (word == "all")
            s = ReportSelection::All();
        else if (const std::optional<ReportSection> section = SectionOfOption(word)) {
            s.set(*section);
            choice.namesCompatibility = choice.namesCompatibility || *section == ReportSection::Compatibility;
        } else
            throw BadArgument{"неизвестный раздел " + QuotedValue(word) + " в --sections"};
        if (comma == std::string::npos)
            return choice;
        start = comma + 1;
    }
}

// The options that take a value; a value follows as the next argument or after "=".
bool IsOption(std::string_view option)
{
    for (std::string_view known : {"--birth",
                                   "--today",
                                   "--name",
                                   "--surname",
                                   "--person",
                                   "--format",
                                   "--cycles",
                                   "--sections",
                                   "--output",
                                   "--partner-birth",
                                   "--partner-name",
                                   "--partner-surname"}) {
        if (option == known)
            return true;
    }
    return false;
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
        if (const WriteOutcome written = WriteFileSafely(*output, pdf); !written.ok)
            return Fail(written.message);
        return 0;
    }
    std::cout << pdf;
    std::cout.flush();
    return std::cout ? 0 : Fail("отчет не удалось вывести.");
}

int Run(const std::vector<std::string>& args)
{
    std::optional<CivilDate> birth;
    std::optional<CivilDate> today;
    std::string name;
    std::string surname;
    std::optional<std::string> output;
    std::optional<std::string> person;
    std::optional<CivilDate> partnerBirth;
    std::string partnerName;
    std::string partnerSurname;
    ReportFormat format = ReportFormat::Html;
    CycleSet cycles = CycleSet::Program;
    ReportSelection selection = ReportSelection::All();
    bool compatibilityNamed = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        if (option == "--help" || option == "-h") {
            std::cout << Usage();
            return 0;
        }
        if (option == "--version") {
            std::cout << "orbilune-report " ORBILUNE_VERSION "\n";
            return 0;
        }
        std::optional<std::string> inlineValue;
        if (const std::size_t equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = option.substr(equals + 1);
            option.resize(equals);
        }
        if (!IsOption(option))
            throw BadArgument{option.rfind("--", 0) == 0 ? "неизвестный параметр " + QuotedValue(option)
                                                         : "непонятный аргумент " + QuotedValue(option)};
        if (!inlineValue && i + 1 >= args.size())
            throw BadArgument{"у параметра " + option + " нет значения"};
        const std::string value = inlineValue ? *inlineValue : args[++i];
        const std::string shown = QuotedValue(value);
        if (option == "--birth") {
            birth = BirthDateArgument(value);
        } else if (option == "--today") {
            today = ParseDate(value);
            if (!today || today->year() < 1)
                throw BadArgument{"такой даты нет: " + shown + " (нужно ДД.ММ.ГГГГ)"};
        } else if (option == "--name") {
            name = FirstNameArgument(value);
        } else if (option == "--surname") {
            surname = value;
        } else if (option == "--person") {
            person = value;
        } else if (option == "--partner-birth") {
            partnerBirth = BirthDateArgument(value);
        } else if (option == "--partner-name") {
            partnerName = FirstNameArgument(value);
        } else if (option == "--partner-surname") {
            partnerSurname = value;
        } else if (option == "--format") {
            if (value == "html")
                format = ReportFormat::Html;
            else if (value == "text")
                format = ReportFormat::Text;
            else if (value == "pdf")
                format = ReportFormat::Pdf;
            else
                throw BadArgument{"формат бывает html, text или pdf, а не " + shown};
        } else if (option == "--cycles") {
            if (value == "program")
                cycles = CycleSet::Program;
            else if (value == "classic")
                cycles = CycleSet::Classic;
            else
                throw BadArgument{"циклы бывают program или classic, а не " + shown};
        } else if (option == "--sections") {
            const SectionChoice choice = SelectSections(value);
            selection = choice.selection;
            compatibilityNamed = choice.namesCompatibility;
        } else if (option == "--output") {
            if (value.empty())
                throw BadArgument{"пустое имя файла в --output"};
            output = value;
        }
    }
    if (person) {
        if (birth || !name.empty() || !surname.empty())
            throw BadArgument{"--person уже задает дату, имя и фамилию: --birth, --name и --surname с ним не нужны"};
        const Person found = PersonFromBook(*person);
        birth = found.birth;
        name = found.name;
        surname = found.surname;
    }
    if (!birth)
        throw BadArgument{"не задана дата рождения (--birth ДД.ММ.ГГГГ или --person)"};
    if (!today)
        today = Today();
    if (format == ReportFormat::Pdf && !output && ::isatty(STDOUT_FILENO))
        throw BadArgument{"PDF не выводится на терминал: задайте файл в --output"};

    // The same pass and the same writer as the window, without its hidden messages.
    std::string error;
    const std::optional<std::string> localeSeparator = DecimalSeparator(error);
    if (!localeSeparator)
        return Fail(error);
    const std::string& separator = *localeSeparator;
    BirthProfile profile =
        RunCalculationPass({}, *birth, PassNames::Plain(name, surname), *today, separator, cycles).profile;
    if (!partnerBirth && (!partnerName.empty() || !partnerSurname.empty()))
        throw BadArgument{"не задана дата рождения второго человека (--partner-birth ДД.ММ.ГГГГ)"};
    if (!partnerBirth && compatibilityNamed)
        throw BadArgument{"для раздела compatibility нужен второй человек (--partner-birth)"};
    const ComparedPerson first{*birth, name, surname};
    const ComparedPerson second{partnerBirth.value_or(CivilDate{}), partnerName, partnerSurname};
    ReportContext context{name, surname, *today, separator, cycles};
    if (partnerBirth) {
        context.first = &first;
        context.second = &second;
    }
    RemoveUnfinishedTemporaryFileOnSignals();
    if (format == ReportFormat::Pdf)
        return WritePdf(ComposeReportContent(format, selection, profile, context), output);

    const ReportParts parts = format == ReportFormat::Html ? ComposeHtmlReport(selection, profile, context)
                                                           : ComposeTextReport(selection, profile, context);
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
    if (output) {
        if (const WriteOutcome written = WriteReportFile(*output, parts); !written.ok)
            return Fail(written.message);
    } else {
        std::cout << parts.whole();
        std::cout.flush();
        if (!std::cout)
            return Fail("отчет не удалось вывести.");
    }
    if (!pictureFolder.empty()) {
        if (const WriteOutcome written = ExportSignPicture(profile.zodiac, pictureFolder); !written.ok)
            return Fail(written.message);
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
