#include "report/report_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include "report/report_file.h"
#include "ui/file_dialog.h"
#include "ui/fit_text.h"
#include "ui/message_box.h"

namespace orbilune {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The section boxes, column by column, top to bottom.
struct BoxSpec {
    const char* name;
    const char* caption;
};
constexpr BoxSpec kColumns[3][6] = {
    {{"CBZod", "Зодиакальный"}, {"CBDruid", "Друидов"}, {"CBJap", "Японский"}, {"CBEgypt", "Египетский"},
     {"CBNumName", "Описание имени"}, {"CBProf", "Профессии"}},
    {{"CBZor", "Зороастрийский"}, {"CBKoreisk", "Корейский"}, {"CBGastr", "Гастрономия"}, {"CBFlower", "Цветочный"},
     {"CBElem", "Стихия"}, {"CBMinus", "Недостатки"}},
    {{"CBFam", "Известные люди"}, {"CBJoke", "Гороскоп по граблям"}, {"CBColor", "Подходящие цвета"},
     {"CBKab", "Каббала"}, {"CBPif", "Система Пифагора"}, {"CBBio", "Биоритмы"}},
};

}  // namespace

TFormReport::TFormReport(ReportSource source, QWidget* parent)
    : AuxiliaryWindow(parent), m_source(std::move(source))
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
    auto* picture = new QCheckBox(QStringLiteral("Изображение"), this);
    picture->setObjectName(QStringLiteral("CBPic"));
    picture->setGeometry(244, 42, 118, 20);
    m_boxes["CBPic"] = picture;

    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 6; ++row) {
            const BoxSpec& spec = kColumns[column][row];
            auto* check = new QCheckBox(QString::fromUtf8(spec.caption), this);
            check->setObjectName(QString::fromLatin1(spec.name));
            const int x[3] = {10, 122, 226};
            const int width[3] = {112, 104, 136};
            check->setGeometry(x[column], 76 + row * 24, width[column], 20);
            FitFontToWidth(check, check->text(), width[column] - 24, 11);
            m_boxes[spec.name] = check;
        }
    }

    auto button = [this](const char* name, const char* caption, int x) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 226, 105, 27);
        return b;
    };
    connect(button("BCreate", "Создать", 12), &QPushButton::clicked, this, &TFormReport::BCreateClick);
    connect(button("BFlag", "Выделить все", 131), &QPushButton::clicked, this, &TFormReport::BFlagClick);
    connect(button("BExit", "Выход", 250), &QPushButton::clicked, this, &TFormReport::BExitClick);
}

QCheckBox* TFormReport::box(const char* name) const { return m_boxes.at(name); }

ReportSelection TFormReport::selection() const
{
    ReportSelection s;
    s.zodiac = box("CBZod")->isChecked();
    s.druid = box("CBDruid")->isChecked();
    s.eastern = box("CBJap")->isChecked();
    s.egypt = box("CBEgypt")->isChecked();
    s.nameNumber = box("CBNumName")->isChecked();
    s.professions = box("CBProf")->isChecked();
    s.zoro = box("CBZor")->isChecked();
    s.korean = box("CBKoreisk")->isChecked();
    s.gastro = box("CBGastr")->isChecked();
    s.flower = box("CBFlower")->isChecked();
    s.element = box("CBElem")->isChecked();
    s.faults = box("CBMinus")->isChecked();
    s.rakes = box("CBJoke")->isChecked();
    s.colours = box("CBColor")->isChecked();
    s.kabbalah = box("CBKab")->isChecked();
    s.pythagoras = box("CBPif")->isChecked();
    s.famous = box("CBFam")->isChecked();
    s.picture = box("CBPic")->isChecked();
    s.biorhythms = box("CBBio")->isChecked();
    return s;
}

ReportFormat TFormReport::format() const { return m_text->isChecked() ? ReportFormat::Text : ReportFormat::Html; }

QString TFormReport::startFolder() const
{
    if (!m_lastFolder.isEmpty())
        return m_lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Every opening starts afresh: HTML, no box checked.
void TFormReport::showEvent(QShowEvent* event)
{
    m_html->setChecked(true);
    for (auto& [name, check] : m_boxes)
        check->setChecked(false);
    AuxiliaryWindow::showEvent(event);
}

void TFormReport::BFlagClick()
{
    for (auto& [name, check] : m_boxes)
        check->setChecked(true);
}

void TFormReport::BExitClick() { close(); }

void TFormReport::BCreateClick()
{
    const ReportSelection s = selection();
    if (!s.any()) {
        ShowMessageBox(this, windowTitle(), QStringLiteral("Пункты не выбраны."));
        return;
    }
    BirthProfile& profile = m_source.profile();
    const std::string name = m_source.name().toStdString();
    const std::string surname = m_source.surname().toStdString();
    const QDate today = m_source.today();
    const std::string separator = QString(QLocale().decimalPoint()).toStdString();
    const ReportParts parts =
        ComposeReport(format(), s, profile, {name, surname, {today.day(), today.month(), today.year()}, separator});

    const bool html = format() == ReportFormat::Html;
    const QString suffix = html ? QStringLiteral("html") : QStringLiteral("txt");
    const QString path = ChooseSaveFile(
        this, {QStringLiteral("Сохранить отчет"), startFolder() + QStringLiteral("/OrbiluneReport"),
               suffix + QStringLiteral(" (*.") + suffix + QLatin1Char(')'), suffix});
    if (path.isEmpty())
        return;
    const std::string file = path.toStdString();
    WriteOutcome outcome = WriteReportFile(file, parts);
    if (outcome.ok) {
        m_lastFolder = QFileInfo(path).absolutePath();
        if (s.picture)
            outcome = ExportSignPicture(profile.zodiacIndex, FolderOf(QFileInfo(path).absoluteFilePath().toStdString()));
    }
    if (!outcome.ok)
        ShowMessageBox(this, windowTitle(), Q(outcome.message), QMessageBox::Ok, QMessageBox::Warning);
}

}  // namespace orbilune
