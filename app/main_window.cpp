/*
 * Builds and drives the main window: a left column of navigation buttons and a right panel that
 * shows either the main summary layer, a full-size text page or a biorhythm page that is built on
 * first use. The day, month and year lists mirror m_dateLists. Pressing "Принять" runs
 * RunCalculationPass, stores its profile in m_profile, fills the summary labels and enables the
 * page buttons, popup entries and report commands. Reading pages are rendered from m_profile. The
 * Kabbalah, Pythagoras and biorhythm pages recompute and write their results back into it. The
 * auxiliary windows are made on first request and reach m_profile, the names and the skin through
 * callbacks.
 */
#include "app/main_window.h"

#include <QAction>
#include <QKeySequence>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include "app/clickable_label.h"
#include "app/easter_eggs.h"
#include "biorhythm/biorhythm_page.h"
#include "horoscope/sign_pictures.h"
#include "numerology/kabbalah.h"
#include "numerology/name_dictionary.h"
#include "numerology/pythagoras.h"
#include "report/report_dialog.h"
#include "ui/about_window.h"
#include "ui/description_window.h"
#include "ui/theme_dialog.h"
#include "ui/resources.h"
#include "ui/themes.h"
#include "ui/fit_text.h"
#include "ui/message_box.h"

namespace orbilune {
namespace {

// Uses the view's explicit size, so the text does not need a terminating null.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

CivilDate ToCivil(const QDate& d) { return {d.day(), d.month(), d.year()}; }

// The two columns of the summary rows inside their 337-pixel group box.
constexpr int kSummaryCaptionWidth = 124;
// 8 px margin + 124 caption + 4 gap + 195 value = 331 px, which fits inside the 337-pixel box.
constexpr int kSummaryValueWidth = 195;

// Added to the month list in this order, so list position 0 is January.
const char* const kMonthNames[12] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                     "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

// Rich text is refused, so pasted formatted text arrives as plain text.
QTextEdit* MakeTextBox(QWidget* parent, const char* name, bool readOnly)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(readOnly);
    box->setAcceptRichText(false);
    return box;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const char* caption, QRect geometry)
{
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(geometry);
    // The title font is fitted to the box width less 22 px. For the 112-pixel navigation boxes
    // that leaves 90 px.
    FitFontToWidth(group, group->title(), geometry.width() - 22, 11);
    return group;
}

}  // namespace

// m_today is read from m_clock, and m_dateLists starts on m_today. Members initialise in
// declaration order, so the class must declare them in this order.
TFormMain::TFormMain(Clock clock, QWidget* parent)
    : QMainWindow(parent), m_clock(std::move(clock)), m_today(m_clock()), m_dateLists(ToCivil(m_today))
{
    setObjectName(QStringLiteral("FormMain"));
    InitResources();
    // The stored theme, applied before anything is shown; a settings file that cannot be read
    // gives the plain look and stops nothing.
    m_currentSkin = ReadStoredTheme();
    ApplyTheme(m_currentSkin);
    // The title carries the start-up date in the locale's short format.
    setWindowTitle(QStringLiteral("Orbilune - ") + QLocale().toString(m_today, QLocale::ShortFormat));
    setWindowIcon(QIcon(QStringLiteral(":/icons/orbilune.png")));
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    // 120 px navigation + 2 px splitter + the 544-pixel panel at x = 123 ends at 667, inside the
    // 668-pixel client area.
    client->setFixedSize(668, 514);
    setCentralWidget(client);

    auto* navigation = new QWidget(client);
    navigation->setObjectName(QStringLiteral("PNav"));
    navigation->setGeometry(0, 0, 120, 514);
    buildNavigation(navigation);

    auto* splitter = new QFrame(client);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->setFrameShape(QFrame::VLine);
    splitter->setGeometry(120, 0, 2, 514);

    auto* info = new QFrame(client);
    info->setObjectName(QStringLiteral("PInfo"));
    info->setFrameShape(QFrame::Box);
    info->setFrameShadow(QFrame::Sunken);
    info->setGeometry(123, 1, 544, 512);
    m_info = info;
    buildMainPage(info);

    // Created after the main layer in the same parent, so it stacks above those widgets.
    // ShowMainPage decides which of them is visible.
    m_page = MakeTextBox(info, "EMain", true);
    m_page->setGeometry(1, 1, 542, 510);
    QFont pageFont = m_page->font();
    pageFont.setPixelSize(13);
    m_page->setFont(pageFont);
    m_page->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A custom request lets the handler below merge the text box's own menu with the window popup.
    m_page->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_page, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The text's own commands (copy, select all), then the window's.
        QMenu* menu = m_page->createStandardContextMenu();
        menu->addSeparator();
        menu->addActions(m_popup->actions());
        menu->exec(m_page->viewport()->mapToGlobal(at));
        // createStandardContextMenu hands the menu to the caller, and exec blocks until it closes,
        // so it is deleted here.
        delete menu;
    });

    // m_popup is made here. The context-menu lambda above only uses it on a later right click.
    // ShowMainPage needs m_mainLayer and m_page, which already exist, and syncDateLists fills the
    // day list for the first time.
    buildMenus();
    ShowMainPage(true);
    syncDateLists();

    // Locks the window to the size of its fixed 668×514 client area, so it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The auxiliary windows have no parent and are held in unique_ptr members, so they are destroyed
