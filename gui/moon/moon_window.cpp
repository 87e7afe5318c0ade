#include "gui/moon/moon_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/atlas/atlas.h"
#include "gui/moon/moon_day_text.h"
#include "gui/moon/moon_grid.h"
#include "gui/widgets/place_search.h"
#include "gui/widgets/settings_file.h"
#include "gui/widgets/type_scale.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

const QString kPlaceKey = QStringLiteral("moon/place");

// A place as the settings file keeps it: name, region and country, which tell every place of the
// atlas apart, parted by tabs.
QString PlaceKeyText(const Place& place)
{
    return QStringList{ToQString(place.name), ToQString(place.region), ToQString(place.country)}.join(u'\t');
}

const Place* PlaceOfKey(const QString& key)
{
    for (const Place& place : AtlasPlaces()) {
        if (PlaceKeyText(place) == key)
            return &place;
    }
    return nullptr;
}

// The place remembered, else the capital.
const Place* StartPlace()
{
    if (const std::optional<QVariant> stored = ReadSetting(kPlaceKey); stored && stored->isValid()) {
        if (const Place* place = PlaceOfKey(stored->toString()))
            return place;
    }
    const std::span<const Place> places = AtlasPlaces();
    const auto moscow = std::find_if(places.begin(), places.end(), [](const Place& place) {
        return place.name == "Москва" && place.country == "Россия";
    });
    return moscow != places.end() ? &*moscow : nullptr;
}

int MonthKey(int year, int month) { return year * 12 + month - 1; }

}  // namespace

MoonWindow::MoonWindow(std::function<QDate()> today, QWidget* parent)
    : QDialog(parent, Qt::Window), m_today(std::move(today))
{
    setObjectName(QStringLiteral("FormMoon"));
    setWindowTitle(QStringLiteral("Лунный календарь"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);

    auto* placeRow = new QHBoxLayout;
    auto* placeCaption = new QLabel(QStringLiteral("&Место:"), this);
    m_placeField = new QLineEdit(this);
    m_placeField->setObjectName(QStringLiteral("MoonPlace"));
    m_placeField->setAccessibleName(QStringLiteral("Место"));
    m_placeField->setPlaceholderText(QStringLiteral("город из атласа – начните вводить название"));
    placeCaption->setBuddy(m_placeField);
    m_placeSearch = new PlaceSearch(m_placeField);
    connect(m_placeSearch, &PlaceSearch::chosen, this, &MoonWindow::takePlace);
    placeRow->addWidget(placeCaption);
    placeRow->addWidget(m_placeField, 1);
    layout->addLayout(placeRow);

    auto* monthRow = new QHBoxLayout;
    auto arrow = [&](const char* name, Qt::ArrowType type, const char* tip, int months) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(type);
        button->setAccessibleName(QString::fromUtf8(tip));
        button->setToolTip(QString::fromUtf8(tip));
        connect(button, &QToolButton::clicked, this, [this, months] { page(months); });
        return button;
    };
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("MoonMonthTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    SetPixelSize(m_title, type_scale::kHeading);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("Сентябрь 0000")) + 16);
    auto* todayButton = new QPushButton(QStringLiteral("Сегодня"), this);
    todayButton->setObjectName(QStringLiteral("MoonToday"));
    connect(todayButton, &QPushButton::clicked, this, [this] { choose(m_today()); });
    monthRow->addWidget(arrow("MoonPrevious", Qt::LeftArrow, "Предыдущий месяц (Page Up)", -1));
    monthRow->addWidget(m_title);
    monthRow->addWidget(arrow("MoonNext", Qt::RightArrow, "Следующий месяц (Page Down)", 1));
    monthRow->addSpacing(8);
    monthRow->addWidget(todayButton);
    monthRow->addStretch(1);
    layout->addLayout(monthRow);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("MoonStatus"));
    m_status->setWordWrap(true);
    m_status->setStyleSheet(QStringLiteral("color: #c0392b"));
    m_status->hide();
    layout->addWidget(m_status);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("MoonSplitter"));
    splitter->setChildrenCollapsible(false);
    m_grid = new MoonGrid(splitter);
    connect(m_grid, &MoonGrid::picked, this, &MoonWindow::choose);
    connect(m_grid, &MoonGrid::paged, this, &MoonWindow::page);
    m_day = new QTextBrowser(splitter);
    m_day->setObjectName(QStringLiteral("MoonDayText"));
    m_day->setAccessibleName(QStringLiteral("Выбранный день"));
    m_day->setMinimumWidth(260);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    m_place = StartPlace();
    if (m_place != nullptr)
        m_placeField->setText(ToQString(PlaceLabel(*m_place)));
    setMinimumSize(layout->minimumSize().expandedTo(QSize(760, 520)));
    resize(QSize(1000, 660).expandedTo(minimumSize()));
    setTabOrder(m_placeField, m_grid);
}

