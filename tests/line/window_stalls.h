#pragma once
// The window's thread stalls now and then, as it does while the screen is
// grabbed or shared: a timer whose slot sleeps. The stalls run wherever the
// event loop runs, inside the operations' poll turns included.

#include <QTimer>
#include <chrono>
#include <thread>

namespace quarvo::line {

class WindowStalls {
  public:
    WindowStalls(std::chrono::milliseconds every, std::chrono::milliseconds stall) {
        timer_.setInterval(every);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, stall] {
            ++count;
            std::this_thread::sleep_for(stall);
        });
        timer_.start();
    }
    int count = 0;

  private:
    QTimer timer_;
};

}  // namespace quarvo::line
