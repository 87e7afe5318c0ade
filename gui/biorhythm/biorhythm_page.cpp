#include "gui/biorhythm/biorhythm_page.h"

#include <QCalendarWidget>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QRadioButton>

#include <algorithm>

#include "gui/biorhythm/biorhythm_chart.h"
#include "gui/widgets/hidden_messages.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/type_scale.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {

QPixmap TrendArrow(bool rising, const QColor& colour, qreal pixelRatio)
{
    QPixmap arrow(QSize(20, 20) * pixelRatio);
    arrow.setDevicePixelRatio(pixelRatio);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Drawn rising; the falling arrow is its mirror image top to bottom.
    if (!rising) {
        painter.translate(0, 20);
        painter.scale(1, -1);
    }
    painter.drawLine(QPointF(4, 16), QPointF(15, 5));
    QPainterPath head;
    head.moveTo(8, 4.5);
    head.lineTo(15.5, 4.5);
    head.lineTo(15.5, 12);
    painter.drawPath(head);
    return arrow;
}

BiorhythmPage::BiorhythmPage(const QDate& today, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BiorhythmPage"));

    auto* heading = new QLabel(QStringLiteral("Биологические ритмы:"), this);
    heading->setObjectName(QStringLiteral("LInfoBio"));
    QFont headingFont = heading->font();
    headingFont.setPixelSize(16);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setGeometry(8, 6, 300, 24);

    auto* dateLabel = new QLabel(QStringLiteral("Рассчетная дата:"), this);
    dateLabel->setObjectName(QStringLiteral("Label1"));
    dateLabel->setGeometry(8, 36, 200, 16);

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("BioCalendar"));
    m_calendar->setGeometry(8, 54, 264, 176);
    m_calendar->setMinimumDate(QDate(1900, 1, 1));
    m_calendar->setMaximumDate(QDate(9999, 12, 31));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setGridVisible(true);
    m_calendar->setSelectedDate(today);
    m_calendar->setLocale(QLocale(QLocale::Russian, QLocale::Russia));  // Russian month and day names
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &BiorhythmPage::showSelectedDate);
    // Paging to another month takes the same day there, so the values always belong to a date
    // that is shown and selected.
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        const QDate selected = m_calendar->selectedDate();
        if (selected.year() == year && selected.month() == month)
            return;
        const QDate first(year, month, 1);
        m_calendar->setSelectedDate(first.addDays(std::min(selected.day(), first.daysInMonth()) - 1));
    });

    m_yearsLived = new QLabel(QStringLiteral("Лет прожито:"), this);
    m_yearsLived->setObjectName(QStringLiteral("LLetPr"));
    m_yearsLived->setGeometry(288, 60, 240, 18);
    m_daysLived = new QLabel(QStringLiteral("Прожито:"), this);
    m_daysLived->setObjectName(QStringLiteral("LDnPro"));
    m_daysLived->setGeometry(288, 84, 240, 18);

    // The cycle lengths: the program's own, or the classical ones other programs use.
    auto* cyclesCaption = new QLabel(QStringLiteral("Длины циклов:"), this);
    cyclesCaption->setObjectName(QStringLiteral("LCycles"));
    cyclesCaption->setGeometry(288, 124, 240, 18);
    m_programCycles = new QRadioButton(QStringLiteral("Циклы программы (23,69 / 28,43 / 33,16 дня)"), this);
    m_programCycles->setObjectName(QStringLiteral("RadioProgramCycles"));
    m_programCycles->setGeometry(280, 146, 260, 20);
    SetPixelSize(m_programCycles, type_scale::kChoice);
    m_programCycles->setChecked(true);
    m_classicCycles = new QRadioButton(QStringLiteral("Классические циклы (23 / 28 / 33 дня)"), this);
    m_classicCycles->setObjectName(QStringLiteral("RadioClassicCycles"));
    m_classicCycles->setGeometry(280, 170, 260, 20);
    SetPixelSize(m_classicCycles, type_scale::kChoice);
    connect(m_classicCycles, &QRadioButton::toggled, this, [this](bool classic) {
        const CycleSet chosen = classic ? CycleSet::Classic : CycleSet::Program;
        if (chosen == m_cycles)
            return;
        setCycles(chosen);
        emit cyclesChosen(chosen);
    });

    const char* gaugeNames[3] = {"GauPhys", "GauEmot", "GauIntel"};
    const char* arrowNames[3] = {"ImP", "ImE", "ImI"};
    const char* percentNames[3] = {"LPerPhys", "LPerEmot", "LPerIntel"};
    const char* captionNames[3] = {"LPhys", "LEmot", "LIntel"};
    const char* captions[3] = {"Физический", "Эмоциональный", "Интеллектуальный"};
    for (Cycle cycle : kCycles) {
        const std::size_t i = Index(cycle);
        const int y = 242 + static_cast<int>(i) * 28;
        auto* gauge = new QProgressBar(this);
        gauge->setObjectName(QString::fromLatin1(gaugeNames[i]));
        gauge->setGeometry(8, y, 233, 20);
        gauge->setRange(0, 100);
        gauge->setValue(0);
        gauge->setFormat(QStringLiteral("%p%"));
        gauge->setAlignment(Qt::AlignCenter);
        QPalette black = gauge->palette();
        black.setColor(QPalette::Text, Qt::black);
        gauge->setPalette(black);
        gauge->installEventFilter(this);
        m_gauges[i] = gauge;

        auto* arrow = new QLabel(this);
        arrow->setObjectName(QString::fromLatin1(arrowNames[i]));
        arrow->setGeometry(247, y, 20, 20);
        m_arrows[i] = arrow;

        QFont bold = font();
        bold.setBold(true);
        auto* percent = new QLabel(QStringLiteral("0,00%"), this);
        percent->setObjectName(QString::fromLatin1(percentNames[i]));
        percent->setFont(bold);
        percent->setGeometry(274, y, 70, 20);
        m_percents[i] = percent;

        auto* caption = new QLabel(QString::fromUtf8(captions[i]), this);
        caption->setObjectName(QString::fromLatin1(captionNames[i]));
        caption->setFont(bold);
        caption->setGeometry(348, y, 150, 20);
        // The legend of the chart: in the curve's colour whatever the theme (a colour set on the
        // label itself outlasts every change of the application's palette).
        QPalette legend = caption->palette();
        legend.setColor(QPalette::WindowText, CycleColour(cycle));
        caption->setPalette(legend);
    }

    // The critical days of the month: up to eight entries, which take two lines of the page's
    // width; the label keeps room for both, so that no month's list is ever cut.
    m_critical = new QLabel(this);
    m_critical->setObjectName(QStringLiteral("LCritical"));
    m_critical->setWordWrap(true);
    m_critical->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_critical->setGeometry(8, 321, 526, 32);

    m_chart = new BiorhythmChart(this);
    m_chart->setObjectName(QStringLiteral("BioChart"));
    m_chart->setGeometry(8, 354, 526, 150);
    drawArrows();
}

