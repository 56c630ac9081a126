#pragma once
// The terminal-unit lists, one per kind: "ListaTablEstandar",
// "ListaAcrUsuario", "ListaPrograma" (terminal units have no reference
// list).
#include "hvac/library/ListaHVAC.h"

class bdUnidadesTerminales : public ListaHVAC<bdUnidadesTerminales> {
 public:
  static const char* nombreLista(std::uint8_t tipo);

  // The heading "Unidades terminales" when the list has items, then the
  // section of every unit in use.
  void rellenarRejilla(plataforma::InformePDF& documento) override;

 private:
  friend class ListaHVAC<bdUnidadesTerminales>;
  using ListaHVAC::ListaHVAC;
};
