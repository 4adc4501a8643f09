/*
 * Creates an object under a parent, finds it by name and checks its parent.
 */
#include <gtest/gtest.h>

#include "platform/runtime.h"

namespace qv {
namespace {

TEST(RuntimeSmoke, CreatesAndFindsObjects) {
    Runtime rt;
    GameObject& a = rt.CreateObject("a");
    rt.CreateObject("b", &a);
    EXPECT_EQ(rt.Find("b")->Parent(), &a);
}

}  // namespace
}  // namespace qv
