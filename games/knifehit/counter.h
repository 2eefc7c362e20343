#pragma once

#include "shell/shell.h"

namespace vantorel::knifehit {

struct CounterPieces {
    Template knifeIcon;
    /// From one icon to the next, in the row's units.
    Vec2 spacing{};
    /// A knife that glanced off, broken, in place of the whole one.
    std::string brokenPicture;
    /// A knife still to throw, thrown, and bounced off.
    Colour activeColor = kWhite;
    Colour deactiveColor = kInk.withAlpha(0.35f);
    Colour FailedShotsColor = kRed;
};

/// A side's row of knife icons: from the first, those thrown or lost, then those still to throw.
class KnifeRow : public With<CounterPieces> {
public:
    std::vector<Ref<Object>> iconList;

    /// A fresh row of `totalKnife` waiting knives.
    void setUpCounter(int totalKnife);
    /// The side has had `val` knives so far; the lost ones stay marked.
    void setHitedKnife(int val);
    /// The knife at index `val` was lost; any other value is ignored.
    void SetFailedShotsColor(int val);

private:
    static Colour colourOf(const Object& icon);
    static void paint(Object& icon, Colour colour);
};

class KnifeCounter : public KnifeRow {
public:
    static inline Ref<KnifeCounter> intance;
    void onCreate() override { claim(intance, *this); }
};

class KnifeCounter_Bue : public KnifeRow {
public:
    static inline Ref<KnifeCounter_Bue> intance;

    /// Notes in the log that a knife of this row was lost.
    void ClickMe() const { logInfo("click me {}", object().name); }
    /// Takes the whole row away.
    void DeleteAfterGameOver() { setUpCounter(0); }
    void SetFailedShotsColor(int val) {
        KnifeRow::SetFailedShotsColor(val);
        if (val >= 0 && val < static_cast<int>(iconList.size())) ClickMe();
    }

    void onCreate() override { claim(intance, *this); }
};

} // namespace vantorel::knifehit
