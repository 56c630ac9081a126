#pragma once
// A record of a kind whose class is not part of the program yet (the plan
// drawings; the work plane when the program handed over none): kept as it
// was read and written back as it stands.
#include <iosfwd>
#include <string>

#include "core/ObjetoBase.h"

class RegistroConservado : public ObjetoBase {
 public:
  RegistroConservado(const std::string& nombre, std::string texto);
  // The record's lines as read, each ending in a line feed.
  void escribirBDL(std::ostream& fichero) override;
  const std::string& dameTexto() const { return texto_; }

 private:
  std::string texto_;
};
