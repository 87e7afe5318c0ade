#include "gui/moon/moon_grid.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "core/horoscope/zodiac.h"
#include "gui/moon/moon_day_text.h"
#include "gui/moon/moon_disc.h"
#include "gui/widgets/type_scale.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

constexpr const char* kWeekdayShort[7] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
constexpr const char* kWeekdayFull[7] = {
    "понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье"};

// The Moon's lit face in a warm white that reads on light and dark windows alike; the unlit face
// a slate grey between them.
const QColor kLitFace(0xf4, 0xe8, 0xb0);
const QColor kDarkFace(0x4b, 0x50, 0x5e);

}  // namespace

MoonGrid::MoonGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MoonGrid"));
    setAccessibleName(QStringLiteral("Дни месяца"));
    setFocusPolicy(Qt::StrongFocus);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (int column = 0; column < 7; ++column) {
        auto* name = new QLabel(QString::fromUtf8(kWeekdayShort[column]), this);
        name->setAlignment(Qt::AlignCenter);
        name->setToolTip(QString::fromUtf8(kWeekdayFull[column]));
        name->setAccessibleName(QString::fromUtf8(kWeekdayFull[column]));
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        if (column >= 5) {
            QPalette weekend = name->palette();
            weekend.setColor(QPalette::WindowText, QColor(0xc0, 0x39, 0x2b));
            name->setPalette(weekend);
        }
        grid->addWidget(name, 0, column);
    }
    for (int i = 0; i < 42; ++i) {
        auto* cell = new MoonCell(this);
        cell->setObjectName(QStringLiteral("MoonCell%1").arg(i));
        connect(cell, &MoonCell::clicked, this, [this](const QDate& date) {
            setFocus(Qt::MouseFocusReason);
            emit picked(date);
        });
        grid->addWidget(cell, 1 + i / 7, i % 7);
        grid->setRowStretch(1 + i / 7, 1);
        m_cells[static_cast<std::size_t>(i)] = cell;
    }
}

void MoonGrid::showMonth(const MoonMonth& month, bool northern, const QDate& today)
{
    m_first = QDate(month.year, month.month, 1);
    m_lead = m_first.dayOfWeek() - 1;
    m_length = static_cast<int>(month.days.size());
    for (int i = 0; i < 42; ++i) {
        const int index = i - m_lead;
        MoonCell* cell = m_cells[static_cast<std::size_t>(i)];
        if (index < 0 || index >= m_length) {
            cell->showDay(nullptr, true, northern, false);
            continue;
        }
        const MoonDay& day = month.days[static_cast<std::size_t>(index)];
        cell->showDay(&day, MoonWaxing(month, day), northern, ToQDate(day.date) == today);
    }
    // The sixth row only for a month that needs it.
    for (int i = 35; i < 42; ++i)
        m_cells[static_cast<std::size_t>(i)]->setVisible(m_lead + m_length > 35);
    select(m_selected.isValid() && m_selected.year() == month.year && m_selected.month() == month.month ? m_selected
                                                                                                        : m_first);
}

void MoonGrid::select(const QDate& date)
{
    m_selected = date;
    for (MoonCell* cell : m_cells)
        cell->setChosen(cell->date().isValid() && cell->date() == date);
}

MoonCell* MoonGrid::cellOf(const QDate& date) const
{
    for (MoonCell* cell : m_cells) {
        if (cell->date().isValid() && cell->date() == date)
            return cell;
    }
    return nullptr;
}

