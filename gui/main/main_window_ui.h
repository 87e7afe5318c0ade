#pragma once

#include <QList>

#include <array>

#include "gui/main/page_commands.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QTextEdit;
class QWidget;

namespace orbilune {

class ClickableLabel;

// Every control of the main window, made with its fixed pixel geometry by BuildMainWindowUi.
// The builder only makes and places controls; the window connects them and fills them.
struct MainWindowUi {
    // Width of the value column of the summary rows; the biorhythm percents may wrap once.
    static constexpr int kSummaryValueWidth = 195;

    QWidget* info = nullptr;         // PInfo: the main page layer, the text page, the biorhythm page
    QList<QWidget*> mainLayer;       // the group boxes of the main page
    QComboBox* day = nullptr;        // CBDay
    QComboBox* month = nullptr;      // CBMonth
    QComboBox* year = nullptr;       // CBYear
    QLineEdit* name = nullptr;       // EditName
    QLineEdit* surname = nullptr;    // EditSurname
    QPushButton* accept = nullptr;   // BMain
    QPushButton* report = nullptr;   // BReport
    QGroupBox* famousBox = nullptr;  // GFam
    QTextEdit* joke = nullptr;       // EJoke
    QTextEdit* faults = nullptr;     // EMinus
    QTextEdit* colours = nullptr;    // EColor
    QTextEdit* famous = nullptr;     // EFam
    QLabel* picture = nullptr;       // Image1
    QTextEdit* page = nullptr;       // EMain: the text page
    QPushButton* chart = nullptr;    // BChart: opens the natal chart window
    QPushButton* moon = nullptr;     // BMoon: opens the Moon calendar window

    // By Page; the main page has no summary label.
    std::array<QPushButton*, kPageCount> buttons{};
    std::array<QAction*, kPageCount> popupItems{};
    std::array<ClickableLabel*, kPageCount> labels{};

    QAction* menuReport = nullptr;
    QAction* menuPrint = nullptr;
    QAction* menuExit = nullptr;
    QAction* menuSkins = nullptr;
    QAction* menuDescription = nullptr;
    QAction* menuAbout = nullptr;

    QMenu* popup = nullptr;         // PopupMenu
    QAction* pagePrint = nullptr;   // PPrintPage: in the text page's own pop-up menu
    QAction* popupChart = nullptr;  // PChart: in "Открыть...", after the pages
    QAction* popupMoon = nullptr;   // PMoon: after it
    QAction* popupReport = nullptr;
    QAction* popupSkin = nullptr;
    QAction* popupDescription = nullptr;
    QAction* popupAbout = nullptr;
    QAction* popupExit = nullptr;
};

// Makes the controls of `window` (a 668 x 514 client area under the menu bar) in the start
// state: page commands, report and print commands disabled, the main page shown.
void BuildMainWindowUi(QMainWindow* window, MainWindowUi& ui);

}  // namespace orbilune
