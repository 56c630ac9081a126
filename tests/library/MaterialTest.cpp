#include "library/Material.h"

#include <gtest/gtest.h>

TEST(MaterialTest, Construye) {
  Material m("M");
  EXPECT_EQ(m.dameTipo(), 13);
}