void MoonGrid::keyPressEvent(QKeyEvent* event)
{
    if (!m_selected.isValid()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: emit picked(m_selected.addDays(-1)); break;
    case Qt::Key_Right: emit picked(m_selected.addDays(1)); break;
    case Qt::Key_Up: emit picked(m_selected.addDays(-7)); break;
    case Qt::Key_Down: emit picked(m_selected.addDays(7)); break;
    case Qt::Key_Home: emit picked(m_first); break;
    case Qt::Key_End: emit picked(m_first.addDays(m_length - 1)); break;
    case Qt::Key_PageUp: emit paged(-1); break;
    case Qt::Key_PageDown: emit paged(1); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

MoonCell::MoonCell(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(64, 58);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    SetPixelSize(this, type_scale::kBase);
}

void MoonCell::showDay(const MoonDay* day, bool waxing, bool northern, bool today)
{
    m_date = day != nullptr ? ToQDate(day->date) : QDate();
    m_today = today;
    m_waxing = waxing;
    m_northern = northern;
    m_lunarDays.clear();
    m_sign.clear();
    if (day != nullptr) {
        m_illumination = day->illumination;
        QStringList numbers;
        for (const RunningLunarDay& running : day->lunarDays)
            numbers.append(QString::number(running.number));
        m_lunarDays = QStringLiteral("л. д. ") + numbers.join(QStringLiteral(", "));
        m_sign = ToQString(ZodiacName(day->sign));
        for (const SignIngress& ingress : day->ingresses)
            m_sign += QStringLiteral(" → ") + ToQString(ZodiacName(ingress.sign));
    }
    setAccessibleName(day != nullptr ? MoonDateText(day->date) : QString());
    setAccessibleDescription(day != nullptr ? MoonCellDescription(*day) : QString());
    setToolTip(accessibleDescription());
    update();
}

void MoonCell::setChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    update();
}

void MoonCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (!m_date.isValid()) {
        painter.fillRect(rect(), colours.color(QPalette::Window));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor paper = colours.color(m_chosen ? QPalette::Highlight : QPalette::Base);
    const QColor ink = colours.color(m_chosen ? QPalette::HighlightedText : QPalette::Text);
    painter.setPen(QPen(colours.color(QPalette::Mid), 1));
    painter.setBrush(paper);
    painter.drawRect(frame);
    if (m_today) {
        painter.setPen(QPen(m_chosen ? ink : colours.color(QPalette::Highlight), 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(1.5, 1.5, -1.5, -1.5));
    }

    const QRectF inner = frame.adjusted(5, 3, -5, -3);
    QFont dateFont = font();
    dateFont.setPixelSize(type_scale::kBase + 3);
    dateFont.setBold(true);
    painter.setFont(dateFont);
    painter.setPen(ink);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(m_date.day()));

    const QFontMetricsF small(font());
    const double line = small.lineSpacing();
    const double discSize = std::max(8.0, std::min(inner.width() * 0.45, inner.height() - 2 * line - 2));
    const QRectF disc(inner.right() - discSize, inner.top() + 1, discSize, discSize);
    QColor rim = ink;
    rim.setAlphaF(0.45f);
    PaintMoonDisc(painter, disc, m_illumination, m_waxing, m_northern, kLitFace, kDarkFace, rim);

    painter.setFont(font());
    painter.setPen(ink);
    const QRectF bottom(inner.left(), inner.bottom() - 2 * line, inner.width(), 2 * line);
    // The fullest form that fits: in a narrow cell the numbers without their caption, and the
    // sign the Moon enters without the one it leaves.
    const auto fitting = [&](const QStringList& forms) {
        for (const QString& form : forms) {
            if (small.horizontalAdvance(form) <= bottom.width())
                return form;
        }
        return small.elidedText(forms.back(), Qt::ElideRight, bottom.width());
    };
    painter.drawText(QRectF(bottom.left(), bottom.top(), bottom.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     fitting({m_lunarDays, m_lunarDays.mid(m_lunarDays.indexOf(u' ', 3) + 1)}));
    const qsizetype arrow = m_sign.lastIndexOf(QStringLiteral("→"));
    painter.drawText(QRectF(bottom.left(), bottom.top() + line, bottom.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     fitting({m_sign, arrow < 0 ? m_sign : m_sign.mid(arrow)}));
}

void MoonCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_date.isValid())
        emit clicked(m_date);
    QWidget::mousePressEvent(event);
}

}  // namespace orbilune
