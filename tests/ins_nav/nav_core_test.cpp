// Navigation core routines on a unit record set up by hand.
#include <gtest/gtest.h>

#include "tests/ins_nav/nav_fixture.h"

namespace {
using namespace nav_test;
}  // namespace
