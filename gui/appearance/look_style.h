#pragma once

#include <QColor>
#include <QGradientStops>
#include <QProxyStyle>
#include <QString>

namespace orbilune {

// The colours of a look, read from a theme file or taken from the plain style's palette, with
// those worked out from them: the edge of check boxes and radio buttons, clear against every
// background, and the muted captions of disabled controls.
struct LookColours {
    QGradientStops window;  // one stop for a flat window, more for a gradient from top to bottom
    QColor panel;           // group boxes, menus, the tab pane
    QColor text;
    QColor title;  // the captions of group boxes
    QColor base;   // fields and lists
    QColor baseText;
    QColor buttonTop;
    QColor buttonBottom;
    QColor hoverTop;
    QColor hoverBottom;
    QColor buttonText;
    QColor border;
    QColor accent;
    QColor accentText;
    QColor disabled;  // edges of disabled controls
    QColor disabledBackground;
    QColor link;
    QColor controlEdge;
    QColor muted;
    qreal radius = 3;
    qreal fieldRadius = 2;
};

// Draws the program's looks over a base style, from the look's colours and without a style
// sheet: a theme's buttons, fields, lists, boxes, menus and tabs in its colours and rounding;
// in every look (the plain one too) the check boxes and radio buttons with a clear edge, a
// filled box with a check mark and a dot when chosen, the drop-down arrows in the caption's
// colour, and drop-down lists of their own number of rows. With `themed` false only those
// shared parts are drawn and all else is the base style's.
class LookStyle : public QProxyStyle {
    Q_OBJECT

public:
    LookStyle(QStyle* base, const QString& look, const LookColours& colours, bool themed);

    QString look() const { return m_look; }
    const LookColours& colours() const { return m_colours; }

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    // Paints a gradient window under its controls.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool drawThemedPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const;
    void drawIndicator(const QStyleOption* option, QPainter* painter, bool radio) const;
    void drawArrow(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawComboBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void drawGroupBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;

    QString m_look;
    LookColours m_colours;
    bool m_themed;
};

}  // namespace orbilune
