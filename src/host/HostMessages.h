#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace Quenby {

/// The way from the device into the game. A message names an active scene object and a method; every component there
/// that describes such a method with one text parameter receives it, on the main thread.
class HostMessages {
public:
    static constexpr const char* kSdkObject = "Q_SDK";
    static constexpr const char* kCallBackObject = "NativeCallBack";
    static constexpr const char* kLoginObject = "TapTap";
    /// To kSdkObject: the player asked to leave (the back key), and the game is to ask whether to.
    static constexpr const char* kAskToLeave = "AskToLeave";

    /// Safe on any thread.
    void Post(std::string object, std::string method, std::string text = {});
    /// Hands over what has been posted so far, in order. A message that nobody takes is dropped with a warning.
    void Deliver();

private:
    struct Message {
        std::string object, method, text;
    };

    std::mutex m_Mutex;
    std::vector<Message> m_Waiting;
};

}  // namespace Quenby
