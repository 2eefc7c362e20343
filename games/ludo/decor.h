#pragma once

#include "games/ludo/seating.h"

namespace vantorel::ludo {

/// Shows whose turn it is.
class BoardHighlighter : public Component {
public:
    /// The glow round each colour's yard, and its turn banner.
    PerColour<Ref<Object>> images;
    PerColour<Ref<Object>> turnBadges;

    void ShowBG(TokenType section) const { show(section, true); }
    void HideBG() const {
        for (const TokenType section : kColours) show(section, false);
    }

    void onCreate() override { HideBG(); }

private:
    void show(TokenType section, bool shown) const {
        images[section]->setActive(shown);
        turnBadges[section]->setActive(shown);
    }
};

struct SortOrderOptions {
    int sortingOrderBase = 5000;
    int offset = 0;
    /// Raise it to tell apart things that stand less than a unit apart.
    float ordersPerUnit = 1;
};

/// Draws its object in front of those that stand higher up the screen.
class PawnSortOrder : public With<SortOrderOptions> {
public:
    void onLateFrame() override {
        object().order = static_cast<int>(static_cast<float>(sortingOrderBase - offset) -
                                          object().position().y * ordersPerUnit);
    }
};

struct OrnamentOptions {
    float minSeconds = 6;
    float maxSeconds = 12;
};

/// Now and then has its animator "Jump" or "Rotate".
class ScreenOrnament : public With<OrnamentOptions> {
public:
    void onStart() override {
        constexpr OrnamentOptions kLeast;
        minSeconds = std::max(minSeconds, kLeast.minSeconds);
        maxSeconds = std::max(maxSeconds, kLeast.maxSeconds);
        delayTime = maxSeconds;
    }

    void onFrame() override {
        timer += clock().delta();
        if (timer < delayTime) return;
        timer = 0;
        delayTime = random().real(minSeconds, maxSeconds);
        object().get<Animator>().setTrigger(static_cast<int>(delayTime) % 2 == 1 ? "Jump"
                                                                                 : "Rotate");
    }

private:
    float timer = 0;
    float delayTime = 0;
};

} // namespace vantorel::ludo
