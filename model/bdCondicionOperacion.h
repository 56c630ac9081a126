#pragma once
// The operating-condition libraries: kind 0 the standard list
// ("BDCondicionesEstandar"), kind 3 the project's list
// ("BDCondicionesPrograma"), each with the names of the conditions the
// project uses.
//
// This is the least the spaces need of them: the lists, their used names
// and the visible names of their conditions.  The full libraries with their
// records replace it.
#include "library/bdLibreria.h"

#include <string>
#include <vector>

class bdCondicionOperacion : public bdLibreria {
 public:
  bdCondicionOperacion(const std::string& nombre, std::uint8_t tipoLista);
  ~bdCondicionOperacion() override;

  // The list of the kind, made on first use; null for a kind without a list.
  static bdCondicionOperacion* dameInstancia(std::uint8_t tipo);
  static bdCondicionOperacion* existente(std::uint8_t tipo);
  void destruirInstancia() override;

  // Adds the name to the used names unless it is there already.
  void anadirUsada(const std::string& nombre);
  const std::vector<std::string>& dameUsadas() const { return usadas_; }
  // Appends the text attribute "NombreV" of every condition, in list order.
  void dameNombresV(std::vector<std::string>& lista);

 private:
  std::vector<std::string> usadas_;
};
