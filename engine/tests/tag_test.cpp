/*
 * Checks that tags compare, hash and print by their names, and that a scene finds objects by the
 * tags they carry at the moment of asking. The first tests need no engine; the last one changes
 * tags and asks again without a step between.
 */
#include <unordered_set>

#include "engine/tests/fixture.h"

namespace vantorel {
namespace {

TEST(Tags, AreTheSameExactlyWhenTheirNamesAre) {
    const std::string puck = "Puck";
    EXPECT_EQ(Tag("Puck"), Tag(puck));
    // This view of four letters is followed by an "s" rather than a terminator, so its length has
    // to be respected.
    EXPECT_EQ(Tag("Puck"), Tag(std::string_view("Pucks").substr(0, 4)));
    EXPECT_EQ(Tag("Puck").number(), Tag(puck).number());
    // Near misses: case, a letter less or more, a trailing space and nothing.
    for (const char* other : {"puck", "Puc", "Pucks", "Puck ", ""}) {
        EXPECT_NE(Tag("Puck"), Tag(other)) << other;
    }
    const std::unordered_set<Tag> seen{Tag("Wall"), Tag("Puck"), Tag(puck)};
    EXPECT_EQ(seen.size(), 2u);
}

TEST(Tags, AreEmptyByDefaultAndGiveTheirNamesBack) {
    EXPECT_TRUE(Tag().empty());
    EXPECT_EQ(Tag(), Tag(""));
    EXPECT_EQ(Tag().name(), "");
    EXPECT_FALSE(Tag("Goal").empty());
    EXPECT_EQ(Tag("Goal").name(), "Goal");
    EXPECT_EQ(fmt::format("[{}]", Tag("Goal")), "[Goal]");
}

using Tagging = EngineTest;

TEST_F(Tagging, FindsTheActiveObjectsOfATagAsTheyAreNow) {
    const Tag coin{"Coin"};
    Object& first = scene().create({.name = "first", .tag = "Coin"});
    scene().create({.name = "other", .tag = "Coins"});
    Object& later = scene().create({.name = "later"});
    EXPECT_TRUE(later.tag.empty());
    later.tag = coin;
    // It carries the tag but is inactive, so the search leaves it out.
    first.child({.name = "hidden", .tag = coin, .active = false});

    const auto names = [](const std::vector<Object*>& objects) {
        std::vector<std::string> found;
        for (const Object* object : objects) found.push_back(object->name);
        return found;
    };
    EXPECT_EQ(names(scene().findAllTagged(coin)), (std::vector<std::string>{"first", "later"}));
    EXPECT_EQ(scene().findTagged("Coin"), &first);
    // Clearing the tag takes effect at once, and the next object is found instead.
    first.tag = {};
    EXPECT_EQ(scene().findTagged(coin), &later);
    EXPECT_EQ(scene().findTagged("Nothing"), nullptr);
}

} // namespace
} // namespace vantorel
