#pragma once

#include <QPixmap>

#include "gui/widgets/auxiliary_window.h"

namespace orbilune {

// The maker's addresses. The program has no site of its own yet, so they lie in the domain
// reserved for examples; the toolkit's site is real.
inline const QString kMakerSiteUrl = QStringLiteral("https://orbilune.example.org");
inline const QString kMakerEmail = QStringLiteral("orbilune@example.org");
inline const QString kToolkitSiteUrl = QStringLiteral("https://www.qt.io");

// The maker's banner, 217 x 46, drawn by the program for a screen of `pixelRatio`.
QPixmap MakerBanner(qreal pixelRatio = 1.0);

// The About window (form FormAbout), "О программе": the name, the version and three links
// opened through the desktop.
class AboutWindow : public AuxiliaryWindow {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace orbilune
