#include "hvac/editor/PanelesObjeto.h"

namespace hvac {

namespace {

using F = CampoPanel::Forma;

constexpr const char* kUnidadExiste = "Ya existe una unidad terminal con ese nombre";
constexpr const char* kEquipoExiste = "Ya existe un equipo con ese nombre";
constexpr const char* kEnSistema = "no puede modificar el nombre. Pertenece a un sistema";

}  // namespace

const std::vector<PanelObjeto> kPanelesObjeto = {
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

const PanelObjeto* panelObjeto(std::uint8_t tipo) {
  for (const PanelObjeto& p : kPanelesObjeto)
    if (p.tipo == tipo) return &p;
  return nullptr;
}

const PanelObjeto* panelObjetoDeNombre(const std::string& panel) {
  for (const PanelObjeto& p : kPanelesObjeto)
    if (panel == p.panel) return &p;
  return nullptr;
}

}  // namespace hvac
