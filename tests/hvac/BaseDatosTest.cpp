// The shipped equipment database, data/Libreria/BDTablasyEquipos.xml, is
// built here in code and written with the HVAC writers; the test checks the
// shipped file is that one (VATRO_REGENERAR_EJEMPLOS=1 rewrites it), that it
// reads into the standard lists with nothing passed over, and that every
// correction factor gives 1 at its rating point and plausible values over
// its ranges.
#include "tests/hvac/InstalacionHVAC.h"

#include "hvac/driver/FicherosHVAC.h"
#include "hvac/equipment/TiposEquipo.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/equipment/demandaACS.h"
#include "hvac/library/Curva.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "platform/Ficheros.h"
#include "tests/model/InstalacionModelo.h"

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;
using Valores = std::vector<std::pair<const char*, std::string>>;

struct Variable {
  const char* nombre;
  double minimo, maximo;
};

// A correction factor and where it is 1.
struct Factor {
  std::string nombre;
  const char* clase;     // "tipoObjeto": the equipment class
  const char* clave;     // "tipoPropiedad": the slot
  std::vector<Variable> variables;
  std::vector<double> coeficientes;
  std::vector<std::vector<int>> exponentes;  // per term, one per variable
  std::vector<double> nominal;               // the rating point
};

// Biquadratic terms of (x, y): 1, x, x², y, y², x·y.
const std::vector<std::vector<int>> kBicuadratica = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}};
const std::vector<std::vector<int>> kCubica = {{0}, {1}, {2}, {3}};
const std::vector<std::vector<int>> kLineal = {{0}, {1}};

const Variable kTbhInt{"TBH_int", 12, 26};
const Variable kTbsExtFrio{"TBS_ext", 10, 46};
const Variable kTbsExtCalor{"TBS_ext", -15, 20};
const Variable kFcp{"FCP", 0.1, 1};
// Supply water temperature of boilers and of air-to-water heat pumps, and
// the outdoor air the latter work from.
const Variable kTImpulsionCaldera{"TImpulsion", 30, 90};
const Variable kTImpulsionBomba{"TImpulsion", 35, 55};
const Variable kTbsExtAgua{"TBS_ext", -15, 15};

// The direct-expansion curves of one class (the DOE-2 packaged heat-pump
// forms, divided by their value at the EN 14511 rating points: indoor
// 19 °C wet bulb and outdoor 35 °C for cooling, outdoor 7 °C for heating),
// and the part-load factor of EN 14825 with its default degradation
// coefficient 0.25 for air-to-air units.
std::vector<Factor> curvasExpansionDirecta(const char* clase, const std::string& prefijo,
                                           bool calor) {
  std::vector<Factor> f = {
      {"", clase, "capTotRef_T", {kTbhInt, kTbsExtFrio},
       {0.957696, 0.00969631, 0.000694729, -0.0112197, 5.33313e-06, -9.87579e-06}, kBicuadratica, {19, 35}},
      {"", clase, "conRef_T", {kTbhInt, kTbsExtFrio},
       {0.34016, 0.0346553, -0.000619593, 0.00494445, 0.000435067, -0.000723235}, kBicuadratica, {19, 35}},
      {"", clase, "capTotRef_FCP", {kFcp}, {1}, {{0}}, {1}},
      {"", clase, "conRef_FCP", {kFcp}, {0.75, 0.25}, kLineal, {1}},
      // The sensible heat ratio held at its rating value: the sensible
      // capacity follows the total capacity's curve.
      {"", clase, "capSenRef_T", {kTbhInt, kTbsExtFrio},
       {0.957696, 0.00969631, 0.000694729, -0.0112197, 5.33313e-06, -9.87579e-06}, kBicuadratica, {19, 35}},
  };
  if (calor) {
    f.push_back({"", clase, "capCal_T", {kTbsExtCalor},
                 {0.789854, 0.0287587, 0.000154813, 3.64267e-06}, kCubica, {7}});
    f.push_back({"", clase, "conCal_T", {kTbsExtCalor},
                 {1.16339, -0.0293108, 0.00101214, -2.27589e-05}, kCubica, {7}});
    f.push_back({"", clase, "conCal_FCP", {kFcp}, {0.75, 0.25}, kLineal, {1}});
  }
  for (Factor& x : f) x.nombre = prefijo + " " + x.clave;
  return f;
}

