#pragma once

#include "core/lib/Singleton.h"

namespace Quenby::Develope {

/// Hosts the developer panel and the log viewer. Outside developer mode the panel is neither built nor drawn.
class DevelopeManager : public Core::MonoSingleton<DevelopeManager> {
public:
    static constexpr Core::MonoSingletonAttribute kCreation{"[MonoSingelton]/[DeveloperManager]"};

    /// At start-up.
    static void InitAuto() { Instance().Init(); }

    void Init();
    void Open();
    void Close();
    void Toggle();

    /// Waits, once, until `canInit` holds.
    void InitIfNeed();
    /// In developer mode, hands errors to OnLogCallback in red.
    void LogCallback(const std::string& condition, const std::string& stackTrace, LogLevel type) const;
    /// "." and "," double and halve the time scale, "/" resets it and "M" slows it to a tenth.
    static void EditorCheatUpdate();

    Callback<const std::string&> OnLogCallback;
    bool Inited = false;
    bool canInit = true;

private:
    void OnGUI();
    Routine AwaitCanInit();
};

}  // namespace Quenby::Develope
