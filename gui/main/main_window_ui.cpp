#include "gui/main/main_window_ui.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

#include "core/base/calendar.h"
#include "core/profile/calculation_pass.h"
#include "gui/widgets/clickable_label.h"
#include "gui/widgets/name_field.h"
#include "gui/widgets/type_scale.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

// The two columns of the page: the summary on the left, the entry and the boxes on the right.
constexpr int kLeftX = 8;
constexpr int kLeftWidth = 331;
constexpr int kRightX = 346;
constexpr int kRightWidth = 191;
// The caption column of the summary rows, and where the values begin.
constexpr int kSummaryCaptionWidth = 116;
constexpr int kSummaryValueX = 8 + kSummaryCaptionWidth + 4;

QTextEdit* MakeTextBox(QWidget* parent, const char* name, bool readOnly, QRect geometry)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(readOnly);
    box->setAcceptRichText(false);
    box->document()->setDocumentMargin(2);
    box->setGeometry(geometry);
    return box;
}

// The height of a text box that shows exactly `lines` whole lines of its font.
int HeightForLines(const QTextEdit* box, int lines)
{
    return lines * QFontMetrics(box->font()).lineSpacing() + 2 * 2 + 2 * box->frameWidth();
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const char* caption, QRect geometry)
{
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(geometry);
    SetPixelSize(group, type_scale::kGroupTitle);
    return group;
}

// A group on the right holding one text box of `lines` whole lines; returns the group's bottom.
int PlaceTextGroup(QGroupBox* group, QTextEdit* box, int top, int lines)
{
    SetPixelSize(box, type_scale::kBase);
    const int height = HeightForLines(box, lines);
    box->setGeometry(6, 18, kRightWidth - 12, height);
    group->setGeometry(kRightX, top, kRightWidth, 18 + height + 5);
    return top + group->height();
}

QAction* MakeAction(QMenu* menu, std::string_view name, std::string_view caption, QKeySequence shortcut = {})
{
    QAction* action = menu->addAction(ToQString(caption));
    action->setObjectName(ToQString(name));
    action->setShortcut(shortcut);
    return action;
}

// "Навигация" and "Дополнительно:": a button per page, every one but "Главная" disabled.
void BuildNavigation(QWidget* panel, MainWindowUi& ui)
{
    QGroupBox* boxes[2] = {MakeGroup(panel, "GNav", "Навигация", QRect(3, 4, 114, 336)),
                           MakeGroup(panel, "GDop", "Дополнительно:", QRect(3, 342, 114, 170))};
    for (const PageCommand& command : kPageCommands) {
        auto* button = new QPushButton(ToQString(command.buttonCaption), boxes[command.buttonPlace.extra ? 1 : 0]);
        button->setObjectName(ToQString(command.buttonName));
        button->setGeometry(2, command.buttonPlace.y, 110, command.buttonPlace.height);
        SetPixelSize(button, type_scale::kNavigation);
        button->setEnabled(command.page == Page::Main);
        ui.buttons[static_cast<std::size_t>(command.page)] = button;
    }
    // The natal chart and the Moon calendar are windows of their own, not pages: open at any
    // time, the chart for the date and names in the fields.
    ui.chart = new QPushButton(QStringLiteral("Натальная карта"), boxes[1]);
    ui.chart->setObjectName(QStringLiteral("BChart"));
    ui.chart->setGeometry(2, 118, 110, 24);
    SetPixelSize(ui.chart, type_scale::kNavigation);
    ui.moon = new QPushButton(QStringLiteral("Лунный календарь"), boxes[1]);
    ui.moon->setObjectName(QStringLiteral("BMoon"));
    ui.moon->setGeometry(2, 143, 110, 24);
    SetPixelSize(ui.moon, type_scale::kNavigation);
}

