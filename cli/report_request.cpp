#include "cli/report_request.h"

#include <string_view>

#include "cli/terminal_text.h"
#include "core/base/name_length.h"
#include "core/base/typed_text.h"
#include "core/base/utf8.h"
#include "core/people/person.h"
#include "core/report/natal_section.h"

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

// "7.3.1985" or "07.03.1985" naming a day that exists.
std::optional<CivilDate> ParseDate(std::string_view text)
{
    const std::optional<DateFields> fields = ParseDateText(text);
    return fields ? MakeDate(fields->day, fields->month, fields->year) : std::nullopt;
}

// The date of --birth and --partner-birth: a real day in the years the readings know.
Result<CivilDate> BirthDate(const std::string& value)
{
    const std::optional<CivilDate> date = ParseDate(value);
    if (!date)
        return Failed{"такой даты рождения нет: " + QuotedValue(value) + " (нужно ДД.ММ.ГГГГ)"};
    if (!IsBirthYear(date->year()))
        return Failed{"год рождения должен быть от " + kBirthYears};
    return *date;
}

// A surname of --surname and --partner-surname: one line of UTF-8, as the window's field holds.
Result<std::string> Surname(const std::string& value)
{
    if (const NameTextFault fault = NameTextFaultOf(value); fault != NameTextFault::None)
        return Failed{"фамилия " + QuotedValue(value) + " " + std::string(NameTextFaultReason(fault))};
    return value;
}

// The first name of --name and --partner-name: one line of UTF-8, no longer than the window's
// field allows.
Result<std::string> FirstName(const std::string& value)
{
    if (const NameTextFault fault = NameTextFaultOf(value); fault != NameTextFault::None)
        return Failed{"имя " + QuotedValue(value) + " " + std::string(NameTextFaultReason(fault))};
    if (Utf8Length(value) > static_cast<std::size_t>(kFirstNameMaxLength))
        return Failed{"имя длиннее " + std::to_string(kFirstNameMaxLength) + " знаков"};
    return value;
}

