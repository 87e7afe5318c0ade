#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

#include "core/people/people_search.h"
#include "core/people/people_store.h"
#include "gui/widgets/auxiliary_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class QTableView;

namespace orbilune {

// The people of the list: surname, first name, birth date, zodiac sign and note, one person a row.
// It holds the whole book and shows those the search text finds; a keystroke only filters what it
// holds.
class PeopleModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Surname, Name, Birth, Sign, Note, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Everyone in the book, then those `query` finds.
    void setBook(std::vector<Person> people, std::string_view query);
    void filter(std::string_view query);
    int bookSize() const { return static_cast<int>(m_book.people().size()); }

    const Person& person(int row) const { return m_book.people()[m_rows[static_cast<std::size_t>(row)]]; }
    int rowOf(std::int64_t id) const;  // -1 when the person is not shown

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    SearchablePeople m_book;
    std::vector<std::size_t> m_rows;  // positions in m_book of the people shown
};

// The people book (form FormPeople), "Люди": the list of everyone saved, narrowed as the search
// text is typed, and the commands "Открыть" (Enter, a double click), "Изменить" (F2), "Удалить"
// (Delete, asks first), "Отменить" (Ctrl+Z: brings the removed people back, last first, until the
// window closes), "Импорт..." and "Экспорт..." (the table files of people_csv.h). The list is read
// afresh whenever the window comes up or becomes active, so that changes made by another program
// show.
class PeopleWindow : public AuxiliaryWindow {
    Q_OBJECT

public:
    // `open` puts a person into the main window; the book window closes after it.
    PeopleWindow(PeopleStore& store, std::function<void(const Person&)> open, QWidget* parent = nullptr);

    const PeopleModel& model() const { return *m_model; }
    // The person of the current row, if any.
    const Person* currentPerson() const;

    // The folder the import and export dialogs open in: that of the last file of this run, else
    // the user's documents folder, else the home folder.
    QString startFolder() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reload(std::int64_t keepId = 0);  // reads the book afresh
    void refilter(std::int64_t keepId);    // shows whom the search text finds
    void showRows(std::int64_t keepId);
    void updateButtons();
    void fitColumns();
    void openCurrent();
    void editCurrent();
    void deleteCurrent();
    void undoDelete();
    void importFile();
    void exportFile();
    // Shows what the book said: the reason of a failed call, or its notice after one that went
    // through. A failure seen last time is not repeated until a call succeeds. False on failure.
    template <typename T>
    bool report(const Result<T>& result)
    {
        return report(result.ok() ? nullptr : &result.reason());
    }
    bool report(const std::string* failure);
    void say(const QString& text, bool warning = false);

    PeopleStore& m_store;
    std::function<void(const Person&)> m_open;
    PeopleModel* m_model = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_list = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_undo = nullptr;
    std::vector<const QShortcut*> m_windowKeys;  // the window-wide keys: they win over the search text
    std::vector<Person> m_removed;               // brought back last first
    QString m_lastProblem;
    QString m_lastFolder;
};

}  // namespace orbilune
