#pragma once

#include <QString>

#include <functional>

#include "gui/widgets/auxiliary_window.h"

class QComboBox;

namespace orbilune {

// The theme chooser (form FormOpSkin), "Выбор темы": the theme list (its text can also be
// typed) and "Применить", which applies the choice to every window at once and stores it.
class ThemeDialog : public AuxiliaryWindow {
    Q_OBJECT

public:
    // `currentSkin` reads and writes the main window's record of the theme in use.
    ThemeDialog(std::function<QString&()> currentSkin, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyChosenTheme();
    void showThemeInUse();

    std::function<QString&()> m_currentSkin;
    QComboBox* m_box = nullptr;
};

}  // namespace orbilune
