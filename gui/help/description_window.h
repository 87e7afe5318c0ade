#pragma once

#include "gui/widgets/auxiliary_window.h"

class QTabWidget;

namespace orbilune {

// The Description window (form FormDes), "Описание": fifteen tabs of help about the program and
// each of its readings. The window is kept between openings, so it shows the tab and the scroll
// position it was left at.
class DescriptionWindow : public AuxiliaryWindow {
    Q_OBJECT

public:
    static constexpr int kTabCount = 15;

    explicit DescriptionWindow(QWidget* parent = nullptr);
    QTabWidget* tabs() const { return m_tabs; }

private:
    QTabWidget* m_tabs = nullptr;
};

}  // namespace orbilune
