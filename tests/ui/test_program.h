/*
 * Builds a QuarvoApplication whose platform parts are all fakes. It keeps raw pointers to each
 * fake so a test can drive and inspect it after ownership has moved into app. Each pump turn costs
 * 50 microseconds of fake time. A given ScriptedPort is attached to the pump and used as the port;
 * otherwise a SilentPort is made, and the unused pointer stays null. Each end of the program is
 * counted in endings before onEnd, if set, runs.
 */
#pragma once
// The assembled program with fakes around it, for the widget tests.

#include <functional>
#include <memory>

#include "fake_clock.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "scripted_port.h"
#include "silent_port.h"
#include "ui/assembly/quarvo_application.h"
#include "ui/platform/qt_controls.h"

namespace quarvo::ui {

// The program with fakes around it; `endings` counts how often it ended.
// The port is silent unless a scripted one is given.
struct Program {
    Program() : Program(nullptr) {}
    explicit Program(std::unique_ptr<test::ScriptedPort> scriptedPort) {
        auto ownedClock = std::make_unique<test::FakeClock>();
        clock = ownedClock.get();
        clock->date = {2026, 3, 15};
        auto ownedPump = std::make_unique<test::FakePump>(*clock);
        pump = ownedPump.get();
        pump->timePerTurn = std::chrono::microseconds(50);
        auto ownedDialogs = std::make_unique<test::FakeDialogs>();
        dialogs = ownedDialogs.get();
        QuarvoPlatform platform;
        if (scriptedPort) {
            scripted = scriptedPort.get();
            scripted->attach(*pump);
            platform.port = std::move(scriptedPort);
        } else {
            auto ownedPort = std::make_unique<test::SilentPort>();
            port = ownedPort.get();
            platform.port = std::move(ownedPort);
        }
        platform.pump = std::move(ownedPump);
        platform.clock = std::move(ownedClock);
        platform.dialogs = std::move(ownedDialogs);
        // Captures this, so a Program must stay where it was built for as long as app lives.
        platform.endProgram = [this] {
            ++endings;
            if (onEnd) onEnd();
        };
        app = std::make_unique<QuarvoApplication>(std::move(platform));
    }

    template <typename W>
    W* widget(const ControlId& id) {
        return qobject_cast<W*>(app->controls().widget(id));
    }

    test::FakeClock* clock = nullptr;
    test::FakePump* pump = nullptr;
    test::SilentPort* port = nullptr;
    test::ScriptedPort* scripted = nullptr;
    test::FakeDialogs* dialogs = nullptr;
    int endings = 0;
    std::function<void()> onEnd;
    std::unique_ptr<QuarvoApplication> app;
};

}  // namespace quarvo::ui
