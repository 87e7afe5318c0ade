#pragma once

#include <QDate>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

#include "app/calculation_pass.h"
#include "app/date_lists.h"
#include "app/pages.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;

namespace orbilune {

class BiorhythmPage;
class ClickableLabel;
class TFormAbout;
class TFormDes;
class TFormOpSkin;
class TFormReport;

// The main window: the date and name entry, the summary of every reading on the main page, the
// text page and the biorhythm page. It keeps the birth profile of the last calculation pass and
// only puts on its controls what the core computes.
class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    using Clock = std::function<QDate()>;

    // `clock` gives today's date: read once at start, and again when the biorhythm page opens.
    explicit TFormMain(Clock clock = &QDate::currentDate, QWidget* parent = nullptr);
    ~TFormMain() override;

    const BirthProfile& profile() const { return m_profile; }
    bool calculationDone() const { return m_calculationDone; }
    bool biorhythmPending() const { return m_biorhythmPending; }
    const DateListModel& dateLists() const { return m_dateLists; }
    QMenu* popupMenu() const { return m_popup; }
    TFormReport* reportDialog() const { return m_reportDialog.get(); }
    TFormOpSkin* themeDialog() const { return m_themeDialog.get(); }
    TFormAbout* aboutWindow() const { return m_aboutWindow.get(); }
    TFormDes* descriptionWindow() const { return m_descriptionWindow.get(); }
    // The name of the theme in use, as read at start and replaced by every theme applied.
    const QString& currentSkin() const { return m_currentSkin; }

    // Makes the four auxiliary windows in their fixed order (About, report, themes, Description).
    // The program calls it right after the main window is on screen; any window not made yet is
    // made when first opened.
    void createAuxiliaryWindows();

    // Shows the main page layer (true) or the page layer (false).
    void ShowMainPage(bool on);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void BMainClick();
    void EditNameKeyPress();
    void CBDaySelect(int position);
    void CBMonthSelect(int position);
    void CBYearChange(int position);

    void BNavMainClick();
    void PMainClick();
    void BNavZodClick();
    void PZodClick();
    void LZodClick();
    void BNavDruidClick();
    void PDruidClick();
    void LDruidClick();
    void BNavJapClick();
    void PJapanClick();
    void LJapanClick();
    void BNavEgyptClick();
    void PEgyptClick();
    void LEgyptClick();
    void BNavNumClick();
    void PNumNameClick();
    void LNumNameClick();
    void BNavProfClick();
    void PProfClick();
    void LProfClick();
    void BNavZoroClick();
    void PZoroClick();
    void LZoroClick();
    void BNavKorClick();
    void PKorClick();
    void LKorClick();
    void BNavGastrClick();
    void PGastrClick();
    void LGastrClick();
    void BNavFlowClick();
    void PFlowClick();
    void LCvetClick();
    void BNavElemClick();
    void PElemClick();
    void LElemClick();
    void BKabClick();
    void PKabClick();
    void LKabClick();
    void BPifClick();
    void PPifClick();
    void LPifClick();
    void BBioClick();
    void PBioClick();
    void LBioRytClick();
    void BioCalendarChange();
    void BReportClick();
    void MenuReportClick();
    void PReportClick();
    void MenuSkinsClick();
    void PSkinClick();
    void MenuDesClick();
    void PDesClick();
    void MenuAboutClick();
    void PAboutClick();

private:
    void buildNavigation(QWidget* panel);
    void buildMainPage(QWidget* info);
    void buildMenus();
    void syncDateLists();

    // A text page: EMain receives the text; a label or pop-up item then focuses `focus`.
    void showTextPage(const std::string& text, QWidget* focus = nullptr);
    void showReadingPage(ReadingPage page, QWidget* focus = nullptr);
    void showNameNumberPage();
    void showKabbalahPage(QWidget* focus);
    void showPythagorasPage(QWidget* focus);
    void openBiorhythmPage(bool onlyAfterPass);
    BiorhythmPage* biorhythmPage();
    void fillBiorhythmPage(const QDate& date, int year, const QString& daysCaption);
    void showHiddenMessages();
    template <typename Window, typename Make>
    Window* made(std::unique_ptr<Window>& slot, Make make);
    TFormReport* ensureReportDialog();
    TFormOpSkin* ensureThemeDialog();
    TFormDes* ensureDescription();
    TFormAbout* ensureAbout();
    QString decimalSeparator() const;

    Clock m_clock;
    QDate m_today;
    DateListModel m_dateLists;
    BirthProfile m_profile;
    bool m_calculationDone = false;
    bool m_biorhythmPending = false;

    QWidget* m_info = nullptr;
    QList<QWidget*> m_mainLayer;
    QComboBox* m_day = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_year = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_surname = nullptr;
    QPushButton* m_accept = nullptr;
    QGroupBox* m_famousBox = nullptr;
    QTextEdit* m_joke = nullptr;
    QTextEdit* m_faults = nullptr;
    QTextEdit* m_colours = nullptr;
    QTextEdit* m_famous = nullptr;
    QLabel* m_picture = nullptr;
    QTextEdit* m_page = nullptr;   // EMain
    BiorhythmPage* m_bioPage = nullptr;

    struct SummaryLabels {
        ClickableLabel* zodiac;
        ClickableLabel* druid;
        ClickableLabel* eastern;
        ClickableLabel* egypt;
        ClickableLabel* nameNumber;
        ClickableLabel* professions;
        ClickableLabel* zoro;
        ClickableLabel* korean;
        ClickableLabel* gastro;
        ClickableLabel* flower;
        ClickableLabel* element;
        ClickableLabel* kabbalah;
        ClickableLabel* pythagoras;
        ClickableLabel* biorhythm;
    } m_labels{};

    struct NavigationButtons {
        QPushButton* main;
        QPushButton* zodiac;
        QPushButton* druid;
        QPushButton* eastern;
        QPushButton* egypt;
        QPushButton* nameNumber;
        QPushButton* professions;
        QPushButton* zoro;
        QPushButton* korean;
        QPushButton* gastro;
        QPushButton* flower;
        QPushButton* element;
        QPushButton* kabbalah;
        QPushButton* pythagoras;
        QPushButton* biorhythm;
    } m_buttons{};

    QMenu* m_popup = nullptr;
    QList<QAction*> m_popupPages;      // every page item of "Открыть..." but "Главная"
    QList<QPushButton*> m_pageButtons; // every navigation button but "Главная"
    QList<QObject*> m_reportCommands;  // BReport, MenuReport, PReport
    QString m_currentSkin;
    // The auxiliary windows are made when first opened and kept: not children of this window,
    // since this window is disabled while one of them is open.
    std::unique_ptr<TFormReport> m_reportDialog;
    std::unique_ptr<TFormOpSkin> m_themeDialog;
    std::unique_ptr<TFormAbout> m_aboutWindow;
    std::unique_ptr<TFormDes> m_descriptionWindow;
};

}  // namespace orbilune
