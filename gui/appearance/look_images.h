#pragma once

#include <QColor>
#include <QString>

namespace orbilune {

// The small pictures a theme's style sheet needs and cannot draw itself: the drop-down arrow of
// a combo box, the check mark of a check box and the dot of a radio button, each in the theme's
// own colours. They are painted on first use and served from memory through Qt's resource
// system, at normal and double resolution; nothing is read from or written to disk.
struct LookInks {
    QColor arrow;          // on a list's button face
    QColor fieldArrow;     // on an editable list's field
    QColor disabledArrow;  // on a disabled list
    QColor mark;           // the check mark, drawn on the accent colour
    QColor dot;            // the radio button's dot, drawn on the field colour
    QColor disabledMark;   // mark and dot of a disabled control
};

// Paints the pictures for `look` (once per look name) and returns the resource folder that
// holds them, such as ":/orbilune-look/Neutral". The folder holds down-arrow.png,
// down-arrow-field.png, down-arrow-disabled.png, check.png, check-disabled.png, dot.png and
// dot-disabled.png, each with an @2x twin.
QString LookImageFolder(const QString& look, const LookInks& inks);

}  // namespace orbilune
