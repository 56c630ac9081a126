#include "core/Version.h"

#include <gtest/gtest.h>

TEST(Version, EmpiezaEnModoCeroYGuardaElQueSeLeDa) {
  Version::destruirInstancia();
  Version* v = Version::dameInstancia();
  EXPECT_EQ(v->dameVersion(), Version::kVatro);
  v->ponVersion(Version::kMurvaneRux);
  EXPECT_EQ(Version::dameInstancia()->dameVersion(), 4);
  v->ponVersion(Version::kVatro);
  EXPECT_EQ(Version::dameInstancia()->dameVersion(), 0);
  Version::dameInstancia()->ponVersion(Version::kTemudaro);
  Version::destruirInstancia();
  EXPECT_EQ(Version::dameInstancia()->dameVersion(), Version::kVatro);
}