std::vector<Factor> factores() {
  std::vector<Factor> f;
  for (auto [clase, prefijo, calor] : {std::tuple{"EQ_ED_AireAire_BDC", "BDC", true},
                                       {"EQ_ED_AireAire_SF", "SF", false},
                                       {"EQ_ED_UnidadExterior", "UE", true}})
    for (Factor& x : curvasExpansionDirecta(clase, prefijo, calor)) f.push_back(x);
  // Boilers by the boiler efficiency method of EN 15316-4-1:2008 (annex B,
  // its default values) for 24 kW at the efficiencies of the boiler
  // directive 92/42/EEC: full load eta_Pn (standard 84 + 2 log Pn, condensing
  // 91 + log Pn) at a mean water temperature of 70 C, intermediate load
  // (30 %) eta_Pint (80 + 3 log Pn at 50 C, 97 + log Pn at 30 C), each
  // corrected by f_corr percentage points a kelvin of mean water temperature
  // (standard 0.04 at full load and 0.05 at 30 %, condensing 0.20 at both).
  // The mean water temperature is the supply less 10 K (the 80/60 C test), so
  // the rating point is a supply of 80 C.
  //  - ren_T: eta_Pn + f_corr,Pn (80 - TImpulsion), over eta_Pn;
  //  - ren_FCP_Potencia: straight between full load and 30 %, eta_Pint
  //    brought to the full load's 70 C, over eta_Pn: the temperature is in
  //    ren_T alone, so that the product of the two is the standard's
  //    efficiency at both its test loads (the condensing boiler exactly, the
  //    standard one within 0.01 K of slope);
  //  - cap_T: 1, the generator's output does not depend on the water
  //    temperature in the method;
  //  - ren_FCP_Tiempo: 1, the part-load losses are in ren_FCP_Potencia
  //    already.
  f.push_back({"Caldera estandar ren_T", "EQ_Caldera", "ren_T", {kTImpulsionCaldera}, {1.03688, -0.00046104},
               kLineal, {80}});
  f.push_back({"Caldera condensacion ren_T", "EQ_Caldera", "ren_T", {kTImpulsionCaldera}, {1.1732, -0.00216497},
               kLineal, {80}});
  f.push_back({"Caldera estandar ren_FCP_Potencia", "EQ_Caldera", "ren_FCP_Potencia", {kFcp},
               {0.940398, 0.0596024}, kLineal, {1}});
  f.push_back({"Caldera condensacion ren_FCP_Potencia", "EQ_Caldera", "ren_FCP_Potencia", {kFcp},
               {0.969072, 0.0309281}, kLineal, {1}});
  f.push_back({"Caldera cap_T", "EQ_Caldera", "cap_T", {kTImpulsionCaldera}, {1}, {{0}}, {80}});
  f.push_back({"Caldera ren_FCP_Tiempo", "EQ_Caldera", "ren_FCP_Tiempo", {kFcp}, {1}, {{0}}, {1}});
  // Air-to-water heat pump at part load: EN 14825, degradation coefficient
  // 0.9 (its default for air-to-water units).
  f.push_back({"BDC aire-agua con_FCP", "EQ_ED_AireAgua_BDC", "con_FCP", {kFcp}, {0.1, 0.9}, kLineal, {1}});
  // Its consumption at other temperatures: the COP at a constant share of
  // the Carnot COP (T_supply / (T_supply - T_outdoor), kelvin), so that the
  // input over the nominal one at A7/W35 is
  // (308.15 / 28) (TImpulsion - TBS_ext) / (TImpulsion + 273.15); a
  // least-squares polynomial of the terms below, within 0.002 % of it over
  // -15 to 15 C outdoors and 35 to 55 C of supply.
  f.push_back({"BDC aire-agua con_T", "EQ_ED_AireAgua_BDC", "con_T", {kTbsExtAgua, kTImpulsionBomba},
               {0.0401776, -0.000139462, 3.40719e-07, -0.0401803, 0.000139584, -3.42066e-07},
               {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}}, {7, 35}});
  // Electric heating: the Joule effect has no part-load loss.
  f.push_back({"Calefaccion electrica con_FCP", "EQ_CalefaccionElectrica", "con_FCP", {kFcp}, {1}, {{0}}, {1}});
  return f;
}

