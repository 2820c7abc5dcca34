#pragma once
// Message boxes that record what they show and answer from a script.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/platform/dialogs.h"

namespace quarvo::test {

struct ShownBox {
    std::string text;
    std::string title;
    bool question = false;
};

class FakeDialogs : public Dialogs {
  public:
    void message(const std::string& text, const std::string& title) override {
        shown.push_back({text, title, false});
        if (onShow) onShow();
    }
    Answer ask(const std::string& text, const std::string& title, Answer defaultButton) override {
        shown.push_back({text, title, true});
        lastDefault = defaultButton;
        if (onShow) onShow();
        if (answers.empty()) return Answer::No;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& box : shown) result.push_back(box.text);
        return result;
    }

    std::vector<ShownBox> shown;
    std::deque<Answer> answers;  // scripted replies to ask(); No when the script is empty
    Answer lastDefault = Answer::No;
    std::function<void()> onShow;  // e.g. to look at the window while a box is up
};

// Boxes that show nothing and answer every question Yes.
class YesDialogs : public Dialogs {
  public:
    void message(const std::string&, const std::string&) override {}
    Answer ask(const std::string&, const std::string&, Answer) override { return Answer::Yes; }
};

}  // namespace quarvo::test
