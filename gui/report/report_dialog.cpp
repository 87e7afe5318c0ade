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

#include "core/base/files.h"
#include "core/report/report_file.h"
#include "document/printed_report.h"
#include "gui/widgets/file_dialog.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/print_dialog.h"
#include "gui/widgets/type_scale.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {

ReportDialog::ReportDialog(ReportSource source, QWidget* parent) : AuxiliaryWindow(parent), m_source(std::move(source))
{
    setObjectName(QStringLiteral("FormReport"));
    setWindowTitle(QStringLiteral("Создание отчета"));
    setFixedSize(367, 312);
    SetPixelSize(this, type_scale::kBase);

    auto radio = [this](const char* name, const char* caption, int x, int width) {
        auto* r = new QRadioButton(QString::fromUtf8(caption), this);
        r->setObjectName(QString::fromLatin1(name));
        r->setGeometry(x, 10, width, 20);
        SetPixelSize(r, type_scale::kChoice);
        return r;
    };
    m_html = radio("RadioHTML", "HTML-отчет", 10, 90);
    m_text = radio("RadioTXT", "Текстовый отчет(*.TXT)", 104, 160);
    m_pdf = radio("RadioPDF", "PDF-отчет", 268, 94);

    auto* info = new QLabel(QStringLiteral("Выберите пункты, которые войдут в отчет"), this);
    info->setObjectName(QStringLiteral("LInfo"));
    info->setWordWrap(true);
    info->setGeometry(12, 36, 220, 32);

    // The section boxes: the picture beside the hint, then three columns of six, made in that
    // order so that Tab walks them column by column.
    constexpr int kColumnX[3] = {8, 120, 228};
    constexpr int kColumnWidth[3] = {110, 108, 134};
    auto inDialogOrder = kReportSections;
    std::sort(inDialogOrder.begin(), inDialogOrder.end(), [](const auto& a, const auto& b) {
        return std::pair(a.place.column, a.place.row) < std::pair(b.place.column, b.place.row);
    });
    for (const ReportSectionInfo& section : inDialogOrder) {
        if (!InDialog(section.place))
            continue;  // its box stays null, and the dialog never selects it
        auto* check = new QCheckBox(ToQString(section.caption), this);
        SetPixelSize(check, type_scale::kChoice);
        check->setObjectName(ToQString(section.boxName));
        const DialogPlace place = section.place;
        if (place.column < 0) {
            check->setGeometry(244, 36 + place.row * 20, 118, 20);
        } else {
            check->setGeometry(kColumnX[place.column], 76 + place.row * 24, kColumnWidth[place.column], 20);
        }
        m_boxes[static_cast<std::size_t>(section.section)] = check;
    }

    // Under the boxes, while nobody is compared: why "Совместимость" cannot be chosen.
    m_noPair = new QLabel(QStringLiteral("«Совместимость»: выберите пару в меню «Люди»."), this);
    m_noPair->setObjectName(QStringLiteral("LNoPair"));
    m_noPair->setGeometry(12, 218, 343, 18);

    auto button = [this](const char* name, const char* caption, int x, int y, int width) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, width, 27);
        return b;
    };
    connect(button("BCreate", "Создать", 12, 242, 105), &QPushButton::clicked, this, &ReportDialog::createReport);
    connect(
        button("BFlag", "Выделить все", 131, 242, 105), &QPushButton::clicked, this, &ReportDialog::checkAllSections);
    connect(button("BExit", "Выход", 250, 242, 105), &QPushButton::clicked, this, &ReportDialog::close);
    m_print = button("BPrint", "Печать...", 12, 275, 105);
    connect(m_print, &QPushButton::clicked, this, [this] { printReport(PrintMode::Print); });
    connect(button("BPreview", "Предварительный просмотр...", 131, 275, 224), &QPushButton::clicked, this, [this] {
        printReport(PrintMode::Preview);
    });
}

ReportSelection ReportDialog::selection() const
{
    ReportSelection s;
    for (const ReportSectionInfo& section : kReportSections) {
        const QCheckBox* check = m_boxes[static_cast<std::size_t>(section.section)];
        s.set(section.section, check != nullptr && check->isChecked());
    }
    return s;
}

ReportFormat ReportDialog::format() const
{
    if (m_text->isChecked())
        return ReportFormat::Text;
    return m_pdf->isChecked() ? ReportFormat::Pdf : ReportFormat::Html;
}

QString ReportDialog::startFolder() const { return StartFolder(m_lastFolder); }

