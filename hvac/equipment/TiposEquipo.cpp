// The tables of the equipment kinds and their own operations.
#include "hvac/equipment/TiposEquipo.h"

#include "hvac/library/FilasInforme.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/systems/SistemaBase.h"

namespace {

// The fields' ranges are those of their setters, the editor's and the
// files' alike.  Beyond the kinds' own: a generator's capacity, its
// consumption and an efficiency are divisors of the systems engine (the
// part-load ratio, the energy a load takes), so they lie above 0 (an
// outdoor unit's stay at 0 and above: a multi-split may give one service
// only); a sensible cooling capacity is part of the total one; a tank holds
// some water, which enters it liquid (at most 100 °C).  What lies within
// these ranges but outside a building's plant is named after a read
// (ValoresHabituales.h).

// capacity / 2.8, as the constructors and fallbacks compute it
constexpr double kEntre28 = 0.357142857142857;

using namespace hvac::campos;

const FilaHVAC kNombre = tabla("Nombre", "@nombre");
const FilaHVAC kTipo = tabla("Tipo", "@grupo");
const FilaHVAC kEnergia = tabla("Tipo energia", "@energia");

// The cooling and heating curves of the direct-expansion kinds, with the
// key of each.
const char* const kCurvasBDC[] = {"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T",
                                  "conRef_T",    "conRef_FCP",    "conCal_T",    "conCal_FCP"};
const char* const kCurvasExterior[] = {"conRef_T",    "conRef_FCP",    "conCal_T",    "conCal_FCP",
                                       "capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T"};
const char* const kCurvasSF[] = {"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "conRef_T",
                                 "conRef_FCP"};

template <std::size_t N>
std::vector<CampoHVAC> conCurvas(std::vector<CampoHVAC> campos, const char* const (&curvas)[N],
                                   bool quitaComillas) {
  for (std::size_t i = 0; i < N; ++i)
    campos.push_back(factor(curvas[i], static_cast<int>(i), quitaComillas));
  return campos;
}

template <std::size_t N>
std::vector<const char*> conClaves(std::vector<const char*> claves, const char* const (&curvas)[N]) {
  claves.insert(claves.end(), std::begin(curvas), std::end(curvas));
  return claves;
}

}  // namespace

const char* hvac::etiquetaEquipo(std::uint8_t tipo) {
  switch (tipo) {
    case Equipos::TIPO: return "Equipos";
    case EQ_Caldera::TIPO: return "EQ_Caldera";
    case EQ_ED_AireAire_BDC::TIPO: return "EQ_ED_AireAire_BDC";
    case EQ_ED_AireAgua_BDC::TIPO: return "EQ_ED_AireAgua_BDC";
    case EQ_ED_AireAire_SF::TIPO: return "EQ_ED_AireAire_SF";
    case EQ_RendimientoCte::TIPO: return "EQ_RendimientoCte";
    case EQ_CalefaccionElectrica::TIPO: return "EQ_CalefaccionElectrica";
    case EQ_Acumulador_AC::TIPO: return "EQ_Acumulador_AC";
    case EQ_ED_UnidadExterior::TIPO: return "EQ_ED_UnidadExterior";
    default: return nullptr;
  }
}

// --- Boiler -----------------------------------------------------------------------

