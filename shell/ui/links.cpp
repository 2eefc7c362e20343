#include "shell/ui/links.h"

namespace vantorel {
namespace {

/// How long the share sheet has to come up and take the focus.
constexpr double kSheetPatience = 1;

bool isTap(const Touch& touch) { return !touch.cancelled() && !touch.dragged; }

} // namespace

void OptionPopUp::onRelease(const Touch& touch) {
    const auto link = isTap(touch) ? object().get<Label>().linkAt(touch.position) : std::nullopt;
    if (!link) return;
    if (isWebAddress(link->id)) return device().openLink(link->id);
    ClickedOnLink.emit(link->text);
}

EventTriggerListener& EventTriggerListener::Get(Object& go) {
    if (!go.find<Control>()) go.add<Control>();
    auto* listener = go.find<EventTriggerListener>();
    return listener ? *listener : go.add<EventTriggerListener>();
}

void EventTriggerListener::onRelease(const Touch& touch) {
    if (isTap(touch)) onClick.emit(object());
}

void ShareAction::ShareNow() {
    if (!isProcessing) start(share());
}

Routine ShareAction::share() {
    isProcessing = true;
    device().share({.type = "text/plain",
                    .subject = "Vantorel",
                    .text = "Enjoy the Game: " + settings().storeLink,
                    .title = "Share your high score"});
    // The game still has the focus at the tap, so it first waits for the sheet to take that away.
    const Stopwatch waiting;
    co_await until([&] { return !isFocus || waiting.passed(kSheetPatience); });
    co_await until([&] { return isFocus; });
    isProcessing = false;
}

} // namespace vantorel