// Every opening starts afresh: HTML, no box checked.
void ReportDialog::showEvent(QShowEvent* event)
{
    m_html->setChecked(true);
    for (QCheckBox* check : m_boxes) {
        if (check != nullptr)
            check->setChecked(false);
    }
    // Compatibility needs two people, chosen through "Совместимость..." in the window.
    const bool paired = m_source.comparedPair && m_source.comparedPair().has_value();
    m_boxes[static_cast<std::size_t>(ReportSection::Compatibility)]->setEnabled(paired);
    m_noPair->setVisible(!paired);
    AuxiliaryWindow::showEvent(event);
}

void ReportDialog::openForPrinting(QMainWindow* owner)
{
    openOver(owner);
    m_print->setFocus();
}

void ReportDialog::checkAllSections()
{
    for (QCheckBox* check : m_boxes) {
        if (check != nullptr)
            check->setChecked(check->isEnabled());
    }
}

std::optional<ReportDialog::Composed> ReportDialog::compose(ReportFormat format)
{
    const ReportSelection s = selection();
    if (!s.any()) {
        ShowMessageBox(this, windowTitle(), QStringLiteral("Пункты не выбраны."));
        return std::nullopt;
    }
    BirthProfile& profile = m_source.profile();
    const std::string name = m_source.name().toStdString();
    const std::string surname = m_source.surname().toStdString();
    const std::string separator = LocaleDecimalSeparator();
    ReportContext context{name, surname, ToCivil(m_source.today()), separator, m_source.cycles()};
    context.toWindows1251 = true;  // HTML and text are saved in Windows-1251 only
    const auto pair = m_source.comparedPair ? m_source.comparedPair() : std::nullopt;
    if (pair) {
        context.first = &pair->first;
        context.second = &pair->second;
    }
    Composed composed;
    switch (format) {
    case ReportFormat::Html: composed.parts = ComposeHtmlReport(s, profile, context); break;
    case ReportFormat::Text: composed.parts = ComposeTextReport(s, profile, context); break;
    case ReportFormat::Pdf: composed.content = ComposeReportContent(format, s, profile, context); break;
    }
    composed.picture = s.has(ReportSection::Picture);
    composed.sign = profile.zodiac;
    return composed;
}

// The report is composed before the file is asked for, so that it speaks of the names as they
// were when "Создать" was pressed.
void ReportDialog::createReport()
{
    const ReportFormat f = format();
    const std::optional<Composed> composed = compose(f);
    if (!composed)
        return;

    const QString suffix = f == ReportFormat::Html   ? QStringLiteral("html")
                           : f == ReportFormat::Text ? QStringLiteral("txt")
                                                     : QStringLiteral("pdf");
    const QString path = ChooseSaveFile(this,
                                        {QStringLiteral("Сохранить отчет"),
                                         startFolder() + QStringLiteral("/OrbiluneReport"),
                                         suffix + QStringLiteral(" (*.") + suffix + QLatin1Char(')'),
                                         suffix});
    if (path.isEmpty())
        return;
    const std::string file = QFileInfo(path).absoluteFilePath().toStdString();
    // The picture goes beside the file the report really is; a report named like the picture
    // would be replaced by it, so nothing is written then. A device gets no picture; the PDF
    // holds its own.
    const bool writesPicture = composed->parts && composed->picture;
    const PicturePlace picture = PictureBesideReport(file, composed->sign);
    if (writesPicture && picture.clashes) {
        ShowMessageBox(this,
                       windowTitle(),
                       QStringLiteral("Отчет \"%1\" назван так же, как картинка знака, и она заменила бы его. "
                                      "Сохраните отчет под другим именем.")
                           .arg(path),
                       QMessageBox::Ok,
                       QMessageBox::Warning);
        return;
    }
    Result<> written;
    if (composed->content) {
        const QByteArray pdf = PrintedReport(*composed->content).pdf();
        written = pdf.isEmpty() ? Result<>(Failed{"Не удалось составить PDF для файла \"" + file + "\"."})
                                : WriteFileSafely(file, std::string_view(pdf.constData(), pdf.size()));
    } else {
        written = WriteReportFile(file, *composed->parts);
    }
    const bool saved = written.ok();
    if (saved) {
        m_lastFolder = QFileInfo(path).absolutePath();
        RememberReportFolder(m_lastFolder);
        if (writesPicture && !picture.folder.empty())
            written = ExportSignPicture(composed->sign, picture.folder);
    }
    if (!written)
        ShowMessageBox(this, windowTitle(), ToQString(written.reason()), QMessageBox::Ok, QMessageBox::Warning);
    // A saved report tells which typed characters its text had to replace.
    if (saved && composed->parts && !composed->parts->replaced.empty())
        ShowMessageBox(this, windowTitle(), ToQString(ReplacementNotice(composed->parts->replaced)));
}

void ReportDialog::printReport(PrintMode mode)
{
    if (const std::optional<Composed> composed = compose(ReportFormat::Pdf))
        PrintReport(this, PrintedReport(*composed->content), mode);
}

}  // namespace orbilune