// --sections: tells apart naming compatibility outright, which needs a second person, from "all",
// which takes it only when one is given.
Result<> SelectSections(const std::string& list, ReportRequest& request)
{
    ReportSelection selection;
    bool compatibilityNamed = false;
    bool natalNamed = false;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (word == "all") {
            selection = ReportSelection::All();
        } else if (const std::optional<ReportSection> section = SectionOfOption(word)) {
            selection.set(*section);
            compatibilityNamed = compatibilityNamed || *section == ReportSection::Compatibility;
            natalNamed = natalNamed || *section == ReportSection::Natal;
        } else {
            return Failed{"неизвестный раздел " + QuotedValue(word) + " в --sections"};
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    request.selection = selection;
    request.compatibilityNamed = compatibilityNamed;
    request.natalNamed = natalNamed;
    return {};
}

// A coordinate of --latitude or --longitude: a decimal number of degrees within ±`limit`.
Result<double> Degrees(const std::string& value, std::string_view what, double limit)
{
    const std::optional<double> degrees = ParseDecimalText(value);
    if (!degrees)
        return Failed{std::string(what) + " " + QuotedValue(value) + " - не число градусов (нужно, например, 55.7558)"};
    if (*degrees < -limit || *degrees > limit)
        return Failed{std::string(what) + " должна быть от -" + std::to_string(static_cast<int>(limit)) + " до " +
                      std::to_string(static_cast<int>(limit)) + " градусов, а не " + QuotedValue(value)};
    return *degrees;
}

// The options of the natal chart, into the request.
Result<> ApplyNatal(const std::string& option, const std::string& value, ReportRequest& request)
{
    if (option == "--birth-time") {
        request.birthTime = ParseClockText(value);
        if (!request.birthTime)
            return Failed{"такого времени рождения нет: " + QuotedValue(value) + " (нужно ЧЧ:ММ)"};
    } else if (option == "--place") {
        if (FoldText(value).empty())
            return Failed{"пустое место в --place"};
        request.place = value;
    } else if (option == "--latitude" || option == "--longitude") {
        const bool latitude = option == "--latitude";
        const Result<double> degrees = Degrees(value, latitude ? "широта" : "долгота", latitude ? 90 : 180);
        if (!degrees)
            return Failed{degrees.reason()};
        (latitude ? request.latitude : request.longitude) = *degrees;
    } else if (option == "--zone") {
        if (value.empty())
            return Failed{"пустое имя часового пояса в --zone"};
        request.zone = value;
    } else if (option == "--utc-offset" && value == "lmt") {
        request.localMeanTime = true;
        request.utcOffsetMinutes.reset();
    } else if (option == "--utc-offset") {
        request.localMeanTime = false;
        request.utcOffsetMinutes = ParseUtcOffsetText(value);
        if (!request.utcOffsetMinutes)
            return Failed{"смещение от UT пишется как ±ЧЧ:ММ, не больше " +
                          std::to_string(kLargestUtcOffsetMinutes / 60) + " часов: не " + QuotedValue(value)};
    } else if (option == "--houses") {
        for (HouseSystem system :
             {HouseSystem::Placidus, HouseSystem::Koch, HouseSystem::Equal, HouseSystem::WholeSign}) {
            if (value == HouseSystemKey(system)) {
                request.houses = system;
                return {};
            }
        }
        return Failed{"системы домов бывают placidus, koch, equal или whole, а не " + QuotedValue(value)};
    }
    return {};
}

// The options that take a value.
bool TakesValue(std::string_view option)
{
    for (std::string_view known :
         {"--birth",      "--today",    "--name",     "--surname",       "--person",       "--format",
          "--cycles",     "--sections", "--output",   "--partner-birth", "--partner-name", "--partner-surname",
          "--birth-time", "--place",    "--latitude", "--longitude",     "--zone",         "--utc-offset",
          "--houses",     "--moon"}) {
        if (option == known)
            return true;
    }
    return false;
}

// One option and its value, into the request.
Result<> Apply(const std::string& option, const std::string& value, ReportRequest& request)
{
    if (option == "--birth" || option == "--partner-birth") {
        const Result<CivilDate> date = BirthDate(value);
        if (!date)
            return Failed{date.reason()};
        (option == "--birth" ? request.birth : request.partnerBirth) = *date;
    } else if (option == "--name" || option == "--partner-name") {
        Result<std::string> name = FirstName(value);
        if (!name)
            return Failed{name.reason()};
        (option == "--name" ? request.name : request.partnerName) = std::move(*name);
    } else if (option == "--surname" || option == "--partner-surname") {
        Result<std::string> surname = Surname(value);
        if (!surname)
            return Failed{surname.reason()};
        (option == "--surname" ? request.surname : request.partnerSurname) = std::move(*surname);
    } else if (option == "--person") {
        // A blank name would match everyone in the book as "similar": the whole book listed.
        if (FoldText(value).empty())
            return Failed{"пустое имя в --person"};
        request.person = value;
    } else if (option == "--today") {
        const std::optional<CivilDate> today = ParseDate(value);
        if (!today || today->year() < 1)
            return Failed{"такой даты нет: " + QuotedValue(value) + " (нужно ДД.ММ.ГГГГ)"};
        request.today = today;
    } else if (option == "--format") {
        if (value == "html")
            request.format = OutputFormat::Html;
        else if (value == "text")
            request.format = OutputFormat::Text;
        else if (value == "pdf")
            request.format = OutputFormat::Pdf;
        else if (value == "json")
            request.format = OutputFormat::Json;
        else if (value == "ics")
            request.format = OutputFormat::Ics;
        else
            return Failed{"формат бывает html, text, pdf, json или ics, а не " + QuotedValue(value)};
    } else if (option == "--cycles") {
        if (value == "program")
            request.cycles = CycleSet::Program;
        else if (value == "classic")
            request.cycles = CycleSet::Classic;
        else
            return Failed{"циклы бывают program или classic, а не " + QuotedValue(value)};
    } else if (option == "--sections") {
        return SelectSections(value, request);
    } else if (option == "--moon") {
        const std::size_t dot = value.find('.');
        const std::optional<DateFields> fields = dot == std::string::npos ? std::nullopt : ParseDateText("1." + value);
        if (!fields || !MakeDate(1, fields->month, fields->year))
            return Failed{"такого месяца нет: " + QuotedValue(value) + " (нужно ММ.ГГГГ, например 12.2026)"};
        if (!IsBirthYear(fields->year))
            return Failed{"лунный календарь составляется на годы от " + kBirthYears};
        request.moon = ReportRequest::MoonMonthRequest{fields->month, fields->year};
    } else if (option == "--output") {
        if (value.empty())
            return Failed{"пустое имя файла в --output"};
        request.output = value;
    } else {
        return ApplyNatal(option, value, request);
    }
    return {};
}

// The place of the natal chart: one way of giving it, coordinates in pairs with their clock, and
// nothing of the chart without a place (unless the book's person may have one).
Result<> CheckPlace(const ReportRequest& request)
{
    if (request.place && (request.latitude || request.longitude))
        return Failed{"место задается либо через --place, либо через --latitude и --longitude, но не так и так"};
    if (request.latitude.has_value() != request.longitude.has_value())
        return Failed{"координаты задаются парой: и --latitude, и --longitude"};
    if (request.latitude && !request.zone && !request.utcOffsetMinutes && !request.localMeanTime)
        return Failed{"для координат нужен часовой пояс (--zone, например Europe/Moscow) или смещение от UT "
                      "(--utc-offset ±ЧЧ:ММ)"};
    if (request.person || request.placeGiven())
        return {};
    if (request.natalNamed)
        return Failed{"для раздела natal нужно место рождения: --place \"Город\" или --latitude и --longitude"};
    if (request.birthTime || request.zone || request.utcOffsetMinutes || request.localMeanTime)
        return Failed{"время рождения, часовой пояс и смещение нужны только натальной карте, а для нее нужно "
                      "место рождения: --place \"Город\" или --latitude и --longitude"};
    return {};
}

// The Moon calendar: a month and a place, nothing of a person.
Result<> CheckMoon(const ReportRequest& request)
{
    if (request.birth || request.person || request.partnerBirth || request.birthTime || !request.name.empty() ||
        !request.surname.empty())
        return Failed{"--moon составляет лунный календарь месяца: дата рождения, имена, человек из книги и время "
                      "рождения с ним не задаются"};
    if (request.place && (request.latitude || request.longitude))
        return Failed{"место задается либо через --place, либо через --latitude и --longitude, но не так и так"};
    if (request.latitude.has_value() != request.longitude.has_value())
        return Failed{"координаты задаются парой: и --latitude, и --longitude"};
    if (!request.placeGiven())
        return Failed{"для лунного календаря нужно место: --place \"Город\" или --latitude и --longitude"};
    if (request.latitude && !request.zone && !request.utcOffsetMinutes && !request.localMeanTime)
        return Failed{"для координат нужен часовой пояс (--zone, например Europe/Moscow) или смещение от UT "
                      "(--utc-offset ±ЧЧ:ММ)"};
    return {};
}

// What the options say together, once all are read.
Result<> CheckTogether(const ReportRequest& request)
{
    if (request.moon)
        return CheckMoon(request);
    if (request.format == OutputFormat::Ics)
        return Failed{"формат ics бывает только у лунного календаря (--moon ММ.ГГГГ)"};
    if (request.person && (request.birth || !request.name.empty() || !request.surname.empty()))
        return Failed{"--person уже задает дату, имя и фамилию: --birth, --name и --surname с ним не нужны"};
    if (!request.person && !request.birth)
        return Failed{"не задана дата рождения (--birth ДД.ММ.ГГГГ или --person)"};
    if (!request.partnerBirth && (!request.partnerName.empty() || !request.partnerSurname.empty()))
        return Failed{"не задана дата рождения второго человека (--partner-birth ДД.ММ.ГГГГ)"};
    if (!request.partnerBirth && request.compatibilityNamed)
        return Failed{"для раздела compatibility нужен второй человек (--partner-birth)"};
    return CheckPlace(request);
}

}  // namespace