// with the main window.
TFormMain::~TFormMain() = default;

// ---------------------------------------------------------------------------------------------
// The report dialog: the main window takes no input while it is open.

void TFormMain::createAuxiliaryWindows()
{
    // Each ensure call creates its window only once, so calling this again changes nothing.
    ensureAbout();
    ensureReportDialog();
    ensureThemeDialog();
    ensureDescription();
}

// Makes the window in `slot` the first time it is asked for, with the program's icon.
template <typename Window, typename Make>
Window* TFormMain::made(std::unique_ptr<Window>& slot, Make make)
{
    // Later calls return the same window, so its state carries over between openings. The icon is
    // copied only when the window is created.
    if (!slot) {
        slot = make();
        slot->setWindowIcon(windowIcon());
    }
    return slot.get();
}

TFormReport* TFormMain::ensureReportDialog()
{
    return made(m_reportDialog, [this] {
        ReportSource source;
        // Returns a reference, so the dialog reads and can modify the live m_profile at the time
        // of the call.
        source.profile = [this]() -> BirthProfile& { return m_profile; };
        source.name = [this] { return m_name->text(); };
        source.surname = [this] { return m_surname->text(); };
        // The dialog uses the same clock as the window.
        source.today = m_clock;
        // Not a child of this window: disabling the window must not disable the dialog.
        return std::make_unique<TFormReport>(std::move(source));
    });
}

TFormOpSkin* TFormMain::ensureThemeDialog()
{
    return made(m_themeDialog,
                [this] { return std::make_unique<TFormOpSkin>([this]() -> QString& { return m_currentSkin; }); });
}

TFormDes* TFormMain::ensureDescription()
{
    return made(m_descriptionWindow, [] { return std::make_unique<TFormDes>(); });
}

TFormAbout* TFormMain::ensureAbout()
{
    return made(m_aboutWindow, [] { return std::make_unique<TFormAbout>(); });
}

// The menu entry, the popup entry and, for the report, the button all open the same single window
// instance.
void TFormMain::MenuSkinsClick() { ensureThemeDialog()->openOver(this); }
void TFormMain::PSkinClick() { ensureThemeDialog()->openOver(this); }
void TFormMain::MenuDesClick() { ensureDescription()->openOver(this); }
void TFormMain::PDesClick() { ensureDescription()->openOver(this); }
void TFormMain::MenuAboutClick() { ensureAbout()->openOver(this); }
void TFormMain::PAboutClick() { ensureAbout()->openOver(this); }

void TFormMain::BReportClick() { ensureReportDialog()->openOver(this); }
void TFormMain::MenuReportClick() { ensureReportDialog()->openOver(this); }
void TFormMain::PReportClick() { ensureReportDialog()->openOver(this); }

void TFormMain::buildNavigation(QWidget* panel)
{
    // Buttons 25 px high are placed every 28 px from y = 20. The last one starts at 328 and ends
    // at 353, inside the 362-pixel box.
    auto* group = MakeGroup(panel, "GNav", "Навигация", QRect(4, 4, 112, 362));
    auto add = [&](QWidget* parent, const char* name, const char* caption, int y, int height = 25) {
        auto* button = new QPushButton(QString::fromUtf8(caption), parent);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(5, y, 102, height);
        // Button text is fitted to 94 px of the 102-pixel button.
        FitFontToWidth(button, button->text(), 94, 11);
        return button;
    };
    auto& b = m_buttons;
    b.main = add(group, "BNavMain", "Главная", 20);
    b.zodiac = add(group, "BNavZod", "Зодиакальный", 48);
    b.druid = add(group, "BNavDruid", "Друидов", 76);
    b.eastern = add(group, "BNavJap", "Японский", 104);
    b.egypt = add(group, "BNavEgypt", "Египетский", 132);
    b.nameNumber = add(group, "BNavNum", "Описание имени", 160);
    b.professions = add(group, "BNavProf", "Профессии", 188);
    b.zoro = add(group, "BNavZoro", "Зороастрийский", 216);
    b.korean = add(group, "BNavKor", "Корейский", 244);
    b.gastro = add(group, "BNavGastr", "Гастрономия", 272);
    b.flower = add(group, "BNavFlow", "Цветочный", 300);
    b.element = add(group, "BNavElem", "Стихия", 328);

    auto* extra = MakeGroup(panel, "GDop", "Дополнительно:", QRect(4, 372, 112, 120));
    b.kabbalah = add(extra, "BKab", "Каббала", 22);
    // This button is 27 px high, so the next one starts at 84 (52 + 27 + 5).
    b.pythagoras = add(extra, "BPif", "Система Пифагора", 52, 27);
    b.biorhythm = add(extra, "BBio", "Биоритмы", 84);

    // Every navigation button except "Главная" stays disabled until BMainClick enables them after
    // the first pass.
    m_pageButtons = {b.zodiac, b.druid, b.eastern, b.egypt, b.nameNumber, b.professions, b.zoro, b.korean,
                     b.gastro, b.flower, b.element, b.kabbalah, b.pythagoras, b.biorhythm};
    for (QPushButton* button : m_pageButtons)
        button->setEnabled(false);

    connect(b.main, &QPushButton::clicked, this, &TFormMain::BNavMainClick);
    connect(b.zodiac, &QPushButton::clicked, this, &TFormMain::BNavZodClick);
    connect(b.druid, &QPushButton::clicked, this, &TFormMain::BNavDruidClick);
    connect(b.eastern, &QPushButton::clicked, this, &TFormMain::BNavJapClick);
    connect(b.egypt, &QPushButton::clicked, this, &TFormMain::BNavEgyptClick);
    connect(b.nameNumber, &QPushButton::clicked, this, &TFormMain::BNavNumClick);
    connect(b.professions, &QPushButton::clicked, this, &TFormMain::BNavProfClick);
    connect(b.zoro, &QPushButton::clicked, this, &TFormMain::BNavZoroClick);
    connect(b.korean, &QPushButton::clicked, this, &TFormMain::BNavKorClick);
    connect(b.gastro, &QPushButton::clicked, this, &TFormMain::BNavGastrClick);
    connect(b.flower, &QPushButton::clicked, this, &TFormMain::BNavFlowClick);
    connect(b.element, &QPushButton::clicked, this, &TFormMain::BNavElemClick);
    connect(b.kabbalah, &QPushButton::clicked, this, &TFormMain::BKabClick);
    connect(b.pythagoras, &QPushButton::clicked, this, &TFormMain::BPifClick);
    connect(b.biorhythm, &QPushButton::clicked, this, &TFormMain::BBioClick);
}

