/*
 * Slides an answer button into view and later out again, and hands each click to the round's
 * result as a slot and a player. The way in adds slide() to the local height and the way out
 * subtracts the same amount, so the button ends where it was made.
 */
#include "games/trickycups/answer_button.h"

#include "games/trickycups/result.h"

namespace vantorel::trickycups {
namespace {

constexpr double kSlideSeconds = 1;
/// A row waits this share of the screen's height away from its place.
constexpr float kSlideShare = 1 / 2.25f;

} // namespace

float ClickButtonNumber_TrickyCups::slide() const {
    // On a screen 900 high this is 400, positive for a row that rises.
    return (GoDown ? 1 : -1) * screen().size().y * kSlideShare;
}

void ClickButtonNumber_TrickyCups::onStart() {
    logInfo("screenSize {}", screen().size().x);
    logInfo("Screen Hight {}", screen().size().y);
    btn = object().get<Button>();
    btn->clicked.connect(*this, handler(&ClickButtonNumber_TrickyCups::GetIndex));
    btnImage = object().get<Shape>();
    moveLocalYTo(object(), object().localPosition().y + slide(), kSlideSeconds);
}

void ClickButtonNumber_TrickyCups::GetIndex() {
    finalresult->CheckResult(buttonNumber, playerid);
    logInfo("{}", buttonNumber);
}

void ClickButtonNumber_TrickyCups::MovingAnimation() {
    // Counts from the present height, so the slide in must have finished by now.
    moveLocalYTo(object(), object().localPosition().y - slide(), kSlideSeconds);
}

} // namespace vantorel::trickycups