const DescripcionEquipo EQ_Caldera::kDescripcion{
    TIPO, "EQ_Caldera", "Caldera eléctrica o de combustible", 4, true, nullptr,
    {texto("tipoEnergia", "Electricidad"), sobreMinimo(real("capNom", 1, 0, 1e16f, 11.0, 11.0)),
     sobreMinimo(real("renNom", 2, 0, 1.0f, 0.92, 0.92)), factor("cap_T", 0, true), factor("ren_T", 1, true),
     factor("ren_FCP_Potencia", 2, true), factor("ren_FCP_Tiempo", 3, true)},
    {"capNom", "renNom", "ren_FCP_Potencia", "ren_FCP_Tiempo", "ren_T", "cap_T", "tipoEnergia"},
    {"capNom", "renNom", "tipoEnergia", "cap_T", "ren_T", "ren_FCP_Potencia", "ren_FCP_Tiempo"},
    {kNombre, kTipo, tabla("Capacidad nominal (kW)", "capNom"),
     tabla("Rendimiento nominal", "renNom"), regla(),
     prop({"Capacidad en función de", "la temperatura de impulsión"}, "cap_T"), regla(),
     prop({"Rendimiento nominal en función", "de la temperatura de impulsión"}, "ren_T"), regla(),
     prop({"Rendimiento en función", "de la carga parcial", "en términos de potencia"},
          "ren_FCP_Potencia"),
     regla(),
     prop({"Rendimiento en función", "de la carga parcial", "en términos de tiempo"},
          "ren_FCP_Tiempo"),
     regla(), tabla("Tipo energia", "tipoEnergia")}};

// --- Air-to-air heat pump ---------------------------------------------------------

const DescripcionEquipo EQ_ED_AireAire_BDC::kDescripcion{
    TIPO, "EQ_ED_AireAire_BDC", "Expansión directa aire-aire bomba de calor", 8, false,
    "Electricidad",
    conCurvas({sobreMinimo(real("capTotRefNom", 2, 0, 1e16f, 4.0, 4.0)),
               hastaCampo(real("capSenRefNom", 2, 0, 1e16f, 0.65 * 4.0, 0.65, 0), 0),
               sobreMinimo(real("conRefNom", 2, 0, 1e14f, 0.4 * 4.0, 0.4, 0)),
               sobreMinimo(real("capCalNom", 2, 0, 1e16f, 4.0, 4.0)),
               sobreMinimo(real("conCalNom", 2, 0, 1e13f, 4.0 * kEntre28, kEntre28, 3)),
               real("vImpulsionNom", 2, 0, 1e11f, 300 * 4.0, 300, 0),
               real("dtTermostato", 2, 0.1f, 10.0f, 1.0, 1.0)},
              kCurvasBDC, true),
    conClaves({"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom",
               "vImpulsionNom", "dtTermostato"},
              kCurvasBDC),
    conClaves({"capTotRefNom", "capSenRefNom", "capCalNom", "conCalNom", "conRefNom",
               "vImpulsionNom", "dtTermostato"},
              kCurvasBDC),
    {kNombre, kTipo, regla(), prop({"Capacidad total refrigeración"}, "capTotRefNom"), regla(),
     prop({"Capacidad sensible", "refrigeración nominal"}, "capSenRefNom"), regla(),
     prop({"Consumo refrigeración nominal"}, "conRefNom"), regla(),
     prop({"Capacidad calefacción nominal"}, "capCalNom"), regla(),
     prop({"Consumo calefacción nominal"}, "conCalNom"), regla(),
     prop({"Caudal aire impulsión nominal"}, "vImpulsionNom"),
     tabla("Dif. temperatura termostato", "dtTermostato"), regla(),
     prop({"Capacidad total refrigeración en", "función temperaturas"}, "capTotRef_T"), regla(),
     prop({"Capacidad total de refrigeración", "en función de la carga parcial"}, "capTotRef_FCP"),
     regla(),
     prop({"Capacidad sensible refrigeración en", "función de temperaturas"}, "capSenRef_T"),
     regla(), prop({"Capacidad calefacción en funcion", "de la temperatura"}, "capCal_T"), regla(),
     prop({"Consumo de refrigeración en funcion", "de la temperatura"}, "conRef_T"), regla(),
     prop({"Consumo de refrigeración en funcion", "de la carga parcial"}, "conRef_FCP"), regla(),
     prop({"Consumo calefacción en funcion", "de la temperatura"}, "conCal_T"), regla(),
     prop({"Consumo calefacción en funcion", "de la carga parcial"}, "conCal_FCP"), regla(),
     kEnergia}};

// --- Air-to-water heat pump -------------------------------------------------------

