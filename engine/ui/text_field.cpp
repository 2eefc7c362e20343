/*
 * Edits a line of UTF-8 while `editing_` is set, and rewrites the label in every frame. A click
 * sets the flag through `letGo`; `edit` applies the frame's keys and then decides whether typing
 * goes on.
 */
#include "engine/ui/text_field.h"

namespace vantorel {
namespace {

constexpr float kPlaceholderOpacity = 0.65f;

/// Whether a byte of UTF-8 begins a character.
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

int charactersIn(const std::string& text) {
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

// Strips continuation bytes back to the lead byte, then that too, so a three-byte character goes
// whole.
void dropLastCharacter(std::string& text) {
    while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

} // namespace

void TextField::onFrame() {
    if (editing_) edit();
    show();
}

void TextField::onDisable() {
    Widget::onDisable();
    // The base class ends the hold with `letGo(false)`, which leaves this flag alone, so it is
    // cleared here.
    editing_ = false;
}

void TextField::edit() {
    const std::string before = text;
    if (input().pressed(Key::Backspace)) dropLastCharacter(text);
    text += input().typed();
    while (charactersIn(text) > limit) dropLastCharacter(text);
    // Compared after the trimming, so typing into a full field reports nothing.
    if (text != before) changed.emit(text);

    const bool touchedElsewhere =
        std::ranges::any_of(input().everyTouch(), [this](const Touch& touch) {
            return touch.began() && !covers(touch.position);
        });
    editing_ = interactable && !touchedElsewhere && !input().pressed(Key::Enter) &&
               !input().pressed(Key::Back);
}

void TextField::show() const {
    std::string shown = masked ? "" : text;
    for (int i = 0; masked && i < charactersIn(text); ++i) shown += "•";
    const bool blank = text.empty() && !editing_;
    label->text = blank ? placeholder : shown + (editing_ ? "|" : "");
    label->object().opacity = blank ? kPlaceholderOpacity : 1;
}

} // namespace vantorel
