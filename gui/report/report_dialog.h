#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>

#include "core/profile/calculation_pass.h"
#include "core/report/report_writer.h"
#include "gui/widgets/auxiliary_window.h"

class QCheckBox;
class QRadioButton;

namespace orbilune {

// What the report dialog reads from the main window at the moment "Создать" is pressed.
struct ReportSource {
    std::function<BirthProfile&()> profile;  // the last pass; reports leave their marks on it
    std::function<QString()> name;           // EditName as it is now
    std::function<QString()> surname;        // EditSurname as it is now
    std::function<QDate()> today;            // the system clock
    std::function<CycleSet()> cycles;        // the biorhythm cycles chosen on the biorhythm page
};

// The report dialog (form FormReport), "Создание отчета": the format, the 19 sections, and "Создать", which asks for a
// file name and writes the report (and the sign picture beside it). Every opening starts with HTML and no section
// checked.
class ReportDialog : public AuxiliaryWindow {
    Q_OBJECT

public:
    explicit ReportDialog(ReportSource source, QWidget* parent = nullptr);

    ReportSelection selection() const;
    ReportFormat format() const;

    // The folder the save dialogs open in: that of the last report saved in this run, else the
    // user's documents folder, else the home folder.
    QString startFolder() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createReport();
    void checkAllSections();

    ReportSource m_source;
    QRadioButton* m_html = nullptr;
    QRadioButton* m_text = nullptr;
    std::array<QCheckBox*, kReportSectionCount> m_boxes{};  // by ReportSection
    QString m_lastFolder;
};

}  // namespace orbilune
