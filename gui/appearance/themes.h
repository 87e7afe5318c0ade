#pragma once

#include <QPalette>
#include <QString>
#include <QStringList>

#include "gui/appearance/look_style.h"

namespace orbilune {

// The plain look, and the theme a first start uses.
inline const QString kNoTheme = QStringLiteral("Нет темы");
inline const QString kDefaultTheme = QStringLiteral("Neutral");

// "Нет темы" and the eighteen built-in themes, in the order the theme chooser lists them.
QStringList ThemeChoices();

// True for the names of the eighteen built-in themes (not for "Нет темы").
bool IsBuiltInTheme(const QString& name);

// A built-in theme: its colours and palette, from the program's own resources. A name is only
// ever looked up in the built-in list, never used as a path. Empty for any other name.
struct ThemeLook {
    QString name;
    LookColours colours;
    QPalette palette;
    bool valid() const { return !name.isEmpty(); }
};
ThemeLook LoadTheme(const QString& name);

// The contrast of two colours by their relative luminance, from 1 (the same) to 21 (black on
// white): what decides whether a control's edge or a caption can be told from what is behind it.
double ContrastRatio(const QColor& a, const QColor& b);

// The smallest contrast an indicator's edge has against any background colour of the theme.
inline constexpr double kControlEdgeContrast = 3.2;

// Applies a theme to every window of the program at once. "Нет темы" and any name that is not a
// built-in theme give the plain look. Returns whether a built-in theme was applied. No style sheet
// is used: the application's style draws the look (LookStyle).
bool ApplyTheme(const QString& name);

// The built-in theme the program is drawn in now; empty for the plain look.
QString AppliedTheme();

// The stored choice, SkinName in the settings (organisation Kestrow, application Orbilune).
// Reading writes the default "Neutral" when the value is missing; a settings file that cannot be
// read gives an empty name (the plain look) and writes nothing.
QString ReadStoredTheme();

// Stores the choice; on failure returns a message in Russian for the user.
QString StoreTheme(const QString& name);

}  // namespace orbilune
