#pragma once
// The system's boxes while the Facility window runs a series. They are shown
// as after a STORE by hand, texts unchanged, except that with "Store into
// each unit without asking each time" the store question is answered Yes
// without being shown, and the installation log's question is asked once:
// its answer stands for every unit of the series.

#include <optional>

#include "core/platform/dialogs.h"

namespace quarvo::ui {

class SeriesDialogs : public Dialogs {
  public:
    explicit SeriesDialogs(Dialogs& window) : window_(window) {}

    // Before each series: the installer's choice, no answer kept from the last.
    void startSeries(bool storeWithoutAsking) {
        storeWithoutAsking_ = storeWithoutAsking;
        logAnswer_.reset();
    }

    void message(const std::string& text, const std::string& title) override {
        window_.message(text, title);
    }
    Answer ask(const std::string& text, const std::string& title, Answer defaultButton) override;

  private:
    Dialogs& window_;
    bool storeWithoutAsking_ = false;
    std::optional<Answer> logAnswer_;
};

}  // namespace quarvo::ui
