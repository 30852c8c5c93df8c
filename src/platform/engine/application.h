#pragma once
// What the game asks of the device: frame rate, screen sleep, quitting, opening addresses.
// The engine only records these requests; a front end acts on them.

#include <functional>
#include <string>
#include <vector>

namespace bc {

class Application {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string id) { identifier_ = std::move(id); }

    void quit() {
        if (quitTap) quitTap();
        quitRequested_ = true;
    }
    // Hears every request to quit (a session recorder keeps those made from outside a tick).
    std::function<void()> quitTap;
    bool quitRequested() const { return quitRequested_; }

    void openURL(std::string address) { openedAddresses_.push_back(std::move(address)); }
    const std::vector<std::string>& openedAddresses() const { return openedAddresses_; }

    bool isPaused() const { return paused_; }

private:
    friend class Engine;
    int targetFrameRate_ = -1;
    int sleepTimeout_ = kSystemSleep;
    std::string identifier_ = "com.brindlecourt.game";
    bool quitRequested_ = false;
    bool paused_ = false;
    std::vector<std::string> openedAddresses_;
};

}  // namespace bc
