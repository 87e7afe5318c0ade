#pragma once

#include "gui/widgets/auxiliary_window.h"

class QListWidget;
class QStackedWidget;
class QTextEdit;

namespace orbilune {

// The Description window (form FormDes), "Описание": eighteen tabs of help about the program and
// each of its readings. The window is kept between openings, so it shows the tab and the scroll
// position it was left at.
class DescriptionWindow : public AuxiliaryWindow {
    Q_OBJECT

public:
    static constexpr int kTabCount = 18;

    explicit DescriptionWindow(QWidget* parent = nullptr);
    // The list of the captions, and the text of a page.
    QListWidget* list() const { return m_list; }
    int currentPage() const;
    void showPage(int page);
    QTextEdit* pageText(int page) const;

private:
    QListWidget* m_list = nullptr;
    QStackedWidget* m_pages = nullptr;
};

}  // namespace orbilune
