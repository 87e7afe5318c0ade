#include "gui/appearance/themes.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "gui/appearance/look_style.h"
#include "gui/widgets/resources.h"
#include "gui/widgets/settings_file.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace orbilune {
namespace {

const QStringList& BuiltInThemes()
{
    static const QStringList names = {
        QStringLiteral("BlueGlass"),
        QStringLiteral("BluePlastic"),
        QStringLiteral("DarkGlass"),
        QStringLiteral("Desert"),
        QStringLiteral("Golden"),
        QStringLiteral("GrayPlastic"),
        QStringLiteral("Ledenets"),
        QStringLiteral("LongHorn"),
        QStringLiteral("MacMetal"),
        QStringLiteral("MacOS"),
        QStringLiteral("Neutral"),
        QStringLiteral("Neutral2"),
        QStringLiteral("Neutral3"),
        QStringLiteral("NextAlpha"),
        QStringLiteral("Retro"),
        QStringLiteral("Winter2003"),
        QStringLiteral("XPLuna"),
        QStringLiteral("XPSilver"),
    };
    return names;
}

QString ReadResource(const QString& path)
{
    InitResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// "key: value" lines of a theme file.
std::map<QString, QString> ThemeValues(const QString& name)
{
    std::map<QString, QString> values;
    const QString text = ReadResource(QStringLiteral(":/themes/") + name + QStringLiteral(".theme"));
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            values[line.left(colon).trimmed()] = line.mid(colon + 1).trimmed();
    }
    return values;
}

QColor Colour(const std::map<QString, QString>& values, const char* key)
{
    const auto it = values.find(QString::fromLatin1(key));
    return it == values.end() ? QColor() : QColor(it->second);
}

// "#rrggbb" colours in the order they stand in `value`: one for a flat colour, the stops of a
// gradient. A plain scan, as the regular-expression engine would be loaded at start for this.
std::vector<QColor> HexColours(const QString& value)
{
    std::vector<QColor> colours;
    auto isHex = [](QChar c) {
        return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
    };
    for (qsizetype at = value.indexOf(QLatin1Char('#')); at >= 0; at = value.indexOf(QLatin1Char('#'), at + 1)) {
        const QString digits = value.mid(at + 1, 6);
        if (digits.size() == 6 && std::all_of(digits.begin(), digits.end(), isHex))
            colours.emplace_back(QLatin1Char('#') + digits);
    }
    return colours;
}

// The window of a theme: a flat colour, or a gradient from top to bottom with its stops evenly
// spaced (the theme files give them at 0 and 1).
QGradientStops WindowStops(const QString& value)
{
    const std::vector<QColor> colours = HexColours(value);
    QGradientStops stops;
    for (std::size_t i = 0; i < colours.size(); ++i)
        stops.append(
            {colours.size() == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(colours.size() - 1), colours[i]});
    return stops;
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// `start`, moved towards `goal` in small steps until it reaches `contrast` against every one of
// `behind`; `goal` (the theme's text colour) always does.
QColor Legible(const QColor& start, const QColor& goal, const std::vector<QColor>& behind, double contrast)
{
    for (int step = 0; step <= 20; ++step) {
        const QColor c = Mix(start, goal, step / 20.0);
        if (std::all_of(behind.begin(), behind.end(), [&](const QColor& b) { return ContrastRatio(c, b) >= contrast; }))
            return c;
    }
    return goal;
}

// The colours a look needs beyond its file, worked out from it: the edge of check boxes and
// radio buttons, clear against every background (the panel and every colour of the window);
// the captions of disabled controls, muted but still readable on those and on a disabled field.
void AddDerivedColours(LookColours& c)
{
    std::vector<QColor> behind{c.panel};
    for (const QGradientStop& stop : c.window)
        behind.push_back(stop.second);
    c.controlEdge = Legible(c.border, c.text, behind, kControlEdgeContrast);
    behind.push_back(c.disabledBackground);
    c.muted = Legible(c.disabled, c.text, behind, 2.5);
}

qreal Pixels(const std::map<QString, QString>& values, const char* key)
{
    const auto it = values.find(QString::fromLatin1(key));
    return it == values.end() ? 0 : QString(it->second).remove(QStringLiteral("px")).trimmed().toDouble();
}

LookColours ThemeColours(const std::map<QString, QString>& values)
{
    LookColours c;
    c.window = WindowStops(values.at(QStringLiteral("window")));
    c.panel = Colour(values, "panel");
    c.text = Colour(values, "text");
    c.title = Colour(values, "title");
    c.base = Colour(values, "base");
    c.baseText = Colour(values, "base-text");
    c.buttonTop = Colour(values, "button-top");
    c.buttonBottom = Colour(values, "button-bottom");
    c.hoverTop = Colour(values, "hover-top");
    c.hoverBottom = Colour(values, "hover-bottom");
    c.buttonText = Colour(values, "button-text");
    c.border = Colour(values, "border");
    c.accent = Colour(values, "accent");
    c.accentText = Colour(values, "accent-text");
    c.disabled = Colour(values, "disabled");
    c.disabledBackground = Colour(values, "disabled-bg");
    c.link = Colour(values, "link");
    c.radius = Pixels(values, "radius");
    c.fieldRadius = Pixels(values, "field-radius");
    AddDerivedColours(c);
    return c;
}

// What the program looked like before any theme: restored by "Нет темы".
struct PlainLook {
    QString style;
    QPalette palette;
    LookColours colours;
};
// The style's own palette, but for the captions of disabled controls: the style greys them
// almost into the window; here they are muted just as far as still reads. Its indicators take
// their edge from the palette too, as the style's own is too faint against the window.
const PlainLook& Plain()
{
    static const PlainLook plain = [] {
        QPalette p = QApplication::palette();
        LookColours c;
        c.window = {{0.0, p.color(QPalette::Window)}};
        c.panel = p.color(QPalette::Window);
        c.text = p.color(QPalette::WindowText);
        c.title = c.text;
        c.border = p.color(QPalette::Mid);
        c.base = p.color(QPalette::Base);
        c.baseText = p.color(QPalette::Text);
        c.buttonText = p.color(QPalette::ButtonText);
        c.accent = p.color(QPalette::Highlight);
        c.accentText = p.color(QPalette::HighlightedText);
        c.disabled = p.color(QPalette::Disabled, QPalette::WindowText);
        c.disabledBackground = p.color(QPalette::Window);
        std::vector<QColor> behind = {p.color(QPalette::Window), p.color(QPalette::Button), p.color(QPalette::Base)};
        AddDerivedColours(c);
        c.muted = Legible(c.disabled, c.text, behind, 2.5);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, c.muted);
        return PlainLook{QApplication::style()->name(), p, c};
    }();
    return plain;
}

}  // namespace

