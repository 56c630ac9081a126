#pragma once
// The open project's lists of named outlines: kind 2, "ListaPoligonos", the
// project's outlines that floors and spaces refer to by name, written into
// the project file; kind 3, "ListaPrograma", outlines the program keeps for
// its own work.  Each kind has one list in the project's set
// (core/ObjetosProyecto.h), made on first request.
#include "core/Contenedor.h"

#include <cstdint>

class bdPoligonos : public Contenedor {
 public:
  static constexpr std::uint8_t LISTA_PROYECTO = 2;
  static constexpr std::uint8_t LISTA_PROGRAMA = 3;

  // The project's list (kind 2).
  static bdPoligonos* dameInstancia();
  // The list of kind 2 or 3; null for any other kind (and nothing created).
  static bdPoligonos* dameLista(std::uint8_t tipoLista);

  std::uint8_t dameTipoLista() const { return tipoLista_; }

  // Removes and deletes every polygon.
  void vaciar();
  // Empties this list and destroys it: the next request of its kind makes a
  // new one.  The list must not be used afterwards.
  void liberar();

  // "Nombre": the list's name.
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  // The banner, then every polygon's record in order.
  void escribirBDL(std::ostream& fichero) override;

  ~bdPoligonos() override;

  // The two lists as the project's set keeps them.
  struct Listas;

 private:
  bdPoligonos(const std::string& nombre, std::uint8_t tipoLista);

  std::uint8_t tipoLista_;
};