const DescripcionEquipo EQ_ED_AireAgua_BDC::kDescripcion{
    TIPO, "EQ_ED_AireAgua_BDC", "Expansión directa bomba de calor aire-agua", 3, false,
    "Electricidad",
    {sobreMinimo(real("capNom", 1, 0, 1e16f, 11.0, 11.0)),
     sobreMinimo(real("conNom", 1, 0, 1e16f, 11.0 * kEntre28, kEntre28, 0)), factor("cap_T", 0, false),
     factor("con_T", 1, false), factor("con_FCP", 2, false)},
    {"capNom", "conNom", "cap_T", "con_T", "con_FCP"},
    {"capNom", "conNom", "cap_T", "con_T", "con_FCP"},
    {kNombre, kTipo, tabla("Capacidad nominal", "capNom"), tabla("Consumo nominal", "conNom"),
     regla(), prop({"Capacidad en función", "de las temperaturas"}, "cap_T"), regla(),
     prop({"Consumo en función", "de las temperaturas"}, "con_T"), regla(),
     tabla({"Consumo en función", "de la carga parcial"}, "con_FCP"), regla(), kEnergia}};

// --- Cooling-only air-to-air unit -------------------------------------------------

const DescripcionEquipo EQ_ED_AireAire_SF::kDescripcion{
    TIPO, "EQ_ED_AireAire_SF", "Expansión directa aire-aire sólo frio", 5, false, "Electricidad",
    conCurvas({sobreMinimo(real("capTotRefNom", 1, 0, 1e16f, 4.0, 4.0)),
               hastaCampo(real("capSenRefNom", 2, 0, 1e16f, 0.65 * 4.0, 0.65, 0), 0),
               sobreMinimo(real("conRefNom", 1, 0, 1e16f, 0.4 * 4.0, 0.4, 0)),
               real("vImpulsionNom", 1, 0, 1e16f, 300 * 4.0, 300, 0),
               real("dtTermostato", 1, 0.1f, 10.0f, 1.0, 1.0)},
              kCurvasSF, false),
    conClaves({"capTotRefNom", "capSenRefNom", "conRefNom", "vImpulsionNom", "dtTermostato"},
              kCurvasSF),
    conClaves({"capTotRefNom", "capSenRefNom", "conRefNom", "vImpulsionNom", "dtTermostato"},
              kCurvasSF),
    {kNombre, kTipo, regla(), prop({"Capacidad total", "refrigeración nominal (kW)"}, "capTotRefNom"),
     regla(), prop({"Capacidad sensible", "refrigeración nominal(kW)"}, "capSenRefNom"), regla(),
     prop({"Consumo refrigeración", "nominal"}, "conRefNom"), regla(),
     prop({"Caudal de aire", "impulsión nominal (m³/h"}, "vImpulsionNom"), regla(),
     tabla("Dif. temperatura termostato", "dtTermostato"), regla(),
     prop({"Capacidad total", "refrigeración en función", "de la temperatura"}, "capTotRef_T"),
     regla(),
     prop({"Capacidad total", "refrigeración en función", "de la carga parcial"}, "capTotRef_FCP"),
     regla(),
     prop({"Capacidad sensible", "refrigeración en función", "de la temperatura"}, "capSenRef_T"),
     regla(), prop({"Consumo de", "refrigeración en función", "de la temperatura"}, "conRef_T"),
     regla(), prop({"Consumo de", "refrigeración en funcion", "de la carga parcial"}, "conRef_FCP"),
     regla(), kEnergia}};

// --- Constant-efficiency equipment ------------------------------------------------