// The summary of every reading: a plain caption and a clickable label per row.
QGroupBox* BuildSummary(QWidget* info, MainWindowUi& ui)
{
    auto* summary = MakeGroup(info, "GMain", "Основная информация:", QRect(kLeftX, 8, kLeftWidth, 377));
    QFont rowFont = summary->font();
    rowFont.setPixelSize(type_scale::kSummary);
    QFont underlined = rowFont;
    underlined.setUnderline(true);
    int row = 0;
    for (const PageCommand& command : kPageCommands) {
        if (command.labelName.empty())
            continue;
        const int y = 22 + row++ * 25;
        auto* caption = new QLabel(ToQString(command.rowCaption), summary);
        caption->setFont(rowFont);
        caption->setGeometry(8, y, kSummaryCaptionWidth, 20);
        auto* label = new ClickableLabel(ToQString(command.labelCaption), summary);
        label->setObjectName(ToQString(command.labelName));
        label->setFont(underlined);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(kSummaryValueX, y + 3, MainWindowUi::kSummaryValueWidth, 17);
        // The last row, the biorhythm percents, may take a second line at the foot of the box.
        if (command.page == Page::Biorhythms) {
            label->setWordWrap(true);
            label->setFixedHeight(2 * QFontMetrics(underlined).lineSpacing() + 2);
        }
        ui.labels[static_cast<std::size_t>(command.page)] = label;
    }
    return summary;
}

// The width a list needs to show a text `text` pixels wide whole in its current style and font:
// its text field, what the style leaves beside the frame and the arrow, holds the text and a
// pixel each side.
int ListWidthForText(const QComboBox* list, int text)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = list->hasFrame();
    option.editable = list->isEditable();
    constexpr int kTrial = 200;
    option.rect = QRect(0, 0, kTrial, list->height());
    const int field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    return kTrial - field + text + 2;
}

// The same for the widest of `entries`.
int ListWidthFor(const QComboBox* list, const QStringList& entries)
{
    const QFontMetrics metrics = list->fontMetrics();
    int text = 0;
    for (const QString& entry : entries)
        text = std::max(text, metrics.horizontalAdvance(entry));
    return ListWidthForText(list, text);
}

// The same for numbers of up to `digits` digits: as wide as that many of the font's widest
// digit, which no such number exceeds. Ten glyphs are measured instead of two hundred numbers,
// which matters at start.
int ListWidthForNumbers(const QComboBox* list, int digits)
{
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return ListWidthForText(list, digits * widest);
}

// Day, month and year side by side over the width of the name fields (175 pixels from x 8).
// Day and year take what their widest entries need; the month takes the rest, or what it
// needs when that is more. A row wider than the fields spreads into the box's margins, down to
// the frame of the box (187 pixels from x 2), the lists then touching.
void FitDateLists(QComboBox* day, QComboBox* month, QComboBox* year)
{
    constexpr int kFieldsX = 8;
    constexpr int kFieldsWidth = 175;
    constexpr int kInnerX = 2;
    constexpr int kInnerWidth = 187;
    auto entries = [](const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->itemText(i));
        return texts;
    };
    // The days of the month come and go with the month: room for two digits, whatever it holds.
    const int dayWidth = std::max(40, ListWidthForNumbers(day, 2));
    const int yearWidth = std::max(53, ListWidthForNumbers(year, 4));
    int gap = 1;
    const int monthWidth = std::max(kFieldsWidth - dayWidth - yearWidth - 2 * gap, ListWidthFor(month, entries(month)));
    int rowWidth = dayWidth + monthWidth + yearWidth + 2 * gap;
    if (rowWidth > kInnerWidth) {
        gap = 0;
        rowWidth -= 2;
    }
    const int x = rowWidth <= kFieldsWidth ? kFieldsX : kInnerX + std::max(0, kInnerWidth - rowWidth) / 2;
    day->setGeometry(x, day->y(), dayWidth, day->height());
    month->setGeometry(x + dayWidth + gap, month->y(), monthWidth, month->height());
    year->setGeometry(x + dayWidth + gap + monthWidth + gap, year->y(), yearWidth, year->height());
}