void TFormMain::buildMainPage(QWidget* info)
{
    // The summary of every reading: a plain label and a clickable one per row.
    auto* summary = MakeGroup(info, "GMain", "Основная информация:", QRect(8, 8, 337, 377));
    // One 13-pixel font is shared by the caption and value columns.
    QFont rowFont = font();
    rowFont.setPixelSize(13);
    int row = 0;
    auto addRow = [&](const char* caption, const char* name, const char* formCaption) {
        // Rows are spaced 25 px apart from y = 22. The fourteenth row starts at 347 and ends at
        // 367, inside the 377-pixel box.
        const int y = 22 + row++ * 25;
        auto* plain = new QLabel(QString::fromUtf8(caption), summary);
        plain->setFont(rowFont);
        plain->setGeometry(8, y, kSummaryCaptionWidth, 20);
        FitFontToWidth(plain, plain->text(), kSummaryCaptionWidth, 13);
        // The value label starts with a placeholder word. BMainClick replaces it with the pass's
        // text.
        auto* label = new ClickableLabel(QString::fromUtf8(formCaption), summary);
        label->setObjectName(QString::fromLatin1(name));
        QFont underlined = rowFont;
        underlined.setUnderline(true);
        label->setFont(underlined);
        // The value column starts at 8 + 124 + 4 = 136.
        label->setGeometry(8 + kSummaryCaptionWidth + 4, y, kSummaryValueWidth, 20);
        return label;
    };
    auto& l = m_labels;
    l.zodiac = addRow("Зодиакальный:", "LZod", "Знак");
    l.druid = addRow("Друидов:", "LDruid", "Дерево");
    l.eastern = addRow("Японский:", "LJapan", "Животное года");
    l.egypt = addRow("Египетский:", "LEgypt", "Бог");
    l.nameNumber = addRow("Описание имени:", "LNumName", "Число вашего имени");
    l.professions = addRow("Профессии: ", "LProf", "Профессии");
    l.zoro = addRow("Зороастрийский:", "LZoro", "Животное");
    l.korean = addRow("Корейский:", "LKor", "Порода собак");
    l.gastro = addRow("Гастрономический:", "LGastr", "Продукты");
    l.flower = addRow("Цветочный:", "LCvet", "Цветок");
    l.element = addRow("Стихия:", "LElem", "Стихия вашего знака");
    l.kabbalah = addRow("Каббала:", "LKab", "Сумма");
    l.pythagoras = addRow("Система Пифагора:", "LPif", "Приход");
    l.biorhythm = addRow("Биоритмы:", "LBioRyt", "Проценты");

    // Labels are never disabled, so each label handler checks m_calculationDone itself.
    connect(l.zodiac, &ClickableLabel::clicked, this, &TFormMain::LZodClick);
    connect(l.druid, &ClickableLabel::clicked, this, &TFormMain::LDruidClick);
    connect(l.eastern, &ClickableLabel::clicked, this, &TFormMain::LJapanClick);
    connect(l.egypt, &ClickableLabel::clicked, this, &TFormMain::LEgyptClick);
    connect(l.nameNumber, &ClickableLabel::clicked, this, &TFormMain::LNumNameClick);
    connect(l.professions, &ClickableLabel::clicked, this, &TFormMain::LProfClick);
    connect(l.zoro, &ClickableLabel::clicked, this, &TFormMain::LZoroClick);
    connect(l.korean, &ClickableLabel::clicked, this, &TFormMain::LKorClick);
    connect(l.gastro, &ClickableLabel::clicked, this, &TFormMain::LGastrClick);
    connect(l.flower, &ClickableLabel::clicked, this, &TFormMain::LCvetClick);
    connect(l.element, &ClickableLabel::clicked, this, &TFormMain::LElemClick);
    connect(l.kabbalah, &ClickableLabel::clicked, this, &TFormMain::LKabClick);
    connect(l.pythagoras, &ClickableLabel::clicked, this, &TFormMain::LPifClick);
    connect(l.biorhythm, &ClickableLabel::clicked, this, &TFormMain::LBioRytClick);

    // Date, names and "Принять".
    auto* dataBox = MakeGroup(info, "GData", "Дата рождения, имя и фамилия:", QRect(352, 8, 185, 145));
    m_day = new QComboBox(dataBox);
    m_day->setObjectName(QStringLiteral("CBDay"));
    m_day->setGeometry(8, 24, 38, 22);
    m_day->setMaxVisibleItems(22);
    m_month = new QComboBox(dataBox);
    m_month->setObjectName(QStringLiteral("CBMonth"));
    m_month->setGeometry(47, 24, 82, 22);
    // The font is fitted to "Сентябрь", the longest month name, within 50 px, which leaves room
    // for the drop-down arrow.
    FitFontToWidth(m_month, QStringLiteral("Сентябрь"), 82 - 32, 11);
    m_month->setMaxVisibleItems(12);
    for (const char* month : kMonthNames)
        m_month->addItem(QString::fromUtf8(month));
    m_year = new QComboBox(dataBox);
    m_year->setObjectName(QStringLiteral("CBYear"));
    m_year->setGeometry(130, 24, 49, 22);
    // A four-digit sample year is fitted into 21 px.
    FitFontToWidth(m_year, QStringLiteral("2020"), 49 - 28, 11);
    m_year->setMaxVisibleItems(22);
    for (int year = kFirstListYear; year <= kLastListYear; ++year)
        m_year->addItem(QString::number(year));
    // Only a pick by the user runs these handlers; selections made by the program do not.
    connect(m_day, &QComboBox::activated, this, &TFormMain::CBDaySelect);
    connect(m_month, &QComboBox::activated, this, &TFormMain::CBMonthSelect);
    connect(m_year, &QComboBox::activated, this, &TFormMain::CBYearChange);

    m_name = new QLineEdit(dataBox);
    m_name->setObjectName(QStringLiteral("EditName"));
    m_name->setPlaceholderText(QStringLiteral("Имя"));
    // Only the first name is limited to 16 characters. The surname field has no limit.
    m_name->setMaxLength(16);
    m_name->setGeometry(8, 52, 169, 22);
    // Enter in the name field clicks "Принять", so BMainClick runs through the button. The surname
    // field has no such hook.
    connect(m_name, &QLineEdit::returnPressed, this, &TFormMain::EditNameKeyPress);
    m_surname = new QLineEdit(dataBox);
    m_surname->setObjectName(QStringLiteral("EditSurname"));
    m_surname->setPlaceholderText(QStringLiteral("Фамилия"));
    m_surname->setGeometry(8, 80, 169, 22);

    m_accept = new QPushButton(QStringLiteral("Принять"), dataBox);
    m_accept->setObjectName(QStringLiteral("BMain"));
    m_accept->setGeometry(8, 110, 80, 25);
    connect(m_accept, &QPushButton::clicked, this, &TFormMain::BMainClick);
    auto* report = new QPushButton(QStringLiteral("Создать отчет"), dataBox);
    report->setObjectName(QStringLiteral("BReport"));
    report->setGeometry(92, 110, 87, 25);
    FitFontToWidth(report, report->text(), 79, 11);
    // Disabled until a pass. BMainClick enables it together with the menu and popup report
    // commands collected in m_reportCommands.
    report->setEnabled(false);
    connect(report, &QPushButton::clicked, this, &TFormMain::BReportClick);
    m_reportCommands.append(report);

    auto* jokeBox = MakeGroup(info, "GJoke", "Шуточный гороскоп по граблям:", QRect(352, 160, 185, 81));
    // Unlike the other boxes this one is editable, and its white-on-black-text palette is set here
    // regardless of the theme.
    m_joke = MakeTextBox(jokeBox, "EJoke", false);
    m_joke->setGeometry(6, 18, 173, 57);
    QPalette white = m_joke->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    m_joke->setPalette(white);

    auto* faultsBox = MakeGroup(info, "GMinus", "Недостатки:", QRect(352, 248, 185, 65));
    m_faults = MakeTextBox(faultsBox, "EMinus", true);
    m_faults->setGeometry(6, 18, 173, 41);

    auto* coloursBox = MakeGroup(info, "GColor", "Подходящие цвета:", QRect(352, 320, 185, 65));
    m_colours = MakeTextBox(coloursBox, "EColor", true);
    m_colours->setGeometry(6, 18, 173, 41);

    m_famousBox = MakeGroup(info, "GFam", "Известные люди:", QRect(8, 392, 337, 113));
    m_famous = MakeTextBox(m_famousBox, "EFam", true);
    m_famous->setGeometry(6, 18, 325, 89);

    auto* pictureBox = MakeGroup(info, "GPic", "Изображение:", QRect(352, 392, 185, 113));
    m_picture = new QLabel(pictureBox);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setGeometry(31, 16, 123, 92);

    // These are the widgets ShowMainPage hides. The first one is the date box, whose visibility
    // biorhythmPage uses to tell which layer is showing.
    m_mainLayer = {dataBox, summary, m_famousBox, faultsBox, coloursBox, jokeBox, pictureBox};
}

