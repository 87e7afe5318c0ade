/*
 * Runs the people import off the window's thread behind a delayed progress dialog. RunWithProgress
 * starts the job on a worker thread and spins a local event loop while a timer polls a done flag
 * and feeds the progress into the dialog. ImportPeopleFile calls it three times in order: checking
 * the CSV file, a preview pass against the book that counts differing notes, and the import itself
 * with the note rule the user chose. Any stage ends the import on cancel or failure, and every
 * message goes back through ImportReplies.
 */
#include "gui/people/people_import.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <thread>

#include "core/base/plural.h"
#include "core/people/people_import.h"
#include "core/people/person.h"
#include "gui/widgets/message_box.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

// The dialog is not shown for work done quicker than this, so that a small file does not flash it.
constexpr int kProgressDelayMs = 150;

const QString kCaption = QStringLiteral("Импорт людей");

// Lists each reported bad row as its line number and reason, then the count of the rest.
QString RowErrors(const QString& name, const CsvScan& scan)
{
    QString text =
        QStringLiteral("Файл «%1» не импортирован: в нем есть строки, которые книга не может взять.\n\n").arg(name);
    for (const CsvRowError& error : scan.errors)
        text += QStringLiteral("Строка %1: %2.\n").arg(error.line).arg(ToQString(error.reason));
    if (scan.moreErrors > 0)
        text += QStringLiteral("И еще строк с ошибками: %1.\n").arg(scan.moreErrors);
    return text + QStringLiteral("\nИсправьте их и импортируйте файл снова; в книге ничего не изменилось.");
}

}  // namespace

QString PeopleCount(int count) { return ToQString(RussianCount(count, kPersonForms)); }

bool RunWithProgress(QWidget* parent, const QString& label, const std::function<void(const CsvReadControl&)>& job)
{
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::atomic<int> permille{0};
    CsvReadControl control;
    control.cancel = &cancel;
    control.progress = [&permille](std::size_t read, std::size_t total) {
        // Progress in thousandths: 250 read of 1000 gives 250, and a total of 0 counts as
        // finished. Written by the worker, read by the poll timer, hence the atomic.
        permille.store(total == 0 ? 1000 : static_cast<int>(read * 1000 / total), std::memory_order_relaxed);
    };

    QProgressDialog dialog(label, QStringLiteral("Отмена"), 0, 1000, parent);
    dialog.setObjectName(QStringLiteral("ImportProgress"));
    dialog.setWindowTitle(kCaption);
    dialog.setWindowModality(Qt::ApplicationModal);
    // With auto close and reset off, reaching 1000 neither hides nor resets the dialog; it is
    // hidden only at the end of this function.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(1000 * 1000);  // shown by the timer below, not by the dialog's guess
    dialog.reset();
    QEventLoop loop;
    // The job decides when it stops, so the label says "Отмена..." while it finishes.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        cancel.store(true);
        dialog.setLabelText(QStringLiteral("Отмена..."));
    });
    QTimer poll;
    poll.setInterval(30);
    // Every 30 ms: quit the loop once the worker is done, pick up a cancel, and move the bar only
    // while the dialog is visible.
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (done.load()) {
            loop.quit();
            return;
        }
        if (dialog.wasCanceled())
            cancel.store(true);
        if (dialog.isVisible())
            dialog.setValue(permille.load(std::memory_order_relaxed));
    });
    // After 150 ms the dialog is shown only if the job is still running.
    QTimer::singleShot(kProgressDelayMs, &dialog, [&] {
        if (!done.load())
            dialog.show();
    });

    // Everything is captured by reference; that holds because the thread is joined below before
    // any of these locals go out of scope.
    std::thread worker([&] {
        job(control);
        done.store(true);
    });
    poll.start();
    // Events keep flowing here; the loop ends only when the poll sees done, so the join that
    // follows finds the worker finished or finishing.
    loop.exec();
    worker.join();
    dialog.hide();
    // False whenever a cancel was asked for, even if the job ran to its end after it.
    return !cancel.load();
}

