/*
 * Gathers the choices for one report, its format and sections, then composes it and either asks
 * for a file and writes it, or sends it to print or preview. Each showing resets the form to HTML
 * with nothing checked, and enables Compatibility only when the source yields a compared pair.
 * compose() takes everything from the ReportSource at the moment of the click into a Composed:
 * finished PDF content, or for HTML and text a function that completes the parts once the chart
 * picture's name is known. createReport() checks the sign picture and the wheel before writing,
 * writes the report, and only after a successful write remembers the folder and exports the
 * pictures.
 */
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
#include "document/chart_picture.h"
#include "document/printed_report.h"
#include "gui/widgets/file_dialog.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/print_dialog.h"
#include "gui/widgets/type_scale.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {

// The source's callbacks are called again at each showing and each composing, so they give the
// current state rather than the state at construction.
ReportDialog::ReportDialog(ReportSource source, QWidget* parent) : AuxiliaryWindow(parent), m_source(std::move(source))
{
    setObjectName(QStringLiteral("FormReport"));
    setWindowTitle(QStringLiteral("Создание отчета"));
    setFixedSize(367, 336);
    SetPixelSize(this, type_scale::kBase);

    // The three radio buttons share this parent, so Qt's auto-exclusive radio buttons act as one
    // group.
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

    // The section boxes: the picture beside the hint, then three columns of six and the natal chart
    // under the third, made in that order so that Tab walks them column by column.
    constexpr int kColumnX[3] = {8, 120, 228};
    constexpr int kColumnWidth[3] = {110, 108, 134};
    // A sorted copy of kReportSections. Column -1, the strip beside the hint, sorts first, and
    // within a column rows go upward. Creation order is Tab order.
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
        // Column -1 places boxes at x=244 with rows 20 pixels apart from y=36, so row 1 is at
        // y=56. The other columns use the tables, with rows 24 apart from y=76, so row 5 of column
        // 2 is at x=228, y=196.
        if (place.column < 0) {
            check->setGeometry(244, 36 + place.row * 20, 118, 20);
        } else {
            check->setGeometry(kColumnX[place.column], 76 + place.row * 24, kColumnWidth[place.column], 20);
        }
        // Boxes are indexed by the section's enum value, so selection() and showEvent() find a box
        // by its section.
        m_boxes[static_cast<std::size_t>(section.section)] = check;
    }

    // Under the boxes, while nobody is compared: why "Совместимость" cannot be chosen.
    m_noPair = new QLabel(QStringLiteral("«Совместимость»: выберите пару в меню «Люди»."), this);
    m_noPair->setObjectName(QStringLiteral("LNoPair"));
    m_noPair->setGeometry(12, 242, 343, 18);

    auto button = [this](const char* name, const char* caption, int x, int y, int width) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, width, 27);
        return b;
    };
    connect(button("BCreate", "Создать", 12, 266, 105), &QPushButton::clicked, this, &ReportDialog::createReport);
    connect(
        button("BFlag", "Выделить все", 131, 266, 105), &QPushButton::clicked, this, &ReportDialog::checkAllSections);
    connect(button("BExit", "Выход", 250, 266, 105), &QPushButton::clicked, this, &ReportDialog::close);
    m_print = button("BPrint", "Печать...", 12, 299, 105);
    connect(m_print, &QPushButton::clicked, this, [this] { printReport(PrintMode::Print); });
    connect(button("BPreview", "Предварительный просмотр...", 131, 299, 224), &QPushButton::clicked, this, [this] {
        printReport(PrintMode::Preview);
    });
}

ReportSelection ReportDialog::selection() const
{
    ReportSelection s;
    // A section with no box counts as unchecked.
    for (const ReportSectionInfo& section : kReportSections) {
        const QCheckBox* check = m_boxes[static_cast<std::size_t>(section.section)];
        s.set(section.section, check != nullptr && check->isChecked());
    }
    return s;
}

