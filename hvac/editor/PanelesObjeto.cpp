/*
 * Holds the fixed description of every non-system object panel the editor shows, so that code
 * handling such a panel can work from a table row instead of code written per kind. Each row ties
 * a type code to its panel, controls, attributes, captions and messages. The correction-factor
 * entries are built by a small helper that takes the caption from the attribute's role. A caller
 * gets a row by type code or by panel name and receives a pointer into the table, or null when no
 * row matches. The table is constant, so such a pointer stays valid while the program runs and
 * must not be deleted.
 */
#include "hvac/editor/PanelesObjeto.h"

namespace hvac {

namespace {

using F = CampoPanel::Forma;

// The messages are shared by the rows below; the hot water demand row carries its own text for a
// repeated name instead.
constexpr const char* kUnidadExiste = "Ya existe una unidad terminal con ese nombre";
constexpr const char* kEquipoExiste = "Ya existe un equipo con ese nombre";
// Used by every equipment and terminal unit row. The demand row gives null here, because its use
// check shows its own message.
constexpr const char* kEnSistema = "no puede modificar el nombre. Pertenece a un sistema";

// The caption of a factor's drop-down list, by its role.
const char* rotuloFactor(const std::string& rol) {
  // The keys are the attribute names that rows pass to factor(), matched exactly and with letter
  // case. A new role needs an entry here, or its list gets an empty caption. The table is a
  // function-local static, so it is ready when kPanelesObjeto calls in during its own
  // initialization.
  static const std::pair<const char*, const char*> kRotulos[] = {
      {"capTotRef_T", "Corrección de la capacidad total de refrigeración por temperaturas"},
      {"capTotRef_FCP", "Corrección de la capacidad total de refrigeración por carga parcial"},
      {"capSenRef_T", "Corrección de la capacidad sensible de refrigeración por temperaturas"},
      {"capCal_T", "Corrección de la capacidad calorífica por temperaturas"},
      {"conRef_T", "Corrección del consumo de refrigeración por temperaturas"},
      {"conRef_FCP", "Corrección del consumo de refrigeración por carga parcial"},
      {"conCal_T", "Corrección del consumo de calefacción por temperaturas"},
      {"conCal_FCP", "Corrección del consumo de calefacción por carga parcial"},
      {"cap_T", "Corrección de la capacidad por temperaturas"},
      {"con_T", "Corrección del consumo por temperaturas"},
      {"con_FCP", "Corrección consumo por carga parcial"},
      {"ren_T", "Corrección del rendimiento por temperaturas"},
      {"ren_FCP_Potencia", "Corrección del rendimiento por carga parcial (potencia)"},
      {"ren_FCP_Tiempo", "Corrección del rendimiento por carga parcial (tiempo)"}};
  // rol is a std::string, so this compares characters and not pointers.
  for (auto [r, rotulo] : kRotulos)
    if (rol == r) return rotulo;
  // An unknown role gives an empty text and not null, so a factor's caption can always be read as
  // a string; fields of other forms may have a null caption.
  return "";
}

// Builds the field of one correction factor. The role serves twice, as the attribute's name and as
// the key of its caption: factor("cap_T", "BDC_cap_T") reads attribute cap_T, shows it in control
// BDC_cap_T and is captioned "Corrección de la capacidad por temperaturas". The field keeps the
// pointers it is given, so pass literals or other text that outlives the table.
CampoPanel factor(const char* rol, const char* control) {
  // The caption points at a literal of the static table, so it outlives the temporary string made
  // from rol for the call. The null is the unit, since a factor has none, and the final true puts
  // the list on the advanced page. With no separate write name, the attribute is written under the
  // role too.
  return {rol, control, rotuloFactor(rol), nullptr, F::Factor, true};
}

}  // namespace

// Rows are filled by position, in the order of PanelObjeto's members, so a new member belongs at
// the end or every row must change. A row that names an equipment class must first give the
// advanced page's name, which is why nullptr stands before "EQ_Caldera". The required lists are
// named by control, not by attribute: "Cal_ren_T", not "ren_T". A list among the fields but not
// among the required ones, such as "BDC_cap_T", may stay without a factor. Tred is read under that
// name but written as "TredLibre". Type codes and panel names must stay unique, since the lookups
// stop at the first match.
const std::vector<PanelObjeto> kPanelesObjeto = {
    {"PanelEQ_ED_AireAire_SF", ListaPanel::Equipos, 74, "NomAA", "EQ_AireAire_SF", "AceptarAireAire", false,
     {{"capTotRefNom", "capTotRefNom", "Capacidad total de refrigeración nominal ", "kW"},
      {"capSenRefNom", "capSenRefNom", "Capacidad sensible de refrigeración nominal ", "kW"},
      {"conRefNom", "conRefNom", "Consumo de refriigeración nominal", "kW"},
      {"vImpulsionNom", "vImpulsionNom", "Caudal de impulsión nominal", "m³/h"},
      {"dtTermostato", "dtTermostato", nullptr, nullptr, F::Oculto},
      factor("capTotRef_T", "capTotRef_T"), factor("capTotRef_FCP", "capTotRef_FCP"),
      factor("capSenRef_T", "capSenRef_T"), factor("conRef_T", "conRef_T"), factor("conRef_FCP", "conRef_FCP")},
     kEquipoExiste, kEnSistema, nullptr, "EQ_ED_AireAire_SF",
     {"capTotRef_T", "capSenRef_T", "conRef_T", "conRef_FCP", "capTotRef_FCP"}},
    {"PanelEQ_ED_AireAire_BDC", ListaPanel::Equipos, 72, "AA_BDC_Nombre", "EQ_AireAire_BDC", "AA_BDC_Aceptar", false,
     {{"capTotRefNom", "AA_BDC_capTotRefNom", "Capacidad total de refrigeración nominal ", "kW"},
      {"capSenRefNom", "AA_BDC_capSenRefNom", "Capacidad sensible de refrigeración nominal ", "kW"},
      {"conRefNom", "AA_BDC_conRefNom", "Consumo de refriigeración nominal", "kW"},
      {"capCalNom", "AA_BDC_capCalNom", "Capacidad calorífica nominal", "kW"},
      {"conCalNom", "AA_BDC_conCalNom", "Consumo de calefacción nominal", "kW"},
      {"vImpulsionNom", "AA_BDC_vImpulsionNom", "Caudal de impulsión nominal", "m³/h"},
      factor("capTotRef_T", "AA_BDC_capTotRef_T"), factor("capTotRef_FCP", "AA_BDC_capTotRef_FCP"),
      factor("capSenRef_T", "AA_BDC_capSenRef_T"), factor("capCal_T", "AA_BDC_capCal_T"),
      factor("conRef_T", "AA_BDC_conRef_T"), factor("conRef_FCP", "AA_BDC_conRef_FCP"),
      factor("conCal_T", "AA_BDC_conCal_T"), factor("conCal_FCP", "AA_BDC_conCal_FCP")},
     kEquipoExiste, kEnSistema, nullptr, "EQ_ED_AireAire_BDC",
     {"AA_BDC_capTotRef_T", "AA_BDC_capSenRef_T", "AA_BDC_conRef_T", "AA_BDC_conRef_FCP", "AA_BDC_capTotRef_FCP",
      "AA_BDC_capCal_T", "AA_BDC_conCal_T", "AA_BDC_conCal_FCP"}},
    {"PanelEQ_ED_AireAgua_BDC", ListaPanel::Equipos, 73, "BDC_Nombre", "EQ_AireAgua_BDC", "BDC_Aceptar", true,
     {{"capNom", "BDC_capNom", "Capacidad nominal", "kW"},
      {"conNom", "BDC_conNom", "Consumo nominal", "kW"},
      factor("cap_T", "BDC_cap_T"), factor("con_T", "BDC_con_T"), factor("con_FCP", "BDC_con_FCP")},
     kEquipoExiste, kEnSistema, nullptr, "EQ_ED_AireAgua_BDC", {"BDC_con_FCP", "BDC_con_T"}},
    {"PanelEQ_Caldera", ListaPanel::Equipos, 71, "Cal_Nombre", "EQ_Caldera", "Cal_Aceptar", true,
     {{"capNom", "Cal_capNom", "Capacidad Total", "kW"},
      {"renNom", "Cal_renNom", "Rendimiento nominal"},
      {"tipoEnergia", "TipoEnergia_Cal", "Tipo energia", nullptr, F::EnergiaTexto},
      factor("ren_T", "Cal_ren_T"), factor("cap_T", "Cal_cap_T"),
      factor("ren_FCP_Potencia", "Cal_ren_FCP_Potencia"), factor("ren_FCP_Tiempo", "Cal_ren_FCP_Tiempo"),
      {"multiplicador", "Cal_Multiplicador", nullptr, nullptr, F::Oculto}},
     kEquipoExiste, kEnSistema, nullptr, "EQ_Caldera",
     {"Cal_cap_T", "Cal_ren_T", "Cal_ren_FCP_Potencia", "Cal_ren_FCP_Tiempo"}},
    {"PanelEQ_CalefaccionElectrica", ListaPanel::Equipos, 76, "Calf_Nombre", "EQ_Calefaccion", "Calf_Aceptar", true,
     {{"capNom", "Calf_capNom", "Capacidad nominal", "kW"},
      {"conNom", "Calf_conNom", "Consumo nominal", "kW"},
      {"dtTermostato", "Calf_dtTermostato", nullptr, nullptr, F::Oculto},
      factor("con_FCP", "Calf_con_FCP")},
     kEquipoExiste, kEnSistema, nullptr, "EQ_CalefaccionElectrica", {"Calf_con_FCP"}},
    {"PanelEQ_RendimientoCte", ListaPanel::Equipos, 75, "Ren_Nombre", "RendimientoCte", "Ren_Aceptar", true,
     {{"daCal", "Ren_sumCal", "¿El equipo suministra calefacción?", nullptr, F::SiNo},
      {"daRef", "Ren_sumRef", "¿El equipo suministra refrigeración?", nullptr, F::SiNo},
      {"renCal", "Ren_renCal", "Rendimiento de calefacción"},
      {"renRef", "Ren_renRef", "Rendimiento de refrigeración"},
      {"tipoEnergiaCal", "Ren_tipoEnergiaCalef", "Tipo energia calefacción", nullptr, F::Energia},
      {"tipoEnergiaRef", "Ren_tipoEnergiaRefr", "Tipo energia refrigeración", nullptr, F::Energia}},
     kEquipoExiste, kEnSistema},
    {"PanelEQ_ED_UnidadExterior", ListaPanel::Equipos, 78, "UniE_Nombre", "UnidadExterior", "UniE_Aceptar", true,
     {{"capTotRefNom", "UniE_capTotRefNom", "Capacidad total de refrigeración nominal ", "kW"},
      {"capSenRefNom", "UniE_capSenRefNom", "Capacidad sensible de refrigeración nominal ", "kW"},
      {"conRefNom", "UniE_conRefNom", "Consumo de refriigeración nominal", "kW"},
      {"capCalNom", "UniE_capCalNom", "Capacidad calorífica nominal", "kW"},
      {"conCalNom", "UniE_conCalNom", "Consumo de calefacción nominal", "kW"},
      factor("conRef_T", "UniE_conRef_T"), factor("conRef_FCP", "UniE_conRef_FCP"),
      factor("conCal_T", "UniE_conCal_T"), factor("conCal_FCP", "UniE_conCal_FCP"),
      factor("capTotRef_T", "UniE_capTotRef_T"), factor("capTotRef_FCP", "UniE_capTotRef_FCP"),
      factor("capSenRef_T", "UniE_capSenRef_T"), factor("capCal_T", "UniE_capCal_T")},
     kEquipoExiste, kEnSistema, nullptr, "EQ_ED_UnidadExterior",
     {"UniE_conRef_T", "UniE_conRef_FCP", "UniE_conCal_T", "UniE_conCal_FCP"}},
    {"PanelUT_AguaCaliente", ListaPanel::Unidades, 87, "NombreAguaCaliente", "UT_AguaCaliente",
     "AceptarUT_AguaCaliente", true,
     {{"capNom", "capNom", "Capacidad nominal", "kW"},
      {"dtTermostato", "DtNom", nullptr, nullptr, F::Oculto},
      {"multiplicador", "UT_Ag_mult", nullptr, nullptr, F::Oculto}},
     kUnidadExiste, kEnSistema},
    {"PanelUT_ImpulsionAire", ListaPanel::Unidades, 88, "UTimp_Nombre", "UT_ImpulsionAire", "UT_imp_Aceptar",
     true,
     {{"vImpulsionNom", "UTimp_vImpulsionNom", "Caudal de impulsión nominal", "m³/h"},
      {"multiplicador", "UTimp_mult", nullptr, nullptr, F::Oculto}},
     kUnidadExiste, kEnSistema},
    {"PanelUT_ED_UnidadInterior", ListaPanel::Unidades, 89, "UT_UI_Nombre", "UT_UnidadInterior", "UTED_Aceptar",
     true,
     {{"capTotRefNom", "UT_UI_capTotRefNom", "Capacidad total de refrigeración nominal", "kW"},
      {"capSenRefNom", "UT_UI_capSenRefNom", "Capacidad sensible de refrigeración nominal", "kW"},
      {"capCalNom", "UT_UI_capCalNom", "Capacidad calorífica nominal", "kW"},
      {"vImpulsionNom", "UT_UI_vImpulsionNom", "Caudal de impulsión nominal", "m³/h"},
      {"vVentilacion", "UT_UI_vVentilacion", "Caudal de ventilación ", "m³/h", F::Texto, true},
      {"dtTermostato", "UT_UI_dtTermostato", nullptr, nullptr, F::Oculto},
      {"multiplicador", "UT_UI_mult", nullptr, nullptr, F::Oculto}},
     kUnidadExiste, kEnSistema, "TabSheet16"},
    {"PanelEQ_Acu_AC", ListaPanel::Equipos, 77, "Acu_Nombre", "Acumulador", "Acu_Aceptar", true,
     {{"volumen", "Acu_volumen", "Volumen del déposito en litros", "l"},
      {"UA", "Acu_UA", "Coeficiente de pérdidas, UA", "W/ºC"},
      {"tConsignaBaja", "Acu_tConsignaBaja", "Temperatura de consigna baja del deposito", "ºC", F::Texto, true},
      {"tConsignaAlta", "Acu_tConsignaAlta", "Temperatura de consigna alta del deposito", "ºC", F::Texto, true}},
     kEquipoExiste, kEnSistema},
    {"PaneldemandaACS", ListaPanel::Demandas, 90, "demACS_Nombre", "DemandaACS", "Button8", false,
     {{"conACSDiario", "demACS_conACSDiario", "Consumo total diario ", "l/(m² dia)"},
      {"multiplicador", "demACS_multiplicador", "Área habitable cubierta", "m²"},
      {"TUso", "demACS_TUso", "Temperatura de utilización", "ºC"},
      {"Tred", "demACS_Tred", "Temperatura del agua de red", "ºC", F::Texto, false, "TredLibre"}},
     "Ya existe una demanda con ese nombre", nullptr},
};

// Finds the row of a type code by a linear walk, which is enough for a table this short. Code 71
// gives the boiler's row, PanelEQ_Caldera; a system's code such as 79 has no row and gives null,
// so check the result before using it.
const PanelObjeto* panelObjeto(std::uint8_t tipo) {
  // Iterating by reference matters: the address returned must be that of the table's element, not
  // of a loop copy.
  for (const PanelObjeto& p : kPanelesObjeto)
    if (p.tipo == tipo) return &p;
  return nullptr;
}

// The same walk keyed by the panel's name, compared by content with letter case, so
// "PanelEQ_Caldera" matches and "paneleq_caldera" gives null.
const PanelObjeto* panelObjetoDeNombre(const std::string& panel) {
  for (const PanelObjeto& p : kPanelesObjeto)
    if (panel == p.panel) return &p;
  return nullptr;
}

}  // namespace hvac
