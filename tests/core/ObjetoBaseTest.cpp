#include "core/ObjetoBase.h"
#include <gtest/gtest.h>
TEST(ObjetoBase, Compila) { ObjetoBase o("a"); EXPECT_EQ(o.dameNombre(), "a"); }