bool ImportPeopleFile(QWidget* parent, const PeopleStore& store, const QString& path, const ImportReplies& replies)
{
    const QString name = QFileInfo(path).fileName();
    // encodeName gives the path in the file system's local encoding for the std::string file API.
    const std::string file = QFile::encodeName(path).toStdString();
    // The work runs on a connection of its own, so the window's may go on reading meanwhile.
    PeopleStore worker(store.path(), store.limits());

    Result<CheckedPeopleCsv> checked = Failed{};
    if (!RunWithProgress(parent, QStringLiteral("Проверка файла «%1»...").arg(name), [&](const CsvReadControl& c) {
            checked = ReadPeopleCsvFile(file, c);
        }))
        return false;
    if (!checked) {
        replies.say(ToQString(checked.reason()) + QStringLiteral(" В книге ничего не изменилось."), true);
        return false;
    }
    const CsvScan& scan = checked->scan;
    if (!scan.errors.empty()) {
        replies.say(RowErrors(name, scan), true);
        return false;
    }
    // An empty file with no bad rows is told as information, not as a warning.
    if (scan.people == 0) {
        replies.say(QStringLiteral("В файле «%1» нет ни одного человека.").arg(name), false);
        return false;
    }

    // The people already in the book with another note: the user decides whose note stays.
    Result<ImportCounts> preview = Failed{};
    if (!RunWithProgress(parent, QStringLiteral("Сравнение с книгой..."), [&](const CsvReadControl& c) {
            // The preview pass counts, among other things, the people whose note differs from the
            // book's; it is not the import that is kept.
            preview = ImportPeopleCsv(worker, checked->text, NoteConflict::TakeFileNote, true, c);
        }))
        return false;
    if (!preview) {
        replies.report(preview.reason());
        return false;
    }
    // With no differing notes the rule cannot matter, so KeepBookNote stands without a question;
    // in the question «Нет» is the default and Escape cancels.
    NoteConflict conflict = NoteConflict::KeepBookNote;
    if (preview->notesDiffer > 0) {
        const QMessageBox::StandardButton answer = AskQuestion(
            parent,
            parent->windowTitle(),
            QStringLiteral("Людей из файла, у которых в книге записана другая заметка: %1. Заменить их заметки "
                           "заметками из файла?\n\n«Да» — взять заметки из файла, «Нет» — оставить заметки книги.")
                .arg(preview->notesDiffer),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
            QMessageBox::No,
            QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return false;
        conflict = answer == QMessageBox::Yes ? NoteConflict::TakeFileNote : NoteConflict::KeepBookNote;
    }

    // A cancel that came too late to stop the import leaves it done, and said so.
    Result<ImportCounts> imported = Failed{};
    const bool cancelled =
        !RunWithProgress(parent, QStringLiteral("Импорт из файла «%1»...").arg(name), [&](const CsvReadControl& c) {
            imported = ImportPeopleCsv(worker, checked->text, conflict, false, c);
        });
    if (!imported) {
        // A failure after a cancel is not reported: the cancel is taken as the reason.
        if (!cancelled)
            replies.report(imported.reason());
        return false;
    }
    const ImportCounts& counts = *imported;
    // For example 3 added, 1 note replaced and 5 unchanged read "добавлено: 3 человека; заменено
    // заметок: 1; уже были в книге: 5 человек."
    QString summary = QStringLiteral("Из файла «%1» добавлено: %2").arg(name, PeopleCount(counts.added));
    if (counts.notesReplaced > 0)
        summary += QStringLiteral("; заменено заметок: %1").arg(counts.notesReplaced);
    if (counts.unchanged > 0)
        summary += QStringLiteral("; уже были в книге: %1").arg(PeopleCount(counts.unchanged));
    replies.say(summary + QLatin1Char('.'), false);
    return true;
}

}  // namespace orbilune
