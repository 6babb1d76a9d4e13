/*
 * Shows TForm2's satellite and transponder chooser as a fixed-size modal Qt dialog. Each widget
 * mirrors a control of the form. A pick in either box calls the form's handler for that box, and
 * the dialog is then rendered again from the form's state. Confirm and Cancel call the form's
 * SpeedButton1Click or SpeedButton2Click before the dialog closes with accept or reject.
 */
#include "operations/qt/chooser_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/qt/control_rendering.h"
#include "ui/qt/link_label.h"
#include "ui/qt/tab_order.h"
#include "ui/qt/ui_text.h"

namespace {

constexpr int kWidth = 472;
constexpr int kHeight = 296;

// A box without items shows its text as a grey prompt ("Choose Satellite", "No Transponders").
void RenderChoice(ChoiceBox& widget, const ComboBox& box) {
  widget.Render();
  widget.setPlaceholderText(UiText(box.text));
}

}  // namespace

ChooserDialog::ChooserDialog(TForm2& form, std::function<void()> openUserGuide, QWidget* parent)
    : QDialog(parent), form_(form) {
  setWindowTitle(UiText("Select A Satellite & A Transponder"));
  setFixedSize(kWidth, kHeight);
  setModal(true);
  satelliteFrame_ = new QGroupBox(this);
  transponderFrame_ = new QGroupBox(this);
  satellite_ =
      BuildChoice(satelliteFrame_, "Choose A Satellite", &TForm2::ComboBox1Change, form_.ComboBox1);
  transponder_ = BuildChoice(transponderFrame_, "Choose A Transponder", &TForm2::ComboBox2Change,
                             form_.ComboBox2);

  confirm_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(confirm_, &QPushButton::clicked, this, [this] {
    // The form's handler runs before accept, so whatever it records of the choice is in place once
    // the dialog has closed.
    form_.SpeedButton1Click();
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    form_.SpeedButton2Click();
    reject();
  });
  // Enter anywhere in the dialog presses confirm.
  confirm_->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(confirm_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(satelliteFrame_);
  layout->addWidget(transponderFrame_);
  layout->addStretch(1);
  layout->addLayout(buttons);
  layout->addWidget(new LinkLabel(UiText("User guide"), std::move(openUserGuide), this), 0,
                    Qt::AlignRight);
  // Tab runs satellite, transponder, confirm, cancel; the guide link is not in this chain.
  ChainTabOrder({satellite_, transponder_, confirm_, cancel_});
  // Fills every widget from the form before the dialog is first shown.
  Render();
}

ChoiceBox* ChooserDialog::BuildChoice(QGroupBox* frame, const char* name, void (TForm2::*handler)(),
                                      ComboBox& control) {
  auto* box = new ChoiceBox(control, UiText(name), frame);
  (new QVBoxLayout(frame))->addWidget(box);
  // Only listed entries can be picked: nothing typed can name a transponder that was not listed.
  box->onChosen = [this, handler] {
    (form_.*handler)();
    // The whole dialog is rendered again, not only this box, so anything the handler changed
    // elsewhere on the form shows too.
    Render();
  };
  return box;
}

void ChooserDialog::Render() {
  ::Render(*satelliteFrame_, form_.GroupBox1);
  ::Render(*transponderFrame_, form_.GroupBox2);
  // RenderChoice sets the placeholder after the box has rendered, so the grey prompt comes from
  // the form control's text.
  RenderChoice(*satellite_, form_.ComboBox1);
  RenderChoice(*transponder_, form_.ComboBox2);
  ::Render(*confirm_, form_.SpeedButton1, 'f');
  ::Render(*cancel_, form_.SpeedButton2, 'C');
}
