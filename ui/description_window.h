#pragma once

#include "ui/auxiliary_window.h"

class QTabWidget;

namespace orbilune {

// "Описание": fifteen tabs of help about the program and each of its readings. The window is
// kept between openings, so it shows the tab and the scroll position it was left at.
class TFormDes : public AuxiliaryWindow {
    Q_OBJECT

public:
    static constexpr int kTabCount = 15;

    explicit TFormDes(QWidget* parent = nullptr);
    QTabWidget* tabs() const { return m_tabs; }

private slots:
    void BExitClick();

private:
    QTabWidget* m_tabs = nullptr;
};

}  // namespace orbilune
