#include <gtest/gtest.h>

#include "games/conquest/game.h"
#include "tools/rig/rig.h"

namespace vantorel::conquest {
namespace {

TEST(Conquest, Enters) {
    Rig rig{kGame};
    rig.enter(kGame, Mode::Two);
    rig.wait(5);
}

} // namespace
} // namespace vantorel::conquest
