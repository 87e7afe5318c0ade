#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "core/compatibility/compatibility.h"
#include "core/people/person.h"
#include "core/profile/calculation_pass.h"
#include "core/report/report_writer.h"
#include "gui/widgets/auxiliary_window.h"
#include "gui/widgets/print_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QMainWindow;
class QRadioButton;

namespace orbilune {

// What the report dialog reads from the main window at the moment "Создать" is pressed.
struct ReportSource {
    std::function<BirthProfile&()> profile;  // the last pass; reports leave their marks on it
    std::function<QString()> name;           // EditName as it is now
    std::function<QString()> surname;        // EditSurname as it is now
    std::function<QDate()> today;            // the system clock
    std::function<CycleSet()> cycles;        // the biorhythm cycles chosen on the biorhythm page
    // The two people last compared in the window, if any: the compatibility section is theirs.
    std::function<std::optional<std::pair<ComparedPerson, ComparedPerson>>()> comparedPair;
    // The person of the people book the fields show, when they still show that person: the natal
    // chart takes the birth time and place from there. None for a person typed in.
    std::function<std::optional<Person>()> bookPerson = {};
};

// The report dialog (form FormReport), "Создание отчета": the format, the 20 sections, and "Создать", which asks for a
// file name and writes the report (HTML and text with the sign picture beside them, HTML with the chart's wheel
// beside it too, PDF with both inside);
// "Печать..." and "Предварительный просмотр..." send the chosen sections to paper. Every opening starts with HTML and
// no section checked.
class ReportDialog : public AuxiliaryWindow {
    Q_OBJECT

public:
    explicit ReportDialog(ReportSource source, QWidget* parent = nullptr);

    ReportSelection selection() const;
    ReportFormat format() const;

    // The folder the save dialogs open in: that of the last report saved in this run, else the
    // user's documents folder, else the home folder.
    QString startFolder() const;

    // Opens the dialog over `owner` as the main window's "Печать..." does: Enter prints.
    void openForPrinting(QMainWindow* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A report of the chosen sections, composed now: the text of HTML and text, the content of the
    // PDF and the printout.
    struct Composed {
        // The HTML or text report, given the name of the chart's wheel beside it (none when empty).
        std::function<ReportParts(std::string_view chartPicture)> parts;
        std::optional<ReportContent> content;
        bool picture = false;
        ZodiacSign sign = ZodiacSign::Aries;
        std::optional<NatalBirth> natal;  // the chart, when its section is chosen
    };
    // The natal chart of the person in the fields; none, after a message, when it cannot be built.
    std::optional<NatalBirth> natalBirth(const CivilDate& birth);
    // None, after a message, when no section is chosen.
    std::optional<Composed> compose(ReportFormat format);
    void createReport();
    void printReport(PrintMode mode);
    void checkAllSections();

    ReportSource m_source;
    QRadioButton* m_html = nullptr;
    QRadioButton* m_text = nullptr;
    QRadioButton* m_pdf = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_noPair = nullptr;  // LNoPair: why "Совместимость" cannot be chosen yet
    std::array<QCheckBox*, kReportSectionCount> m_boxes{};  // by ReportSection
    QString m_lastFolder;
};

}  // namespace orbilune
