#include "gui/appearance/look_style.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOption>

#include <algorithm>

namespace orbilune {
namespace {

// Keeps the painter's state for one drawing and smooths its edges.
class Smooth {
public:
    explicit Smooth(QPainter* painter) : m_painter(painter)
    {
        m_painter->save();
        m_painter->setRenderHint(QPainter::Antialiasing);
    }
    ~Smooth() { m_painter->restore(); }
    Smooth(const Smooth&) = delete;
    Smooth& operator=(const Smooth&) = delete;

private:
    QPainter* m_painter;
};

QLinearGradient TopToBottom(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// A rounded box with a one-pixel edge on the pixel grid.
void Box(QPainter* painter, const QRect& rect, const QBrush& fill, const QColor& edge, qreal radius)
{
    Smooth smooth(painter);
    const QRectF inner = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(edge.isValid() ? QPen(edge, 1) : QPen(Qt::NoPen));
    painter->setBrush(fill);
    const qreal r = std::min({radius, inner.width() / 2, inner.height() / 2});
    if (r > 0)
        painter->drawRoundedRect(inner, r, r);
    else
        painter->drawRect(inner);
}

bool Enabled(const QStyleOption* option) { return option->state.testFlag(QStyle::State_Enabled); }

}  // namespace

LookStyle::LookStyle(QStyle* base, const QString& look, const LookColours& colours, bool themed)
    : QProxyStyle(base), m_look(look), m_colours(colours), m_themed(themed)
{}

// A window whose look is a gradient gets it painted before its controls; a flat one is the
// palette's window colour and needs nothing.
void LookStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (m_themed && m_colours.window.size() > 1 &&
        (qobject_cast<QMainWindow*>(widget) != nullptr || qobject_cast<QDialog*>(widget) != nullptr))
        widget->installEventFilter(this);
}

void LookStyle::unpolish(QWidget* widget)
{
    widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool LookStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        auto* window = static_cast<QWidget*>(watched);
        QLinearGradient gradient(0, 0, 0, window->height());
        gradient.setStops(m_colours.window);
        QPainter painter(window);
        painter.fillRect(window->rect(), gradient);
    }
    return QProxyStyle::eventFilter(watched, event);
}

int LookStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const
{
    // A drop-down list opens as a list of its own number of rows, not as a menu that may grow as
    // tall as the screen.
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
}

void LookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element) {
    case PE_IndicatorCheckBox: drawIndicator(option, painter, false); return;
    case PE_IndicatorRadioButton: drawIndicator(option, painter, true); return;
    case PE_IndicatorArrowDown:
        if (qobject_cast<const QComboBox*>(widget) != nullptr) {
            drawArrow(option, painter, widget);
            return;
        }
        break;
    default:
        if (m_themed && drawThemedPrimitive(element, option, painter, widget))
            return;
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool LookStyle::drawThemedPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const LookColours& c = m_colours;
    const bool enabled = Enabled(option);
    switch (element) {
    case PE_PanelButtonCommand: {
        const bool down = option->state & (State_Sunken | State_On);
        const bool hover = option->state.testFlag(State_MouseOver);
        QBrush fill =
            TopToBottom(option->rect, hover ? c.hoverTop : c.buttonTop, hover ? c.hoverBottom : c.buttonBottom);
        if (!enabled)
            fill = c.disabledBackground;
        else if (down)
            fill = c.buttonBottom;
        const QColor edge = !enabled ? c.disabled : option->state.testFlag(State_HasFocus) ? c.accent : c.border;
        Box(painter, option->rect, fill, edge, c.radius);
        return true;
    }
    case PE_FrameFocusRect:
        // A focused button shows it by its accent edge.
        return qobject_cast<const QPushButton*>(widget) != nullptr;
    case PE_PanelLineEdit: {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (frame == nullptr || frame->lineWidth <= 0)
            return false;  // the field inside an editable list: the list draws the edge
        const QColor edge = !enabled ? c.disabled : option->state.testFlag(State_HasFocus) ? c.accent : c.border;
        Box(painter, option->rect, enabled ? c.base : c.disabledBackground, edge, c.fieldRadius);
        return true;
    }
    case PE_FrameLineEdit: return true;  // drawn with the panel
    case PE_Frame: Box(painter, option->rect, Qt::NoBrush, c.border, 0); return true;
    case PE_PanelMenu:
    case PE_FrameMenu: Box(painter, option->rect, c.panel, c.border, 0); return true;
    case PE_PanelMenuBar: painter->fillRect(option->rect, c.panel); return true;
    case PE_FrameTabWidget: Box(painter, option->rect, c.panel, c.border, 0); return true;
    case PE_PanelTipLabel: Box(painter, option->rect, c.base, c.border, 0); return true;
    default: return false;
    }
}

void LookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (!m_themed) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const LookColours& c = m_colours;
    const bool enabled = Enabled(option);
    switch (element) {
    case CE_ShapedFrame:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame != nullptr && (frame->frameShape == QFrame::Box || frame->frameShape == QFrame::StyledPanel ||
                                 frame->frameShape == QFrame::Panel)) {
            Box(painter, option->rect, Qt::NoBrush, c.border, 0);
            return;
        }
        break;
    case CE_MenuBarEmptyArea: painter->fillRect(option->rect, c.panel); return;
    case CE_MenuBarItem:
    case CE_MenuItem:
    case CE_MenuEmptyArea: {
        // The base style's items, on the panel colour and with the accent for the chosen one.
        QStyleOptionMenuItem item;
        if (const auto* given = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            item = *given;
        else
            item.QStyleOption::operator=(*option);
        item.palette.setBrush(QPalette::Window, c.panel);
        item.palette.setBrush(QPalette::Button, c.panel);
        if (element == CE_MenuBarItem)
            painter->fillRect(option->rect, c.panel);
        QProxyStyle::drawControl(element, &item, painter, widget);
        return;
    }
    case CE_TabBarTabShape: {
        const bool selected = option->state.testFlag(State_Selected);
        QBrush fill = selected ? QBrush(c.panel) : QBrush(TopToBottom(option->rect, c.buttonTop, c.buttonBottom));
        if (!enabled)
            fill = c.disabledBackground;
        Box(painter, option->rect.adjusted(0, 0, -1, selected ? 1 : 0), fill, c.border, 0);
        return;
    }
    case CE_TabBarTabLabel: {
        QStyleOptionTab tab;
        if (const auto* given = qstyleoption_cast<const QStyleOptionTab*>(option))
            tab = *given;
        tab.palette.setColor(QPalette::WindowText,
                             !enabled                                 ? c.muted
                             : option->state.testFlag(State_Selected) ? c.title
                                                                      : c.buttonText);
        QProxyStyle::drawControl(element, &tab, painter, widget);
        return;
    }
    case CE_HeaderSection: {
        painter->fillRect(option->rect, TopToBottom(option->rect, c.buttonTop, c.buttonBottom));
        painter->setPen(c.border);
        painter->drawLine(option->rect.topRight(), option->rect.bottomRight());
        painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
        return;
    }
    case CE_ProgressBarGroove: Box(painter, option->rect, QColor(0xf4, 0xf4, 0xf4), c.border, c.fieldRadius); return;
    case CE_ProgressBarContents: {
        const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
        if (bar == nullptr || bar->maximum <= bar->minimum)
            return;
        const double share =
            std::clamp(static_cast<double>(bar->progress - bar->minimum) / (bar->maximum - bar->minimum), 0.0, 1.0);
        QRect chunk = option->rect;
        chunk.setWidth(static_cast<int>(chunk.width() * share + 0.5));
        if (chunk.width() > 0)
            Box(painter, chunk, TopToBottom(chunk, c.hoverTop, c.accent), Qt::transparent, c.fieldRadius);
        return;
    }
    default: break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void LookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (m_themed && control == CC_ComboBox) {
        drawComboBox(option, painter, widget);
        return;
    }
    if (m_themed && control == CC_GroupBox) {
        drawGroupBox(option, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// An edge that stands out against every background of the look, the field colour inside; when
// chosen, a box filled with the accent and a check mark, or a circle with an accent dot.
void LookStyle::drawIndicator(const QStyleOption* option, QPainter* painter, bool radio) const
{
    const LookColours& c = m_colours;
    const bool enabled = Enabled(option);
    const bool on = option->state.testFlag(State_On);
    const QColor mark = enabled ? (radio ? c.accent : c.accentText) : c.muted;
    const int side = std::min(option->rect.width(), option->rect.height());
    const QRectF box = QRectF(option->rect.x() + (option->rect.width() - side) / 2,
                              option->rect.y() + (option->rect.height() - side) / 2,
                              side,
                              side)
                           .adjusted(0.5, 0.5, -0.5, -0.5);
    Smooth smooth(painter);
    painter->setPen(QPen(enabled ? c.controlEdge : c.disabled, 1));
    QColor fill = enabled ? c.base : c.disabledBackground;
    if (on && !radio && enabled)
        fill = c.accent;
    painter->setBrush(fill);
    if (radio) {
        // A smoothed circle spreads a one-pixel edge over two pixels; a wider pen keeps it as clear
        // as the box's straight edges.
        painter->setPen(QPen(enabled ? c.controlEdge : c.disabled, 1.5));
        painter->drawEllipse(box.adjusted(0.25, 0.25, -0.25, -0.25));
        if (on) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(mark);
            const qreal inset = box.width() * 0.22;
            painter->drawEllipse(box.adjusted(inset, inset, -inset, -inset));
        }
        return;
    }
    painter->drawRoundedRect(box, 2, 2);
    if (on) {
        const qreal s = box.width();
        painter->setPen(QPen(mark, std::max(1.5, s * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(QPolygonF({box.topLeft() + QPointF(s * 0.22, s * 0.52),
                                         box.topLeft() + QPointF(s * 0.42, s * 0.74),
                                         box.topLeft() + QPointF(s * 0.78, s * 0.27)}));
    }
}

// A filled triangle in the colour of the list's caption: the button's, the field's when the
// list is editable, muted when it is disabled.
void LookStyle::drawArrow(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const LookColours& c = m_colours;
    const auto* list = qobject_cast<const QComboBox*>(widget);
    QColor ink = list != nullptr && list->isEditable() ? c.baseText : c.buttonText;
    if (!Enabled(option))
        ink = c.muted;
    const QPointF centre = QRectF(option->rect).center();
    Smooth smooth(painter);
    QPainterPath triangle;
    triangle.moveTo(centre + QPointF(-4, -2));
    triangle.lineTo(centre + QPointF(4, -2));
    triangle.lineTo(centre + QPointF(0, 3));
    triangle.closeSubpath();
    painter->fillPath(triangle, ink);
}

void LookStyle::drawComboBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (box == nullptr) {
        QProxyStyle::drawComplexControl(CC_ComboBox, option, painter, widget);
        return;
    }
    const LookColours& c = m_colours;
    const bool enabled = Enabled(option);
    QBrush fill = box->editable ? QBrush(c.base) : QBrush(TopToBottom(option->rect, c.buttonTop, c.buttonBottom));
    if (!enabled)
        fill = c.disabledBackground;
    Box(painter, option->rect, fill, enabled ? c.border : c.disabled, c.fieldRadius);
    QStyleOption arrow = *option;
    arrow.rect = subControlRect(CC_ComboBox, box, SC_ComboBoxArrow, widget);
    drawArrow(&arrow, painter, widget);
}

void LookStyle::drawGroupBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (group == nullptr || group->subControls.testFlag(SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(CC_GroupBox, option, painter, widget);
        return;
    }
    const LookColours& c = m_colours;
    const QRect frame = subControlRect(CC_GroupBox, group, SC_GroupBoxFrame, widget);
    Box(painter, frame, c.panel, c.border, c.radius);
    if (group->text.isEmpty())
        return;
    const QRect label = subControlRect(CC_GroupBox, group, SC_GroupBoxLabel, widget);
    // The caption sits on the edge: the panel behind it hides the line.
    painter->fillRect(label.adjusted(-2, 0, 2, 0).intersected(frame.adjusted(1, 1, -1, 0)), c.panel);
    painter->setPen(Enabled(option) ? c.title : c.muted);
    painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, group->text);
}

}  // namespace orbilune
