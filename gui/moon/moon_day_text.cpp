#include "gui/moon/moon_day_text.h"

#include <QDate>

#include <cmath>

#include "core/base/calendar.h"
#include "core/sky/readings.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

// Monday first, as QDate counts them.
constexpr const char* kWeekdays[7] = {
    "понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье"};

QString ClockText(const LocalMoment& moment)
{
    return QStringLiteral("%1:%2")
        .arg(moment.hours, 2, 10, QLatin1Char('0'))
        .arg(moment.minutes, 2, 10, QLatin1Char('0'));
}

QString DayAndMonth(const CivilDate& date)
{
    return QStringLiteral("%1 %2").arg(date.day()).arg(ToQString(MonthNameOfDate(date.month())));
}

QString Capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The lunar day `number` that runs into `day` from an earlier date.
const LunarDay* CarriedLunarDay(const MoonMonth& month, const MoonDay& day, int number)
{
    for (const LunarDay& lunar : month.lunarDays) {
        if (lunar.number == number && DaysBetween(lunar.start.date, day.date) > 0 &&
            DaysBetween(day.date, lunar.end.date) >= 0)
            return &lunar;
    }
    return nullptr;
}

const PhaseMoment* PrincipalPhaseOn(const MoonMonth& month, const CivilDate& date)
{
    for (const PhaseMoment& phase : month.phases) {
        if (phase.at.date == date)
            return &phase;
    }
    return nullptr;
}

QString Paragraphs(std::string_view text)
{
    QString html;
    for (const QString& paragraph : ToQString(text).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        html += QStringLiteral("<p>%1</p>").arg(paragraph.trimmed().toHtmlEscaped());
    return html;
}

QString Article(std::string_view heading, const QString& leadHtml, std::string_view text)
{
    return QStringLiteral("<h3>%1</h3>%2%3").arg(ToQString(heading).toHtmlEscaped(), leadHtml, Paragraphs(text));
}

}  // namespace

QString MoonDateText(const CivilDate& date) { return QStringLiteral("%1 %2").arg(DayAndMonth(date)).arg(date.year()); }

QString WeekdayName(const CivilDate& date)
{
    return QString::fromUtf8(kWeekdays[QDate(date.year(), date.month(), date.day()).dayOfWeek() - 1]);
}

QString MoonMonthTitle(int year, int month)
{
    return QStringLiteral("%1 %2").arg(ToQString(MonthName(month))).arg(year);
}

bool MoonWaxing(const MoonMonth& month, const MoonDay& day)
{
    if (day.phase == MoonPhase::NewMoon || day.phase == MoonPhase::FullMoon) {
        const PhaseMoment* moment = PrincipalPhaseOn(month, day.date);
        const bool afterNoon = moment != nullptr && moment->at.hours >= 12;
        return (day.phase == MoonPhase::NewMoon) != afterNoon;
    }
    return day.phase < MoonPhase::FullMoon;
}

QStringList MoonDayFacts(const MoonMonth& month, const MoonDay& day)
{
    QStringList lines;
    lines.append(Capitalized(WeekdayName(day.date)) + QStringLiteral(", ") + MoonDateText(day.date));
    for (const RunningLunarDay& running : day.lunarDays) {
        const QString heading = ToQString(LunarDayHeading(running.number));
        if (running.start) {
            lines.append(QStringLiteral("%1 с %2").arg(heading, ClockText(*running.start)));
        } else if (const LunarDay* carried = CarriedLunarDay(month, day, running.number)) {
            lines.append(QStringLiteral("%1 (начался %2 в %3)")
                             .arg(heading, DayAndMonth(carried->start.date), ClockText(carried->start)));
        } else {
            lines.append(heading);
        }
    }
    QString sign = QStringLiteral("Луна ") + ToQString(SignLocative(day.sign));
    for (const SignIngress& ingress : day.ingresses)
        sign += QStringLiteral(", %1 с %2").arg(ToQString(SignLocative(ingress.sign)), ClockText(ingress.at));
    lines.append(sign);
    QString phase = ToQString(MoonPhaseName(day.phase));
    if (const PhaseMoment* moment = PrincipalPhaseOn(month, day.date))
        phase += QStringLiteral(" в ") + ClockText(moment->at);
    lines.append(phase + QStringLiteral(", в полдень освещено %1 % диска").arg(IlluminatedPercent(day)));
    for (const MoonEclipse& eclipse : month.eclipses) {
        if (eclipse.at.date == day.date)
            lines.append(Capitalized(QStringLiteral("%1 %2 затмение в %3")
                                         .arg(ToQString(EclipseKindName(eclipse.kind)),
                                              eclipse.solar ? QStringLiteral("солнечное") : QStringLiteral("лунное"),
                                              ClockText(eclipse.at))));
    }
    for (const LunarDay& lunar : month.lunarDays) {
        if (lunar.noMoonrise && DaysBetween(lunar.noMoonriseFrom, day.date) >= 0 &&
            DaysBetween(day.date, lunar.noMoonriseTo) >= 0) {
            lines.append(QStringLiteral("Луна в этот день не восходит: с %1 по %2 она не поднимается над "
                                        "горизонтом, и %3 длится до ее восхода.")
                             .arg(DayAndMonth(lunar.noMoonriseFrom),
                                  DayAndMonth(lunar.noMoonriseTo),
                                  ToQString(LunarDayHeading(lunar.number))));
            break;
        }
    }
    return lines;
}

QString MoonDayPage(const MoonMonth& month, const MoonDay& day)
{
    const QStringList facts = MoonDayFacts(month, day);
    QString html = QStringLiteral("<h2>%1</h2><p>").arg(facts.front().toHtmlEscaped());
    for (qsizetype i = 1; i < facts.size(); ++i)
        html += facts[i].toHtmlEscaped() + (i + 1 < facts.size() ? QStringLiteral("<br>") : QString());
    html += QStringLiteral("</p><hr>");
    for (const RunningLunarDay& running : day.lunarDays) {
        if (const std::optional<LunarDayReading> article = LunarDayArticle(running.number))
            html += Article(article->heading,
                            QStringLiteral("<p><b>Символ:</b> %1</p>").arg(ToQString(article->symbol).toHtmlEscaped()),
                            article->text);
    }
    std::vector<ZodiacSign> signs{day.sign};
    for (const SignIngress& ingress : day.ingresses)
        signs.push_back(ingress.sign);
    for (ZodiacSign sign : signs) {
        const Reading reading = MoonSignReading(sign);
        html += Article(reading.heading, {}, reading.text);
    }
    const Reading phase = MoonPhaseReading(day.phase);
    html += Article(phase.heading, {}, phase.text);
    return html;
}

QString MoonCellDescription(const MoonDay& day)
{
    QStringList numbers;
    for (const RunningLunarDay& running : day.lunarDays)
        numbers.append(QString::number(running.number));
    QString sign = QStringLiteral("Луна ") + ToQString(SignLocative(day.sign));
    for (const SignIngress& ingress : day.ingresses)
        sign += QStringLiteral(", затем ") + ToQString(SignLocative(ingress.sign));
    return QStringLiteral("%1: %2, освещено %3 %; %4 %5; %6")
        .arg(MoonDateText(day.date), ToQString(MoonPhaseName(day.phase)))
        .arg(IlluminatedPercent(day))
        .arg(numbers.size() == 1 ? QStringLiteral("лунный день") : QStringLiteral("лунные дни"),
             numbers.join(QStringLiteral(" и ")),
             sign);
}

}  // namespace orbilune