void TFormMain::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    QAction* report = file->addAction(QStringLiteral("Создать отчет..."));
    report->setObjectName(QStringLiteral("MenuReport"));
    report->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Ctrl+R does nothing until the first pass enables the action.
    report->setEnabled(false);
    connect(report, &QAction::triggered, this, &TFormMain::MenuReportClick);
    m_reportCommands.append(report);
    QAction* exit = file->addAction(QStringLiteral("Выход"));
    exit->setObjectName(QStringLiteral("MenuExit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, qApp, &QApplication::quit);

    QMenu* settings = menuBar()->addMenu(QStringLiteral("Настройки"));
    QAction* skins = settings->addAction(QStringLiteral("Темы..."));
    skins->setObjectName(QStringLiteral("MenuSkins"));
    connect(skins, &QAction::triggered, this, &TFormMain::MenuSkinsClick);

    QMenu* help = menuBar()->addMenu(QStringLiteral("?"));
    QAction* description = help->addAction(QStringLiteral("Описание..."));
    description->setObjectName(QStringLiteral("MenuDes"));
    description->setShortcut(QKeySequence(Qt::Key_F1));
    connect(description, &QAction::triggered, this, &TFormMain::MenuDesClick);
    QAction* about = help->addAction(QStringLiteral("О программе..."));
    about->setObjectName(QStringLiteral("MenuAbout"));
    connect(about, &QAction::triggered, this, &TFormMain::MenuAboutClick);

    // Parented to the window, so Qt deletes it. Its actions also appear in the text page's context
    // menu.
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu"));
    QMenu* open = m_popup->addMenu(QStringLiteral("Открыть..."));
    open->setObjectName(QStringLiteral("POpen"));
    // Entries made with this lambda go into the "Открыть..." submenu.
    auto add = [&](const char* name, const char* caption, void (TFormMain::*handler)()) {
        QAction* action = open->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // "Главная" is left out of m_popupPages, so it stays enabled before any pass.
    add("PMain", "Главная", &TFormMain::PMainClick);
    m_popupPages = {
        add("PZod", "Зодиакальный", &TFormMain::PZodClick),
        add("PDruid", "Друидов", &TFormMain::PDruidClick),
        add("PJapan", "Японский", &TFormMain::PJapanClick),
        add("PEgypt", "Египетский", &TFormMain::PEgyptClick),
        add("PNumName", "Число имени", &TFormMain::PNumNameClick),
        add("PProf", "Профессии", &TFormMain::PProfClick),
        add("PZoro", "Зороастрийский", &TFormMain::PZoroClick),
        add("PKor", "Корейский", &TFormMain::PKorClick),
        add("PGastr", "Гастрономический", &TFormMain::PGastrClick),
        add("PElem", "Стихия", &TFormMain::PElemClick),
        add("PFlow", "Цветочный", &TFormMain::PFlowClick),
        add("PKab", "Каббала", &TFormMain::PKabClick),
        add("PPif", "Система Пифагора", &TFormMain::PPifClick),
        add("PBio", "Биоритмы", &TFormMain::PBioClick),
    };
    // These stay disabled until BMainClick enables them.
    for (QAction* action : m_popupPages)
        action->setEnabled(false);
    QAction* popupReport = m_popup->addAction(QStringLiteral("Создать отчет"));
    popupReport->setObjectName(QStringLiteral("PReport"));
    popupReport->setEnabled(false);
    connect(popupReport, &QAction::triggered, this, &TFormMain::PReportClick);
    m_reportCommands.append(popupReport);
    // Entries added through this lambda are not collected anywhere and stay enabled.
    auto addPopup = [this](const char* name, const char* caption, void (TFormMain::*handler)()) {
        QAction* action = m_popup->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    addPopup("PSkin", "Изменить тему", &TFormMain::PSkinClick);
    addPopup("PDes", "Описание", &TFormMain::PDesClick);
    addPopup("PAbout", "О программе", &TFormMain::PAboutClick);
    m_popup->addSeparator();
    QAction* quit = m_popup->addAction(QStringLiteral("Выйти"));
    quit->setObjectName(QStringLiteral("PExit"));
    connect(quit, &QAction::triggered, qApp, &QApplication::quit);
}

void TFormMain::contextMenuEvent(QContextMenuEvent* event)
{
    // popup() does not block, unlike the exec() used for the text page menu.
    m_popup->popup(event->globalPos());
    event->accept();
}

// With on false, both the text page and the biorhythm page become visible. The text page is raised
// above the other, so it covers it unless openBiorhythmPage hides it.
void TFormMain::ShowMainPage(bool on)
{
    for (QWidget* w : m_mainLayer)
        w->setVisible(on);
    if (m_bioPage != nullptr)
        m_bioPage->setVisible(!on);
    m_page->setVisible(!on);
}

// The biorhythm page is built when it is first opened: the window itself opens faster.
BiorhythmPage* TFormMain::biorhythmPage()
{
    // Built on the panel behind the text page, and made visible only when the main layer is hidden
    // at that moment.
    if (m_bioPage == nullptr) {
        m_bioPage = new BiorhythmPage(m_today, m_info);
        m_bioPage->setGeometry(1, 1, 542, 510);
        m_bioPage->setVisible(!m_mainLayer.first()->isVisible());
        m_page->raise();   // the text page lies above it
        connect(m_bioPage, &BiorhythmPage::calendarChanged, this, &TFormMain::BioCalendarChange);
    }
    return m_bioPage;
}

// ---------------------------------------------------------------------------------------------
// The date lists mirror the model; the program's own selections run no handler.

void TFormMain::syncDateLists()
{
    // The blockers last until the function returns, so they cover clearing and refilling the day
    // list as well as the index changes.
    const QSignalBlocker dayBlock(m_day);
    const QSignalBlocker monthBlock(m_month);
    const QSignalBlocker yearBlock(m_year);
    // The day list is rebuilt only when its length changes, for example from 31 to 28 items when
    // the model reports a 28-day month.
    if (m_day->count() != m_dateLists.dayCount()) {
        m_day->clear();
        for (int day = 1; day <= m_dateLists.dayCount(); ++day)
            m_day->addItem(QString::number(day));
    }
    // Positions come from m_dateLists, which holds the selection itself. The lists only display
    // it.
    m_day->setCurrentIndex(m_dateLists.dayPosition());
    m_month->setCurrentIndex(m_dateLists.monthPosition());
    m_year->setCurrentIndex(m_dateLists.yearPosition());
}

void TFormMain::CBDaySelect(int position)
{
    // The model takes the pick, and the resync then shows whatever selection and day count it
    // keeps.
    m_dateLists.dayPicked(position);
    syncDateLists();
}

void TFormMain::CBMonthSelect(int position)
{
    m_dateLists.monthPicked(position);
    syncDateLists();
}

void TFormMain::CBYearChange(int position)
{
    m_dateLists.yearChanged(position);
    syncDateLists();
}

// ---------------------------------------------------------------------------------------------
// The calculation pass.

QString TFormMain::decimalSeparator() const { return QLocale().decimalPoint(); }

void TFormMain::EditNameKeyPress() { m_accept->click(); }

void TFormMain::BMainClick()
{
    // m_calculationDone unlocks the label handlers. m_biorhythmPending makes the next biorhythm
    // opening recompute for today.
    m_calculationDone = true;
    m_biorhythmPending = true;
    // setProperty reaches both the button and the actions through the shared "enabled" property.
    for (QObject* command : m_reportCommands)
        command->setProperty("enabled", true);
    for (QPushButton* button : m_pageButtons)
        button->setEnabled(true);
    for (QAction* action : m_popupPages)
        action->setEnabled(true);

    // Read before showHiddenMessages, which may empty the name field. The name number therefore
    // uses the word as typed, while the Kabbalah sum sees the emptied field.
    const std::string typedName = m_name->text().toStdString();
    showHiddenMessages();
    const std::string name = m_name->text().toStdString();
    const std::string surname = m_surname->text().toStdString();

    // The current m_profile goes in so that a pass without both names keeps the old Kabbalah sum.
    const CalculationPass pass =
        RunCalculationPass(m_profile, m_dateLists.selectedDate(), {typedName, name, surname}, ToCivil(m_today),
                           decimalSeparator().toStdString());
    // The whole profile is replaced, including biorhythm values computed for m_today.
    m_profile = pass.profile;
    const MainPageTexts& t = pass.page;

    auto put = [](ClickableLabel* label, const std::string& text) {
        label->setText(Q(text));
        // The font is refitted to the value column after each text change, starting from 13 px.
        FitFontToWidth(label, label->text(), kSummaryValueWidth, 13);
    };
    put(m_labels.nameNumber, t.nameNumber);
    put(m_labels.biorhythm, t.biorhythm);
    put(m_labels.zodiac, t.zodiac);
    const auto jpeg = SignPicture(m_profile.zodiacIndex);
    QPixmap picture;
    // If the bytes do not load as a JPEG, the pixmap stays null and the picture label shows
    // nothing.
    picture.loadFromData(jpeg.data(), static_cast<uint>(jpeg.size()), "JPEG");
    m_picture->setPixmap(picture);
    put(m_labels.druid, t.druid);
    put(m_labels.egypt, t.egypt);
    put(m_labels.eastern, t.eastern);
    // The famous-people box title changes with the year's animal.
    m_famousBox->setTitle(Q(t.famousCaption));
    put(m_labels.zoro, t.zoro);
    put(m_labels.korean, t.korean);
    put(m_labels.professions, t.professions);
    put(m_labels.element, t.element);
    put(m_labels.flower, t.flower);
    put(m_labels.gastro, t.gastro);
    m_colours->setPlainText(Q(t.colours));
    m_joke->setPlainText(Q(t.rakes));
    m_faults->setPlainText(Q(t.faults));
    m_famous->setPlainText(Q(t.famousPeople));
    put(m_labels.kabbalah, t.kabbalah);
    put(m_labels.pythagoras, t.pythagoras);
}

// The word alone in one field shows a joke and empties that field; in both fields it does nothing.
void TFormMain::showHiddenMessages()
{
    const QString word = Q(kEasterEggWord);
    const QLocale locale;
    // Only the field is lowercased, using the system locale. The word is compared exactly as
    // stored.
    auto holdsWord = [&](const QLineEdit* field) { return locale.toLower(field->text()) == word; };
    if (holdsWord(m_name) && !holdsWord(m_surname)) {
        // Whichever button is pressed, the name field is cleared afterwards.
        ShowMessageBox(this, Q(kEasterEggACaption), Q(EasterEggAText()), QMessageBox::Ok | QMessageBox::Cancel);
        m_name->clear();
    }
    if (holdsWord(m_surname) && !holdsWord(m_name)) {
        ShowMessageBox(this, Q(kEasterEggBCaption), Q(EasterEggBText()), QMessageBox::Ok);
        m_surname->clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Pages.

void TFormMain::showTextPage(const std::string& text, QWidget* focus)
{
    // The main layer is hidden. Focus goes to `focus` when given, so popup and label openings
    // highlight the matching navigation button.
    ShowMainPage(false);
    m_page->setPlainText(Q(text));
    if (focus != nullptr)
        focus->setFocus();
}

void TFormMain::showReadingPage(ReadingPage page, QWidget* focus)
{
    // Every route here is disabled or checks m_calculationDone until the first pass, so the
    // profile read here has been computed.
    showTextPage(ReadingPageText(page, m_profile), focus);
}

void TFormMain::BNavMainClick() { ShowMainPage(true); }
void TFormMain::PMainClick() { ShowMainPage(true); }

// Each page has three routes. The navigation button needs no focus change. The popup entry moves
// focus to that button. The label also checks m_calculationDone.
void TFormMain::BNavZodClick() { showReadingPage(ReadingPage::Zodiac); }
void TFormMain::PZodClick() { showReadingPage(ReadingPage::Zodiac, m_buttons.zodiac); }
void TFormMain::LZodClick()
{
    if (m_calculationDone)
        showReadingPage(ReadingPage::Zodiac, m_buttons.zodiac);
}

void TFormMain::BNavDruidClick() { showReadingPage(ReadingPage::Druid); }
void TFormMain::PDruidClick() { showReadingPage(ReadingPage::Druid, m_buttons.druid); }
void TFormMain::LDruidClick()
{
    if (m_calculationDone)
        showReadingPage(ReadingPage::Druid, m_buttons.druid);
}

void TFormMain::BNavJapClick() { showReadingPage(ReadingPage::Eastern); }
void TFormMain::PJapanClick() { showReadingPage(ReadingPage::Eastern, m_buttons.eastern); }
void TFormMain::LJapanClick()
{
    if (m_calculationDone)
        showReadingPage(ReadingPage::Eastern, m_buttons.eastern);
}

void TFormMain::BNavEgyptClick() { showReadingPage(ReadingPage::Egypt); }
void TFormMain::PEgyptClick() { showReadingPage(ReadingPage::Egypt, m_buttons.egypt); }
void TFormMain::LEgyptClick()
{
    if (m_calculationDone)
        showReadingPage(ReadingPage::Egypt, m_buttons.egypt);
}

void TFormMain::BNavProfClick() { showReadingPage(ReadingPage::Professions); }
void TFormMain::PProfClick() { showReadingPage(ReadingPage::Professions, m_buttons.professions); }
void TFormMain::LProfClick()
{
    if (m_calculationDone)
        showReadingPage(ReadingPage::Professions, m_buttons.professions);
}

void TFormMain::BNavZoroClick() { showReadingPage(ReadingPage::Zoroastrian); }
void TFormMain::PZoroClick() { showReadingPage(ReadingPage::Zoroastrian, m_buttons.zoro); }
void TFormMain::LZoroClick()
{
    if (m_calculationDone)
        showReadingPage(ReadingPage::Zoroastrian, m_buttons.zoro);
}

void TFormMain::BNavKorClick() { showReadingPage(ReadingPage::Korean); }
void TFormMain::PKorClick() { showReadingPage(ReadingPage::Korean, m_buttons.korean); }
void TFormMain::LKorClick()
{
    if (m_calculationDone)
        showReadingPage(ReadingPage::Korean, m_buttons.korean);
}

void TFormMain::BNavGastrClick() { showReadingPage(ReadingPage::Gastronomic); }
void TFormMain::PGastrClick() { showReadingPage(ReadingPage::Gastronomic, m_buttons.gastro); }
void TFormMain::LGastrClick()
{
    if (m_calculationDone)
        showReadingPage(ReadingPage::Gastronomic, m_buttons.gastro);
}

void TFormMain::BNavFlowClick() { showReadingPage(ReadingPage::Flower); }
void TFormMain::PFlowClick() { showReadingPage(ReadingPage::Flower, m_buttons.flower); }
void TFormMain::LCvetClick()
{
    if (m_calculationDone)
        showReadingPage(ReadingPage::Flower, m_buttons.flower);
}

void TFormMain::BNavElemClick() { showReadingPage(ReadingPage::Element); }
void TFormMain::PElemClick() { showReadingPage(ReadingPage::Element, m_buttons.element); }
void TFormMain::LElemClick()
{
    if (m_calculationDone)
        showReadingPage(ReadingPage::Element, m_buttons.element);
}

// The name: its dictionary entry above the article of the number, or the article alone.
void TFormMain::BNavNumClick()
{
    // Uses the name field as it is now, not as it was at the last pass. The popup and label routes
    // show only the number's article.
    showTextPage(NameDescriptionPageText(m_name->text().toStdString(), m_profile.nameNumber));
}

void TFormMain::showNameNumberPage() { showTextPage(NameNumberPageText(m_profile.nameNumber), m_buttons.nameNumber); }
void TFormMain::PNumNameClick() { showNameNumberPage(); }
void TFormMain::LNumNameClick()
{
    if (m_calculationDone)
        showNameNumberPage();
}

// Kabbalah: worked out afresh from the fields as they stand now.
void TFormMain::showKabbalahPage(QWidget* focus)
{
    // Edits to the fields since the last pass count here. When a name is missing,
    // m_profile.kabbalahText is left as it was.
    const std::string name = m_name->text().toStdString();
    const std::string surname = m_surname->text().toStdString();
    if (name.empty() || surname.empty()) {
        showTextPage(std::string(kNoNameOrSurname), focus);
        return;
    }
    const KabbalahResult reading = KabbalahReading(name, surname);
    // The stored sum is updated, but the main page label keeps the old text until the next pass.
    m_profile.kabbalahText = reading.sumText;
    showTextPage(reading.reading, focus);
}

void TFormMain::BKabClick() { showKabbalahPage(nullptr); }
void TFormMain::PKabClick() { showKabbalahPage(m_buttons.kabbalah); }
void TFormMain::LKabClick()
{
    if (m_calculationDone)
        showKabbalahPage(m_buttons.kabbalah);
}

void TFormMain::showPythagorasPage(QWidget* focus)
{
    // Uses the date of the last pass, not the current selection in the lists.
    const PythagorasResult reading = PythagorasReading(m_profile.day, m_profile.month, m_profile.year);
    m_profile.pythagorasText = reading.arrivalsText;
    showTextPage(reading.reading, focus);
}

void TFormMain::BPifClick() { showPythagorasPage(nullptr); }
void TFormMain::PPifClick() { showPythagorasPage(m_buttons.pythagoras); }
void TFormMain::LPifClick()
{
    if (m_calculationDone)
        showPythagorasPage(m_buttons.pythagoras);
}

// ---------------------------------------------------------------------------------------------
// The biorhythm page: the first opening after a pass computes for today; later openings only
// show the page as it was left.

void TFormMain::openBiorhythmPage(bool onlyAfterPass)
{
    // The popup and label routes pass true and open the page only after a pass. The text page is
    // hidden so the biorhythm page beneath it shows.
    if (!onlyAfterPass || m_calculationDone) {
        biorhythmPage();
        ShowMainPage(false);
        m_page->hide();
    }
    if (!m_biorhythmPending)
        return;
    // Years lived count from the start year, not from the date just read.
    fillBiorhythmPage(m_clock(), m_today.year(), QStringLiteral("Прожито: %1 дней"));

    // Back to today's day in the month the calendar shows; a change recomputes for that date.
    QCalendarWidget* calendar = biorhythmPage()->calendar();
    // If today is the 31st and the calendar shows April, the date is invalid and the selection
    // stays as it is.
    const QDate wanted(calendar->yearShown(), calendar->monthShown(), m_today.day());
    if (wanted.isValid() && wanted != calendar->selectedDate())
        calendar->setSelectedDate(wanted);
    // Cleared so later openings keep the date the user chose on the calendar.
    m_biorhythmPending = false;
}

// The page for `date`: days lived in `daysCaption`, years lived up to `year`.
void TFormMain::fillBiorhythmPage(const QDate& date, int year, const QString& daysCaption)
{
    BiorhythmPage* page = biorhythmPage();
    // Overwrites the profile's biorhythm values with those for `date`.
    m_profile.biorhythm = ComputeBiorhythms(m_profile.birthDate(), ToCivil(date));
    // Only the years are compared: born in 1990 and asked for 2024 gives 34, and any year before
    // 1990 gives 0.
    page->setYearsLived(Q(YearsLivedCaption(year < m_profile.year ? 0 : year - m_profile.year)));
    // daysLived replaces the %1 in the given caption.
    page->setDaysLived(daysCaption.arg(m_profile.biorhythm.daysLived));
    page->showValues(m_profile.biorhythm, decimalSeparator());
    page->showChart(m_profile.birthDate(), ToCivil(date));
}

void TFormMain::BBioClick() { openBiorhythmPage(false); }
void TFormMain::PBioClick() { openBiorhythmPage(true); }
void TFormMain::LBioRytClick() { openBiorhythmPage(true); }

void TFormMain::BioCalendarChange()
{
    if (!IsValidDate(m_profile.birthDate()))
        return;   // no pass yet: there is nobody to compute for
    // The calendar's date supplies both the values and the year for the years-lived count.
    const QDate date = m_bioPage->calendar()->selectedDate();
    fillBiorhythmPage(date, date.year(), QStringLiteral("Прожито дней: %1"));
}

}  // namespace orbilune
