#pragma once

#include "games/carrom/pieces.h"
#include "games/carrom/sounds.h"

namespace vantorel::CarromGameAI {

/// Knocks whenever something meets its rim.
class BoundrySound_CaromGameNormal : public Component {
public:
    explicit BoundrySound_CaromGameNormal(Clips clips) : BoundrySOund(std::move(clips)) {}

    void onStart() override { Audio = object().get<AudioSource>(); }
    void onContactEnter(const Contact& /*contact*/) override {
        Audio->playOnce(*random().pick(BoundrySOund));
    }

private:
    Clips BoundrySOund;
    Ref<AudioSource> Audio;
};

} // namespace vantorel::CarromGameAI

namespace vantorel::CarromGame {

/// Adds the weight of a striker to the knock.
class disableCollider_CaromGame : public Component {
public:
    std::vector<Ref<AudioSource>> breakshots;

    void onContactEnter(const Contact& contact) override {
        if (contact.other.object().tag != CarromGameAI::kStrikerTag) return;
        logInfo("Striked");
        breakshots.at(0)->play();
    }
};

} // namespace vantorel::CarromGame
