#include "hvac/driver/ValoresHabituales.h"

#include "platform/Numeros.h"

namespace hvac {

namespace {

// Capacities (kW) of one machine, by kind: from the smallest sold for a
// room or a dwelling to the largest of a building's plant (a larger plant
// is several machines).
constexpr double kCaldera = 10000;              // packaged boilers: some kW to about 10 MW
constexpr double kBombaAireAgua = 5000;         // air-to-water heat pumps: some kW to some MW
constexpr double kExpansionDirecta = 500;       // split, rooftop and multi-split units: 2 kW to some hundreds
constexpr double kUnidadInterior = 100;         // indoor units and fan coils: 1.5 kW to some tens
constexpr double kCalefaccionElectrica = 1000;  // a room heater of 0.5 kW to an electric boiler

// Heat or cold given per unit of electricity at rating conditions (EN 14511):
// the units sold give 2 to 6; below 1 a heat pump would give less than a
// resistance, above 8 more than any unit made.
constexpr double kCOPMinimo = 1, kCOPMaximo = 8;
// Air moved by a direct-expansion coil: 150 to 250 m³/h per kW of cooling.
constexpr double kCaudalPorKWMinimo = 50, kCaudalPorKWMaximo = 1000;
// A unit's or a system's air (m³/h): the largest air-handling units move
// some 100,000 m³/h.
constexpr double kCaudal = 1e6;

std::vector<ValorHabitual> tabla() {
  std::vector<ValorHabitual> t = {
      {"EQ_Caldera", "capNom", nullptr, 1, kCaldera, "kW"},
      // Directive 92/42/EEC asks 0.84 of the oldest standard boilers at
      // full load; none in service burns less than half its fuel into heat.
      {"EQ_Caldera", "renNom", nullptr, 0.5, 1, ""},

      {"EQ_ED_AireAire_BDC", "capTotRefNom", nullptr, 0.5, kExpansionDirecta, "kW"},
      {"EQ_ED_AireAire_BDC", "capCalNom", nullptr, 0.5, kExpansionDirecta, "kW"},
      {"EQ_ED_AireAire_BDC", "capTotRefNom", "conRefNom", kCOPMinimo, kCOPMaximo, "EER"},
      {"EQ_ED_AireAire_BDC", "capCalNom", "conCalNom", kCOPMinimo, kCOPMaximo, "COP"},
      {"EQ_ED_AireAire_BDC", "vImpulsionNom", "capTotRefNom", kCaudalPorKWMinimo, kCaudalPorKWMaximo,
       "m³/h por kW"},

      {"EQ_ED_AireAire_SF", "capTotRefNom", nullptr, 0.5, kExpansionDirecta, "kW"},
      {"EQ_ED_AireAire_SF", "capTotRefNom", "conRefNom", kCOPMinimo, kCOPMaximo, "EER"},
      {"EQ_ED_AireAire_SF", "vImpulsionNom", "capTotRefNom", kCaudalPorKWMinimo, kCaudalPorKWMaximo,
       "m³/h por kW"},

      // An outdoor unit may give one service only: a capacity of 0 is no slip.
      {"EQ_ED_UnidadExterior", "capTotRefNom", nullptr, 0, kExpansionDirecta, "kW"},
      {"EQ_ED_UnidadExterior", "capCalNom", nullptr, 0, kExpansionDirecta, "kW"},
      {"EQ_ED_UnidadExterior", "capTotRefNom", "conRefNom", kCOPMinimo, kCOPMaximo, "EER"},
      {"EQ_ED_UnidadExterior", "capCalNom", "conCalNom", kCOPMinimo, kCOPMaximo, "COP"},

      {"EQ_ED_AireAgua_BDC", "capNom", nullptr, 1, kBombaAireAgua, "kW"},
      {"EQ_ED_AireAgua_BDC", "capNom", "conNom", kCOPMinimo, kCOPMaximo, "COP"},

      // From a boiler's efficiency to a heat pump's COP; a cooling EER as a
      // heat pump's.
      {"EQ_RendimientoCte", "renCal", nullptr, 0.5, kCOPMaximo, ""},
      {"EQ_RendimientoCte", "renRef", nullptr, kCOPMinimo, kCOPMaximo, ""},
      {"EQ_RendimientoCte", "demandaMinLimCal", nullptr, 0, kCaldera, "kW"},
      {"EQ_RendimientoCte", "demandaMinLimRef", nullptr, 0, kCaldera, "kW"},

      {"EQ_CalefaccionElectrica", "capNom", nullptr, 0.1, kCalefaccionElectrica, "kW"},
      // A resistance gives the heat it consumes, hardly less.
      {"EQ_CalefaccionElectrica", "capNom", "conNom", 0.9, 1, "kW por kW"},

      // The smallest storage heaters hold 5 l, the largest stores of a
      // building (hospitals, hotels) some tens of m³.
      {"EQ_Acumulador_AC", "Volumen", nullptr, 5, 100000, "l"},
      // A 150 l tank loses 1 to 2 W/K; a bare store of 100 m³, some hundreds.
      {"EQ_Acumulador_AC", "UA", nullptr, 0, 1000, "W/K"},
      // Mains water, as the hot-water demands take it (0 to 30 °C).
      {"EQ_Acumulador_AC", "temperaturaEntrada", nullptr, 0, 30, "°C"},
      {"EQ_Acumulador_AC", "temperaturaAmbiente", nullptr, 0, 50, "°C"},

      {"UT_AguaCaliente", "capNom", nullptr, 0, kUnidadInterior, "kW"},
      {"UT_ImpulsionAire", "vImpulsionNom", nullptr, 10, kCaudal, "m³/h"},
      {"UT_ED_UnidadInterior", "capTotRefNom", nullptr, 0, kUnidadInterior, "kW"},
      {"UT_ED_UnidadInterior", "capCalNom", nullptr, 0, kUnidadInterior, "kW"},
      {"UT_ED_UnidadInterior", "vImpulsionNom", nullptr, 10, kCaudal, "m³/h"},

      {"SIS_UNIZONA", "vVentilacion", nullptr, 0, kCaudal, "m³/h"},
      {"SIS_MULTIZONA_CD", "vVentilacion", nullptr, 0, kCaudal, "m³/h"},
      {"SIS_MULTIZONA_CD2", "vVentilacion", nullptr, 0, kCaudal, "m³/h"},
      {"SIS_MULTIZONA_CD2", "vRetorno", nullptr, 0, kCaudal, "m³/h"},

      // A hotel of 200 rooms uses some 11,000 l a day, a large hospital some
      // tens of thousands; a demand stands for up to some thousand users alike.
      {"DemandaACS", "conACSDiario", nullptr, 0, 100000, "l/día"},
      {"DemandaACS", "multiplicador", nullptr, 1, 10000, ""},
  };
  // Energy types: prices up to 5 €/kWh (they are some cents); primary
  // energy up to 5 kWh per kWh of final energy (electricity 2 to 3.5,
  // fuels about 1.1, biomass almost 0); emissions up to 2 kg of CO2 per
  // kWh (coal 0.47, the dearest electricity about 1).
  struct Energia {
    const char* magnitud;
    double maximo;
    const char* unidad;
  };
  static const Energia energias[] = {{"precioEnergia", 5, "€/kWh"},
                                     {"conversionEnergiaPrimaria", 5, "kWh/kWh"},
                                     {"conversionEmisionesCO2", 2, "kg/kWh"}};
  // Each magnitude's elements: one value, the peninsular and the other one.
  static const std::vector<std::string> elementos = [] {
    std::vector<std::string> e;
    for (const Energia& g : energias)
      for (const char* forma : {"", "Pen", "ExtPen"}) e.push_back(std::string(g.magnitud) + forma);
    return e;
  }();
  for (std::size_t i = 0; i < elementos.size(); ++i)
    t.push_back(
        {"TipoEnergia", elementos[i].c_str(), nullptr, 0, energias[i / 3].maximo, energias[i / 3].unidad});
  return t;
}

bool numero(pugi::xml_node item, const char* elemento, double& v) {
  const pugi::xml_node e = item.child(elemento);
  return e && plataforma::convertirDecimalC(e.text().get(), v);
}

std::string texto(double v) {
  return plataforma::formatoC("%g", v);
}

}  // namespace

const std::vector<ValorHabitual> kValoresHabituales = tabla();

std::vector<ValorInusual> valoresInusuales(const std::string& clase, pugi::xml_node item) {
  std::vector<ValorInusual> r;
  for (const ValorHabitual& h : kValoresHabituales) {
    if (clase != h.clase) continue;
    double v = 0, d = 1;
    if (!numero(item, h.elemento, v) || (h.divisor && (!numero(item, h.divisor, d) || d == 0))) continue;
    const double x = v / d;
    if (x >= h.minimo && x <= h.maximo) continue;
    const std::string unidad = *h.unidad ? std::string(" ") + h.unidad : std::string();
    const std::string valor = h.divisor ? std::string(h.elemento) + " / " + h.divisor + " = " + texto(x) +
                                              (*h.unidad ? " (" + std::string(h.unidad) + ")" : "")
                                        : std::string(h.elemento) + " = " + texto(x) + unidad;
    r.push_back({item.child(h.elemento), valor + ", fuera de lo habitual en un edificio (de " +
                                             texto(h.minimo) + " a " + texto(h.maximo) + unidad + ")"});
  }
  return r;
}

}  // namespace hvac
