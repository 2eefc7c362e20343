/*
 * Runs the lobby: its buttons and panels, the choice of level, and the account key behind them. A
 * new key takes one path, from the create or import button through storeKey() into the secrets,
 * and the contract's SwitchAccount() then reads it back from there. The chosen level goes into a
 * static of the match manager, where the match's controller looks it up.
 */
#include "games/sheepfight/lobby.h"

namespace vantorel::sheepfight {
namespace {

constexpr double kBalanceSeconds = 1;

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

void bind(const Ref<Button>& button, Component& owner, Action action) {
    if (button) button->clicked.connect(owner, std::move(action));
}

} // namespace

void LobbyUI_SheepFight::onStart() {
    // The account panel opens by itself on the first visit, and then cannot be cancelled.
    if (store().integer(kFirstTimeKey).value_or(0) != 0) {
        show(switchAccountPanel, false);
    } else {
        show(cancelSwitchAccBtn, false);
        show(switchAccountPanel, true);
        store().setInteger(kFirstTimeKey, 1);
    }
    show(invalidPrivateKey, false);
    bind(quitButton, *this, [this] { QuitGame(); });
    bind(importButton, *this, [this] { ImportAccount(); });
    bind(createAccButton, *this, [this] { CreateAccount(); });
    bind(switchAccountButton, *this, [this] { SwitchAccount(); });
    bind(copyAddressButton, *this, [] { SheepContract_SheepFight::Instance().CopyAddress(); });
    bind(copyPrivButton, *this, [] { SheepContract_SheepFight::Instance().CopyPrivateKey(); });
    show(insufficientBalance, false);
    show(txConfirmPanel, false);
    if (lobbyPanel) SwitchPanel(lobbyPanel->name);
    GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    // The sheep weights of the last match are wiped here, so the next one starts from nothing.
    match.winstaceWeights.fill(0);
    match.binstaceWeights.fill(0);
    SheepContract_SheepFight::Instance().UpdateBalance();
}

// A name that fits neither panel hides both.
void LobbyUI_SheepFight::SwitchPanel(const std::string& panelName) {
    if (lobbyPanel) lobbyPanel->setActive(lobbyPanel->name == panelName);
    if (inRoomPanel) inRoomPanel->setActive(inRoomPanel->name == panelName);
}

void LobbyUI_SheepFight::storeKey(const std::string& key) {
    show(invalidPrivateKey, false);
    // The key has to be saved before SwitchAccount(), which takes it from the secrets and not from
    // an argument.
    secrets().set(kPrivateKeyKey, key);
    SheepContract_SheepFight::Instance().SwitchAccount();
    show(switchAccountPanel, false);
}

void LobbyUI_SheepFight::CreateAccount() { storeKey(settings().keyText); }

void LobbyUI_SheepFight::ImportAccount() {
    storeKey(privateKeyInput ? privateKeyInput->text : std::string());
}

void LobbyUI_SheepFight::SwitchAccount() {
    show(switchAccountPanel, true);
    show(cancelSwitchAccBtn, true);
}

void LobbyUI_SheepFight::LocalGame(const std::string& scenceName) { scene().load(scenceName); }

void LobbyUI_SheepFight::CheckPlayersReady() { LocalGame(kComputerScene); }

void LobbyUI_SheepFight::GoBackToHomePage() {
    destroyObjectOf(SheepContract_SheepFight::instance);
    scene().load(kHub);
}

void LobbyUI_SheepFight::QuitGame() {
    show(txConfirmPanel, true);
    show(txConfirmPanel, false);
}

void ModeSlection_SheepFight::onStart() {
    Modeselct->changed.connect(*this, [this](float value) {
        // The slider goes back to the middle as its screen closes; that is no choice.
        if (Modeselct->object().active()) choose(value);
    });
    // Called once by hand, so the level and its label match the slider before it is first moved.
    choose(Modeselct->value());
}

void ModeSlection_SheepFight::choose(float value) {
    // Only an exact match sets a level; a value between two levels leaves the old one, and the
    // label shows that.
    for (const Difulty level : {Difulty::Easy, Difulty::Normal, Difulty::Hard}) {
        if (value == static_cast<float>(level)) GameManager_SheepFight::Modes = level;
    }
    if (modes) modes->text = std::string(nameOf(GameManager_SheepFight::Modes));
}

std::string SheepContract_SheepFight::storedKey() {
    // The secrets come first; the plain store is looked at only when they hold no key.
    if (std::optional<std::string> key = secrets().get(kPrivateKeyKey)) return *key;
    std::optional<std::string> plain = store().text(kPrivateKeyKey);
    if (!plain) return {};
    // Copied before the plain entry is erased, so the key is in at least one of the two places
    // throughout.
    secrets().set(kPrivateKeyKey, *plain);
    // A key that lay in the clear leaves the disk now, not a moment later.
    store().erase(kPrivateKeyKey);
    store().flush();
    return *plain;
}

void SheepContract_SheepFight::AccountSetup() {
    privateKey = storedKey();
    if (privateKey.empty()) return;
    store().setText(kNickNameKey, from);
    // AccountSetup() runs again with each switch of account; the flag keeps it from starting a
    // second loop beside the first.
    if (!balanceRunning_) start(BalanceInterval());
}

Routine SheepContract_SheepFight::BalanceInterval() {
    balanceRunning_ = true;
    while (true) {
        UpdateBalance();
        co_await seconds(kBalanceSeconds);
    }
}

void SheepContract_SheepFight::UpdateBalance() {
    // Without a match manager there is no flag to set, and the call does nothing.
    if (GameManager_SheepFight* match = GameManager_SheepFight::Existing()) match->balanceOK = true;
}

void SheepContract_SheepFight::SwitchAccount() {
    if (GameManager_SheepFight* match = GameManager_SheepFight::Existing())
        match->balanceOK = false;
    AccountSetup();
    UpdateBalance();
}

} // namespace vantorel::sheepfight