Result<ReportRequest> ParseReportRequest(const std::vector<std::string>& args)
{
    ReportRequest request;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        if (option == "--help" || option == "-h") {
            request.help = true;
            return request;
        }
        if (option == "--version") {
            request.version = true;
            return request;
        }
        std::optional<std::string> inlineValue;
        if (const std::size_t equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = option.substr(equals + 1);
            option.resize(equals);
        }
        if (!TakesValue(option))
            return Failed{option.rfind("--", 0) == 0 ? "неизвестный параметр " + QuotedValue(option)
                                                     : "непонятный аргумент " + QuotedValue(option)};
        if (!inlineValue && i + 1 >= args.size())
            return Failed{"у параметра " + option + " нет значения"};
        if (const Result<> applied = Apply(option, inlineValue ? *inlineValue : args[++i], request); !applied)
            return Failed{applied.reason()};
    }
    if (const Result<> together = CheckTogether(request); !together)
        return Failed{together.reason()};
    return request;
}

std::string ReportUsage()
{
    return "Использование:\n"
           "  orbilune-report --birth ДД.ММ.ГГГГ [--name ИМЯ] [--surname ФАМИЛИЯ]\n"
           "                  [--format html|text|pdf|json] [--sections СПИСОК] [--today ДД.ММ.ГГГГ]\n"
           "                  [--cycles program|classic] [--output ФАЙЛ]\n"
           "                  [--partner-birth ДД.ММ.ГГГГ [--partner-name ИМЯ] [--partner-surname ФАМИЛИЯ]]\n"
           "                  [--birth-time ЧЧ:ММ] [--place \"ГОРОД\" | --latitude ГРАДУСЫ\n"
           "                  --longitude ГРАДУСЫ --zone ПОЯС] [--utc-offset ±ЧЧ:ММ]\n"
           "                  [--houses placidus|koch|equal|whole]\n"
           "  orbilune-report --moon ММ.ГГГГ (--place \"ГОРОД\" | --latitude ГРАДУСЫ --longitude ГРАДУСЫ\n"
           "                  --zone ПОЯС) [--format html|text|pdf|json|ics] [--output ФАЙЛ]\n"
           "  orbilune-report --person \"ИМЯ ФАМИЛИЯ\" [--format ...] [--sections ...]\n"
           "                  [--today ...] [--cycles ...] [--output ...] [--birth-time ...]\n"
           "                  [--place ... | --latitude ... --longitude ...] [--zone ...]\n"
           "                  [--utc-offset ...] [--houses ...]\n"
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
           "  --format    html (по умолчанию), text, pdf или json - данные отчета для\n"
           "              программ по схеме orbilune-report/1 (описана в man orbilune-report)\n" +
           SectionList() +
           "  --today     дата, которую считать сегодняшней (по умолчанию системная)\n"
           "  --partner-birth, --partner-name, --partner-surname\n"
           "              второй человек: с ним отчет получает раздел compatibility,\n"
           "              совместимость двух людей (в all он входит, только если задан)\n"
           "  --birth-time  время рождения по местным часам; без него натальная карта\n"
           "              строится на 12:00, без домов\n"
           "  --place     место рождения из атласа программы: \"Москва\"; если мест с таким\n"
           "              названием несколько, уточните: \"Киров, Калужская\"\n"
           "  --latitude, --longitude\n"
           "              место координатами в градусах: широта от -90 до 90 (север\n"
           "              положителен), долгота от -180 до 180 (восток положителен);\n"
           "              с ними нужен --zone или --utc-offset\n"
           "  --zone      часовой пояс IANA (Europe/Moscow): его история переводов часов\n"
           "              берется из системной базы поясов\n"
           "  --utc-offset  смещение от UT вместо пояса (+03:00, -05:30); lmt — местное\n"
           "              среднее время по долготе места (для старых дат); так же\n"
           "              выбирается одно из двух чтений\n"
           "              часа, который был дважды (по умолчанию берется первое), или\n"
           "              одно из двух чтений времени, которого не было\n"
           "  --houses    система домов: placidus (по умолчанию), koch, equal, whole\n"
           "              С местом рождения (в том числе из книги людей через --person)\n"
           "              отчет получает раздел natal, натальную карту (в all он входит,\n"
           "              только если место известно)\n"
           "  --cycles    длины циклов биоритмов: program - циклы программы (23,69 / 28,43 /\n"
           "              33,16 дня, по умолчанию), classic - классические (23 / 28 / 33 дня)\n"
           "  --output    файл отчета. HTML и текст пишутся в Windows-1251, а картинка знака -\n"
           "              рядом с ними; без --output они выводятся в UTF-8 на стандартный\n"
           "              вывод и никаких файлов не пишется, картинки тоже. PDF (A4) несет\n"
           "              картинку в себе; без --output он выводится на стандартный вывод,\n"
           "              если тот не терминал. JSON всегда в UTF-8; с --output и разделом\n"
           "              picture картинка пишется рядом, а JSON называет ее файл.\n"
           "  --moon      лунный календарь месяца в месте --place (или --latitude,\n"
           "              --longitude и --zone): фазы, лунные дни, знаки Луны, затмения\n"
           "              и строка на каждый день, в местном времени; все форматы в UTF-8,\n"
           "              ics - событие на каждый лунный день для программ-календарей\n"
           "  --version   название и версия программы\n"
           "\n"
           "Коды выхода: 0 - готово; 1 - файл не записан или книга людей не прочитана;\n"
           "2 - ошибка в аргументах, в том числе когда в книге людей нет такого человека\n"
           "или их несколько (тогда они перечисляются).\n";
}

}  // namespace orbilune
