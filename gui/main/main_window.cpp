#include "gui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include "core/horoscope/sign_pictures.h"
#include "core/people/people_store.h"
#include "core/profile/pages.h"
#include "document/printed_report.h"
#include "gui/appearance/theme_dialog.h"
#include "gui/appearance/themes.h"
#include "gui/biorhythm/biorhythm_page.h"
#include "gui/biorhythm/cycle_setting.h"
#include "gui/biorhythm/pair_chart.h"
#include "gui/help/about_window.h"
#include "gui/help/description_window.h"
#include "gui/people/pair_dialog.h"
#include "gui/people/people_commands.h"
#include "gui/widgets/clickable_label.h"
#include "gui/widgets/hidden_messages.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/print_dialog.h"
#include "gui/widgets/resources.h"
#include "gui/widgets/type_scale.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

ReadingPage ReadingPageOf(Page page)
{
    switch (page) {
    case Page::Zodiac: return ReadingPage::Zodiac;
    case Page::Druid: return ReadingPage::Druid;
    case Page::Eastern: return ReadingPage::Eastern;
    case Page::Egypt: return ReadingPage::Egypt;
    case Page::Professions: return ReadingPage::Professions;
    case Page::Zoroastrian: return ReadingPage::Zoroastrian;
    case Page::Korean: return ReadingPage::Korean;
    case Page::Gastronomic: return ReadingPage::Gastronomic;
    case Page::Flower: return ReadingPage::Flower;
    default: return ReadingPage::Element;
    }
}

// The report section a text page reads; a printed page is laid out as that section.
ReportSection SectionOf(Page page)
{
    switch (page) {
    case Page::Zodiac: return ReportSection::Zodiac;
    case Page::Druid: return ReportSection::Druid;
    case Page::Eastern: return ReportSection::Eastern;
    case Page::Egypt: return ReportSection::Egypt;
    case Page::NameNumber: return ReportSection::NameNumber;
    case Page::Professions: return ReportSection::Professions;
    case Page::Zoroastrian: return ReportSection::Zoroastrian;
    case Page::Korean: return ReportSection::Korean;
    case Page::Gastronomic: return ReportSection::Gastronomic;
    case Page::Flower: return ReportSection::Flower;
    case Page::Element: return ReportSection::Element;
    case Page::Kabbalah: return ReportSection::Kabbalah;
    case Page::Pythagoras: return ReportSection::Pythagoras;
    case Page::Compatibility: return ReportSection::Compatibility;
    case Page::Main:
    case Page::Biorhythms: break;
    }
    return ReportSection::Zodiac;
}

}  // namespace

