// The tables of the terminal-unit kinds.
#include "hvac/terminals/UnidadesTerminales.h"

namespace {

using namespace hvac::campos;

const FilaHVAC kNombre = tabla("Nombre", "@nombre");
const FilaHVAC kTipo = tabla("Tipo", "@grupo");
const FilaHVAC kZona = tabla("Zona abastecida", "@zona");

CampoHVAC sinClave(CampoHVAC c) {
  c.sinClave = true;
  return c;
}

}  // namespace

const DescripcionUnidad UT_AguaCaliente::kDescripcion{
    TIPO, "UT_AguaCaliente", "U.T. De Agua Caliente", true,
    {real("capNom", 1, 0, 1e16f, 4.0, 4.0), real("dtTermostato", 1, 0.1f, 10.0f, 1.0, 1.0)},
    {"capNom", "dtTermostato"},
    {"capNom", "dtTermostato", "zona", "multiplicador"},
    {kNombre, kTipo, kZona, regla(), prop({"Capacidad o potencia máxima (kW)"}, "capNom"), regla()}};

const DescripcionUnidad UT_ImpulsionAire::kDescripcion{
    TIPO, "UT_ImpulsionAire", "U.T. De impulsión de aire", false,
    {real("vImpulsionNom", 1, 0, 1e16f, 1200.0, 1200.0),
     real("proporcionvVentilacion", 5, 0, 1.0f, 0.0, 0.0),  // a share of the supplied air
     sinClave(real("dtTermostato", 2, 0, 1e16f, 0.0, 0.0))},
    {"vImpulsionNom"},
    {"vImpulsionNom", "zona", "multiplicador"},
    {kNombre, kTipo, kZona, regla(),
     prop({"Caudal nominal del", "aire impulsado (m³/h)"}, "vImpulsionNom"), regla(),
     tabla("Ancho de banda del termostato (ºC)", "dtTermostato")}};

const DescripcionUnidad UT_ED_UnidadInterior::kDescripcion{
    TIPO, "UT_ED_UnidadInterior", "U.T. Unidad Interior", false,
    {real("capTotRefNom", 1, 0, 1e16f, 4.0, 4.0),
     hastaCampo(real("capSenRefNom", 4, 0, 1e16f, 4.0 * 0.65, 0.65, 0), 0),
     real("capCalNom", 1, 0, 1e16f, 4.0, 4.0),
     real("vImpulsionNom", 1, 0, 1e16f, 300 * 4.0, 300, 0),
     hastaCampo(real("vVentilacion", 1, 0, 0, 0.0, 0.0), 3),
     real("dtTermostato", 1, 0.1f, 10.0f, 1.0, 1.0)},
    {"capTotRefNom", "capSenRefNom", "capCalNom", "vImpulsionNom", "vVentilacion", "dtTermostato"},
    {"vImpulsionNom", "zona", "capTotRefNom", "capSenRefNom", "capCalNom", "vVentilacion",
     "dtTermostato", "multiplicador"},
    {kNombre, kTipo, kZona, regla(),
     prop({"Capacidad total máxima", "de refrigeración en", "condiciones nominales (kW)"},
          "capTotRefNom"),
     regla(),
     prop({"Capacidad sensible", "máxima de refrigeración", "condiciones nominales (kW)"},
          "capSenRefNom"),
     regla(),
     prop({"Capacidad calorífica máxima ", "en condiciones nominales (kW)"}, "capCalNom"), regla(),
     prop({"Caudal nominal de", "aire impulsado por", "la unidad interior (m³/h)"}, "vImpulsionNom"),
     regla(),
     prop({"Caudal de aire exterior", "impulsado por la", "unidad interior (m³/h)"}, "vVentilacion"),
     regla(), tabla("Ancho de banda del termostato (ºC)", "dtTermostato")}};
