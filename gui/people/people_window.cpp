/*
 * A table model over the people book and the window that searches, opens, edits, deletes,
 * restores, imports and exports its people. PeopleModel keeps the whole book in a SearchablePeople
 * and the rows as positions into it that match the search text. PeopleWindow reads the book from
 * the store when shown, when activated and after each change, then refilters and keeps the same
 * person current by id. Removals made while the window is open are stacked in m_removed for undo,
 * last first; showing or closing the window forgets them. Store results go through report, which
 * repeats a failure only when its text changes.
 */
#include "gui/people/people_window.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>

#include "core/base/files.h"
#include "core/horoscope/zodiac.h"
#include "core/people/people_csv.h"
#include "gui/people/people_import.h"
#include "gui/people/person_dialog.h"
#include "gui/widgets/file_dialog.h"
#include "gui/widgets/message_box.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {

// ---------------------------------------------------------------------------------------------
// The list.

void PeopleModel::setBook(std::vector<Person> people, std::string_view query)
{
    // The reset brackets the swap so views drop indexes into the old rows; m_rows holds positions
    // in m_book.people().
    beginResetModel();
    m_book = SearchablePeople(std::move(people));
    m_rows = m_book.find(query);
    endResetModel();
}

void PeopleModel::filter(std::string_view query)
{
    beginResetModel();
    // Only the row positions change; the book stays, so filtering reads nothing from the store.
    m_rows = m_book.find(query);
    endResetModel();
}

int PeopleModel::rowOf(std::int64_t id) const
{
    // A linear search over the shown rows; -1 when the person is filtered out or no longer in the
    // book.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_book.people()[m_rows[row]].id == id)
            return static_cast<int>(row);
    }
    return -1;
}

int PeopleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int PeopleModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant PeopleModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Person& person = this->person(index.row());
    // The tooltip carries the note with its line breaks; the displayed cell has them turned into
    // spaces.
    if (role == Qt::ToolTipRole && index.column() == Note && !person.note.empty())
        return ToQString(person.note);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Surname: return ToQString(person.surname);
    case Name: return ToQString(person.name);
    case Birth: return ToQString(FormatDate(person.birth));
    // The sign is worked out from the birth date on every call, not stored.
    case Sign: return ToQString(ZodiacName(ZodiacSignOf(person.birth)));
    default: return ToQString(person.note).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
}

QVariant PeopleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const kCaptions[ColumnCount] = {"Фамилия", "Имя", "Дата рождения", "Знак", "Заметка"};
    // Only horizontal display headers have text; sections outside 0..ColumnCount-1 give an empty
    // variant.
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(kCaptions[section]) : QVariant();
}

// ---------------------------------------------------------------------------------------------
// The window.

