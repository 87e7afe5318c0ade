#pragma once

#include <QWidget>

namespace orbilune {

// One font size per kind of control, in pixels, chosen so that every caption fits its control
// with a wide desktop font (DejaVu Sans) in every theme: no single control is ever shrunk.
namespace type_scale {
inline constexpr int kBase = 11;        // labels, edits, lists, ordinary buttons
inline constexpr int kNavigation = 10;  // the navigation buttons
inline constexpr int kGroupTitle = 10;  // captions of group boxes
inline constexpr int kChoice = 10;      // check boxes and radio buttons of the dialogs and pages
inline constexpr int kSummary = 11;     // the rows of the main page's summary
inline constexpr int kReading = 13;     // the text pages
inline constexpr int kHeading = 16;     // page headings
}  // namespace type_scale

// Gives `widget` its font at `pixelSize`, keeping the family and the rest.
inline void SetPixelSize(QWidget* widget, int pixelSize)
{
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

}  // namespace orbilune
