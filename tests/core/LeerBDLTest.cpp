#include "core/LeerBDL.h"

#include <gtest/gtest.h>

TEST(LeerBDL, LeeUnValorDeUnRegistro) {
  auto bdl = LeerBDL::desdeTexto("\"S1\" = SPACE\n   AREA = 12.5\n   ..\n");
  LeerBDL s(bdl, "SPACE", "S1");
  float a = 0;
  EXPECT_EQ(s.leerReal("AREA", a), 0);
  EXPECT_FLOAT_EQ(a, 12.5f);
}
