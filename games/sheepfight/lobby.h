#pragma once

#include "games/sheepfight/manager.h"

namespace vantorel::sheepfight {

inline constexpr const char* kFirstTimeKey = "isFirstTime";
inline constexpr const char* kPrivateKeyKey = "privateKey";
inline constexpr const char* kNickNameKey = "NickName";

struct LobbyValues {
    Ref<Label> address;
    Ref<Label> balance;
    Ref<Button> switchAccountButton;
    /// The lobby's way back to the hub.
    Ref<Button> quitButton;
    Ref<Button> importButton;
    Ref<Button> createAccButton;
    Ref<Button> copyAddressButton;
    Ref<Button> copyPrivButton;
    /// Takes a key typed in, hidden as it is typed.
    Ref<TextField> privateKeyInput;
    Ref<Object> cancelSwitchAccBtn;
    Ref<Object> lobbyPanel;
    Ref<Object> inRoomPanel;
    Ref<Object> invalidPrivateKey;
    Ref<Object> txConfirmPanel;
    Ref<Object> insufficientBalance;
    Ref<Object> switchAccountPanel;
};

/// The lobby: the way into either match, and a small account kept on this device alone.
class LobbyUI_SheepFight : public With<LobbyValues> {
public:
    void SwitchPanel(const std::string& panelName);
    /// Sets up an account with the key of the settings.
    void CreateAccount();
    /// Sets up an account with the key typed in.
    void ImportAccount();
    /// Opens the account panel.
    void SwitchAccount();
    static void LocalGame(const std::string& scenceName);
    void QuitGame();
    /// Into a room of players that are ready: here, the match against the computer.
    static void CheckPlayersReady();
    /// Gives up the account and goes home, to the hub.
    static void GoBackToHomePage();
    static void Enable(const Ref<Object>& object) {
        if (object) object->setActive(true);
    }
    static void Disable(const Ref<Object>& object) {
        if (object) object->setActive(false);
    }
    void SetAccount(const std::string& text) { address->text = text; }
    void SetBalance(const std::string& text) { balance->text = text; }

    void onStart() override;

private:
    void storeKey(const std::string& key);
};

struct ModeValues {
    /// 0, 1 or 2.
    Ref<Slider> Modeselct;
    /// The level's name.
    Ref<Label> modes;
};

/// Carries the level slider's choice to the computer.
class ModeSlection_SheepFight : public With<ModeValues> {
public:
    /// Takes the level at `value`; any other value leaves it as it was.
    void choose(float value);

    void onStart() override;
};

struct ContractValues {
    /// The account's name, which is shown and may be copied.
    std::string from;
};

/// The account: its key, kept in the device's protected storage. It lives for the rest of the run,
/// and once a key is stored it says every second that the account is ready to play.
class SheepContract_SheepFight
    : public With<ContractValues, Singleton_SheepFight<SheepContract_SheepFight>> {
public:
    std::string privateKey;

    /// The key stored on this device, or empty. One left in the plain store by an older version
    /// is moved into protected storage.
    static std::string storedKey();

    void AccountSetup();
    void UpdateBalance();
    void SwitchAccount();
    static void CopyToClipboard(const std::string& text) { device().copyToClipboard(text); }
    void CopyAddress() { CopyToClipboard(from); }
    void CopyPrivateKey() { CopyToClipboard(privateKey); }
    bool balanceRunning() const { return balanceRunning_; }

    void onStart() override { AccountSetup(); }

private:
    Routine BalanceInterval();

    bool balanceRunning_ = false;
};

} // namespace vantorel::sheepfight
