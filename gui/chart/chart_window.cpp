/*
 * Drives the chart window. Edits to time, place, coordinates, zone, house system or clock reading
 * each call redraw. redraw validates the fields, converts the local time to universal time, builds
 * a NatalChart and hands it to showChart, which fills the wheel, the tables, the readings page and
 * the notes. When any read fails, redraw returns early: the previous chart stays on screen, and
 * the reasons appear in the problem labels or the status line. openForPerson loads the main
 * window's person before the first redraw. saveInBook re-reads the same fields to store time and
 * place through PeopleStore.
 */
#include "gui/chart/chart_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

#include "core/atlas/atlas.h"
#include "core/people/people_store.h"
#include "core/report/natal_section.h"
#include "core/sky/chart_text.h"
#include "core/sky/time_zone.h"
#include "gui/chart/chart_item_text.h"
#include "gui/chart/chart_tables.h"
#include "gui/chart/chart_wheel_view.h"
#include "gui/people/person_dialog.h"
#include "gui/widgets/place_search.h"
#include "gui/widgets/settings_file.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

// Settings key under which the chosen house system's HouseSystemKey text is stored.
const QString kHousesKey = QStringLiteral("chart/houses");
// The combo's items are added in this order, and redraw maps the combo index back through this
// array, so the two must stay aligned.
constexpr HouseSystem kSystems[] = {
    HouseSystem::Placidus, HouseSystem::Koch, HouseSystem::Equal, HouseSystem::WholeSign};

QString Trimmed(const QLineEdit* field) { return field->text().trimmed(); }

// "+03:00", "-05:30": an offset as the zone field takes it back.
QString OffsetText(int minutes)
{
    const int size = std::abs(minutes);
    return QStringLiteral("%1%2:%3")
        .arg(minutes < 0 ? u'-' : u'+')
        .arg(size / 60, 2, 10, QLatin1Char('0'))
        .arg(size % 60, 2, 10, QLatin1Char('0'));
}

// Hidden until Show gives it text; the red colour marks an input error.
QLabel* ProblemLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #c0392b"));
    label->hide();
    return label;
}

// Empty text hides the label, so Show(label, {}) clears an earlier message.
void Show(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

QLineEdit* Field(QWidget* parent, const char* name, const char* accessible, const char* placeholder)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(QString::fromUtf8(accessible));
    field->setPlaceholderText(QString::fromUtf8(placeholder));
    return field;
}

}  // namespace

// A top-level window that is not modal, so the main window stays usable while it is open.
ChartWindow::ChartWindow(PeopleStore& store, ChartHooks hooks, QWidget* parent)
    : QDialog(parent, Qt::Window), m_store(store), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("FormChart"));
    setWindowTitle(QStringLiteral("Натальная карта"));
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    m_who = new QLabel(this);
    m_who->setObjectName(QStringLiteral("ChartPerson"));
    QFont bold = m_who->font();
    bold.setBold(true);
    m_who->setFont(bold);
    layout->addWidget(m_who);
    auto* inputs = new QWidget(this);
    buildInputs(inputs);
    layout->addWidget(inputs);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("ChartSplitter"));
    splitter->setChildrenCollapsible(false);
    m_wheel = new ChartWheelView(splitter);
    auto* tabs = new QTabWidget(splitter);
    tabs->setObjectName(QStringLiteral("ChartTabs"));
    tabs->setMinimumWidth(350);  // the body table whole beside the wheel at the smallest size
    buildTables(tabs);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("ChartStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    // Ctrl+S saves the time and place with the person; the shortcut lives on this window.
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setObjectName(QStringLiteral("ChartSave"));
    connect(save, &QShortcut::activated, this, &ChartWindow::saveInBook);

    // No smaller than the main window, nor than its controls need (the row of tabs whole).
    setMinimumSize(layout->minimumSize().expandedTo(QSize(668, 552)));
    // The default size grows to the minimum size when that is larger.
    resize(QSize(1000, 660).expandedTo(minimumSize()));
}