std::string numero(double v) { return plataforma::formatoC("%.6g", v); }

ObjetoBase* crear(bdLibreria* lista, const std::string& n, std::uint8_t codigo) {
  return lista->dameItem(lista->crearHijoNombre(n, codigo, false));
}

void poner(ObjetoBase* o, const Valores& v) {
  for (const auto& [c, t] : v) o->ponAtributoTexto(c, t);
}

// The database's items in the program lists (their writers write those).
void construirBaseDatos() {
  const std::uint8_t p = bdLibreria::kPrograma;
  for (const Factor& f : factores()) {
    auto* c = dynamic_cast<Curva*>(crear(bdTablas::dameInstancia(p), f.nombre, Curva::TIPO));
    c->ponAtributoReal("", static_cast<float>(f.variables.size()));
    c->ponAtributoTexto("tipoObjeto", f.clase);
    c->ponAtributoTexto("tipoPropiedad", f.clave);
    for (const Variable& v : f.variables) {
      c->anadirNombreVariable(v.nombre);
      c->anadirMinimoVariable(numero(v.minimo));
      c->anadirMaximoVariable(numero(v.maximo));
    }
    for (double k : f.coeficientes) c->anadirCoeficiente(numero(k));
    for (const auto& t : f.exponentes)
      for (int e : t) c->anadirExponente(std::to_string(e));
  }
  bdEquipos* e = bdEquipos::dameInstancia(p);
  auto curvas = [](const std::string& prefijo, std::vector<const char*> claves) {
    Valores v;
    for (const char* k : claves) v.push_back({k, prefijo + " " + k});
    return v;
  };
  // Boilers of 24 kW at the directive's full-load efficiencies.
  poner(crear(e, "Caldera estandar gasoleo 24 kW", EQ_Caldera::TIPO),
        {{"tipoEnergia", "Gasoleo"}, {"capNom", "24"}, {"renNom", "0.868"}, {"cap_T", "Caldera cap_T"},
         {"ren_T", "Caldera estandar ren_T"}, {"ren_FCP_Potencia", "Caldera estandar ren_FCP_Potencia"},
         {"ren_FCP_Tiempo", "Caldera ren_FCP_Tiempo"}});
  poner(crear(e, "Caldera condensacion gas natural 24 kW", EQ_Caldera::TIPO),
        {{"tipoEnergia", "GasNatural"}, {"capNom", "24"}, {"renNom", "0.924"}, {"cap_T", "Caldera cap_T"},
         {"ren_T", "Caldera condensacion ren_T"}, {"ren_FCP_Potencia", "Caldera condensacion ren_FCP_Potencia"},
         {"ren_FCP_Tiempo", "Caldera ren_FCP_Tiempo"}});
  // Split units rated to EN 14511 (cooling 35 °C outdoor, 27/19 °C indoor;
  // heating 7 °C outdoor, 20 °C indoor): EER 3.6, COP 4.0 (class A of the
  // air conditioner energy label), a sensible share of 0.75.
  Valores bdc = {{"capTotRefNom", "3.5"}, {"capSenRefNom", "2.6"}, {"conRefNom", "0.97"},
                 {"capCalNom", "4"},      {"conCalNom", "1"},      {"vImpulsionNom", "600"}};
  for (auto& v : curvas("BDC", {"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "conRef_T", "conRef_FCP",
                                "capCal_T", "conCal_T", "conCal_FCP"}))
    bdc.push_back(v);
  poner(crear(e, "Bomba de calor aire-aire 3.5 kW", EQ_ED_AireAire_BDC::TIPO), bdc);
  Valores sf = {{"capTotRefNom", "3.5"}, {"capSenRefNom", "2.6"}, {"conRefNom", "1.09"},
                {"vImpulsionNom", "600"}};
  for (auto& v : curvas("SF", {"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "conRef_T", "conRef_FCP"}))
    sf.push_back(v);
  poner(crear(e, "Equipo aire-aire solo frio 3.5 kW", EQ_ED_AireAire_SF::TIPO), sf);
  Valores ue = {{"capTotRefNom", "8"}, {"capSenRefNom", "6"},   {"conRefNom", "2.4"},
                {"capCalNom", "9"},    {"conCalNom", "2.4"}};
  for (auto& v : curvas("UE", {"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "conRef_T", "conRef_FCP",
                               "capCal_T", "conCal_T", "conCal_FCP"}))
    ue.push_back(v);
  poner(crear(e, "Unidad exterior multi-split 8 kW", EQ_ED_UnidadExterior::TIPO), ue);
  // Air-to-water heat pump rated at A7/W35 (EN 14511), COP 4.
  poner(crear(e, "Bomba de calor aire-agua 8 kW", EQ_ED_AireAgua_BDC::TIPO),
        {{"capNom", "8"}, {"conNom", "2"}, {"con_T", "BDC aire-agua con_T"}, {"con_FCP", "BDC aire-agua con_FCP"}});
  poner(crear(e, "Rendimiento constante", EQ_RendimientoCte::TIPO),
        {{"renCal", "0.9"}, {"renRef", "2.5"}, {"tipoEnergiaCal", "Gasoleo"}, {"tipoEnergiaRef", "Electricidad"}});
  poner(crear(e, "Calefaccion electrica 2 kW", EQ_CalefaccionElectrica::TIPO),
        {{"capNom", "2"}, {"conNom", "2"}, {"con_FCP", "Calefaccion electrica con_FCP"}});
  // A 150 l tank whose standby loss is 55 W at 45 K over its surroundings.
  poner(crear(e, "Acumulador 150 l", EQ_Acumulador_AC::TIPO), {{"volumen", "150"}, {"UA", "1.2"}});

  bdUnidadesTerminales* u = bdUnidadesTerminales::dameInstancia(p);
  poner(crear(u, "Radiador de agua 1.5 kW", UT_AguaCaliente::TIPO), {{"capNom", "1.5"}});
  poner(crear(u, "Difusor de impulsion 300 m3/h", UT_ImpulsionAire::TIPO), {{"vImpulsionNom", "300"}});
  poner(crear(u, "Unidad interior mural 2.5 kW", UT_ED_UnidadInterior::TIPO),
        {{"capTotRefNom", "2.5"}, {"capSenRefNom", "1.9"}, {"capCalNom", "3.2"}, {"vImpulsionNom", "500"}});
  // Four persons at the 2006 code's 30 l a person and day of a
  // single-family dwelling.
  poner(crear(bddemandaACS::dameInstancia(p), "Vivienda 4 personas", demandaACS::TIPO),
        {{"conACSDiario", "120"}, {"TUso", "60"}});
}

// Primary energy (kWh/kWh of final energy) and CO2 (kg/kWh of final
// energy), mainland and elsewhere.  Electricity takes the pair of the
// 2007 certification procedure (2.603 and 3.347 kWh/kWh, 0.649 and 0.981
// kg/kWh), in force until the recognised document of the thermal
// installations regulation of 20/07/2014 replaced them (its Annex I gives the
// factors it replaces): the rating scale, the reference building's estimates and the
// lighting rows of the certification are built on that pair, so the object
// building is converted with it too.  The fuels keep that 2014 document's
// non-renewable values (version of 20/07/2014, in force since January
// 2016, as the building-code institute transcribes it: energiacte/cteepbd,
// src/cte/wfactors.rs, WF_RITE2014), one value for both territories.
struct Energia {
  const char* nombre;
  const char* primaria;
  const char* co2;
  // Elsewhere than on the mainland, when it differs (nullptr: the same).
  const char* primariaFuera = nullptr;
  const char* co2Fuera = nullptr;
};
const Energia kEnergias[] = {
    {"Electricidad", "2.603", "0.649", "3.347", "0.981"},
    {"Gasoleo", "1.179", "0.311"},
    {"GasNatural", "1.190", "0.252"},
    {"GLP", "1.201", "0.254"},
    {"Biomasa", "0.034", "0.018"},
    {"Carbon", "1.082", "0.472"},
};

std::string escribirBaseDatos() {
  pugi::xml_document doc;
  DocumentoXML documento(doc);
  pugi::xml_node raiz = doc.append_child("BDTablasyEquipos");
  raiz.append_child(pugi::node_comment)
      .set_value(" Base de datos de equipos y factores de corrección del programa; cada contenedor "
                 "dice de dónde salen sus valores. ");
  pugi::xml_node grupo = raiz.append_child("Grupo");
  grupo.append_attribute("nombre") = "BDTablasyEquipos";
  auto contenedor = [&grupo](const char* nombre, const char* fuente) {
    pugi::xml_node c = grupo.append_child("Contenedor");
    c.append_attribute("nombre") = nombre;
    c.append_child(pugi::node_comment).set_value(fuente);
    return c;
  };
  const std::uint8_t p = bdLibreria::kPrograma;
  hvac::escribirItems(
      documento,
      contenedor("FactoresDeCorreccion",
                 " Curvas de expansión directa: formas y coeficientes de las curvas por defecto de "
                 "bomba de calor compacta de DOE-2, divididos por su valor en los puntos de "
                 "ensayo de EN 14511 (interior 19 C de bulbo húmedo y exterior 35 C en frío, "
                 "exterior 7 C en calor), así que valen 1 en ellos; la capacidad sensible sigue a "
                 "la total (factor de calor sensible de ensayo). Carga parcial: factor de carga "
                 "parcial de EN 14825, 1 - Cd (1 - FCP), Cd 0.25 (aire-aire) y 0.9 (aire-agua). "
                 "Bomba de calor aire-agua, consumo por temperaturas: COP en proporción constante "
                 "del de Carnot, relativo a A7/W35. Calderas: método de rendimientos de "
                 "EN 15316-4-1:2008 (anexo B, valores por defecto) para 24 kW con los rendimientos "
                 "de la Directiva 92/42/CEE: corrección por temperatura de impulsión (nominal a "
                 "80 C) y a carga parcial recta entre plena carga y 30 % a temperatura constante; "
                 "capacidad y corrección por tiempo 1. Calefacción eléctrica: 1. Variables en "
                 "data/README.md. "),
      bdTablas::existente(p));
  hvac::escribirItems(
      documento,
      contenedor("Equipos",
                 " Equipos típicos, datos nominales representativos, no de un producto concreto: "
                 "calderas de 24 kW con los rendimientos a plena carga de la Directiva 92/42/CEE; "
                 "equipos de expansión directa ensayados según EN 14511 (EER 3.6 y COP 4.0, clase "
                 "A de la etiqueta energética de acondicionadores; solo frío EER 3.2; multi-split "
                 "EER 3.33 y COP 3.75); bomba de calor aire-agua A7/W35 COP 4; acumulador de "
                 "150 l con 55 W de pérdidas a 45 K (UA 1.2 W/K). "),
      bdEquipos::existente(p));
  hvac::escribirItems(documento,
                      contenedor("UnidadesTerminales",
                                 " Unidades terminales típicas: radiador de agua, difusor de "
                                 "impulsión y unidad interior mural de un sistema multi-split. "),
                      bdUnidadesTerminales::existente(p));
  hvac::escribirItems(documento,
                      contenedor("DemandasACS",
                                 " Vivienda unifamiliar de 4 personas a 30 l por persona y día a "
                                 "60 C (sección HE 4 del Código Técnico de 2006). "),
                      bddemandaACS::existente(p));
  pugi::xml_node energias = contenedor(
      "TiposEnergia",
      " Factores de paso a energía primaria (kWh/kWh final) y de emisiones (kg CO2/kWh "
      "final). Electricidad: los del procedimiento de certificación de 2007, "
      "peninsular 2.603 y 0.649, extrapeninsular 3.347 y 0.981, vigentes hasta que los "
      "sustituyó el documento reconocido del RITE de 20/07/2014 (su anexo I da los que "
      "sustituye); con ellos "
      "se construyen la escala de calificación, la estimación del edificio de referencia y "
      "las filas de iluminación, y con ellos se convierte también el edificio objeto. "
      "Combustibles: los de ese documento reconocido \"Factores de emisión de CO2 y "
      "coeficientes de paso a energía primaria de diferentes fuentes de energía final "
      "consumidas en el sector de edificios en España\", versión de 20/07/2014 (vigente desde "
      "enero de 2016), según la transcripción del IETcc (cteepbd, WF_RITE2014): energía "
      "primaria no renovable, iguales en ambos territorios. Sin precios: toman su valor por defecto. ");
  for (const Energia& k : kEnergias) {
    pugi::xml_node t = energias.append_child("TipoEnergia");
    t.append_attribute("nombre") = k.nombre;
    auto valor = [&t](const std::string& magnitud, const char* peninsular, const char* fuera) {
      if (!fuera) {
        t.append_child(magnitud.c_str()).text().set(peninsular);
        return;
      }
      t.append_child((magnitud + "Pen").c_str()).text().set(peninsular);
      t.append_child((magnitud + "ExtPen").c_str()).text().set(fuera);
    };
    valor("conversionEnergiaPrimaria", k.primaria, k.primariaFuera);
    valor("conversionEmisionesCO2", k.co2, k.co2Fuera);
  }
  std::ostringstream s;
  doc.save(s, "  ", pugi::format_default, pugi::encoding_utf8);
  return s.str();
}

class BaseDatosTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    tmp.escribir("met/Localidades", "0\n");
    Climatizacion::registrar();
    plataforma::ponSeparadorDecimal('.');
  }
  void TearDown() override {
    pruebas::destruirListasHVAC();
    for (std::uint8_t t : {0, 3}) {
      if (auto* l = bddemandaACS::existente(t)) l->destruirInstancia();
      if (auto* l = bdTipoEnergia::existente(t)) l->destruirInstancia();
    }
    InstalacionModelo::TearDown();
  }
  static fs::path instalado() { return fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / "BDTablasyEquipos.xml"; }
};

TEST_F(BaseDatosTest, LaBaseDeDatosInstaladaEsLaDeEsteCodigo) {
  construirBaseDatos();
  EXPECT_TRUE(avisos.vistos().empty());
  const std::string escrito = escribirBaseDatos();
  if (std::getenv("VATRO_REGENERAR_EJEMPLOS")) plataforma::escribirBytes(instalado().string(), escrito);
  std::string guardado;
  ASSERT_TRUE(plataforma::leerBytes(instalado().string(), guardado));
  EXPECT_EQ(escrito, guardado);
}

TEST_F(BaseDatosTest, SeLeeEnteraYCadaFactorValeUnoEnSuPuntoNominal) {
  const hvac::LecturaHVAC r = hvac::leerFicheroHVAC(instalado().string(), bdLibreria::kEstandar);
  ASSERT_TRUE(r.leido) << r.error;
  for (const std::string& o : r.omitidos) ADD_FAILURE() << o;
  for (const auto& v : avisos.vistos()) ADD_FAILURE() << v.texto;
  const std::vector<Factor> esperados = factores();
  bdTablas* tablas = bdTablas::existente(bdLibreria::kEstandar);
  ASSERT_EQ(tablas->dameNumeroHijos(), static_cast<int>(esperados.size()));
  EXPECT_EQ(bdEquipos::existente(0)->dameNumeroHijos(), 9);
  EXPECT_EQ(bdUnidadesTerminales::existente(0)->dameNumeroHijos(), 3);
  EXPECT_EQ(bddemandaACS::existente(0)->dameNumeroHijos(), 1);
  // The energy factors are the documents' rows, electricity's in both
  // territories.
  bdTipoEnergia* energias = bdTipoEnergia::existente(0);
  ASSERT_EQ(energias->dameNumeroHijos(), static_cast<int>(std::size(kEnergias)));
  struct Fila {
    const char* nombre;
    const char* primariaPen;
    const char* co2Pen;
    const char* primariaIns;
    const char* co2Ins;
  };
  const Fila filas[] = {{"Electricidad", "2.603", "0.649", "3.347", "0.981"},
                        {"Gasoleo", "1.179", "0.311", "1.179", "0.311"},
                        {"GasNatural", "1.190", "0.252", "1.190", "0.252"},
                        {"GLP", "1.201", "0.254", "1.201", "0.254"},
                        {"Biomasa", "0.034", "0.018", "0.034", "0.018"},
                        {"Carbon", "1.082", "0.472", "1.082", "0.472"}};
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    ObjetoBase* t = energias->dameItem(f.nombre);
    ASSERT_NE(t, nullptr);
    auto valor = [t](const char* clave) {
      std::string v;
      t->dameAtributoTexto(clave, v);
      return v;
    };
    EXPECT_EQ(valor("conversionEnergiaPrimariaPen"), f.primariaPen);
    EXPECT_EQ(valor("conversionEmisionesCO2Pen"), f.co2Pen);
    EXPECT_EQ(valor("conversionEnergiaPrimariaIns"), f.primariaIns);
    EXPECT_EQ(valor("conversionEmisionesCO2Ins"), f.co2Ins);
  }

  for (const Factor& f : esperados) {
    SCOPED_TRACE(f.nombre);
    auto* c = dynamic_cast<Curva*>(tablas->dameItem(f.nombre));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->dameTipoObjeto(), f.clase);
    EXPECT_EQ(c->dameTipoPropiedad(), f.clave);
    const ValorFactor nominal = c->valor(f.nominal);
    ASSERT_TRUE(nominal.valido) << nominal.motivo;
    EXPECT_NEAR(nominal.valor, 1.0, 0.01);
    // Plausible over the ranges: between 0.1 and 2.5 at every corner and
    // the middle.
    std::vector<std::vector<double>> puntos(1);
    for (const Variable& v : f.variables) {
      std::vector<std::vector<double>> mas;
      for (const auto& p : puntos)
        for (double x : {v.minimo, (v.minimo + v.maximo) / 2, v.maximo}) {
          mas.push_back(p);
          mas.back().push_back(x);
        }
      puntos = mas;
    }
    for (const auto& p : puntos) {
      const ValorFactor v = c->valor(p);
      ASSERT_TRUE(v.valido);
      EXPECT_GT(v.valor, 0.1);
      EXPECT_LT(v.valor, 2.5);
    }
  }
  // The equipment names its factors and the values the file states.
  bdEquipos* e = bdEquipos::existente(0);
  std::string t;
  e->dameItem("Bomba de calor aire-aire 3.5 kW")->dameAtributoTexto("conRef_T", t);
  EXPECT_NE(t.find("BDC conRef_T"), std::string::npos);
  e->dameItem("Caldera estandar gasoleo 24 kW")->dameAtributoTexto("capNom", t);
  EXPECT_EQ(t, "24.0");
  e->dameItem("Caldera estandar gasoleo 24 kW")->dameAtributoTexto("tipoEnergia", t);
  EXPECT_NE(t.find("Gasoleo"), std::string::npos);
}

