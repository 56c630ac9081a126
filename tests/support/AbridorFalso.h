#pragma once
// A desktop without a document viewer, or with one: an "xdg-open" of the
// test's own, first on PATH while it lives, that writes what it was asked
// to open to a file of its folder and ends with the code given (xdg-open
// ends with 3 when it finds no handler).
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "tests/support/TemporalTest.h"

namespace pruebas {

class AbridorFalso {
 public:
  explicit AbridorFalso(int codigo) {
    const char* antes = std::getenv("PATH");
    tenia_ = antes != nullptr;
    if (antes) path_ = antes;
    const std::string programa =
        carpeta_.escribir("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/abiertos\"\nexit " +
                                          std::to_string(codigo) + "\n");
    ::chmod(programa.c_str(), 0755);
    setenv("PATH", (carpeta_.ruta().string() + (tenia_ ? ":" + path_ : std::string())).c_str(), 1);
  }
  ~AbridorFalso() {
    if (tenia_) setenv("PATH", path_.c_str(), 1);
    else unsetenv("PATH");
  }
  AbridorFalso(const AbridorFalso&) = delete;
  AbridorFalso& operator=(const AbridorFalso&) = delete;

  // What it was asked to open, a line each.
  std::string abiertos() const {
    return std::filesystem::exists(carpeta_.ruta() / "abiertos") ? carpeta_.leer("abiertos") : std::string();
  }

 private:
  CarpetaTemporal carpeta_;
  bool tenia_ = false;
  std::string path_;
};

}  // namespace pruebas