void ChartWindow::buildInputs(QWidget* box)
{
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each caption is the buddy of its field, so the & mnemonic in the caption moves focus to that
    // field.
    auto label = [&](const char* text, QWidget* buddy, int row, int column) {
        auto* caption = new QLabel(QString::fromUtf8(text), box);
        caption->setBuddy(buddy);
        grid->addWidget(caption, row, column);
    };

    m_time = Field(box, "ChartTime", "Время рождения", "ЧЧ:ММ");
    m_time->setMaximumWidth(80);
    m_timeUnknown = new QCheckBox(QStringLiteral("время неизвестно"), box);
    m_timeUnknown->setObjectName(QStringLiteral("ChartTimeUnknown"));
    // Checked from the start, so a chart is drawn without a clock time until one is typed.
    m_timeUnknown->setChecked(true);
    label("&Время рождения:", m_time, 0, 0);
    grid->addWidget(m_time, 0, 1);
    grid->addWidget(m_timeUnknown, 0, 2, 1, 2);
    m_timeProblem = ProblemLabel(box, "ChartTimeProblem");
    grid->addWidget(m_timeProblem, 1, 1, 1, 7);

    m_place = Field(box, "ChartPlace", "Место рождения", "город из атласа – начните вводить название");
    // Completes m_place from the atlas; its chosen signal leads to takePlaceName.
    m_placeSearch = new PlaceSearch(m_place);
    label("&Место:", m_place, 2, 0);
    grid->addWidget(m_place, 2, 1, 1, 7);

    m_latitude = Field(box, "ChartLatitude", "Широта", "55.7558");
    m_longitude = Field(box, "ChartLongitude", "Долгота", "37.6173");
    m_zone = Field(box, "ChartZone", "Часовой пояс или смещение от UTC", "Europe/Moscow или +03:00");
    label("&Широта:", m_latitude, 3, 0);
    grid->addWidget(m_latitude, 3, 1);
    label("&Долгота:", m_longitude, 3, 2);
    grid->addWidget(m_longitude, 3, 3);
    label("&Пояс:", m_zone, 3, 4);
    grid->addWidget(m_zone, 3, 5, 1, 3);
    m_placeProblem = ProblemLabel(box, "ChartPlaceProblem");
    grid->addWidget(m_placeProblem, 4, 1, 1, 7);

    m_houses = new QComboBox(box);
    m_houses->setObjectName(QStringLiteral("ChartHouseSystem"));
    m_houses->setAccessibleName(QStringLiteral("Система домов"));
    for (HouseSystem system : kSystems)
        m_houses->addItem(ToQString(HouseSystemName(system)), ToQString(HouseSystemKey(system)));
    // A stored key that matches no item makes findData return -1, and max turns that into index 0,
    // the first system.
    if (const std::optional<QVariant> stored = ReadSetting(kHousesKey); stored && stored->isValid())
        m_houses->setCurrentIndex(std::max(0, m_houses->findData(stored->toString())));
    label("&Система домов:", m_houses, 5, 0);
    grid->addWidget(m_houses, 5, 1, 1, 2);
    m_reading = new QComboBox(box);
    m_reading->setObjectName(QStringLiteral("ChartReading"));
    m_reading->setAccessibleName(QStringLiteral("Какое показание часов взять"));
    // Stays hidden until redraw meets a clock time with two readings.
    m_reading->hide();
    grid->addWidget(m_reading, 5, 3, 1, 5);
    m_notes = new QLabel(box);
    m_notes->setObjectName(QStringLiteral("ChartNotes"));
    m_notes->setWordWrap(true);
    m_notes->hide();
    grid->addWidget(m_notes, 6, 0, 1, 8);
    grid->setColumnStretch(5, 1);

    // Typing a non-blank time unchecks the box, and the toggled connection below then redraws.
    connect(m_time, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty())
            m_timeUnknown->setChecked(false);
    });
    // editingFinished rather than textEdited, so a half-typed time is not parsed on every
    // keystroke.
    connect(m_time, &QLineEdit::editingFinished, this, &ChartWindow::redraw);
    connect(m_timeUnknown, &QCheckBox::toggled, this, &ChartWindow::redraw);
    connect(m_placeSearch, &PlaceSearch::chosen, this, &ChartWindow::takePlaceName);
    for (QLineEdit* field : {m_latitude, m_longitude, m_zone})
        connect(field, &QLineEdit::editingFinished, this, &ChartWindow::redraw);
    // The setting is stored first and any storage problem is reported after redraw. If it were
    // reported earlier, showChart would clear it, because showChart erases a status that is marked
    // as a problem.
    connect(m_houses, &QComboBox::currentIndexChanged, this, [this] {
        const QString problem = StoreSetting(kHousesKey,
                                             m_houses->currentData(),
                                             QStringLiteral("систему домов"),
                                             QStringLiteral("Карта построена, но при следующем запуске будет "
                                                            "выбрана прежняя система."));
        redraw();
        if (!problem.isEmpty())
            say(problem, true);
    });
    connect(m_reading, &QComboBox::currentIndexChanged, this, &ChartWindow::redraw);
}