ReportFormat ReportDialog::format() const
{
    // HTML is the result when neither of the other two buttons is checked.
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
    // The Compatibility box is used here without the null check the loop above makes, so that
    // section has to be placed in the dialog. The explaining label shows only while the box is
    // disabled.
    m_boxes[static_cast<std::size_t>(ReportSection::Compatibility)]->setEnabled(paired);
    m_noPair->setVisible(!paired);
    AuxiliaryWindow::showEvent(event);
}

void ReportDialog::openForPrinting(QMainWindow* owner)
{
    openOver(owner);
    // Keyboard focus starts on Print when the dialog is opened for printing.
    m_print->setFocus();
}

void ReportDialog::checkAllSections()
{
    // Disabled boxes, such as Compatibility with no pair, end up unchecked rather than checked.
    for (QCheckBox* check : m_boxes) {
        if (check != nullptr)
            check->setChecked(check->isEnabled());
    }
}

std::optional<NatalBirth> ReportDialog::natalBirth(const CivilDate& birth)
{
    // The book's person, when there is one, supplies the birth time and place. Otherwise the chart
    // is asked for with the date alone.
    const std::optional<Person> person = m_source.bookPerson ? m_source.bookPerson() : std::nullopt;
    std::optional<ClockTime> time;
    std::optional<BirthPlace> place;
    std::string placeName;
    if (person) {
        time = person->birthTime;
        if (person->birthPlace) {
            place = person->birthPlace->where;
            placeName = person->birthPlace->name;
        }
    }
    Result<NatalBirth> natal = ChartBirth(birth, time, std::move(place), std::move(placeName));
    // The warning gives the reason. Returning nullopt makes compose() stop, so no file is asked
    // for and nothing is printed.
    if (!natal) {
        ShowMessageBox(this,
                       windowTitle(),
                       QStringLiteral("Натальную карту не удалось построить: %1 Отчет не создан; уточните время или "
                                      "место рождения в книге людей или снимите пункт «Натальная карта».")
                           .arg(ToQString(natal.reason())),
                       QMessageBox::Ok,
                       QMessageBox::Warning);
        return std::nullopt;
    }
    return std::move(*natal);
}

