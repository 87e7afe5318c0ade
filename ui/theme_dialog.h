#pragma once

#include <QString>

#include <functional>

#include "ui/auxiliary_window.h"

class QComboBox;

namespace orbilune {

// "Выбор темы": the theme list (its text can also be typed) and "Применить", which applies the
// choice to every window at once and stores it.
class TFormOpSkin : public AuxiliaryWindow {
    Q_OBJECT

public:
    // `currentSkin` reads and writes the main window's record of the theme in use.
    TFormOpSkin(std::function<QString&()> currentSkin, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void BApplyClick();
    void BExitClick();

private:
    void FormActivate();

    std::function<QString&()> m_currentSkin;
    QComboBox* m_box = nullptr;
};

}  // namespace orbilune
