#pragma once
// Base of all HVAC equipment: boilers, electric heating, heat
// pumps, direct-expansion units, constant-efficiency equipment and
// hot-water storage tanks.  An equipment lives in one equipment list
// (bdEquipos) and names its correction factors, one per curve slot of its
// kind, "Sin Definir" for a slot without one.
#include "core/Contenedor.h"

#include <cstdint>
#include <string>
#include <vector>

class Equipos : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 70;
  // The name of an unassigned curve slot.
  static constexpr const char* kSinDefinir = "Sin Definir";

  explicit Equipos(const std::string& nombre);

  int dameNumeroFactores() const { return static_cast<int>(factores.size()); }
  // 0 <= i < dameNumeroFactores(); other indexes throw std::out_of_range.
  const std::string& dameFactor(int i) const;
  // The slot takes the name without its double quotes.
  void ponFactor(int i, const std::string& nombre);

  const std::string& dameNombreAnterior() const { return nombreAnterior; }
  void ponNombreAnterior(const std::string& texto) { nombreAnterior = texto; }
  int dameMultiplicador() const { return multiplicador; }

  // Copies the correction factors that the slots name from the standard
  // list into the program list, where that list has none of the name; one
  // box when some slot is assigned, one for each name the standard list
  // lacks.  Unassigned slots are skipped.  The text is not used.
  void importarTablas(const std::string& texto) override;
  // True when a system of the program system list names this equipment
  // (by its current name) among its equipment.
  bool estaEnUso() override;

 protected:
  // Appends n unassigned slots (a kind's constructor).
  void anadirRanuras(int n);

  std::string nombreAnterior;
  std::vector<std::string> factores;
  std::int32_t multiplicador = 1;
};
