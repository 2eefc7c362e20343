/*
 * Keeps a row of knife icons in step with a side's throws by recolouring them. setUpCounter must
 * come first, since the other two only touch icons it has made.
 */
#include "games/knifehit/counter.h"

namespace vantorel::knifehit {

Colour KnifeRow::colourOf(const Object& icon) { return icon.get<Sprite>().colour; }

void KnifeRow::paint(Object& icon, Colour colour) { icon.get<Sprite>().colour = colour; }

void KnifeRow::setUpCounter(int totalKnife) {
    for (const auto& icon : iconList) {
        if (icon) destroy(*icon);
    }
    iconList.clear();
    for (int i = 0; i < totalKnife; ++i) {
        Object& icon = object().spawn(knifeIcon);
        icon.setLocalPosition(spacing * static_cast<float>(i));
        paint(icon, activeColor);
        iconList.emplace_back(icon);
    }
}

void KnifeRow::setHitedKnife(int val) {
    for (int i = 0; i < static_cast<int>(iconList.size()); ++i) {
        Object& icon = *iconList[static_cast<std::size_t>(i)];
        // The colour is the only record that a knife was lost, so FailedShotsColor must differ
        // from the other two.
        if (colourOf(icon) == FailedShotsColor) continue;
        // With val 2 in a row of 5, the first two turn deactiveColor and three stay active.
        paint(icon, i < val ? deactiveColor : activeColor);
    }
}

void KnifeRow::SetFailedShotsColor(int val) {
    if (val < 0 || val >= static_cast<int>(iconList.size())) return;
    Object& icon = *iconList[static_cast<std::size_t>(val)];
    paint(icon, FailedShotsColor);
    if (!brokenPicture.empty()) icon.get<Sprite>().picture = brokenPicture;
}

} // namespace vantorel::knifehit