void ChartWindow::buildTables(QWidget* tabs)
{
    // The cast relies on the caller passing a QTabWidget, which the constructor does.
    auto* tabWidget = static_cast<QTabWidget*>(tabs);
    m_bodies = MakeBodyTable(tabWidget);
    m_cusps = MakeHouseTable(tabWidget);
    m_aspects = MakeAspectGrid(tabWidget);
    m_balance = MakeBalanceTable(tabWidget);
    tabWidget->addTab(m_bodies, QStringLiteral("Планеты"));
    tabWidget->addTab(m_cusps, QStringLiteral("Дома"));
    tabWidget->addTab(m_aspects, QStringLiteral("Аспекты"));
    tabWidget->addTab(m_balance, QStringLiteral("Стихии"));
    // The readings of every placement and aspect, in the order of the reports: what the wheel's
    // tooltips say, for a reader who does not point at the wheel.
    m_readings = new QTextBrowser(tabWidget);
    m_readings->setObjectName(QStringLiteral("ChartReadings"));
    m_readings->setAccessibleName(QStringLiteral("Толкования"));
    tabWidget->addTab(m_readings, QStringLiteral("Толкования"));
    // Every tab's caption whole: the pane is never narrower than its row of tabs.
    tabWidget->setUsesScrollButtons(false);
    // The tab bar's preferred width plus 4 pixels, unless the minimum already set is wider.
    tabWidget->setMinimumWidth(std::max(tabWidget->minimumWidth(), tabWidget->tabBar()->sizeHint().width() + 4));
}

void ChartWindow::openForPerson()
{
    // Person data is fetched from the main window each time the window opens.
    m_person = m_hooks.person();
    m_who->setText(ToQString(PersonLine(m_person)));
    if (m_person.birthTime) {
        m_time->setText(ToQString(FormatClockTime(*m_person.birthTime)));
        // Keeps the toggle from redrawing before the place fields are filled; redraw runs once at
        // the end.
        const QSignalBlocker quiet(m_timeUnknown);
        m_timeUnknown->setChecked(false);
    }
    if (m_person.birthPlace) {
        const BirthPlace& where = m_person.birthPlace->where;
        m_place->setText(ToQString(m_person.birthPlace->name));
        m_latitude->setText(ToQString(FormatCoordinate(where.latitude)));
        m_longitude->setText(ToQString(FormatCoordinate(where.longitude)));
        // A fixed offset wins over a zone name and is written as ±HH:MM, which readPlace parses
        // back.
        m_zone->setText(where.offsetMinutes ? OffsetText(*where.offsetMinutes) : ToQString(where.zone));
    }
    redraw();
    show();
    raise();
    activateWindow();
}

void ChartWindow::takePlaceName()
{
    // Three outcomes: an atlas place fills the fields, an unknown name shows the problem with
    // advice, and any other problem is shown as it is. A found place clears an earlier message
    // through redraw and readPlace.
    const PlaceSearch::Taken taken = m_placeSearch->take();
    if (taken.place != nullptr)
        takeAtlasPlace(*taken.place);
    else if (taken.unknown)
        Show(m_placeProblem,
             taken.problem + QStringLiteral(" Выберите место из списка или введите широту, долготу и часовой пояс."));
    else if (!taken.problem.isEmpty())
        Show(m_placeProblem, taken.problem);
}

void ChartWindow::takeAtlasPlace(const Place& place)
{
    m_place->setText(ToQString(PlaceLabel(place)));
    m_latitude->setText(ToQString(FormatCoordinate(place.latitude)));
    m_longitude->setText(ToQString(FormatCoordinate(place.longitude)));
    m_zone->setText(ToQString(place.zone));
    redraw();
}