std::optional<ReportDialog::Composed> ReportDialog::compose(ReportFormat format)
{
    const ReportSelection s = selection();
    // Nothing checked stops here with a message, before the natal chart is built.
    if (!s.any()) {
        ShowMessageBox(this, windowTitle(), QStringLiteral("Пункты не выбраны."));
        return std::nullopt;
    }
    BirthProfile& profile = m_source.profile();
    Composed composed;
    if (s.has(ReportSection::Natal)) {
        // The natal chart is built before anything is written, so a failure leaves no partial
        // report.
        composed.natal = natalBirth(profile.birthDate());
        if (!composed.natal)
            return std::nullopt;
    }
    composed.picture = s.has(ReportSection::Picture);
    // The sign is kept for the sign picture that createReport() may place beside the report.
    composed.sign = profile.zodiac;
    // Everything the report reads is taken now, by value: the names as they are at this moment.
    auto build = [s,
                  &profile,
                  name = m_source.name().toStdString(),
                  surname = m_source.surname().toStdString(),
                  today = ToCivil(m_source.today()),
                  separator = LocaleDecimalSeparator(),
                  cycles = m_source.cycles(),
                  pair = m_source.comparedPair ? m_source.comparedPair() : std::nullopt,
                  natal = composed.natal](ReportFormat f, std::string_view chartPicture) {
        // The context points into this lambda's own copies of pair and natal, which stay valid for
        // as long as the lambda lives, including the copy held in composed.parts. profile is
        // captured by reference and is read only when the lambda runs.
        ReportContext context{name, surname, today, separator, cycles};
        context.toWindows1251 = true;  // HTML and text are saved in Windows-1251 only
        if (pair) {
            context.first = &pair->first;
            context.second = &pair->second;
        }
        if (natal)
            context.natal = &*natal;
        context.chartPicture = chartPicture;
        ReportContent content;
        ReportParts parts;
        // Only the PDF case fills content, and the others fill parts. The callers take .second or
        // .first to match.
        switch (f) {
        case ReportFormat::Html: parts = ComposeHtmlReport(s, profile, context); break;
        case ReportFormat::Text: parts = ComposeTextReport(s, profile, context); break;
        case ReportFormat::Pdf: content = ComposeReportContent(f, s, profile, context); break;
        }
        return std::pair(std::move(parts), std::move(content));
    };
    // PDF is built at once with no picture name. HTML and text wait, because the wheel's file name
    // depends on where the report is saved.
    if (format == ReportFormat::Pdf)
        composed.content = build(format, {}).second;
    else
        composed.parts = [build, format](std::string_view chartPicture) { return build(format, chartPicture).first; };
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

    // One suffix serves both the filter and the default extension, for example "html (*.html)"
    // with "html".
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
    // An absolute path, so the picture and wheel places are worked out from the report's real
    // folder.
    const std::string file = QFileInfo(path).absoluteFilePath().toStdString();
    // The picture goes beside the file the report really is; a report named like the picture
    // would be replaced by it, so nothing is written then. A device gets no picture; the PDF
    // holds its own. The chart's wheel goes beside an HTML report under the report's own name.
    const bool writesPicture = composed->parts && composed->picture;
    // Worked out for every format, but consulted only when writesPicture holds.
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
    const ReportFileSpot spot = ReportWrittenAt(file);
    // The wheel is written only for HTML with a natal chart and only when ReportWrittenAt gives a
    // folder. Its name is passed into the parts so that the HTML refers to it.
    const bool writesWheel = f == ReportFormat::Html && composed->natal && !spot.folder.empty();
    const std::string wheelName = writesWheel ? ChartPictureFileName(spot.name) : std::string();
    // Drawn before anything is written: a wheel that cannot be drawn leaves every file as it was.
    const QByteArray wheel = writesWheel ? ChartWheelPng(composed->natal->chart) : QByteArray();
    if (writesWheel && wheel.isEmpty()) {
        ShowMessageBox(this,
                       windowTitle(),
                       QStringLiteral("Круг натальной карты не удалось нарисовать, и отчет не записан. "
                                      "Попробуйте еще раз или выберите другой формат."),
                       QMessageBox::Ok,
                       QMessageBox::Warning);
        return;
    }
    Result<> written;
    std::optional<ReportParts> parts;
    if (composed->content) {
        // An empty PDF becomes a failure that names the file, and nothing is written then.
        const QByteArray pdf = PrintedReport(*composed->content).pdf();
        written = pdf.isEmpty() ? Result<>(Failed{"Не удалось составить PDF для файла \"" + file + "\"."})
                                : WriteFileSafely(file, std::string_view(pdf.constData(), pdf.size()));
    } else {
        parts = composed->parts(wheelName);
        written = WriteReportFile(file, *parts);
    }
    // saved is taken before the picture exports reuse written. A failed export then still shows
    // its reason, while the folder is remembered and the replacement notice still follows.
    const bool saved = written.ok();
    if (saved) {
        m_lastFolder = QFileInfo(path).absolutePath();
        RememberReportFolder(m_lastFolder);
        if (writesPicture && !picture.folder.empty())
            written = ExportSignPicture(composed->sign, picture.folder);
        // A failed sign picture skips the wheel, so at most one failure is shown.
        if (written && writesWheel)
            written = ExportChartPicture(spot.folder, wheelName, std::string_view(wheel.constData(), wheel.size()));
    }
    // One message covers whichever step failed last: the report itself, the sign picture or the
    // wheel.
    if (!written)
        ShowMessageBox(this, windowTitle(), ToQString(written.reason()), QMessageBox::Ok, QMessageBox::Warning);
    // A saved report tells which typed characters its text had to replace.
    if (saved && parts && !parts->replaced.empty())
        ShowMessageBox(this, windowTitle(), ToQString(ReplacementNotice(parts->replaced)));
}

void ReportDialog::printReport(PrintMode mode)
{
    // Printing and preview always compose as PDF, whatever format is chosen. They pass the same
    // selection and natal checks as Create, and no file is asked for.
    if (const std::optional<Composed> composed = compose(ReportFormat::Pdf))
        PrintReport(this, PrintedReport(*composed->content), mode);
}

}  // namespace orbilune