// Every factor an equipment of the database names is in the database, made
// for the equipment's class and for the slot that names it: the editor
// offers a slot only the factors of its class and role, so a factor of
// another one leaves the slot empty and the equipment cannot be accepted.
// Only the air-to-water heat pump's capacity slot is left unassigned (the
// systems engine takes it as 1; the editor does not require it).
TEST_F(BaseDatosTest, CadaEquipoNombraFactoresDeSuClaseYRanura) {
  ASSERT_TRUE(hvac::leerFicheroHVAC(instalado().string(), bdLibreria::kEstandar).leido);
  bdTablas* tablas = bdTablas::existente(bdLibreria::kEstandar);
  bdEquipos* equipos = bdEquipos::existente(bdLibreria::kEstandar);
  int ranuras = 0;
  for (int i = 0; i < equipos->dameNumeroHijos(); ++i) {
    auto* e = dynamic_cast<EquipoDescrito*>(equipos->dameHijo(i));
    ASSERT_NE(e, nullptr);
    for (const CampoHVAC& c : e->dameDescripcion().campos) {
      if (c.tipo != CampoHVAC::Tipo::Factor) continue;
      SCOPED_TRACE(e->dameNombre() + " " + c.clave);
      std::string nombre;
      e->dameAtributoTexto(c.clave, nombre);
      nombre = hvac::quitarComillas(nombre);
      if (e->dameTipo() == EQ_ED_AireAgua_BDC::TIPO && std::string(c.clave) == "cap_T") {
        EXPECT_EQ(nombre, "Sin Definir");
        continue;
      }
      ++ranuras;
      auto* f = dynamic_cast<Curva*>(tablas->dameItem(nombre));
      ASSERT_NE(f, nullptr) << nombre;
      EXPECT_EQ(f->dameTipoObjeto(), e->dameDescripcion().etiqueta);
      EXPECT_EQ(f->dameTipoPropiedad(), c.clave);
    }
  }
  EXPECT_GT(ranuras, 0);
}

}  // namespace