std::optional<BirthPlace> ChartWindow::readPlace()
{
    // All three fields blank is not an input error: the place label is cleared and the status line
    // asks for a place.
    if (Trimmed(m_latitude).isEmpty() && Trimmed(m_longitude).isEmpty() && Trimmed(m_zone).isEmpty()) {
        Show(m_placeProblem, {});
        say(QStringLiteral("Чтобы построить карту, выберите место рождения или введите его координаты и пояс."));
        return std::nullopt;
    }
    QStringList problems;
    BirthPlace place;
    // Unparseable or out-of-range text adds a message and returns 0. That 0 is never used, because
    // any message makes the function return nothing. Example: latitude "91" exceeds the limit of
    // 90 and is reported.
    const auto degrees = [&](QLineEdit* field, const QString& what, double limit, const QString& example) {
        const std::optional<double> value = ParseDecimalText(Trimmed(field).toStdString());
        if (!value || *value < -limit || *value > limit) {
            problems.append(QStringLiteral("%1 – число градусов от -%2 до %2 с точкой, например %3, а не «%4».")
                                .arg(what)
                                .arg(limit)
                                .arg(example, Trimmed(field)));
            return 0.0;
        }
        return *value;
    };
    place.latitude =
        degrees(m_latitude, QStringLiteral("Широта (север – плюс, юг – минус)"), 90, QStringLiteral("55.7558"));
    place.longitude =
        degrees(m_longitude, QStringLiteral("Долгота (восток – плюс, запад – минус)"), 180, QStringLiteral("37.6173"));
    const QString zone = Trimmed(m_zone);
    if (zone.isEmpty()) {
        problems.append(QStringLiteral("Укажите часовой пояс (например, Europe/Moscow) или смещение от UTC (+03:00)."));
    } else if (const std::optional<int> offset = ParseUtcOffsetText(zone.toStdString())) {
        place.offsetMinutes = offset;
    } else if (const Result<TimeZone> loaded = TimeZone::Load(zone.toStdString()); !loaded) {
        problems.append(ToQString(loaded.reason()));
    } else {
        place.zone = zone.toStdString();
    }
    // All problems are shown at once, one per line, and the label is hidden when there are none.
    Show(m_placeProblem, problems.join(u'\n'));
    if (!problems.isEmpty())
        return std::nullopt;
    return place;
}

bool ChartWindow::readTime(std::optional<ClockTime>& time)
{
    // Reset first, so a caller never sees a time left over from an earlier call.
    time.reset();
    const QString text = Trimmed(m_time);
    // A checked box or a blank field counts as a valid unknown time, not an error.
    if (m_timeUnknown->isChecked() || text.isEmpty()) {
        Show(m_timeProblem, {});
        return true;
    }
    time = ParseClockText(text.toStdString());
    Show(m_timeProblem,
         time ? QString()
              : QStringLiteral("Время рождения пишется как ЧЧ:ММ, от 00:00 до 23:59, а не «%1».").arg(text));
    return time.has_value();
}

void ChartWindow::redraw()
{
    std::optional<ClockTime> time;
    // Both readers run before either result is checked, so both problem labels update in the same
    // pass.
    const bool timeRead = readTime(time);
    const std::optional<BirthPlace> place = readPlace();
    if (!timeRead || !place)
        return;
    // An index of -1, from an empty combo, falls back to the first system.
    const auto system = static_cast<HouseSystem>(kSystems[std::max(0, m_houses->currentIndex())]);
    QStringList notes;
    // Starts as a failure; each branch below assigns a result or returns.
    Result<NatalChart> chart = Failed{std::string()};
    if (!time) {
        m_reading->hide();
        chart = CalculateChart({m_person.birth, std::nullopt, *place}, system);
    } else {
        const Result<LocalTimeReading> reading = ToUniversalTime(m_person.birth, *time, *place);
        if (!reading) {
            say(ToQString(reading.reason()), true);
            return;
        }
        std::size_t chosen = 0;
        // A unique clock time needs no choice, so the reading combo is hidden.
        if (reading->kind == LocalTimeKind::Unique) {
            m_reading->hide();
        } else {
            const bool skipped = reading->kind == LocalTimeKind::Skipped;
            // For a clock time that was skipped or repeated, the two readings are labelled by
            // which side of the clock change they fall on, with their UTC offsets.
            const QStringList choices = {
                (skipped ? QStringLiteral("По часам до перевода, ") : QStringLiteral("Первое показание, ")) +
                    ToQString(FormatOffset(reading->readings[0].offsetSeconds)),
                (skipped ? QStringLiteral("По часам после перевода, ") : QStringLiteral("Второе показание, ")) +
                    ToQString(FormatOffset(reading->readings[1].offsetSeconds))};
            // Blocks currentIndexChanged so that rebuilding or re-selecting items does not call
            // redraw again from inside redraw.
            const QSignalBlocker quiet(m_reading);
            const int index = std::max(0, m_reading->currentIndex());
            // Items are rebuilt only when their texts change, so the user's choice survives
            // redraws that offer the same two readings. The previous index is restored either way.
            if (m_reading->count() != 2 || m_reading->itemText(0) != choices[0] ||
                m_reading->itemText(1) != choices[1]) {
                m_reading->clear();
                m_reading->addItems(choices);
            }
            m_reading->setCurrentIndex(index);
            m_reading->show();
            // Picks readings[0] or readings[1] to match the combo.
            chosen = static_cast<std::size_t>(m_reading->currentIndex());
            notes.append(ToQString(DescribeReading(m_person.birth, *time, *reading)) +
                         QStringLiteral(" Карта построена: ") + m_reading->currentText() + u'.');
        }
        chart = ChartAt(reading->readings[chosen], *place, system);
    }
    // On failure the previous chart stays shown, with the reason in the status line.
    if (!chart) {
        say(QStringLiteral("Карту построить не удалось: ") + ToQString(chart.reason()), true);
        return;
    }
    showChart(*chart, notes);
}

