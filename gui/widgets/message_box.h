#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace orbilune {

// Every message box of the program goes through here, so that tests can answer it instead of a
// person: a handler set for tests receives the box instead of showing it.
using MessageBoxHandler = std::function<void(QWidget* parent, const QString& caption, const QString& text,
                                             QMessageBox::StandardButtons buttons)>;

void ShowMessageBox(QWidget* parent, const QString& caption, const QString& text,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                    QMessageBox::Icon icon = QMessageBox::Information);

// Replaces the shown boxes by `handler`; an empty handler restores the real boxes.
void SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace orbilune
