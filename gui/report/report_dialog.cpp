#include "gui/report/report_dialog.h"

#include <algorithm>
#include <utility>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include "core/report/report_file.h"
#include "gui/widgets/file_dialog.h"
#include "gui/widgets/fit_text.h"
#include "gui/widgets/message_box.h"
#include "platform/qt_conversions.h"

namespace orbilune {

ReportDialog::ReportDialog(ReportSource source, QWidget* parent) : AuxiliaryWindow(parent), m_source(std::move(source))
{
    setObjectName(QStringLiteral("FormReport"));
    setWindowTitle(QStringLiteral("Создание отчета"));
    setFixedSize(367, 263);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    m_html = new QRadioButton(QStringLiteral("HTML-отчет"), this);
    m_html->setObjectName(QStringLiteral("RadioHTML"));
    m_html->setGeometry(12, 10, 150, 20);
    m_text = new QRadioButton(QStringLiteral("Текстовый отчет(*.TXT)"), this);
    m_text->setObjectName(QStringLiteral("RadioTXT"));
    m_text->setGeometry(180, 10, 180, 20);

    auto* info = new QLabel(QStringLiteral("Выберите пункты, которые войдут в отчет"), this);
    info->setObjectName(QStringLiteral("LInfo"));
    info->setWordWrap(true);
    info->setGeometry(12, 36, 220, 32);

    // The section boxes: the picture beside the hint, then three columns of six, made in that
    // order so that Tab walks them column by column.
    constexpr int kColumnX[3] = {10, 122, 226};
    constexpr int kColumnWidth[3] = {112, 104, 136};
    auto inDialogOrder = kReportSections;
    std::sort(inDialogOrder.begin(), inDialogOrder.end(), [](const auto& a, const auto& b) {
        return std::pair(a.place.column, a.place.row) < std::pair(b.place.column, b.place.row);
    });
    for (const ReportSectionInfo& section : inDialogOrder) {
        auto* check = new QCheckBox(ToQString(section.caption), this);
        check->setObjectName(ToQString(section.boxName));
        const DialogPlace place = section.place;
        if (place.column < 0) {
            check->setGeometry(244, 42, 118, 20);
        } else {
            check->setGeometry(kColumnX[place.column], 76 + place.row * 24, kColumnWidth[place.column], 20);
            FitFontToWidth(check, check->text(), kColumnWidth[place.column] - 24, 11);
        }
        m_boxes[static_cast<std::size_t>(section.section)] = check;
    }

    auto button = [this](const char* name, const char* caption, int x) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 226, 105, 27);
        return b;
    };
    connect(button("BCreate", "Создать", 12), &QPushButton::clicked, this, &ReportDialog::createReport);
    connect(button("BFlag", "Выделить все", 131), &QPushButton::clicked, this, &ReportDialog::checkAllSections);
    connect(button("BExit", "Выход", 250), &QPushButton::clicked, this, &ReportDialog::close);
}

ReportSelection ReportDialog::selection() const
{
    ReportSelection s;
    for (const ReportSectionInfo& section : kReportSections)
        s.set(section.section, m_boxes[static_cast<std::size_t>(section.section)]->isChecked());
    return s;
}

ReportFormat ReportDialog::format() const { return m_text->isChecked() ? ReportFormat::Text : ReportFormat::Html; }

QString ReportDialog::startFolder() const
{
    if (!m_lastFolder.isEmpty())
        return m_lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Every opening starts afresh: HTML, no box checked.
void ReportDialog::showEvent(QShowEvent* event)
{
    m_html->setChecked(true);
    for (QCheckBox* check : m_boxes)
        check->setChecked(false);
    AuxiliaryWindow::showEvent(event);
}

void ReportDialog::checkAllSections()
{
    for (QCheckBox* check : m_boxes)
        check->setChecked(true);
}

void ReportDialog::createReport()
{
    const ReportSelection s = selection();
    if (!s.any()) {
        ShowMessageBox(this, windowTitle(), QStringLiteral("Пункты не выбраны."));
        return;
    }
    BirthProfile& profile = m_source.profile();
    const std::string name = m_source.name().toStdString();
    const std::string surname = m_source.surname().toStdString();
    const std::string separator = LocaleDecimalSeparator();
    const ReportContext context{name, surname, ToCivil(m_source.today()), separator, m_source.cycles()};
    const ReportParts parts = format() == ReportFormat::Html ? ComposeHtmlReport(s, profile, context)
                                                             : ComposeTextReport(s, profile, context);

    const bool html = format() == ReportFormat::Html;
    const QString suffix = html ? QStringLiteral("html") : QStringLiteral("txt");
    const QString path = ChooseSaveFile(this,
                                        {QStringLiteral("Сохранить отчет"),
                                         startFolder() + QStringLiteral("/OrbiluneReport"),
                                         suffix + QStringLiteral(" (*.") + suffix + QLatin1Char(')'),
                                         suffix});
    if (path.isEmpty())
        return;
    const std::string file = path.toStdString();
    WriteOutcome outcome = WriteReportFile(file, parts);
    if (outcome.ok) {
        m_lastFolder = QFileInfo(path).absolutePath();
        if (s.has(ReportSection::Picture))
            outcome =
                ExportSignPicture(profile.zodiacIndex, FolderOf(QFileInfo(path).absoluteFilePath().toStdString()));
    }
    if (!outcome.ok)
        ShowMessageBox(this, windowTitle(), ToQString(outcome.message), QMessageBox::Ok, QMessageBox::Warning);
}

}  // namespace orbilune