void ChartWindow::showChart(const NatalChart& chart, const QStringList& extraNotes)
{
    // The stored chart, the wheel and every tab are all refreshed from the same chart.
    m_chart = chart;
    m_wheel->setChart(chart);
    FillBodyTable(m_bodies, chart);
    FillHouseTable(m_cusps, chart);
    FillAspectGrid(m_aspects, chart);
    FillBalanceTable(m_balance, chart);
    m_readings->setHtml(ChartReadingsPage(chart));
    QStringList notes;
    for (const std::string& line : NoteLines(chart))
        notes.append(ToQString(line));
    notes += extraNotes;
    Show(m_notes, notes.join(u'\n'));
    // Only an error is cleared; an informational status such as a save confirmation stays.
    if (m_status->property("problem").toBool())
        say({});
}

void ChartWindow::say(const QString& text, bool problem)
{
    m_status->setText(text);
    // The flag lets showChart tell errors from plain messages.
    m_status->setProperty("problem", problem);
    m_status->setStyleSheet(problem ? QStringLiteral("color: #c0392b") : QString());
}

void ChartWindow::saveInBook()
{
    std::optional<ClockTime> time;
    const bool timeRead = readTime(time);
    const std::optional<BirthPlace> place = readPlace();
    // Needs a chart already drawn and fields that read cleanly now; otherwise nothing is saved.
    if (!m_chart || !timeRead || !place) {
        say(QStringLiteral("В книгу ничего не сохранено: сначала исправьте время и место рождения."), true);
        return;
    }
    Person person = m_person;
    // A person not yet in the book (id 0) who lacks a name or surname must be named in the dialog
    // first; cancelling saves nothing.
    if (person.id == 0 && (person.name.empty() || person.surname.empty())) {
        PersonDialog dialog(this, QStringLiteral("Сохранить в книге"), person, PersonDialog::NoNamesHint());
        if (dialog.exec() != QDialog::Accepted) {
            say(QStringLiteral("В книгу ничего не сохранено."));
            return;
        }
        person = dialog.person();
    }
    person.birthTime = time;
    // The saved place name is the text of the place field, and the coordinates and zone come from
    // readPlace.
    person.birthPlace = PersonPlace{Trimmed(m_place).toStdString(), *place};
    if (const std::string problem = PersonProblem(person); !problem.empty()) {
        say(QStringLiteral("В книгу ничего не сохранено: ") + ToQString(problem), true);
        return;
    }
    QString done;
    // A person with an id is updated in place; otherwise add either inserts them or reports that a
    // matching entry already exists.
    if (person.id != 0) {
        if (const Result<> updated = m_store.update(person); !updated) {
            say(ToQString(updated.reason()), true);
            return;
        }
        done = QStringLiteral("Время и место рождения сохранены в книге: ");
    } else {
        const Result<Added> added = m_store.add(person);
        if (!added) {
            say(ToQString(added.reason()), true);
            return;
        }
        done = added->status == AddStatus::Added ? QStringLiteral("Добавлен в книгу с временем и местом рождения: ")
                                                 : QStringLiteral("Уже есть в книге с этими временем и местом: ");
        // Takes the store's copy, so m_person carries the id of the entry in the book.
        person = added->person;
    }
    m_person = person;
    // The saved hook is optional and is called only when set.
    if (m_hooks.saved)
        m_hooks.saved(person);
    const std::string& notice = m_store.notice();
    // Any notice from the store is appended on a new line of the status.
    say(done + ToQString(PersonLine(person)) + (notice.empty() ? QString() : u'\n' + ToQString(notice)));
}

}  // namespace orbilune
