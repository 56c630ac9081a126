#pragma once
// The demand results of the whole building: its annual and monthly heating
// and cooling demand and the table of its spaces, read from the building
// section of the demand summary.  It is the root of the tree of result
// objects: its children are the floor results.  Destroying it throws the
// common chart ranges away (the next results get a fresh store).
#include <array>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "results/groups/UnionResEspacio.h"

class LectorResultados;

// One row of the building's table of spaces.
struct FilaEspacioEdificio {
  std::string nombre;
  float area = 0.0f;         // m2 (the total row: the building's area)
  int multiplicador = 0;     // number of equal spaces; not set for the total row
  float calefaccion = 0.0f;  // annual heating demand, kWh/m2
  float refrigeracion = 0.0f;
};

class ResEdificio : public Contenedor {
 public:
  explicit ResEdificio(const std::string& nombre);
  ~ResEdificio() override;

  // The building section, from its heading "RESULTADOS A NIVEL EDIFICIO"
  // to the total row of the table of spaces.  False when the section is
  // not whole; nothing is kept then.
  bool leerEdificio(LectorResultados& lector);

  // "nZonas": the number of spaces of the table.
  void dameAtributoReal(const std::string& nombre, float& valor) override;
  void dameAtributoEntero(const std::string& nombre, int& valor) override;
  void leerFormulario() override {}
  // Fills the building results form (when the forms are installed).
  void mostrar() override;
  // End of the peak-load reading: nothing to do.
  void terminarCargas() {}

  float calefaccionAnual = 0.0f;
  float refrigeracionAnual = 0.0f;
  std::array<float, 12> calefaccionMensual{};
  std::array<float, 12> refrigeracionMensual{};
  int numEspacios = 0;
  // numEspacios rows in file order, then the "TOTAL" row.
  std::vector<FilaEspacioEdificio> tablaEspacios;
  // Every space result, in reading order, once the load files are attached.
  UnionResEspacio todosEspacios;
};

// The building section of a demand summary as the engine writes it, read and
// checked.  Shared by the building results and the compliance results.
struct SeccionEdificio {
  float calefaccionAnual = 0.0f;
  float refrigeracionAnual = 0.0f;
  std::array<float, 12> calefaccionMensual{};
  std::array<float, 12> refrigeracionMensual{};
  // The space rows, then the "TOTAL" row.
  std::vector<FilaEspacioEdificio> filas;

  int numEspacios() const { return filas.empty() ? 0 : static_cast<int>(filas.size()) - 1; }
  bool leer(LectorResultados& lector);
};