const DescripcionEquipo EQ_RendimientoCte::kDescripcion{
    TIPO, "EQ_RendimientoCte", "Rendimiento Constante", 0, true, nullptr,
    {logico("daCal", true), logico("daRef", true), sobreMinimo(real("renCal", 1, 0, 10.0f, 0.9, 0.9)),
     sobreMinimo(real("renRef", 1, 0, 10.0f, 2.5, 2.5)), texto("tipoEnergiaRef", "Electricidad"),
     texto("tipoEnergiaCal", "Gasoleo"), real("demandaMinLimCal", 1, 0, 1e16f, 0.0, 0.0),
     real("demandaMinLimRef", 1, 0, 1e16f, 0.0, 0.0)},
    {"daCal", "daRef", "renCal", "renRef", "demandaMinLimCal", "demandaMinLimRef",
     "tipoEnergiaRef", "tipoEnergiaCal"},
    {"daCal", "daRef", "renCal", "renRef", "tipoEnergiaCal", "tipoEnergiaRef", "demandaMinLimCal",
     "demandaMinLimRef"},
    {kNombre, kTipo, tabla("¿El equipo suministra calefacción?", "daCal"),
     tabla("¿El equipo suministra refrigeración?", "daRef"),
     tabla("Rendimiento de calefacción", "renCal"), tabla("Rendimiento de refrigeración", "renRef"),
     tabla("Tipo energia calefacción ", "tipoEnergiaCal"),
     tabla("Tipo energia refrigeración", "tipoEnergiaRef")}};

bool EQ_RendimientoCte::daCalefaccion() {
  std::string t;
  dameAtributoTexto("daCal", t);
  return t == "True";
}

bool EQ_RendimientoCte::daRefrigeracion() {
  std::string t;
  dameAtributoTexto("daRef", t);
  return t == "True";
}

bool EQ_RendimientoCte::escribeCampo(const std::string& clave) const {
  auto* yo = const_cast<EQ_RendimientoCte*>(this);
  if (clave == "renCal") return yo->daCalefaccion();
  if (clave == "renRef") return yo->daRefrigeracion();
  return true;
}

void EQ_RendimientoCte::rellenarRejilla2(plataforma::InformePDF& d) {
  hvac::filaPropiedad(d, "Nombre", nombre);
}

// --- Single-zone electric heating -------------------------------------------------

const DescripcionEquipo EQ_CalefaccionElectrica::kDescripcion{
    TIPO, "EQ_CalefaccionElectrica", "Calefacción eléctrica unizona", 1, true, "Electricidad",
    {sobreMinimo(real("capNom", 1, 0, 1e16f, 4.0, 4.0)), sobreMinimo(real("conNom", 1, 0, 1e16f, 4.0, 1.0, 0)),
     real("dtTermostato", 1, 0.1f, 10.0f, 1.0, 1.0), factor("con_FCP", 0, false)},
    {"capNom", "conNom", "con_FCP", "dtTermostato"},
    {"capNom", "conNom", "con_FCP", "dtTermostato"},
    {kNombre, kTipo, tabla("Capacidad nominal", "capNom"), tabla("Consumo nominal", "conNom"),
     tabla("Consumo a carga parcial", "con_FCP"),
     tabla("Dif. temperatura del termostato (ºC)", "dtTermostato"), kEnergia}};

// --- Hot-water storage tank -------------------------------------------------------

const DescripcionEquipo EQ_Acumulador_AC::kDescripcion{
    TIPO, "EQ_Acumulador_AC", "Acumulador Agua Caliente", 0, false, nullptr,
    {sobreMinimo(real("volumen", -1, 0, 1e16f, 100.0, 100.0, -1, "Volumen")), real("UA", 1, 0, 1e16f, 1.0, 1.0),
     real("tConsignaBaja", 2, 20.0f, 100.0f, 60.0, 60.0),
     real("tConsignaAlta", 1, 20.0f, 100.0f, 80.0, 80.0),
     real("temperaturaEntrada", 1, 0, 100.0f, 15.0, 15.0),
     real("temperaturaAmbiente", 1, 0, 1e16f, 25.0, 25.0)},
    {"volumen", "UA", "tConsignaBaja", "tConsignaAlta", "temperaturaEntrada", "temperaturaAmbiente"},
    {"volumen", "UA", "tConsignaBaja", "tConsignaAlta", "temperaturaEntrada", "temperaturaAmbiente"},
    {kNombre, kTipo, tabla("Volumen del deposito (L)", "volumen"), regla(),
     prop({"Coeficiente de pérdidas", "global del depósito, UA"}, "UA", 0.7f), regla(),
     prop({"Temperatura de consigna", "baja del depósito (ºC)"}, "tConsignaBaja"), regla(),
     prop({"Temperatura de consigna", "alta del deposito (ºC)"}, "tConsignaAlta"), regla(),
     prop({"Temperatura de entrada", "del agua de red (ºC)"}, "temperaturaEntrada"), regla(),
     prop({"Temperatura del", "ambiente exterior (ºC)"}, "temperaturaAmbiente"), regla()}};

