#pragma once
// Message boxes without an icon; texts are bytes and shown as plain text.

#include <QPointer>
#include <QWidget>

#include "core/platform/dialogs.h"

namespace quarvo::ui {

class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    void message(const std::string& text, const std::string& title = kAppTitle) override;
    Answer ask(const std::string& text, const std::string& title,
               Answer defaultButton = Answer::Yes) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace quarvo::ui
