/*
 * Declares the Qt dialog over a TForm2 chooser. It keeps a reference to the form and raw pointers
 * to widgets that belong to the dialog through Qt parenting. The accessors hand those widgets out
 * without giving up ownership.
 */
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <functional>
#include <memory>

#include "operations/chooser.h"
#include "ui/qt/choice_box.h"

// "Select A Satellite & A Transponder" on screen: a small fixed dialog over the main window.
class ChooserDialog : public QDialog {
  Q_OBJECT
 public:
  // Only a reference to form is kept, so the form must outlive the dialog.
  ChooserDialog(TForm2& form, std::function<void()> openUserGuide, QWidget* parent = nullptr);

  // Copies the form's current captions, items and states into the widgets.
  void Render();

  QComboBox* satelliteChoice() const { return satellite_; }
  QComboBox* transponderChoice() const { return transponder_; }
  QPushButton* confirmButton() const { return confirm_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  ChoiceBox* BuildChoice(QGroupBox* frame, const char* name, void (TForm2::*handler)(),
                         ComboBox& control);

  TForm2& form_;
  QGroupBox* satelliteFrame_;
  QGroupBox* transponderFrame_;
  ChoiceBox* satellite_;
  ChoiceBox* transponder_;
  QPushButton* confirm_;
  QPushButton* cancel_;
};
