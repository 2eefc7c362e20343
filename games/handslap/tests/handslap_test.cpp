#include <gtest/gtest.h>

#include "games/handslap/game.h"
#include "games/handslap/match.h"
#include "tools/rig/rig.h"

namespace vantorel::handslap {
namespace {

TEST(HandSlap, Placeholder) {}

} // namespace
} // namespace vantorel::handslap
