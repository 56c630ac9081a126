#pragma once
// The equipment kinds (codes 71 to 78), each described by its table in
// TiposEquipo.cpp, and the element name of each kind by type code.
#include "hvac/equipment/EquipoDescrito.h"

#include <cstdint>

namespace hvac {
// The class (element) name of an equipment kind; null for a code that is
// no equipment.
const char* etiquetaEquipo(std::uint8_t tipo);
}  // namespace hvac

// Electric or fuel boiler.
class EQ_Caldera : public EquipoDescrito {
 public:
  static constexpr std::uint8_t TIPO = 71;
  static const DescripcionEquipo kDescripcion;
  explicit EQ_Caldera(const std::string& nombre) : EquipoDescrito(nombre, kDescripcion) {}
};

// Air-to-air heat pump (direct expansion): heats and cools.
class EQ_ED_AireAire_BDC : public EquipoDescrito {
 public:
  static constexpr std::uint8_t TIPO = 72;
  static const DescripcionEquipo kDescripcion;
  explicit EQ_ED_AireAire_BDC(const std::string& nombre) : EquipoDescrito(nombre, kDescripcion) {}
};

// Air-to-water heat pump.
class EQ_ED_AireAgua_BDC : public EquipoDescrito {
 public:
  static constexpr std::uint8_t TIPO = 73;
  static const DescripcionEquipo kDescripcion;
  explicit EQ_ED_AireAgua_BDC(const std::string& nombre) : EquipoDescrito(nombre, kDescripcion) {}
};

// Cooling-only air-to-air unit (direct expansion).
class EQ_ED_AireAire_SF : public EquipoDescrito {
 public:
  static constexpr std::uint8_t TIPO = 74;
  static const DescripcionEquipo kDescripcion;
  explicit EQ_ED_AireAire_SF(const std::string& nombre) : EquipoDescrito(nombre, kDescripcion) {}
};

// Heating, cooling or both at one fixed efficiency each ("daCal", "daRef").
class EQ_RendimientoCte : public EquipoDescrito {
 public:
  static constexpr std::uint8_t TIPO = 75;
  static const DescripcionEquipo kDescripcion;
  explicit EQ_RendimientoCte(const std::string& nombre) : EquipoDescrito(nombre, kDescripcion) {}
  bool daCalefaccion();
  bool daRefrigeracion();
  // The summary row of the report's constant-efficiency block.
  void rellenarRejilla2(plataforma::InformePDF& documento) override;

 protected:
  // The efficiency of a service it does not give is left out.
  bool escribeCampo(const std::string& clave) const override;
};

// Single-zone electric heating.
class EQ_CalefaccionElectrica : public EquipoDescrito {
 public:
  static constexpr std::uint8_t TIPO = 76;
  static const DescripcionEquipo kDescripcion;
  explicit EQ_CalefaccionElectrica(const std::string& nombre)
      : EquipoDescrito(nombre, kDescripcion) {}
};

// Hot-water storage tank: in use while a program system names it as its
// tank.
class EQ_Acumulador_AC : public EquipoDescrito {
 public:
  static constexpr std::uint8_t TIPO = 77;
  static const DescripcionEquipo kDescripcion;
  explicit EQ_Acumulador_AC(const std::string& nombre) : EquipoDescrito(nombre, kDescripcion) {}
  bool estaEnUso() override;
};

// Outdoor unit of a multi-split direct-expansion installation.
class EQ_ED_UnidadExterior : public EquipoDescrito {
 public:
  static constexpr std::uint8_t TIPO = 78;
  static const DescripcionEquipo kDescripcion;
  explicit EQ_ED_UnidadExterior(const std::string& nombre)
      : EquipoDescrito(nombre, kDescripcion) {}
};