PeopleWindow::PeopleWindow(PeopleStore& store, std::function<void(const Person&)> open, QWidget* parent)
    : AuxiliaryWindow(parent), m_store(store), m_open(std::move(open))
{
    setObjectName(QStringLiteral("FormPeople"));
    setWindowTitle(QStringLiteral("Люди"));
    setFixedSize(640, 420);
    // An 11-pixel font for the window, set before the children are created so they take it.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    auto* searchLabel = new QLabel(QStringLiteral("&Найти:"), this);
    searchLabel->setGeometry(10, 13, 44, 18);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("PeopleSearch"));
    m_search->setPlaceholderText(QStringLiteral("имя, фамилия, заметка, дата (15.03) или год"));
    m_search->setClearButtonEnabled(true);
    m_search->setGeometry(56, 10, 454, 24);
    searchLabel->setBuddy(m_search);
    m_search->installEventFilter(this);
    // Typing refilters but keeps the current person current if they still match; 0, with no
    // current person, asks for no one in particular.
    connect(m_search, &QLineEdit::textChanged, this, [this] { refilter(currentPerson() ? currentPerson()->id : 0); });

    m_model = new PeopleModel(this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("PeopleList"));
    m_list->setModel(m_model);
    m_list->setGeometry(10, 42, 500, 346);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->setWordWrap(false);
    m_list->setShowGrid(false);
    m_list->setAlternatingRowColors(true);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(20);
    QHeaderView* header = m_list->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    fitColumns();
    connect(m_list, &QTableView::doubleClicked, this, &PeopleWindow::openCurrent);
    // The buttons follow the current row, whether it moves by click, key or reload.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &PeopleWindow::updateButtons);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("LCount"));
    m_count->setGeometry(10, 394, 500, 18);

    // A button with a shortcut gets a window-wide QShortcut that clicks it, listed in m_windowKeys
    // so the search field's filter can give it precedence; the key's text becomes the tooltip.
    auto button = [this](const char* name, const char* caption, int y, QKeySequence shortcut, auto slot) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(522, y, 108, 27);
        connect(b, &QPushButton::clicked, this, slot);
        if (!shortcut.isEmpty()) {
            auto* key = new QShortcut(shortcut, this);
            connect(key, &QShortcut::activated, b, &QPushButton::click);
            m_windowKeys.push_back(key);
            b->setToolTip(shortcut.toString(QKeySequence::NativeText));
        }
        return b;
    };
    m_openButton = button("BOpen", "Открыть", 42, {}, &PeopleWindow::openCurrent);
    m_openButton->setDefault(true);  // Enter in the search text or the list
    m_openButton->setToolTip(QStringLiteral("Enter"));
    m_edit = button("BEdit", "Изменить...", 75, QKeySequence(Qt::Key_F2), &PeopleWindow::editCurrent);
    m_delete = button("BDelete", "Удалить", 108, {}, &PeopleWindow::deleteCurrent);
    m_undo = button("BUndo", "Отменить", 141, QKeySequence::Undo, &PeopleWindow::undoDelete);
    button("BImport", "Импорт...", 196, QKeySequence(Qt::CTRL | Qt::Key_I), &PeopleWindow::importFile);
    button("BExport", "Экспорт...", 229, QKeySequence(Qt::CTRL | Qt::Key_E), &PeopleWindow::exportFile);
    button("BExit", "Выход", 383, {}, &PeopleWindow::close);
    // Delete removes a person from the list, and only there: in the search text it deletes text.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, m_delete, &QPushButton::click);
    m_delete->setToolTip(QStringLiteral("Delete"));
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        m_search->setFocus();
        m_search->selectAll();
    });
    // Find joins m_windowKeys, so Ctrl+F typed in the search field reaches the shortcut too.
    m_windowKeys.push_back(findKey);
    updateButtons();
}

// The columns before the note keep their usual widths unless the look's font needs more for a
// caption ("Дата рождения"); the note takes what is left.
void PeopleWindow::fitColumns()
{
    QHeaderView* header = m_list->horizontalHeader();
    header->ensurePolished();
    // Widths of the four columns before Note; the header is polished first so the size hints use
    // the font it will be drawn in.
    const int widths[PeopleModel::ColumnCount - 1] = {110, 90, 88, 70};
    for (int column = 0; column < PeopleModel::Note; ++column)
        header->resizeSection(column, std::max(widths[column], header->sectionSizeHint(column)));
}

const Person* PeopleWindow::currentPerson() const
{
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid())
        return nullptr;
    // A pointer into the model's book, which the next setBook replaces, so callers copy the person
    // before anything reloads.
    return &m_model->person(current.row());
}

QString PeopleWindow::startFolder() const { return StartFolder(m_lastFolder); }

// Every opening starts with the whole list and the search text ready for typing.
void PeopleWindow::showEvent(QShowEvent* event)
{
    m_removed.clear();
    m_lastProblem.clear();
    {
        // Signals are blocked so clearing does not refilter the old book; reload then reads the
        // store and applies the empty search.
        const QSignalBlocker quiet(m_search);
        m_search->clear();
    }
    reload();
    fitColumns();
    m_search->setFocus();
    AuxiliaryWindow::showEvent(event);
}

// The people removed in this opening stay removed.
void PeopleWindow::closeEvent(QCloseEvent* event)
{
    // m_removed is cleared before updateButtons so the undo button and its tooltip go idle.
    m_removed.clear();
    updateButtons();
    AuxiliaryWindow::closeEvent(event);
}

void PeopleWindow::changeEvent(QEvent* event)
{
    // Each activation reads the book again, so changes made outside this window show up, the
    // current person kept.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        reload(currentPerson() ? currentPerson()->id : 0);
    AuxiliaryWindow::changeEvent(event);
}

