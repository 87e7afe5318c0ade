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

// A question with `buttons` to answer it; returns the button pressed (`escape` when the box is
// closed without one). Tests answer through a handler instead of a person.
using QuestionHandler = std::function<QMessageBox::StandardButton(
    QWidget* parent, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons)>;

QMessageBox::StandardButton AskQuestion(QWidget* parent, const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::No,
                                        QMessageBox::StandardButton escape = QMessageBox::No);

// Replaces the questions by `handler`; an empty handler restores the real boxes.
void SetQuestionHandler(QuestionHandler handler);

}  // namespace orbilune
