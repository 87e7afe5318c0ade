#pragma once

#include <QString>

#include <functional>
#include <string>

#include "core/people/people_csv.h"
#include "core/people/people_store.h"

class QWidget;

namespace orbilune {

// "1 человек", "3 человека", "5 человек", "11 человек": the count with its Russian form.
QString PeopleCount(int count);

// Runs `job` on a thread of its own while a small modal dialog (ImportProgress) shows how far it
// has got; its «Отмена» sets the flag `job` watches through its control. The window's event loop
// keeps running meanwhile. False when the user cancelled.
bool RunWithProgress(QWidget* parent, const QString& label, const std::function<void(const CsvReadControl&)>& job);

// What the import tells the window: a message (a warning or not), and the reason of a failed call
// of the book, which the window reports as it reports its own.
struct ImportReplies {
    std::function<void(const QString& text, bool warning)> say;
    std::function<void(const std::string& failure)> report;
};

// "Импорт...": imports the table file `path` into the book `store` keeps, all or nothing. Reading
// and checking the file, comparing it with the book and storing run off the window's thread, each
// under a progress dialog; a cancel leaves the book as it was. A file with bad rows lists the
// first of them and the count of the rest; people in the book with another note are asked about.
// True when the book changed.
bool ImportPeopleFile(QWidget* parent, const PeopleStore& store, const QString& path, const ImportReplies& replies);

}  // namespace orbilune
