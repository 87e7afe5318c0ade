/*
 * Gives the main window its "Люди" menu over a people store created for `path`. The constructor
 * builds two commands and a fixed row of hidden recent-person slots, which refreshRecent fills
 * each time the menu is about to show. remember takes the person from the hooks, asks for a note
 * when a name is missing, and adds them; when the store finds them already present, updateNote
 * decides about the note. The outcome of each store call goes through say, which shows either the
 * failure or the store's notice.
 */
#include "gui/people/people_commands.h"

#include <QAction>
#include <QMenu>

#include "gui/people/person_dialog.h"
#include "gui/widgets/message_box.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

const QString kCaption = QStringLiteral("Люди");

}  // namespace

PeopleCommands::PeopleCommands(QWidget* owner, const std::string& path, PeopleHooks hooks)
    : QObject(owner), m_owner(owner), m_store(std::make_unique<PeopleStore>(path)), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("PeopleCommands"));
    m_menu = new QMenu(kCaption, owner);
    m_menu->setObjectName(QStringLiteral("MenuPeople"));
    QAction* remember = m_menu->addAction(QStringLiteral("Запомнить человека"));
    remember->setObjectName(QStringLiteral("MenuRemember"));
    remember->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(remember, &QAction::triggered, this, &PeopleCommands::remember);
    QAction* list = m_menu->addAction(QStringLiteral("Список людей..."));
    list->setObjectName(QStringLiteral("MenuPeopleList"));
    list->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(list, &QAction::triggered, this, [this] { m_hooks.openBook(); });

    m_recentSeparator = m_menu->addSeparator();
    m_recentSeparator->setVisible(false);
    // The slots are created once and only relabelled or hidden later; each captures its index, so
    // a click opens whoever refreshRecent last put at that index of m_recentPeople.
    for (int i = 0; i < kRecentCount; ++i) {
        QAction* item = m_menu->addAction(QString());
        item->setObjectName(QStringLiteral("MenuRecent%1").arg(i + 1));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, i] { open(m_recentPeople[static_cast<std::size_t>(i)]); });
        m_recent[static_cast<std::size_t>(i)] = item;
    }
    connect(m_menu, &QMenu::aboutToShow, this, &PeopleCommands::refreshRecent);
}

PeopleCommands::~PeopleCommands() = default;

void PeopleCommands::openBook() { say(m_store->open()); }

void PeopleCommands::refreshRecent()
{
    // The menu is on screen: a book that cannot be read only leaves the list empty.
    const Result<std::vector<Person>> read = m_store->recent(kRecentCount);
    const std::vector<Person> recent = read ? *read : std::vector<Person>();
    for (std::size_t i = 0; i < m_recent.size(); ++i) {
        const bool shown = i < recent.size();
        m_recent[i]->setVisible(shown);
        if (!shown)
            continue;
        m_recentPeople[i] = recent[i];
        // "&1 "…"&5 " gives each slot its access key; ampersands in the person's line are doubled
        // so they show as text instead of becoming access keys.
        m_recent[i]->setText(QStringLiteral("&%1 ").arg(i + 1) +
                             ToQString(PersonLine(recent[i])).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
    m_recentSeparator->setVisible(!recent.empty());
}

void PeopleCommands::remember()
{
    Person person = m_hooks.current();
    // With either name missing, the person dialog opens with a hint; cancelling it saves nothing.
    if (person.name.empty() || person.surname.empty()) {
        PersonDialog dialog(m_owner, QStringLiteral("Запомнить человека"), person, PersonDialog::NoNamesHint());
        if (dialog.exec() != QDialog::Accepted)
            return;
        person = dialog.person();
    }
    const Result<Added> added = m_store->add(person);
    // The failure reason, or the store's notice when the add went through and left one.
    say(added);
    if (!added)
        return;
    // Any status other than Added is treated as the person already being in the book; the typed
    // person is passed through Normalized before its note is compared with the stored one.
    if (added->status == AddStatus::Added)
        m_hooks.confirm(QStringLiteral("Запомнен: ") + ToQString(PersonLine(added->person)));
    else
        updateNote(added->person, Normalized(person));
}

// The person is in the book already: the note is the only thing left to decide.
void PeopleCommands::updateNote(Person stored, const Person& given)
{
    const QString who = QStringLiteral("В книге уже есть ") + ToQString(PersonLine(stored));
    const QString oldNote = ToQString(stored.note);
    const QString newNote = ToQString(given.note);
    // A new note that differs from the stored one: one question, then it is stored exactly as
    // given, without opening the dialog.
    if (!given.note.empty() && given.note != stored.note) {
        const QString question =
            stored.note.empty() ? who + QStringLiteral(", без заметки. Записать заметку «%1»?").arg(newNote)
                                : who + QStringLiteral(", с заметкой «%1». Заменить ее на «%2»?").arg(oldNote, newNote);
        if (AskQuestion(m_owner, kCaption, question) != QMessageBox::Yes)
            return;
        stored.note = given.note;
        say(m_store->update(stored));
        return;
    }
    // No new note, or the same one: ask whether to add or change the note, then let the user write
    // it in a dialog opened on the stored person.
    const QString question = stored.note.empty()
                                 ? who + QStringLiteral(". Добавить заметку?")
                                 : who + QStringLiteral(", с заметкой «%1». Изменить заметку?").arg(oldNote);
    if (AskQuestion(m_owner, kCaption, question) != QMessageBox::Yes)
        return;
    PersonDialog dialog(m_owner, QStringLiteral("Заметка"), stored, {}, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    stored.note = dialog.person().note;
    say(m_store->update(stored));
}

void PeopleCommands::open(const Person& person)
{
    // Only the list of recent people would miss it; the person opens all the same.
    (void)m_store->markOpened(person.id);
    m_hooks.show(person);
}

void PeopleCommands::say(const std::string* failure)
{
    // A null failure means the call went through: the store's notice, if not empty, is shown as
    // information; a failure is shown as a warning, and an empty reason shows nothing.
    const std::string& text = failure != nullptr ? *failure : m_store->notice();
    if (!text.empty())
        ShowMessageBox(m_owner,
                       kCaption,
                       ToQString(text),
                       QMessageBox::Ok,
                       failure == nullptr ? QMessageBox::Information : QMessageBox::Warning);
}

}  // namespace orbilune