const MoonMonth* MoonWindow::month() const
{
    const auto found = m_months.constFind(m_shown);
    return found != m_months.cend() ? &*found : nullptr;
}

QDate MoonWindow::chosen() const { return m_grid->selected(); }

void MoonWindow::openForToday()
{
    choose(m_today());
    show();
    raise();
    activateWindow();
    m_grid->setFocus();
}

void MoonWindow::page(int months)
{
    const QDate from = chosen().isValid() ? chosen() : m_today();
    choose(from.addMonths(months));  // the 31st turns into the month's last day
}

void MoonWindow::choose(const QDate& date)
{
    if (m_place == nullptr) {
        say(QStringLiteral("Выберите место из атласа: без него Луну не рассчитать."));
        return;
    }
    const int key = MonthKey(date.year(), date.month());
    if (key != m_shown || month() == nullptr) {
        const MoonMonth* computed = monthAt(*m_place, date.year(), date.month());
        if (computed == nullptr)
            return;
        m_shown = key;
        m_title->setText(MoonMonthTitle(date.year(), date.month()));
        m_grid->showMonth(*computed, m_place->latitude >= 0, m_today());
    }
    m_grid->select(date);
    showChosen();
    say({});
}

const MoonMonth* MoonWindow::monthAt(const Place& place, int year, int month)
{
    const int key = MonthKey(year, month);
    if (&place == m_place) {
        if (const auto kept = m_months.constFind(key); kept != m_months.cend())
            return &*kept;
    }
    const BirthPlace where{place.latitude, place.longitude, std::string(place.zone), std::nullopt};
    Result<MoonMonth> computed = CalculateMoonMonth(year, month, where);
    if (!computed) {
        say(QStringLiteral("Лунный календарь на %1 (%2) не составлен: %3 Показан прежний месяц.")
                .arg(
                    MoonMonthTitle(year, month).toLower(), ToQString(PlaceLabel(place)), ToQString(computed.reason())));
        return nullptr;
    }
    if (&place != m_place) {
        m_months.clear();
        m_place = &place;
        m_shown = -1;
    }
    return &*m_months.insert(key, std::move(*computed));
}

void MoonWindow::takePlace()
{
    const PlaceSearch::Taken taken = m_placeSearch->take();
    if (taken.place == nullptr) {
        if (!taken.problem.isEmpty())
            say(taken.problem + (taken.unknown ? QStringLiteral(" Календарь показан для прежнего места.") : QString()));
        return;
    }
    if (taken.place == m_place) {
        m_placeField->setText(ToQString(PlaceLabel(*m_place)));
        return;
    }
    const QDate date = chosen().isValid() ? chosen() : m_today();
    if (monthAt(*taken.place, date.year(), date.month()) == nullptr)
        return;  // the place stays as it was; the reason is shown
    m_placeField->setText(ToQString(PlaceLabel(*m_place)));
    choose(date);
    const QString problem = StoreSetting(kPlaceKey,
                                         PlaceKeyText(*m_place),
                                         QStringLiteral("место лунного календаря"),
                                         QStringLiteral("При следующем открытии будет показано прежнее место."));
    if (!problem.isEmpty())
        say(problem);
}

void MoonWindow::showChosen()
{
    const MoonMonth* shown = month();
    const QDate date = chosen();
    if (shown == nullptr || !date.isValid())
        return;
    const MoonDay& day = shown->days[static_cast<std::size_t>(date.day() - 1)];
    m_day->setHtml(MoonDayPage(*shown, day));
}

void MoonWindow::say(const QString& text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

}  // namespace orbilune
