#include "gui/appearance/themes.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>

#include "gui/widgets/resources.h"
#include "gui/widgets/settings_file.h"

#include <algorithm>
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

// What the program looked like before any theme: restored by "Нет темы".
struct PlainLook {
    QString style;
    QPalette palette;
};
const PlainLook& Plain()
{
    static const PlainLook plain{QApplication::style()->name(), QApplication::palette()};
    return plain;
}

}  // namespace

QStringList ThemeChoices() { return QStringList{kNoTheme} + BuiltInThemes(); }

bool IsBuiltInTheme(const QString& name) { return BuiltInThemes().contains(name); }

ThemeLook LoadTheme(const QString& name)
{
    if (!IsBuiltInTheme(name))
        return {};
    const std::map<QString, QString> values = ThemeValues(name);
    QString sheet = ReadResource(QStringLiteral(":/themes/template.qss"));
    // Longer names first, so that @button-top is not taken for @button.
    std::vector<QString> keys;
    for (const auto& [key, value] : values)
        keys.push_back(key);
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& key : keys)
        sheet.replace(QLatin1Char('@') + key, values.at(key));

    ThemeLook look;
    look.styleSheet = sheet;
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
        p.setColor(QPalette::Disabled, role, Colour(values, "disabled"));
    return look;
}

QString PlainStyleSheet() { return QStringLiteral("QComboBox { combobox-popup: 0; }"); }

bool ApplyTheme(const QString& name)
{
    const PlainLook& plain = Plain();
    const ThemeLook look = LoadTheme(name);
    if (!look.valid()) {
        qApp->setStyleSheet(PlainStyleSheet());
        QApplication::setStyle(QStyleFactory::create(plain.style));
        QApplication::setPalette(plain.palette);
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