void BiorhythmPage::setBirthDate(const CivilDate& birth) { m_birth = birth; }

void BiorhythmPage::setCycles(CycleSet cycles)
{
    m_cycles = cycles;
    {
        const QSignalBlocker program(m_programCycles);
        const QSignalBlocker classic(m_classicCycles);
        (cycles == CycleSet::Classic ? m_classicCycles : m_programCycles)->setChecked(true);
    }
    showSelectedDate();
}

void BiorhythmPage::showForToday(const QDate& today)
{
    {
        // One computation, below, whether or not the selection moves.
        const QSignalBlocker blocker(m_calendar);
        m_calendar->setSelectedDate(today);
        m_calendar->setCurrentPage(m_calendar->selectedDate().year(), m_calendar->selectedDate().month());
    }
    showSelectedDate();
}

void BiorhythmPage::showSelectedDate()
{
    if (!m_birth)
        return;  // no pass yet: there is nobody to compute for
    const CivilDate& birth = *m_birth;
    const CivilDate date = ToCivil(m_calendar->selectedDate());
    const BiorhythmValues values = ComputeBiorhythms(birth, date, m_cycles);
    m_yearsLived->setText(ToQString(YearsLivedCaption(CompletedYears(birth, date))));
    m_daysLived->setText(ToQString(DaysLivedCaption(values.daysLived)));
    const std::string separator = LocaleDecimalSeparator();
    for (Cycle c : kCycles) {
        const auto i = Index(c);
        m_gauges[i]->setValue(static_cast<int>(values.percentOf(c)));
        m_arrowRising[i] = values.risingOf(c);
        m_arrows[i]->setPixmap(values.risingOf(c) ? m_up : m_down);
        m_percents[i]->setText(ToQString(FormatPercent(values.percentOf(c), separator)) + QLatin1Char('%'));
    }
    m_critical->setText(
        ToQString(CriticalDaysCaption(CriticalDaysOfMonth(birth, date.month(), date.year(), m_cycles))));
    m_chart->showAround(birth, date, m_cycles);
    emit computed(values);
}

// The trend arrows are drawn in the page's text colour, at the screen's pixel ratio: afresh when
// the theme or the screen changes.
void BiorhythmPage::drawArrows()
{
    const QColor colour = palette().color(QPalette::WindowText);
    const qreal ratio = devicePixelRatioF();
    m_up = TrendArrow(true, colour, ratio);
    m_down = TrendArrow(false, colour, ratio);
    for (std::size_t i = 0; i < m_arrows.size(); ++i) {
        if (m_arrows[i] != nullptr && !m_arrows[i]->pixmap().isNull())
            m_arrows[i]->setPixmap(m_arrowRising[i] ? m_up : m_down);
    }
}

void BiorhythmPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        drawArrows();
    QWidget::changeEvent(event);
}

bool BiorhythmPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (Cycle cycle : kCycles) {
            if (watched == m_gauges[Index(cycle)])
                gaugeClicked(cycle);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Clicking all three gauges, in any order, and then any one once more uncovers a hidden message.
void BiorhythmPage::gaugeClicked(Cycle gauge)
{
    if (m_gaugeMarks[0] && m_gaugeMarks[1] && m_gaugeMarks[2]) {
        const std::string_view text = gauge == Cycle::Intellectual ? kGaugeJokeLong : kGaugeJokeShort;
        ShowMessageBox(window(), ToQString(kGaugeJokeCaption), ToQString(text));
        m_gaugeMarks = {};
        return;
    }
    m_gaugeMarks[Index(gauge)] = true;
}

}  // namespace orbilune
