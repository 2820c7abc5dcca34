/*
 * Routes each question by its text: it goes to the window's dialogs, is answered Yes unasked, or
 * reuses the log answer cached for the series.
 */
#include "ui/facility_window/series_dialogs.h"

#include "core/device/installation_log_offer.h"
#include "core/device/store_into_device.h"

namespace quarvo::ui {

Answer SeriesDialogs::ask(const std::string& text, const std::string& title, Answer defaultButton) {
    if (!storeWithoutAsking_) return window_.ask(text, title, defaultButton);
    if (text == kStoreConfirmText) return Answer::Yes;  // agreed to before Start
    if (text == kInstallLogQuestion) {
        // Only the first log question of a series reaches the window; its answer stands until
        // startSeries clears it.
        if (!logAnswer_) logAnswer_ = window_.ask(text, title, defaultButton);
        return *logAnswer_;
    }
    return window_.ask(text, title, defaultButton);
}

}  // namespace quarvo::ui
