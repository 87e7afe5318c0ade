#include "core/report/report_writer.h"

#include "core/base/typed_text.h"
#include "core/horoscope/sign_pictures.h"

namespace orbilune {

std::string HtmlLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n')
            out += "<br>";
        else
            out += c;
    }
    return out;
}

namespace {

using std::string;

constexpr std::string_view kHtmlHead =
    "<html>\n"
    "<head>\n"
    "<title>Отчет программы Orbilune</title>\n"
    "<style>\n"
    ".dnews {BORDER-RIGHT: #455F6A 1px solid; BORDER-TOP: #455F6A 1px solid; BORDER-LEFT: #455F6A 1px solid; "
    "BORDER-BOTTOM: #455F6A 1px solid}\n"
    "</style>\n"
    "</head>\n"
    "<body bgcolor=\"#c7cace\" >\n"
    "<table border=\"0\" width=\"95%\" align=\"center\">\n"
    "<tr>\n"
    "<td width=\"65%\" bgcolor=\"#B3B8C8\" class=\"dnews\"><FONT face=\"Tahoma\" color=\"#505050\">\n"
    "<B>Общая информация:</B></td>\n"
    "</tr>\n"
    "<tr>\n"
    "<td colspan=\"2\" class=\"dnews\" bgcolor=\"#BCBEC2\">\n";

constexpr std::string_view kHtmlTableOpen =
    "<table border=\"0\" width=\"95%\" align=\"center\">\n"
    "<tr>\n"
    "<td width=\"65%\" bgcolor=\"#B3B8C8\" class=\"dnews\"><FONT face=\"Tahoma\" color=\"#505050\">\n";

constexpr std::string_view kHtmlContentCell = "<td colspan=\"2\" class=\"dnews\" bgcolor=\"#BCBEC2\" align=\"left\">\n";

string HtmlSection(std::string_view heading, std::string_view content)
{
    return string(kHtmlTableOpen) + "<B>" + string(heading) + ":</B></td>\n</tr>\n<tr>\n" + string(kHtmlContentCell) +
           string(content) + "\n</td>\n</tr>\n</table><br>\n";
}

// A file name as the relative address of an <img>: every byte but unreserved ASCII percent-encoded,
// so that nothing in the name (a quote, "#", "?", a letter the page's encoding lacks) can end the
// attribute or change what the address names.
string RelativeAddress(std::string_view fileName)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    string address;
    for (const char c : fileName) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            address += c;
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0xF];
        }
    }
    return address;
}

// The chart's wheel above its lines, when a picture is written beside the report; its alt text
// says what the wheel shows for a reader without the picture.
string ChartPictureTag(std::string_view fileName, const ReportArticle& article)
{
    if (fileName.empty())
        return {};
    const bool houses = article.natal && article.natal->chart.houses;
    return "<img src=\"" + RelativeAddress(fileName) + "\" alt=\"Круг натальной карты: светила в знаках Зодиака" +
           (houses ? " и домах" : "") + "\"><br>";
}

// The chart's readings in the text report, after its lines: each heading on a line of its own and
// its paragraphs one to a line, the readings parted by an empty line, as the zodiac article sets out
// its parts.
string NatalReadingsText(const NatalChart& chart)
{
    string text;
    for (const Reading& reading : ChartReadings(chart)) {
        text += "\n\n" + string(reading.heading);
        for (std::string_view paragraph : ReadingParagraphs(reading))
            text += "\n" + string(paragraph);
    }
    return text;
}

// The same readings in the HTML report: each heading in bold on a line of its own, its paragraphs
// under it; escaped like the rest of the section.
string NatalReadingsHtml(const NatalChart& chart, bool toWindows1251)
{
    string html;
    for (const Reading& reading : ChartReadings(chart)) {
        html += "<br><br><b>" + TypedTextAsHtml(reading.heading, toWindows1251) + "</b>";
        for (std::string_view paragraph : ReadingParagraphs(reading))
            html += "<br>" + TypedTextAsHtml(paragraph, toWindows1251);
    }
    return html;
}

}  // namespace