// Up, Down and the page keys in the search text move through the list; the text keeps the focus.
// The window's keys win over the search text's own use of them (Ctrl+Z, Ctrl+E and the rest),
// except Ctrl+Z while there is no removal to undo: then it undoes typing.
bool PeopleWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_search && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QShortcut* key : m_windowKeys) {
            // The undo key passes to the field while m_removed is empty, so Ctrl+Z undoes typing
            // there.
            if (key->key() == pressed && key->isEnabled() && (key->key() != QKeySequence::Undo || !m_removed.empty()))
                return true;  // left unaccepted, so the shortcut runs and the field never sees the key
        }
    }
    if (watched == m_search && event->type() == QEvent::KeyPress && m_model->rowCount() > 0) {
        // A page is the rows that fit less one, at least one: a 300-pixel viewport with 20-pixel
        // rows gives 300 / 20 - 1 = 14.
        const int page = std::max(1, m_list->viewport()->height() / m_list->verticalHeader()->defaultSectionSize() - 1);
        int step = 0;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up: step = -1; break;
        case Qt::Key_Down: step = 1; break;
        case Qt::Key_PageUp: step = -page; break;
        case Qt::Key_PageDown: step = page; break;
        default: break;
        }
        if (step != 0) {
            // With no current row (-1), Down goes to row 0 and Up clamps to row 0 as well.
            const int row = std::clamp(m_list->currentIndex().row() + step, 0, m_model->rowCount() - 1);
            m_list->setCurrentIndex(m_model->index(row, 0));
            m_list->scrollTo(m_model->index(row, 0));
            return true;
        }
    }
    return AuxiliaryWindow::eventFilter(watched, event);
}

void PeopleWindow::reload(std::int64_t keepId)
{
    Result<std::vector<Person>> everyone = m_store.list();
    report(everyone);
    // A book that cannot be read is reported and shown as empty, with the search text applied
    // again.
    m_model->setBook(everyone ? std::move(*everyone) : std::vector<Person>(), m_search->text().toStdString());
    showRows(keepId);
}

void PeopleWindow::refilter(std::int64_t keepId)
{
    m_model->filter(m_search->text().toStdString());
    showRows(keepId);
}

// Keeps the person `keepId` current when shown (else the first row), and counts the rows.
void PeopleWindow::showRows(std::int64_t keepId)
{
    // The kept person if still shown, else the first row; with no rows nothing is made current.
    int row = keepId != 0 ? m_model->rowOf(keepId) : -1;
    if (row < 0 && m_model->rowCount() > 0)
        row = 0;
    if (row >= 0) {
        m_list->setCurrentIndex(m_model->index(row, 0));
        m_list->scrollTo(m_model->index(row, 0));
    }
    const int shown = m_model->rowCount();
    // "В книге" while the search text is blank, "Найдено" when a search narrows the rows.
    m_count->setText(m_search->text().trimmed().isEmpty() ? QStringLiteral("В книге: ") + PeopleCount(shown)
                                                          : QStringLiteral("Найдено: ") + PeopleCount(shown));
    updateButtons();
}

void PeopleWindow::updateButtons()
{
    const bool any = currentPerson() != nullptr;
    m_openButton->setEnabled(any);
    m_edit->setEnabled(any);
    m_delete->setEnabled(any);
    m_undo->setEnabled(!m_removed.empty());
    const QString key = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
    // The tooltip names the person undo would bring back (the last removed) and how many removals
    // are waiting.
    m_undo->setToolTip(m_removed.empty() ? key
                                         : QStringLiteral("Вернуть в книгу %1 (удалено в этот раз: %2), %3")
                                               .arg(ToQString(PersonLine(m_removed.back())))
                                               .arg(m_removed.size())
                                               .arg(key));
}

bool PeopleWindow::report(const std::string* failure)
{
    // A null failure means success: the store's notice, if any, is shown as information every time
    // and the last problem is forgotten. A failure is warned about only when its text differs from
    // the last one, so the same unreadable book read on every activation warns once. Returns
    // whether the call succeeded.
    const bool ok = failure == nullptr;
    const std::string& message = ok ? m_store.notice() : *failure;
    if (ok && message.empty()) {
        m_lastProblem.clear();
        return true;
    }
    const QString text = ToQString(message);
    if (ok || text != m_lastProblem)
        say(text, !ok);
    m_lastProblem = ok ? QString() : text;
    return ok;
}