bool EQ_Acumulador_AC::estaEnUso() {
  bdSistemaBase* sistemas = bdSistemaBase::existente(bdLibreria::kPrograma);
  if (!sistemas) return false;
  for (int i = 0; i < sistemas->dameNumeroHijos(); ++i)
    if (auto* s = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i)); s && s->dameAcumulador() == nombre)
      return true;
  return false;
}

// --- Direct-expansion outdoor unit ------------------------------------------------

const DescripcionEquipo EQ_ED_UnidadExterior::kDescripcion{
    TIPO, "EQ_ED_UnidadExterior", "Unidad exterior en expansión directa", 8, false, "Electricidad",
    conCurvas({real("capTotRefNom", 1, 0, 1e12f, 4.0, 4.0),
               hastaCampo(real("capSenRefNom", 2, 0, 1e12f, 0.65 * 4.0, 0.65, 0), 0),
               real("conRefNom", 2, 0, 1e12f, 0.4 * 4.0, 0.4, 0),
               real("capCalNom", 2, 0, 1e12f, 4.0, 1.1, 0),
               real("conCalNom", 2, 0, 1e12f, 4.0 * kEntre28, kEntre28, 3)},
              kCurvasExterior, false),
    conClaves({"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom"},
              kCurvasExterior),
    conClaves({"capTotRefNom", "capSenRefNom", "conRefNom", "capCalNom", "conCalNom"},
              kCurvasExterior),
    {kNombre, kTipo, regla(),
     prop({"Capacidad total máxima", "refrigeración en condiciones", "nominales (kW)"},
          "capTotRefNom"),
     regla(),
     prop({"Capacidad sensible máxima", "refrigeración en condiciones", "nominales (kW)"},
          "capSenRefNom"),
     regla(),
     prop({"Consumo eléctrico del", "equipo en condiciones ", "nominales de refrigeración (kW)"},
          "conRefNom"),
     regla(),
     prop({"Capacidad calorífica", "máxima en condiciones", "nominales (kW)"}, "capCalNom"),
     regla(),
     prop({"Consumo eléctrico", "en condiciones nominales", "de calefacción (kW)"}, "conCalNom"),
     regla(),
     prop({"Capacidad total de", "refrigeración nominal en", "función de la temperatura"},
          "capTotRef_T"),
     regla(),
     prop({"Capacidad total de", "refrigeración nominal en", "función del factor de carga",
           "parcial en refrigeración"},
          "capTotRef_FCP"),
     regla(),
     prop({"Capacidad sensible de", "refrigeración nominal en", "función de las temperaturas"},
          "capSenRef_T"),
     regla(),
     prop({"Capacidad calorífica", "nominal en función", "de la temperatura"}, "capCal_T"),
     regla(),
     prop({"Consumo nominal de", "refrigeración en función", "de temperatura"}, "conRef_T"),
     regla(),
     prop({"Consumo nominal de", "refrigeración en función", "de la fracción de carga parcial"},
          "conRef_FCP"),
     regla(),
     prop({"Consumo nominal de", "calefacción en función", "de la temperatura"}, "conCal_T"),
     regla(),
     prop({"Consumo nominal de", "calefacción en función de", "la fracción de carga parcial"},
          "conCal_FCP"),
     regla(), kEnergia}};
