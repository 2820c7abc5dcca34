#pragma once
// Modal message boxes without an icon. Texts are bytes, shown as plain text.

#include <string>

namespace quarvo {

// Title of every box that has none of its own.
inline const std::string kAppTitle = "Quarvo";

enum class Answer { Yes, No };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A box with OK alone; returns when it is closed.
    virtual void message(const std::string& text, const std::string& title = kAppTitle) = 0;
    // A box with Yes and No.
    virtual Answer ask(const std::string& text, const std::string& title,
                       Answer defaultButton = Answer::Yes) = 0;
};

}  // namespace quarvo