QStringList ThemeChoices() { return QStringList{kNoTheme} + BuiltInThemes(); }

bool IsBuiltInTheme(const QString& name) { return BuiltInThemes().contains(name); }

ThemeLook LoadTheme(const QString& name)
{
    if (!IsBuiltInTheme(name))
        return {};
    ThemeLook look;
    look.name = name;
    look.colours = ThemeColours(ThemeValues(name));
    const LookColours& c = look.colours;
    QPalette& p = look.palette;
    // A gradient window is painted by the style; its palette holds the middle of the gradient
    // for whatever reads the window colour.
    p.setColor(QPalette::Window,
               c.window.size() > 1 ? Mix(c.window.front().second, c.window.back().second, 0.5) : c.window[0].second);
    p.setColor(QPalette::WindowText, c.text);
    p.setColor(QPalette::Base, c.base);
    p.setColor(QPalette::AlternateBase, c.panel);
    p.setColor(QPalette::Text, c.baseText);
    p.setColor(QPalette::Button, c.buttonBottom);
    p.setColor(QPalette::ButtonText, c.buttonText);
    p.setColor(QPalette::Highlight, c.accent);
    p.setColor(QPalette::HighlightedText, c.accentText);
    p.setColor(QPalette::Mid, c.border);
    p.setColor(QPalette::Link, c.link);
    p.setColor(QPalette::ToolTipBase, c.base);
    p.setColor(QPalette::ToolTipText, c.baseText);
    p.setColor(QPalette::PlaceholderText, c.disabled);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c.muted);
    return look;
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool ApplyTheme(const QString& name)
{
    const PlainLook& plain = Plain();
    const ThemeLook look = LoadTheme(name);
    if (!look.valid()) {
        QApplication::setStyle(new LookStyle(QStyleFactory::create(plain.style), QString(), plain.colours, false));
        QApplication::setPalette(plain.palette);
        // Every widget takes the plain palette afresh, keeping only the colours the program set
        // on it itself (the joke box's white field).
        for (QWidget* widget : QApplication::allWidgets())
            widget->setPalette(widget->testAttribute(Qt::WA_SetPalette) ? widget->palette() : QPalette());
        return false;
    }
    QApplication::setStyle(new LookStyle(QStyleFactory::create(QStringLiteral("Fusion")), name, look.colours, true));
    QApplication::setPalette(look.palette);
    return true;
}

QString AppliedTheme()
{
    const auto* style = qobject_cast<const LookStyle*>(QApplication::style());
    return style != nullptr ? style->look() : QString();
}

QString ReadStoredTheme()
{
    const std::optional<QVariant> stored = ReadSetting(QStringLiteral("SkinName"));
    if (!stored)
        return {};
    if (stored->isValid())
        return stored->toString();
    // A file that cannot be written still lets the program start.
    StoreSetting(QStringLiteral("SkinName"), kDefaultTheme, {}, {});
    return kDefaultTheme;
}

QString StoreTheme(const QString& name)
{
    return StoreSetting(QStringLiteral("SkinName"),
                        name,
                        QStringLiteral("выбор темы"),
                        QStringLiteral("Тема применена, но при следующем запуске не восстановится."));
}

}  // namespace orbilune
