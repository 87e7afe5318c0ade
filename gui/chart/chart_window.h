#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

#include "core/people/person.h"
#include "core/sky/natal_chart.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTextBrowser;
class QLineEdit;
class QTableWidget;

namespace orbilune {

class ChartWheelView;
class PeopleStore;
class PlaceSearch;
struct Place;

// What the chart window needs from the main window.
struct ChartHooks {
    // The person in the main window: date and names, and the id, birth time and place of the
    // book when the person was opened from it.
    std::function<Person()> person;
    // The person as the book now holds them, after «Сохранить в книге».
    std::function<void(const Person&)> saved;
};

// «Натальная карта»: the wheel and its tables for the person of the main window. A child window
// of the main window that leaves it usable. The birth time («время неизвестно» draws the chart for
// noon, without houses), the place (the atlas as you type, or latitude, longitude and a zone or a
// UTC offset by hand) and the house system (remembered in the settings file) redraw the chart as
// they change; a wrong value is explained under its field and the chart keeps its last good state.
// Ctrl+S stores the time and place with the person in the people book.
class ChartWindow : public QDialog {
    Q_OBJECT

public:
    ChartWindow(PeopleStore& store, ChartHooks hooks, QWidget* parent = nullptr);

    // Takes the person of the main window (their book time and place when they came from the
    // book) and shows the window.
    void openForPerson();

    const std::optional<NatalChart>& chart() const { return m_chart; }
    ChartWheelView* wheel() const { return m_wheel; }

    // «Сохранить в книге».
    void saveInBook();

private:
    void buildInputs(QWidget* box);
    void buildTables(QWidget* tabs);
    void takePlaceName();
    void takeAtlasPlace(const Place& place);
    // The place the fields give, or nothing (the reasons shown under them).
    std::optional<BirthPlace> readPlace();
    // The time the fields give (nothing for «время неизвестно»); false when it is wrong.
    bool readTime(std::optional<ClockTime>& time);
    void redraw();
    void showChart(const NatalChart& chart, const QStringList& extraNotes);
    void say(const QString& text, bool problem = false);

    PeopleStore& m_store;
    ChartHooks m_hooks;
    Person m_person;
    std::optional<NatalChart> m_chart;

    QLabel* m_who = nullptr;
    QLineEdit* m_time = nullptr;
    QCheckBox* m_timeUnknown = nullptr;
    QLabel* m_timeProblem = nullptr;
    QLineEdit* m_place = nullptr;
    PlaceSearch* m_placeSearch = nullptr;
    QLineEdit* m_latitude = nullptr;
    QLineEdit* m_longitude = nullptr;
    QLineEdit* m_zone = nullptr;
    QLabel* m_placeProblem = nullptr;
    QComboBox* m_houses = nullptr;
    QComboBox* m_reading = nullptr;  // the two readings of a clock time that is not unique
    QLabel* m_notes = nullptr;
    QLabel* m_status = nullptr;
    ChartWheelView* m_wheel = nullptr;
    QTableWidget* m_bodies = nullptr;
    QTableWidget* m_cusps = nullptr;
    QTableWidget* m_aspects = nullptr;
    QTableWidget* m_balance = nullptr;
    QTextBrowser* m_readings = nullptr;
};

}  // namespace orbilune