MainWindow::MainWindow(Clock clock, QWidget* parent)
    : QMainWindow(parent),
      m_clock(std::move(clock)),
      m_today(m_clock()),
      m_dateLists(ToCivil(m_today)),
      m_windows(this,
                ReportSource{[this]() -> BirthProfile& { return m_profile; },
                             [this] { return m_ui.name->text(); },
                             [this] { return m_ui.surname->text(); },
                             m_clock,
                             [this] { return m_cycles; },
                             [this] { return m_compared; },
                             [this] { return bookPersonReported(); }},
                [this]() -> QString& { return m_currentTheme; })
{
    setObjectName(QStringLiteral("FormMain"));
    InitResources();
    // The stored theme, applied before anything is shown; a settings file that cannot be read
    // gives the plain look and stops nothing.
    m_currentTheme = ReadStoredTheme();
    m_cycles = ReadStoredCycles();
    ApplyTheme(m_currentTheme);
    setWindowTitle(QStringLiteral("Orbilune - ") + QLocale().toString(m_today, QLocale::ShortFormat));
    // Two sizes with their sizes given: the picture is decoded only when the window system asks
    // for it, and the window manager gets 48 and 128 pixels (for title bars and task switchers)
    // instead of a 256-pixel picture that would hold a megabyte from the first moment.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/orbilune-48.png"), QSize(48, 48));
    icon.addFile(QStringLiteral(":/icons/orbilune-128.png"), QSize(128, 128));
    setWindowIcon(icon);
    // A window of fixed size: the window manager is asked for no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    BuildMainWindowUi(this, m_ui);
    connectControls();
    setUpPeopleBook();
    showMainPage(true);
    syncDateLists();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::connectControls()
{
    for (const PageCommand& command : kPageCommands) {
        const Page page = command.page;
        const auto i = static_cast<std::size_t>(page);
        connect(m_ui.buttons[i], &QPushButton::clicked, this, [this, page] { openPage(page, PageOrigin::Button); });
        connect(m_ui.popupItems[i], &QAction::triggered, this, [this, page] { openPage(page, PageOrigin::PopupItem); });
        if (m_ui.labels[i] != nullptr)
            connect(
                m_ui.labels[i], &ClickableLabel::clicked, this, [this, page] { openPage(page, PageOrigin::Label); });
    }

    // Only a pick by the user runs these; selections made by the program do not.
    connect(m_ui.day, &QComboBox::activated, this, [this](int position) {
        m_dateLists.dayPicked(position);
        syncDateLists();
    });
    connect(m_ui.month, &QComboBox::activated, this, [this](int position) {
        m_dateLists.monthPicked(position);
        syncDateLists();
    });
    connect(m_ui.year, &QComboBox::activated, this, [this](int position) {
        m_dateLists.yearChanged(position);
        syncDateLists();
    });
    connect(m_ui.accept, &QPushButton::clicked, this, &MainWindow::runCalculationPass);
    connect(m_ui.name, &QLineEdit::returnPressed, m_ui.accept, &QPushButton::click);

    for (QAction* report : {m_ui.menuReport, m_ui.popupReport})
        connect(report, &QAction::triggered, this, [this] { openOver(reportDialog()); });
    connect(m_ui.report, &QPushButton::clicked, this, [this] { openOver(reportDialog()); });
    connect(m_ui.menuPrint, &QAction::triggered, this, [this] { reportDialog()->openForPrinting(this); });
    connect(m_ui.pagePrint, &QAction::triggered, this, &MainWindow::printShownPage);
    for (QAction* themes : {m_ui.menuSkins, m_ui.popupSkin})
        connect(themes, &QAction::triggered, this, [this] { openOver(themeDialog()); });
    for (QAction* description : {m_ui.menuDescription, m_ui.popupDescription})
        connect(description, &QAction::triggered, this, [this] { openOver(descriptionWindow()); });
    for (QAction* about : {m_ui.menuAbout, m_ui.popupAbout})
        connect(about, &QAction::triggered, this, [this] { openOver(aboutWindow()); });
    for (QAction* exit : {m_ui.menuExit, m_ui.popupExit})
        connect(exit, &QAction::triggered, qApp, &QApplication::quit);

    // A text box offers its own commands (copy, select all; in Russian), then the window's.
    for (QTextEdit* box : {m_ui.page, m_ui.joke, m_ui.faults, m_ui.colours, m_ui.famous}) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint& at) {
            QMenu* menu = contextMenuOf(box);
            menu->exec(box->viewport()->mapToGlobal(at));
            delete menu;
        });
    }
}

void MainWindow::openOver(QWidget* window) { static_cast<AuxiliaryWindow*>(window)->openOver(this); }

bool MainWindow::takesInput() const { return centralWidget()->isEnabled() && menuWidget()->isEnabled(); }

QMenu* MainWindow::contextMenuOf(QTextEdit* box) const
{
    QMenu* menu = box->createStandardContextMenu();
    menu->addSeparator();
    if (box == m_ui.page) {  // the text page can be printed as it stands
        menu->addAction(m_ui.pagePrint);
        menu->addSeparator();
    }
    menu->addActions(m_ui.popup->actions());
    return menu;
}

