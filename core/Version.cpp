#include "core/Version.h"

Version* Version::instancia_ = nullptr;

Version* Version::dameInstancia() {
  if (!instancia_) instancia_ = new Version();
  return instancia_;
}

void Version::destruirInstancia() {
  delete instancia_;
  instancia_ = nullptr;
}