ReportParts ComposeTextReport(const ReportSelection& s, BirthProfile& p, const ReportContext& c)
{
    const ReportContent content = ComposeReportContent(ReportFormat::Text, s, p, c);
    ReportParts parts;
    for (const ReportItem& item : content.summary)
        parts.first += item.label + item.value + "\n";

    string& out = parts.second;
    if (s.anyButBiorhythms())
        out += "\nОписания: \n";
    for (const ReportArticle& a : content.articles) {
        switch (a.section) {
        case ReportSection::NameNumber:  // no heading: the dictionary entry, then the article
            out += a.lead + (a.notice ? a.text + "\n\n" : "\n\n" + a.text + "\n");
            break;
        case ReportSection::Professions:  // one line break less than the others
            out += a.heading + ": " + a.text + "\n";
            break;
        case ReportSection::Gastronomic:  // the heading on a line of its own
            out += a.heading + ": \n" + a.text + "\n\n";
            break;
        case ReportSection::Kabbalah:  // a notice goes without the heading
            out += (a.notice ? a.text : a.heading + ": " + a.text) + "\n\n";
            break;
        case ReportSection::Biorhythms:
            out += a.heading + ": ";
            for (const BiorhythmRow& row : a.rows)
                out += BiorhythmRowText(row, content.decimalSeparator, "\n") + "\n";
            break;
        case ReportSection::Compatibility: {  // the people on the heading's line
            string people = a.typed;
            if (c.toWindows1251) {
                Windows1251Fit fit = FitToWindows1251(a.typed);
                people = std::move(fit.text);
                MergeReplacements(parts.replaced, fit.replaced);
            }
            out += a.heading + ": " + people + "\n\n" + a.text + "\n\n";
            break;
        }
        case ReportSection::Natal: {  // the heading on a line of its own, the chart's lines, its readings
            string text = a.natal ? a.text + NatalReadingsText(a.natal->chart) : a.text;
            if (c.toWindows1251) {  // the place as the user named it, and the minutes' prime
                Windows1251Fit fit = FitToWindows1251(text);
                text = std::move(fit.text);
                MergeReplacements(parts.replaced, fit.replaced);
            }
            out += a.heading + ":\n" + text + "\n\n";
            break;
        }
        default: out += a.heading + ": " + a.text + "\n\n"; break;
        }
    }
    return parts;
}

ReportParts ComposeHtmlReport(const ReportSelection& s, BirthProfile& p, const ReportContext& c)
{
    const ReportContent content = ComposeReportContent(ReportFormat::Html, s, p, c);
    ReportParts parts;
    string& first = parts.first;
    first = kHtmlHead;
    if (content.picture)
        first += "<img src=\"" + string(SignFileName(content.sign)) + ".jpg\"><br>";
    for (const ReportItem& item : content.summary)
        first += "<b>" + item.label + "</b>" + item.value + "<br>";
    first += "</td>\n</tr>\n</table><br>";

    string& out = parts.second;
    for (const ReportArticle& a : content.articles) {
        switch (a.section) {
        case ReportSection::NameNumber:
            out += HtmlSection(a.heading,
                               HtmlLineBreaks(a.lead) + (a.notice ? a.text : "<br><br>" + HtmlLineBreaks(a.text)));
            break;
        case ReportSection::Biorhythms:
            out += string(kHtmlTableOpen) + "<B>" + a.heading + ":</B></td>\n</tr>\n";
            for (const BiorhythmRow& row : a.rows)
                out += "<tr>\n" + string(kHtmlContentCell) + BiorhythmRowText(row, content.decimalSeparator, "<br>") +
                       "</td>\n</tr>";
            out += "</table><br>\n";
            break;
        case ReportSection::Compatibility:
            out +=
                HtmlSection(a.heading, TypedTextAsHtml(a.typed, c.toWindows1251) + "<br><br>" + HtmlLineBreaks(a.text));
            break;
        case ReportSection::Natal:  // escaped, with the characters Windows-1251 lacks as references
            out += HtmlSection(a.heading,
                               ChartPictureTag(c.chartPicture, a) +
                                   HtmlLineBreaks(TypedTextAsHtml(a.text, c.toWindows1251)) +
                                   (a.natal ? NatalReadingsHtml(a.natal->chart, c.toWindows1251) : string()));
            break;
        default: out += HtmlSection(a.heading, a.notice ? a.text : HtmlLineBreaks(a.text)); break;
        }
    }
    out += "</table>\n</body>\n</html>";
    return parts;
}

}  // namespace orbilune
