#include "gui/appearance/themes.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "gui/appearance/look_images.h"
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

// Every flat colour a theme paints behind controls: the window (each stop of a gradient one) and
// the panel of group boxes and menus.
std::vector<QColor> Backgrounds(const std::map<QString, QString>& values)
{
    std::vector<QColor> colours{Colour(values, "panel")};
    // Every "#rrggbb" of the window's value; a plain scan, as the regular-expression engine would
    // be loaded at start for this one search.
    const QString window = values.at(QStringLiteral("window"));
    auto isHex = [](QChar c) {
        return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
    };
    for (qsizetype at = window.indexOf(QLatin1Char('#')); at >= 0; at = window.indexOf(QLatin1Char('#'), at + 1)) {
        const QString digits = window.mid(at + 1, 6);
        if (digits.size() == 6 && std::all_of(digits.begin(), digits.end(), isHex))
            colours.emplace_back(QLatin1Char('#') + digits);
    }
    return colours;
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

// The colours the template needs beyond the theme file, worked out from it: the edge of check
// boxes and radio buttons, clear against every background; the captions of disabled controls,
// muted but still readable; and the folder of the theme's pictures.
void AddDerivedColours(const QString& name, std::map<QString, QString>& values)
{
    const QColor text = Colour(values, "text");
    std::vector<QColor> behind = Backgrounds(values);
    const QColor edge = Legible(Colour(values, "border"), text, behind, kControlEdgeContrast);
    behind.push_back(Colour(values, "disabled-bg"));
    const QColor muted = Legible(Colour(values, "disabled"), text, behind, 2.5);
    values[QStringLiteral("control-edge")] = edge.name();
    values[QStringLiteral("muted")] = muted.name();
    LookInks inks;
    inks.arrow = Colour(values, "button-text");
    inks.fieldArrow = Colour(values, "base-text");
    inks.disabledArrow = muted;
    inks.mark = Colour(values, "accent-text");
    inks.dot = Colour(values, "accent");
    inks.disabledMark = muted;
    values[QStringLiteral("images")] = LookImageFolder(name, inks);
}

// A style sheet with every @name replaced by its value.
QString FilledIn(QString sheet, const std::map<QString, QString>& values)
{
    // Longer names first, so that @button-top is not taken for @button.
    std::vector<QString> keys;
    for (const auto& [key, value] : values)
        keys.push_back(key);
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& key : keys)
        sheet.replace(QLatin1Char('@') + key, values.at(key));
    return sheet;
}

// What the program looked like before any theme: restored by "Нет темы".
struct PlainLook {
    QString style;
    QPalette palette;
};
// The style's own palette, but for the captions of disabled controls: the style greys them
// almost into the window; here they are muted just as far as still reads.
const PlainLook& Plain()
{
    static const PlainLook plain = [] {
        QPalette p = QApplication::palette();
        const std::vector<QColor> behind = {
            p.color(QPalette::Window), p.color(QPalette::Button), p.color(QPalette::Base)};
        const QColor muted =
            Legible(p.color(QPalette::Disabled, QPalette::WindowText), p.color(QPalette::WindowText), behind, 2.5);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, muted);
        return PlainLook{QApplication::style()->name(), p};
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
    std::map<QString, QString> values = ThemeValues(name);
    AddDerivedColours(name, values);
    ThemeLook look;
    look.styleSheet = FilledIn(ReadResource(QStringLiteral(":/themes/template.qss")) +
                                   ReadResource(QStringLiteral(":/themes/indicators.qss")),
                               values);
    QPalette& p = look.palette;
    const QColor window = Colour(values, "panel");  // a gradient window keeps its panel colour here
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Colour(values, "text"));
    p.setColor(QPalette::Base, Colour(values, "base"));
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Colour(values, "base-text"));
    p.setColor(QPalette::Button, Colour(values, "button-bottom"));
    p.setColor(QPalette::ButtonText, Colour(values, "button-text"));
    p.setColor(QPalette::Highlight, Colour(values, "accent"));
    p.setColor(QPalette::HighlightedText, Colour(values, "accent-text"));
    p.setColor(QPalette::Mid, Colour(values, "border"));
    p.setColor(QPalette::Link, Colour(values, "link"));
    p.setColor(QPalette::ToolTipBase, Colour(values, "base"));
    p.setColor(QPalette::ToolTipText, Colour(values, "base-text"));
    p.setColor(QPalette::PlaceholderText, Colour(values, "disabled"));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, Colour(values, "muted"));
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

QString PlainStyleSheet()
{
    // The plain look's own colours fill in the indicators: the style's edge of them is too faint
    // against the window.
    static const QString sheet = [] {
        const QPalette& p = Plain().palette;
        std::map<QString, QString> values;
        auto set = [&](const char* key, QPalette::ColorGroup group, QPalette::ColorRole role) {
            values[QString::fromLatin1(key)] = p.color(group, role).name();
        };
        set("window", QPalette::Active, QPalette::Window);
        set("panel", QPalette::Active, QPalette::Window);
        set("text", QPalette::Active, QPalette::WindowText);
        set("border", QPalette::Active, QPalette::Mid);
        set("base", QPalette::Active, QPalette::Base);
        set("base-text", QPalette::Active, QPalette::Text);
        set("button-text", QPalette::Active, QPalette::ButtonText);
        set("accent", QPalette::Active, QPalette::Highlight);
        set("accent-text", QPalette::Active, QPalette::HighlightedText);
        set("disabled", QPalette::Disabled, QPalette::WindowText);
        set("disabled-bg", QPalette::Active, QPalette::Window);
        AddDerivedColours(QStringLiteral("plain"), values);
        return QStringLiteral("QComboBox { combobox-popup: 0; }\n") +
               FilledIn(ReadResource(QStringLiteral(":/themes/indicators.qss")), values);
    }();
    return sheet;
}

bool ApplyTheme(const QString& name)
{
    const PlainLook& plain = Plain();
    const ThemeLook look = LoadTheme(name);
    if (!look.valid()) {
        qApp->setStyleSheet(PlainStyleSheet());
        QApplication::setStyle(QStyleFactory::create(plain.style));
        QApplication::setPalette(plain.palette);
        // Leaving a style sheet hands every widget back the palette it had under the sheet,
        // the theme's; the application palette may already be the plain one by then and so
        // tell no widget. Every widget takes it afresh, keeping only the colours the program
        // set on it itself (the joke box's white field).
        for (QWidget* widget : QApplication::allWidgets())
            widget->setPalette(widget->testAttribute(Qt::WA_SetPalette) ? widget->palette() : QPalette());
        return false;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(look.palette);
    qApp->setStyleSheet(look.styleSheet);
    return true;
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