// The program ends with its main window: no auxiliary window stays behind on its own.
void MainWindow::closeEvent(QCloseEvent* event)
{
    m_windows.closeAll();
    QMainWindow::closeEvent(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    m_ui.popup->popup(event->globalPos());
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// The date lists mirror the model; the program's own selections run no handler.

void MainWindow::syncDateLists()
{
    const QSignalBlocker dayBlock(m_ui.day);
    const QSignalBlocker monthBlock(m_ui.month);
    const QSignalBlocker yearBlock(m_ui.year);
    if (m_ui.day->count() != m_dateLists.dayCount()) {
        m_ui.day->clear();
        for (int day = 1; day <= m_dateLists.dayCount(); ++day)
            m_ui.day->addItem(QString::number(day));
    }
    m_ui.day->setCurrentIndex(m_dateLists.dayPosition());
    m_ui.month->setCurrentIndex(m_dateLists.monthPosition());
    m_ui.year->setCurrentIndex(m_dateLists.yearPosition());
}

// ---------------------------------------------------------------------------------------------
// The calculation pass: every command that needs a profile is enabled for good.

void MainWindow::runCalculationPass()
{
    m_calculationDone = true;
    m_biorhythmPending = true;
    statusBar()->clearMessage();
    m_ui.report->setEnabled(true);
    m_ui.menuReport->setEnabled(true);
    m_ui.menuPrint->setEnabled(true);
    m_ui.popupReport->setEnabled(true);
    for (QPushButton* button : m_ui.buttons)
        button->setEnabled(true);
    for (QAction* item : m_ui.popupItems)
        item->setEnabled(true);

    // The name number reads the name as typed; the Kabbalah sum both fields after the hidden
    // messages, which may empty one of them.
    const std::string typedName = m_ui.name->text().toStdString();
    RevealHiddenMessages(this, m_ui.name, m_ui.surname);
    const std::string name = m_ui.name->text().toStdString();
    const std::string surname = m_ui.surname->text().toStdString();

    const CalculationPass pass = RunCalculationPass(m_profile,
                                                    m_dateLists.selectedDate(),
                                                    {typedName, name, surname},
                                                    ToCivil(m_today),
                                                    LocaleDecimalSeparator(),
                                                    m_cycles);
    m_profile = pass.profile;
    if (m_bioPage != nullptr)
        m_bioPage->setBirthDate(m_profile.birthDate());
    showPassResults(pass.page);
}

void MainWindow::showPassResults(const MainPageTexts& t)
{
    auto put = [this](Page page, const std::string& text) {
        ClickableLabel* label = m_ui.labels[static_cast<std::size_t>(page)];
        label->setText(ToQString(text));
    };
    put(Page::NameNumber, t.nameNumber);
    put(Page::Biorhythms, t.biorhythm);
    put(Page::Zodiac, t.zodiac);
    const auto jpeg = SignPicture(m_profile.zodiac);
    QPixmap picture;
    picture.loadFromData(jpeg.data(), static_cast<uint>(jpeg.size()), "JPEG");
    m_ui.picture->setPixmap(picture);
    put(Page::Druid, t.druid);
    put(Page::Egypt, t.egypt);
    put(Page::Eastern, t.eastern);
    m_ui.famousBox->setTitle(ToQString(t.famousCaption));
    put(Page::Zoroastrian, t.zoro);
    put(Page::Korean, t.korean);
    put(Page::Professions, t.professions);
    put(Page::Element, t.element);
    put(Page::Flower, t.flower);
    put(Page::Gastronomic, t.gastro);
    m_ui.colours->setPlainText(ToQString(t.colours));
    m_ui.joke->setPlainText(ToQString(t.rakes));
    m_ui.faults->setPlainText(ToQString(t.faults));
    m_ui.famous->setPlainText(ToQString(t.famousPeople));
    put(Page::Kabbalah, t.kabbalah);
    put(Page::Pythagoras, t.pythagoras);
}

// ---------------------------------------------------------------------------------------------
// Pages.

void MainWindow::showMainPage(bool on)
{
    for (QWidget* w : m_ui.mainLayer)
        w->setVisible(on);
    if (m_bioPage != nullptr)
        m_bioPage->setVisible(!on);
    m_ui.page->setVisible(!on);
}

void MainWindow::openPage(Page page, PageOrigin origin)
{
    if (origin == PageOrigin::Label && !m_calculationDone)
        return;
    switch (page) {
    case Page::Main: showMainPage(true); return;
    case Page::Biorhythms: openBiorhythmPage(); return;
    case Page::Compatibility:
        // The pair last compared, worked out afresh (the cycles may have changed); nobody yet:
        // the two are chosen first.
        if (m_compared)
            showCompatibility(m_compared->first, m_compared->second);
        else
            chooseComparedPair();
        if (origin != PageOrigin::Button)
            m_ui.buttons[static_cast<std::size_t>(page)]->setFocus();
        return;
    default:
        showTextPage(textOfPage(page, origin));
        m_textPage = page;
        if (origin != PageOrigin::Button)
            m_ui.buttons[static_cast<std::size_t>(page)]->setFocus();
        return;
    }
}

void MainWindow::showTextPage(const std::string& text)
{
    showMainPage(false);
    m_ui.page->setPlainText(ToQString(text));
}

// Every text page but the name's shows what the last pass stored. The name's navigation button
// shows the dictionary entry of the name field above the number's article; its pop-up item and
// label the article alone. Kabbalah is worked out afresh from the fields as they stand now.
std::string MainWindow::textOfPage(Page page, PageOrigin origin)
{
    switch (page) {
    case Page::NameNumber:
        if (origin == PageOrigin::Button)
            return NameDescriptionPageText(m_ui.name->text().toStdString(), m_profile.nameNumber);
        return NameNumberPageText(m_profile.nameNumber);
    case Page::Kabbalah:
        return KabbalahPageText(m_profile, m_ui.name->text().toStdString(), m_ui.surname->text().toStdString());
    case Page::Pythagoras: return PythagorasPageText(m_profile);
    default: return ReadingPageText(ReadingPageOf(page), m_profile);
    }
}

// The text page as it is shown, under the title of the person of the last pass.
void MainWindow::printShownPage()
{
    ReportContent content;
    content.name = m_ui.name->text().toStdString();
    content.surname = m_ui.surname->text().toStdString();
    content.birth = m_profile.birthDate();
    content.sign = m_profile.zodiac;
    if (m_textPage == Page::Compatibility && m_compared) {
        // Under its heading, as the report gives it: the page's own first line would repeat the
        // caption.
        content.articles.push_back(
            CompatibilityArticle(m_compared->first, m_compared->second, m_cycles, LocaleDecimalSeparator()));
    } else {
        ReportArticle page{
            SectionOf(m_textPage), std::string(CommandOf(m_textPage).buttonCaption), {}, {}, {}, false, {}};
        page.text = m_ui.page->toPlainText().toStdString();
        content.articles.push_back(std::move(page));
    }
    PrintReport(this, PrintedReport(std::move(content)), PrintMode::Print);
}

// The biorhythm page is built when it is first opened: the window itself opens faster.
BiorhythmPage* MainWindow::biorhythmPage()
{
    if (m_bioPage == nullptr) {
        m_bioPage = new BiorhythmPage(m_today, m_ui.info);
        m_bioPage->setGeometry(1, 1, 542, 510);
        m_bioPage->setVisible(!m_ui.mainLayer.first()->isVisible());
        m_bioPage->setBirthDate(m_profile.birthDate());
        m_bioPage->setCycles(m_cycles);
        m_ui.page->raise();  // the text page lies above it
        connect(m_bioPage, &BiorhythmPage::computed, this, [this](const BiorhythmValues& values) {
            m_profile.biorhythm = values;
        });
        connect(m_bioPage, &BiorhythmPage::cyclesChosen, this, &MainWindow::chooseCycles);
    }
    return m_bioPage;
}

// The first opening after a pass computes for today; later openings only show the page as it
// was left.
void MainWindow::openBiorhythmPage()
{
    BiorhythmPage* page = biorhythmPage();
    showMainPage(false);
    m_ui.page->hide();
    if (!m_biorhythmPending)
        return;
    page->showForToday(m_clock());
    m_biorhythmPending = false;
}

// The other cycles, chosen on the biorhythm page: remembered, and the main page's summary follows.
void MainWindow::chooseCycles(CycleSet cycles)
{
    m_cycles = cycles;
    if (const QString message = StoreCycles(cycles); !message.isEmpty())
        ShowMessageBox(this, windowTitle(), message, QMessageBox::Ok, QMessageBox::Warning);
    if (!m_calculationDone)
        return;
    const BiorhythmValues start = ComputeBiorhythms(m_profile.birthDate(), ToCivil(m_today), cycles);
    ClickableLabel* label = m_ui.labels[static_cast<std::size_t>(Page::Biorhythms)];
    label->setText(ToQString(BiorhythmSummary(start, LocaleDecimalSeparator())));
}

// The compatibility page: the text of the two people's readings side by side, and below it the
// chart of both people's cycles around today.
void MainWindow::showCompatibility(const ComparedPerson& first, const ComparedPerson& second)
{
    m_compared = std::make_pair(first, second);
    const std::string text =
        CompatibilityPageText(ComposeCompatibility(first, second, m_cycles, LocaleDecimalSeparator()));
    showMainPage(false);
    m_textPage = Page::Compatibility;
    const QUrl chart(QStringLiteral("orbilune:pair-chart"));
    m_ui.page->document()->addResource(QTextDocument::ImageResource,
                                       chart,
                                       PairChart(first.birth,
                                                 second.birth,
                                                 ToCivil(m_clock()),
                                                 m_cycles,
                                                 QSize(500, 190),
                                                 m_ui.page->palette(),
                                                 devicePixelRatioF()));
    m_ui.page->setHtml(QStringLiteral("<p style=\"white-space: pre-wrap\">") + ToQString(text).toHtmlEscaped() +
                       QStringLiteral("</p><p><img src=\"orbilune:pair-chart\" width=\"500\" height=\"190\"></p>"));
}

MainWindow::PairChooserHook& MainWindow::PairChooser()
{
    static PairChooserHook hook;
    return hook;
}

// "Совместимость...": the person in the fields and everyone in the book are offered.
void MainWindow::chooseComparedPair()
{
    std::vector<std::pair<QString, ComparedPerson>> candidates;
    const Person inFields = personInControls();
    candidates.emplace_back(QStringLiteral("В полях окна: ") + ToQString(PersonLine(inFields)),
                            ComparedPerson{inFields.birth, inFields.name, inFields.surname});
    if (const auto book = m_people->store().list()) {
        const std::vector<QString> captions = DistinctCaptions(*book);
        for (std::size_t i = 0; i < book->size(); ++i) {
            const Person& p = (*book)[i];
            candidates.emplace_back(captions[i], ComparedPerson{p.birth, p.name, p.surname});
        }
    }
    PairDialog dialog(this, std::move(candidates));
    if (PairChooser() ? PairChooser()(dialog) : dialog.exec() == QDialog::Accepted) {
        const auto [first, second] = dialog.pair();
        showCompatibility(first, second);
    }
}

}  // namespace orbilune
