/*
 * Holds the table of formations and moves teams into them. The people's manager calls up the discs
 * by tag when it starts, then has each team's places worked out from red's table, mirrored in x
 * for blue, and handed to one sliding routine. That routine switches the colliders off for the
 * length of the slide, and single discs are moved by it too.
 */
#include "games/soccer/formations.h"

#include "games/soccer/field.h"
#include "games/soccer/glide.h"

namespace vantorel::soccer {
namespace {

struct Formation {
    const char* name;
    std::array<Vec2, kTeamSize> places;
    glm::vec4 info;
};

// Red's places, the keeper's first, are matched by index to the team's discs. The name counts the
// keeper, so its figures add up to 5. A new row needs FormationManager::formations raised as well.
constexpr std::array<Formation, FormationManager::formations> kFormations{{
    {"1-2-2", {{{-18.5f, 0}, {-13, 5}, {-13, -5}, {-4.5f, 2.5f}, {-4.5f, -2.5f}}}, {100, 1, 0, 0}},
    {"1-3-1", {{{-18.5f, 0}, {-12, 0}, {-8, 3.5f}, {-8, -3.5f}, {-3, 0}}}, {100, 0, 0, 0}},
    {"1-2-1-1", {{{-18.5f, 0}, {-13, 3.5f}, {-13, -3.5f}, {-7, 0}, {-3, 0}}}, {100, 0, 0, 0}},
    {"1-4-0", {{{-17.5f, 0}, {-13, 5.5f}, {-13, 2}, {-13, -2}, {-13, -5.5f}}}, {200, 0, 0, 0}},
    {"1-1-1-1-1",
     {{{-18.5f, 0}, {-14.5f, 2.5f}, {-11, 4.5f}, {-6.5f, 5.5f}, {-1.5f, 5.5f}}},
     {300, 0, 0, 0}},
}};

bool exists(int formationIndex) {
    return formationIndex >= 0 && formationIndex < FormationManager::formations;
}

// The arguments are taken by value because the routine outlives the call that made it. Each disc
// needs a target at its own index.
Routine slideThrough(Team discs, std::vector<Vec2> targets, float speed) {
    std::vector<Vec2> starts;
    for (const Ref<Object>& disc : discs) {
        starts.push_back(disc->position());
        disc->get<Collider>().setEnabled(false);
    }
    const Pose slide = [&](float s) {
        for (std::size_t i = 0; i < discs.size(); ++i)
            discs[i]->setPosition(lerp(starts[i], targets[i], s));
    };
    // The last pose has a share of exactly 1, because smoothstep clamps, so the discs reach their
    // targets before they can collide again.
    co_await glide(speed, slide);
    for (const Ref<Object>& disc : discs) disc->get<Collider>().setEnabled(true);
}

} // namespace

// Units count from 0 here, but from 1 in UnitOptions. Formation 0, unit 1 gives {-13, 4.95, -0.5}.
Vec3 FormationManager::getPositionInFormation(int formationIndex, int unitIndex) {
    if (!exists(formationIndex) || unitIndex < 0 || unitIndex >= kTeamSize) return {};
    return {kFormations[formationIndex].places[unitIndex] + Vec2{0, yFixer}, fixedZ};
}

std::string FormationManager::getFormationString(int formationIndex) {
    return (exists(formationIndex) ? kFormations[formationIndex] : kFormations.front()).name;
}

glm::vec4 FormationManager::getFormationInfo(int formationIndex) {
    return (exists(formationIndex) ? kFormations[formationIndex] : kFormations.back()).info;
}

Team callUp(Tag tag, std::string_view prefix) {
    Team team;
    for (Object* disc : scene().findAllTagged(tag)) {
        team.emplace_back(disc);
        disc->name = fmt::format("{}{}", prefix, team.size());
        // The size is read after the disc has been added, so the first disc gets 1. The lookup is
        // not checked: a disc with this tag must carry UnitOptions.
        disc->find<UnitOptions>()->unitIndex = static_cast<int>(team.size());
    }
    return team;
}

// This is no coroutine itself: the places are worked out during the call, and only the slide takes
// time. With `dir` -1 an x of -13 becomes 13, while y stays.
Routine takeFormation(Team team, int formationIndex, float speed, int dir) {
    std::vector<Vec2> places;
    for (int unit = 0; unit < std::ssize(team); ++unit) {
        const Vec3 place = FormationManager::getPositionInFormation(formationIndex, unit);
        places.emplace_back(place.x * static_cast<float>(dir), place.y);
    }
    return slideThrough(std::move(team), std::move(places), speed);
}

Routine Coach::goToPosition(Team unit, Vec2 pos, float speed) {
    const Ref<Object> disc = unit.at(0);
    disc->get<Body>().stop();
    logInfo("{} position is fixed.", disc->name);
    return slideThrough({disc}, {pos}, speed);
}

void PlayerAI::onStart() {
    playerTeam = callUp(kRedTag, "PlayerUnit-");
    player2Team = callUp(kBlueTag, "Player2Unit-");
    changeFormation(kOpeningFormation, kOpeningSpeed);
}

void PlayerAI::changeFormation(int formationIndex, float speed) {
    start(takeFormation(playerTeam, formationIndex, speed, +1));
    start(takeFormation(player2Team, formationIndex, speed, -1));
}

} // namespace vantorel::soccer