void PeopleWindow::say(const QString& text, bool warning)
{
    ShowMessageBox(
        this, windowTitle(), text, QMessageBox::Ok, warning ? QMessageBox::Warning : QMessageBox::Information);
}

void PeopleWindow::openCurrent()
{
    const Person* current = currentPerson();
    if (current == nullptr)
        return;
    // The person is copied before the window closes, so m_open gets a value of its own, not one
    // pointing into the model.
    const Person person = *current;
    close();
    if (m_open)
        m_open(person);
}

void PeopleWindow::editCurrent()
{
    const Person* current = currentPerson();
    if (current == nullptr)
        return;
    PersonDialog dialog(this, QStringLiteral("Изменить человека"), *current);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Person changed = dialog.person();
    // The reload selects the edited person by id wherever they now fall; it runs whether or not
    // the update went through.
    report(m_store.update(changed));
    reload(changed.id);
}

void PeopleWindow::deleteCurrent()
{
    const Person* current = currentPerson();
    if (current == nullptr)
        return;
    const Person person = *current;
    const QString question = QStringLiteral("Удалить из книги %1?").arg(ToQString(PersonLine(person)));
    if (AskQuestion(this, windowTitle(), question) != QMessageBox::Yes)
        return;
    // The row is remembered so that after the reload the selection stays at the same position, or
    // at the last row when the list got shorter.
    const int row = m_list->currentIndex().row();
    // Only a removal that went through is stacked for undo.
    if (report(m_store.remove(person.id)))
        m_removed.push_back(person);
    reload();
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(std::min(row, m_model->rowCount() - 1), 0));
    updateButtons();
}

void PeopleWindow::undoDelete()
{
    if (m_removed.empty())
        return;
    const Person person = m_removed.back();
    m_removed.pop_back();
    report(m_store.restore(person));
    // The reload makes the restored person current.
    reload(person.id);
}

void PeopleWindow::importFile()
{
    const QString path = ChooseOpenFile(this,
                                        {QStringLiteral("Импорт людей"),
                                         startFolder(),
                                         QStringLiteral("Таблицы CSV (*.csv);;Все файлы (*)"),
                                         QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as a file is chosen, whatever the import's outcome, so the
    // next dialog starts there.
    m_lastFolder = QFileInfo(path).absolutePath();
    const ImportReplies replies{[this](const QString& text, bool warning) { say(text, warning); },
                                [this](const std::string& failure) { report(&failure); }};
    if (!ImportPeopleFile(this, m_store, path, replies))
        return;
    {
        // After a successful import the search is cleared, signals blocked, so the reload shows
        // the whole book with the new people.
        const QSignalBlocker quiet(m_search);
        m_search->clear();
    }
    reload();
}

void PeopleWindow::exportFile()
{
    const Result<std::vector<Person>> everyone = m_store.list();
    // The whole book is read before a path is asked for; if it cannot be read, no file dialog
    // opens.
    if (!report(everyone))
        return;
    const QString path = ChooseSaveFile(this,
                                        {QStringLiteral("Экспорт людей"),
                                         startFolder() + QStringLiteral("/Люди.csv"),
                                         QStringLiteral("Таблицы CSV (*.csv)"),
                                         QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    if (QFileInfo::exists(path) &&
        AskQuestion(this, windowTitle(), QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(name)) !=
            QMessageBox::Yes)
        return;
    // The CSV text is made from the list read above, not read again.
    const Result<> written = WriteFileSafely(QFile::encodeName(path).toStdString(), FormatPeopleCsv(*everyone));
    if (!written) {
        say(ToQString(written.reason()), true);
        return;
    }
    // Unlike import, the folder is remembered here only after the file was written.
    m_lastFolder = QFileInfo(path).absolutePath();
    say(QStringLiteral("Записано %1 в файл «%2».")
            .arg(ToQString(CountOfPeople(static_cast<long long>(everyone->size()))), name));
}

}  // namespace orbilune
