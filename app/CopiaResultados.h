#pragma once
// The files a calculation replaces, kept as they were when it started, so
// that a calculation the user cancels leaves them as before: each file's
// bytes, or that it was missing.
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CopiaResultados {
 public:
  // Keeps each file (a program file, found whatever the case of its name).
  void guardar(const std::vector<std::string>& rutas);
  // Every kept file back as it was: its bytes under its name, or no file
  // of that name (in any case) when it was missing.
  void restaurar() const;
  bool vacia() const { return ficheros_.empty(); }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> ficheros_;
};