// Fits the date lists again whenever a list's style or font changes (a theme applied at run
// time), once the change has reached all three.
class DateListFitter : public QObject {
public:
    DateListFitter(QComboBox* day, QComboBox* month, QComboBox* year) : QObject(day), m_lists{day, month, year}
    {
        for (QComboBox* list : m_lists)
            list->installEventFilter(this);
        FitDateLists(day, month, year);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                FitDateLists(m_lists[0], m_lists[1], m_lists[2]);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::array<QComboBox*, 3> m_lists;
    bool m_pending = false;
};

// Date, names, "Принять" and "Создать отчет".
QGroupBox* BuildDataBox(QWidget* info, MainWindowUi& ui)
{
    auto* box = MakeGroup(info, "GData", "Дата рождения, имя и фамилия:", QRect(kRightX, 8, kRightWidth, 145));
    ui.day = new QComboBox(box);
    ui.day->setObjectName(QStringLiteral("CBDay"));
    ui.day->setGeometry(8, 24, 40, 22);
    ui.day->setMaxVisibleItems(22);
    ui.month = new QComboBox(box);
    ui.month->setObjectName(QStringLiteral("CBMonth"));
    ui.month->setGeometry(49, 24, 80, 22);
    ui.month->setMaxVisibleItems(12);
    for (int month = 1; month <= 12; ++month)
        ui.month->addItem(ToQString(MonthName(month)));
    ui.year = new QComboBox(box);
    ui.year->setObjectName(QStringLiteral("CBYear"));
    ui.year->setGeometry(130, 24, 53, 22);
    ui.year->setMaxVisibleItems(22);
    for (int year = kFirstBirthYear; year <= kLastBirthYear; ++year)
        ui.year->addItem(QString::number(year));
    new DateListFitter(ui.day, ui.month, ui.year);

    ui.name = new QLineEdit(box);
    ui.name->setObjectName(QStringLiteral("EditName"));
    ui.name->setPlaceholderText(QStringLiteral("Имя"));
    ui.name->setMaxLength(kFirstNameMaxLength);
    ui.name->setGeometry(8, 52, 175, 22);
    ui.surname = new QLineEdit(box);
    ui.surname->setObjectName(QStringLiteral("EditSurname"));
    ui.surname->setPlaceholderText(QStringLiteral("Фамилия"));
    ui.surname->setGeometry(8, 80, 175, 22);
    AcceptOnlyNameText(ui.name);
    AcceptOnlyNameText(ui.surname);

    ui.accept = new QPushButton(QStringLiteral("Принять"), box);
    ui.accept->setObjectName(QStringLiteral("BMain"));
    ui.accept->setGeometry(8, 110, 72, 25);
    ui.report = new QPushButton(QStringLiteral("Создать отчет"), box);
    ui.report->setObjectName(QStringLiteral("BReport"));
    ui.report->setGeometry(84, 110, 99, 25);
    ui.report->setEnabled(false);
    return box;
}

void BuildMainPage(QWidget* info, MainWindowUi& ui)
{
    QGroupBox* summary = BuildSummary(info, ui);
    QGroupBox* dataBox = BuildDataBox(info, ui);

    // The three small boxes show whole lines of their text (four, three and three), one under
    // the other down to the picture; a font with taller lines gives the joke box a line less.
    auto* jokeBox = MakeGroup(info, "GJoke", "Шуточный гороскоп по граблям:", QRect());
    ui.joke = MakeTextBox(jokeBox, "EJoke", false, QRect());
    QPalette white = ui.joke->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    ui.joke->setPalette(white);
    auto* faultsBox = MakeGroup(info, "GMinus", "Недостатки:", QRect());
    ui.faults = MakeTextBox(faultsBox, "EMinus", true, QRect());
    auto* coloursBox = MakeGroup(info, "GColor", "Подходящие цвета:", QRect());
    ui.colours = MakeTextBox(coloursBox, "EColor", true, QRect());
    for (int jokeLines : {4, 3, 2}) {
        int bottom = PlaceTextGroup(jokeBox, ui.joke, 158, jokeLines);
        bottom = PlaceTextGroup(faultsBox, ui.faults, bottom + 4, 3);
        bottom = PlaceTextGroup(coloursBox, ui.colours, bottom + 4, 3);
        if (bottom <= 387)
            break;
    }

    ui.famousBox = MakeGroup(info, "GFam", "Известные люди:", QRect(kLeftX, 392, kLeftWidth, 113));
    ui.famous = MakeTextBox(ui.famousBox, "EFam", true, QRect());
    SetPixelSize(ui.famous, type_scale::kBase);
    const int famousLines = (89 - HeightForLines(ui.famous, 0)) / QFontMetrics(ui.famous->font()).lineSpacing();
    ui.famous->setGeometry(6, 18, kLeftWidth - 12, HeightForLines(ui.famous, famousLines));

    auto* pictureBox = MakeGroup(info, "GPic", "Изображение:", QRect(kRightX, 392, kRightWidth, 113));
    ui.picture = new QLabel(pictureBox);
    ui.picture->setObjectName(QStringLiteral("Image1"));
    ui.picture->setGeometry((kRightWidth - 123) / 2, 16, 123, 92);

    ui.mainLayer = {dataBox, summary, ui.famousBox, faultsBox, coloursBox, jokeBox, pictureBox};
}

void BuildMenus(QMainWindow* window, MainWindowUi& ui)
{
    QMenu* file = window->menuBar()->addMenu(QStringLiteral("Файл"));
    ui.menuReport = MakeAction(file, "MenuReport", "Создать отчет...", QKeySequence(Qt::CTRL | Qt::Key_R));
    ui.menuReport->setEnabled(false);
    ui.menuPrint = MakeAction(file, "MenuPrint", "Печать...", QKeySequence(Qt::CTRL | Qt::Key_P));
    ui.menuPrint->setEnabled(false);
    file->addSeparator();
    ui.menuExit = MakeAction(file, "MenuExit", "Выход", QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* settings = window->menuBar()->addMenu(QStringLiteral("Настройки"));
    ui.menuSkins = MakeAction(settings, "MenuSkins", "Темы...");
    QMenu* help = window->menuBar()->addMenu(QStringLiteral("?"));
    ui.menuDescription = MakeAction(help, "MenuDes", "Описание...", QKeySequence(Qt::Key_F1));
    ui.menuAbout = MakeAction(help, "MenuAbout", "О программе...");

    ui.popup = new QMenu(window);
    ui.popup->setObjectName(QStringLiteral("PopupMenu"));
    QMenu* open = ui.popup->addMenu(QStringLiteral("Открыть..."));
    open->setObjectName(QStringLiteral("POpen"));
    std::array<const PageCommand*, kPageCount> inPopupOrder{};
    for (const PageCommand& command : kPageCommands)
        inPopupOrder[static_cast<std::size_t>(command.popupPosition)] = &command;
    for (const PageCommand* command : inPopupOrder) {
        QAction* item = MakeAction(open, command->popupName, command->popupCaption);
        item->setEnabled(command->page == Page::Main);
        ui.popupItems[static_cast<std::size_t>(command->page)] = item;
    }
    open->addSeparator();
    ui.popupChart = MakeAction(open, "PChart", "Натальная карта");
    ui.popupMoon = MakeAction(open, "PMoon", "Лунный календарь");
    ui.popupReport = MakeAction(ui.popup, "PReport", "Создать отчет");
    ui.popupReport->setEnabled(false);
    ui.popupSkin = MakeAction(ui.popup, "PSkin", "Изменить тему");
    ui.popupDescription = MakeAction(ui.popup, "PDes", "Описание");
    ui.popupAbout = MakeAction(ui.popup, "PAbout", "О программе");
    ui.popup->addSeparator();
    ui.popupExit = MakeAction(ui.popup, "PExit", "Выйти");

    ui.pagePrint = new QAction(QStringLiteral("Печать страницы..."), window);
    ui.pagePrint->setObjectName(QStringLiteral("PPrintPage"));
}

}  // namespace

void BuildMainWindowUi(QMainWindow* window, MainWindowUi& ui)
{
    SetPixelSize(window, type_scale::kBase);

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(668, 514);
    window->setCentralWidget(client);

    auto* navigation = new QWidget(client);
    navigation->setObjectName(QStringLiteral("PNav"));
    navigation->setGeometry(0, 0, 120, 514);
    BuildNavigation(navigation, ui);

    auto* splitter = new QFrame(client);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->setFrameShape(QFrame::VLine);
    splitter->setGeometry(120, 0, 2, 514);

    auto* info = new QFrame(client);
    info->setObjectName(QStringLiteral("PInfo"));
    info->setFrameShape(QFrame::Box);
    info->setFrameShadow(QFrame::Sunken);
    info->setGeometry(123, 1, 544, 512);
    ui.info = info;
    BuildMainPage(info, ui);

    ui.page = MakeTextBox(info, "EMain", true, QRect(1, 1, 542, 510));
    SetPixelSize(ui.page, type_scale::kReading);
    ui.page->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui.page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui.page->setContextMenuPolicy(Qt::CustomContextMenu);

    BuildMenus(window, ui);
}

}  // namespace orbilune
