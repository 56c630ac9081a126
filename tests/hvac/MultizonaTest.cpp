#include "tests/hvac/InstalacionHVAC.h"

#include "hvac/equipment/TiposEquipo.h"
#include "hvac/equipment/demandaACS.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/systems/AplicarSistemas.h"
#include "hvac/systems/ContribucionSolar.h"
#include "hvac/systems/SistemasACS.h"
#include "hvac/systems/SistemasMultizona.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "tests/model/InstalacionModelo.h"

namespace {

using Op = plataforma::InformeGrabado::Tipo;

// One floor with the spaces A, B and C; localities Z1 to Z5 of the solar
// zones 1 to 5 and Z9 of none.
class MultizonaTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    std::string localidades = "6\n";
    for (int z : {1, 2, 3, 4, 5, 9})
      localidades += "Z" + std::to_string(z) +
                     ", x.met, 40, -3, 600, 15, 111110000111, 000001111000, 1, 1, P, D3, " +
                     std::to_string(z) + ", 12.5, 0, 0, 0, 0, 0, 0\n";
    tmp.escribir("met/Localidades", localidades);
    Climatizacion::registrar();
    plataforma::ponSeparadorDecimal('.');
    auto* p = new Planta("P1");
    Edificio::dameInstancia("Edificio")->anadirHijo(p);
    for (const char* n : {"A", "B", "C"}) p->anadirHijo(new Espacio(n));
  }
  void TearDown() override {
    pruebas::destruirListasHVAC();
    if (auto* l = bddemandaACS::existente(3)) l->destruirInstancia();
    plataforma::ponSeparadorDecimal('.');
    InstalacionModelo::TearDown();
  }
  static Espacio* espacio(const std::string& n) {
    return dynamic_cast<Espacio*>(Edificio::dameInstancia()->buscarEspacio(n));
  }
  // An item of the code named n (83 and 84 are made under an automatic
  // name only, then renamed).
  template <class Lista>
  static ObjetoBase* crear(Lista* lista, const std::string& n, std::uint8_t codigo) {
    if (FabricaObjetos::creaCrearHijoNombre(codigo))
      return lista->dameItem(lista->crearHijoNombre(n, codigo, false));
    ObjetoBase* o = lista->dameItem(lista->crearHijo(n, codigo));
    if (o) o->ponAtributoTexto("Nombre", n);
    return o;
  }
  template <class Clase, class Lista>
  static Clase* nuevo(Lista* lista, const std::string& n) {
    return dynamic_cast<Clase*>(crear(lista, n, Clase::TIPO));
  }
  template <class Clase>
  static Clase* sistema(const std::string& n) {
    return nuevo<Clase>(bdSistemaBase::dameInstancia(3), n);
  }
  template <class Clase>
  static Clase* unidad(const std::string& n, const std::string& zona,
                       std::vector<std::pair<const char*, const char*>> valores = {}) {
    auto* u = nuevo<Clase>(bdUnidadesTerminales::dameInstancia(3), n);
    u->ponAtributoTexto("Zona", zona);
    for (auto [c, v] : valores) u->ponAtributoTexto(c, v);
    return u;
  }
  template <class Clase>
  static Clase* equipo(const std::string& n) {
    return nuevo<Clase>(bdEquipos::dameInstancia(3), n);
  }
  static demandaACS* demanda(const std::string& n, const char* litros, const char* veces = "1") {
    auto* d = nuevo<demandaACS>(bddemandaACS::dameInstancia(3), n);
    d->ponAtributoTexto("conACSDiario", litros);
    d->ponAtributoTexto("multiplicador", veces);
    return d;
  }
  static std::string xml(pugi::xml_node n) {
    std::ostringstream s;
    n.print(s, "", pugi::format_raw);
    return s.str();
  }
  // The names (tag, or "nombre" when it has one) of the element's children.
  static std::vector<std::string> hijos(pugi::xml_node e) {
    std::vector<std::string> n;
    for (pugi::xml_node h : e.children())
      n.push_back(h.attribute("nombre") ? h.attribute("nombre").value() : h.name());
    return n;
  }
  static std::string texto(ObjetoBase& o, const std::string& clave) {
    std::string t = "sin tocar";
    o.dameAtributoTexto(clave, t);
    return t;
  }
  pugi::xml_node motor(ObjetoBase& s) {
    pugi::xml_node c = doc.append_child("Contenedor");
    s.escribirXMLSistema(documento, c);
    return c.first_child();
  }

  pugi::xml_document doc;
  DocumentoXML documento{doc};
  plataforma::InformeGrabado informe;
};

TEST_F(MultizonaTest, ConductosRepartenElAireExteriorPorCaudalDeImpulsion) {
  for (auto [n, z, q] : {std::tuple{"U1", "A", "300"}, {"U2", "A", "200"}, {"U3", "B", "500"}})
    unidad<UT_ImpulsionAire>(n, z, {{"vImpulsionNom", q}});
  unidad<UT_ImpulsionAire>("U4", "C", {{"vImpulsionNom", "123.46"}});
  auto* cd = sistema<SIS_Multizona_CD>("CD");
  for (const char* u : {"U1", "U2", "U3"}) cd->anadirUnidadTerminal(u);
  for (const char* z : {"A", "B", "C"}) cd->anadirZona(z);
  cd->ponAtributoTexto("vVentilacion", "150");
  EXPECT_FLOAT_EQ(cd->dameCaudalImpulsionTotal(), 1000);
  EXPECT_EQ(cd->dameNumeroUnidadesZona("A"), 2);
  hvac::aplicarSistemasAEspacios();
  EXPECT_FLOAT_EQ(espacio("A")->dameCaudalVentilacion(), 75);
  EXPECT_FLOAT_EQ(espacio("B")->dameCaudalVentilacion(), 75);
  // A zone no unit serves gets no air but is conditioned.
  EXPECT_FLOAT_EQ(espacio("C")->dameCaudalVentilacion(), 0);
  EXPECT_TRUE(espacio("C")->tieneCalefaccion());
  EXPECT_TRUE(espacio("C")->tieneRefrigeracion());
  // The unit's number counts, not its one-decimal text.
  cd->anadirUnidadTerminal("U4");
  EXPECT_FLOAT_EQ(cd->dameCaudalImpulsionZona("C"), 123.46f);
  EXPECT_TRUE(avisos.vistos().empty());
}

TEST_F(MultizonaTest, ConductosSinCaudalDeImpulsionNoRepartenYAvisanUnaVez) {
  for (std::uint8_t codigo : {SIS_Multizona_CD::TIPO, SIS_Multizona_CD2::TIPO}) {
    SCOPED_TRACE(int(codigo));
    bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
    auto* s = dynamic_cast<SistemaMultizonaCD*>(crear(l, "S", codigo));
    s->anadirUnidadTerminal("no existe");
    s->anadirZona("A");
    s->anadirZona("B");
    s->ponAtributoTexto("vVentilacion", "100");
    EXPECT_EQ(s->repartirVentilacion(0, 0), 0.0f);
    hvac::aplicarSistemasAEspacios();
    EXPECT_EQ(espacio("A")->dameCaudalVentilacion(), 0.0f);
    ASSERT_EQ(avisos.vistos().size(), 1u);
    EXPECT_NE(avisos.vistos()[0].texto.find("'S'"), std::string::npos);
    avisos.olvidar();
    l->destruirInstancia();
  }
}

TEST_F(MultizonaTest, ExpansionDirectaMarcaCadaUnidadYSaltaLasQueFaltan) {
  unidad<UT_ED_UnidadInterior>("I1", "A", {{"capCalNom", "0"}, {"vVentilacion", "40.25"}});
  unidad<UT_ED_UnidadInterior>("I2", "B");
  auto* ed = sistema<SIS_Multizona_ED>("ED");
  for (const char* u : {"I1", "I2", "falta"}) ed->anadirUnidadTerminal(u);
  EXPECT_EQ(ed->dameZonaUnidadTerminal(2), "");
  EXPECT_FALSE(ed->unidadTerminalCalienta(2));
  EXPECT_FALSE(ed->unidadTerminalEnfria(2));
  EXPECT_EQ(ed->dameVentilacionUnidadTerminal(2), 0.0f);
  EXPECT_FLOAT_EQ(ed->dameVentilacionUnidadTerminal(0), 40.25f);
  hvac::aplicarSistemasAEspacios();
  EXPECT_FALSE(espacio("A")->tieneCalefaccion());
  EXPECT_TRUE(espacio("A")->tieneRefrigeracion());
  EXPECT_TRUE(espacio("B")->tieneCalefaccion());
  EXPECT_FLOAT_EQ(espacio("A")->dameCaudalVentilacion(), 40.25f);
}

TEST_F(MultizonaTest, AtributosNuevosYLimites) {
  struct Caso {
    std::uint8_t tipo;
    const char* clave;
    const char* nuevo;     // a new system's text
    const char* puesto;    // set to this
    const char* leido;     // and read back
    bool mensaje;
  };
  const Caso casos[] = {
      {81, "Equipo", "Sin Definir", "E2", "E2", false},
      {81, "Ambito", "Viviendas", "RuxMT", "Viviendas", false},
      {81, "multiplicador", "1", "150", "1", true},
      {83, "recuperacionCalor", "No tiene", "", "", false},
      {83, "Ambito", "RuxMT", "x", "RuxMT", false},
      {82, "vVentilacion", "0.00", "12.345", "12.35", false},
      {82, "vVentilacion", "0.00", "2e11", "0.00", true},
      {82, "tipoControl", "sin tocar", "x", "sin tocar", false},
      {84, "vRetorno", "0.000", "2.5", "2.500", false},
      {84, "eficienciaRecuperador", "0.00", "1.5", "0.00", true},
      {84, "multiplicador", "1", "2.7", "2", false},
      {84, "EquipoAcumulador", "sin tocar", "T", "sin tocar", false},
      {80, "tImpulsion", "80.0", "19", "80.0", true},
      {80, "tImpulsion", "80.0", "100", "100.0", false},
      {80, "EquipoAcumulador", "ninguno", "T1", "T1", false},
      {80, "zonaControl", "sin tocar", "A", "sin tocar", false},
      {85, "tImpulsion", "60.0", "15", "60.0", true},
      {85, "tImpulsion", "60.0", "x", "60.0", false},
      {85, "contribucionSolarMinima", "70.0", "101", "70.0", true},
      {85, "EquipoAcumulador", "ninguno", "T1", "T1", false},
      {86, "tImpulsionACS", "50.0", "x", "50.0", false},
      {86, "tImpulsionCal", "80.0", "150", "80.0", true},
      {86, "Equipo", "sin definir", "B1", "B1", false},
      {86, "tipoControl", "sin tocar", "x", "sin tocar", false},
      {86, "multiplicador", "1", "0", "0", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::to_string(k.tipo) + " " + k.clave + " " + k.puesto);
    bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
    ObjetoBase* s = crear(l, "S", k.tipo);
    EXPECT_EQ(texto(*s, k.clave), k.nuevo);
    s->ponAtributoTexto(k.clave, k.puesto);
    EXPECT_EQ(texto(*s, k.clave), k.leido);
    EXPECT_EQ(avisos.vistos().size(), k.mensaje ? 1u : 0u);
    avisos.olvidar();
    l->destruirInstancia();
  }
  // The equipment list keeps one name in the kinds of one equipment.
  auto* cd = sistema<SIS_Multizona_CD2>("CD2");
  cd->ponAtributoTexto("Equipo", "E1");
  cd->ponAtributoTexto("Equipo", "E2");
  ASSERT_EQ(cd->dameNumeroEquipos(), 1);
  EXPECT_EQ(cd->dameEquipo(0), "E2");
  auto* acs = sistema<SIS_Acs>("ACS");
  acs->ponAtributoTexto("EquipoAcumulador", "T1");
  EXPECT_EQ(acs->dameAcumulador(), "T1");
  float r = -1;
  acs->dameAtributoReal("porcentajeES", r);
  EXPECT_EQ(r, -1);
  acs->dameAtributoReal("porcentajesES", r);
  EXPECT_EQ(r, 0);
}

// Every kind's project-file element read into a new system writes the same
// element again.
TEST_F(MultizonaTest, ElementosDelFicheroDeSistemasSeReleen) {
  struct Caso {
    std::uint8_t tipo;
    std::vector<std::pair<const char*, const char*>> valores;
    std::string esperado;  // the element written
  };
  const Caso casos[] = {
      {81,
       {{"Equipo", "E"}, {"multiplicador", "3"}},
       "<SIS_MULTIZONA_ED nombre=\"S\"><Equipo>E</Equipo><multiplicador>3</multiplicador>"
       "<UnidadesTerminales><Terminal>U1</Terminal><Terminal>U2</Terminal></UnidadesTerminales>"
       "<Zonas><Zona>A</Zona></Zonas></SIS_MULTIZONA_ED>"},
      {83,
       {{"Equipo", "E"}, {"recuperacionCalor", "Rotativo"}},
       "<SIS_MULTIZONA_ED2 nombre=\"S\"><Equipo>E</Equipo><recuperacionCalor>Rotativo"
       "</recuperacionCalor><multiplicador>1</multiplicador><UnidadesTerminales><Terminal>U1"
       "</Terminal><Terminal>U2</Terminal></UnidadesTerminales><Zonas><Zona>A</Zona></Zonas>"
       "</SIS_MULTIZONA_ED2>"},
      {82,
       {{"Equipo", "E"}, {"zonaControl", "A"}, {"vVentilacion", "0.1"}},
       "<SIS_MULTIZONA_CD nombre=\"S\"><Equipo>E</Equipo><zonaControl>A</zonaControl>"
       "<vVentilacion>0.100000001490116</vVentilacion><multiplicador>1</multiplicador>"
       "<UnidadesTerminales><Terminal>U1</Terminal><Terminal>U2</Terminal></UnidadesTerminales>"
       "<Zonas><Zona>A</Zona></Zonas></SIS_MULTIZONA_CD>"},
      {84,
       {{"vRetorno", "1200"}, {"enfriamientoGratuito", "Control por temperatura"},
        {"eficienciaRecuperador", "0.7"}},
       "<SIS_MULTIZONA_CD2 nombre=\"S\"><Equipo>Sin Definir</Equipo><zonaControl>Sin Definir"
       "</zonaControl><vVentilacion>0</vVentilacion><vRetorno>1200</vRetorno>"
       "<enfriamientoGratuito>Control por temperatura</enfriamientoGratuito><recuperacionCalor>"
       "No tiene</recuperacionCalor><eficienciaRecuperador>0.699999988079071"
       "</eficienciaRecuperador><multiplicador>1</multiplicador><UnidadesTerminales><Terminal>U1"
       "</Terminal><Terminal>U2</Terminal></UnidadesTerminales><Zonas><Zona>A</Zona></Zonas>"
       "</SIS_MULTIZONA_CD2>"},
      {80,
       {{"Equipo", "B1"}, {"EquipoAcumulador", "T1"}, {"tImpulsion", "45.5"}},
       "<SIS_CAL_MULTIZONA_AGUA nombre=\"S\"><Equipos><Equipo>B1</Equipo></Equipos>"
       "<EquipoAcumulador>T1</EquipoAcumulador><tImpulsion>45.5</tImpulsion><multiplicador>1"
       "</multiplicador><UnidadesTerminales><Terminal>U1</Terminal><Terminal>U2</Terminal>"
       "</UnidadesTerminales><Zonas><Zona>A</Zona></Zonas></SIS_CAL_MULTIZONA_AGUA>"},
      {85,
       {{"EquipoAcumulador", "T1"}, {"porcentajeES", "35"}, {"tImpulsion", "55"}},
       "<SIS_ACS nombre=\"S\"><Equipos><Equipo>B1</Equipo><Equipo>B2</Equipo></Equipos>"
       "<EquipoAcumulador>T1</EquipoAcumulador><porcentajeES>35</porcentajeES>"
       "<contribucionSolarMinima>70</contribucionSolarMinima><multiplicador>1</multiplicador>"
       "<tImpulsion>55</tImpulsion><DemandasACS><DemandaACS>D1</DemandaACS></DemandasACS>"
       "</SIS_ACS>"},
      {86,
       {{"Equipo", "B1"}, {"porcentajeES", "35"}, {"tImpulsionCal", "70"}},
       "<SIS_MIXTO nombre=\"S\"><Equipos><Equipo>B1</Equipo><Equipo>B2</Equipo></Equipos>"
       "<Equipo>B1</Equipo><EquipoAcumulador>ninguno</EquipoAcumulador><porcentajeES>35"
       "</porcentajeES><contribucionSolarMinima>70</contribucionSolarMinima><tImpulsionACS>50"
       "</tImpulsionACS><tImpulsionCal>70</tImpulsionCal><multiplicador>1</multiplicador>"
       "<UnidadesTerminales><Terminal>U1</Terminal><Terminal>U2</Terminal></UnidadesTerminales>"
       "<Zonas><Zona>A</Zona></Zonas><DemandasACS><DemandaACS>D1</DemandaACS></DemandasACS>"
       "</SIS_MIXTO>"},
  };
  plataforma::ponSeparadorDecimal(',');
  for (const Caso& k : casos) {
    SCOPED_TRACE(int(k.tipo));
    bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
    auto* s = dynamic_cast<SistemaBase*>(crear(l, "S", k.tipo));
    if (auto* u = dynamic_cast<SistemaConUnidades*>(s); u && k.tipo != 85) {
      u->anadirUnidadTerminal("U1");
      u->anadirUnidadTerminal("U2");
      s->anadirZona("A");
    }
    if (auto* d = dynamic_cast<SistemaConDemandas*>(s)) {
      s->anadirEquipo("B1");
      s->anadirEquipo("B2");
      d->anadirDemandaACS("D1");
    }
    for (auto [c, v] : k.valores) s->ponAtributoTexto(c, v);
    pugi::xml_node p = doc.append_child("P");
    s->escribirXML(documento, p);
    EXPECT_EQ(xml(p.first_child()), k.esperado);

    auto* leido = dynamic_cast<SistemaBase*>(l->dameItem(l->crearHijo("L", k.tipo)));
    if (auto* e = dynamic_cast<SistemaMultizonaED*>(leido)) e->leerXML("S", p.first_child());
    if (auto* e = dynamic_cast<SistemaMultizonaCD*>(leido)) e->leerXML("S", p.first_child());
    if (auto* e = dynamic_cast<SIS_Cal_Multizona_Agua*>(leido)) e->leerXML("S", p.first_child());
    if (auto* e = dynamic_cast<SIS_Acs*>(leido)) e->leerXML("S", p.first_child());
    if (auto* e = dynamic_cast<SIS_Mixto*>(leido)) e->leerXML("S", p.first_child());
    pugi::xml_node q = doc.append_child("Q");
    leido->escribirXML(documento, q);
    EXPECT_EQ(xml(q.first_child()), k.esperado);
    EXPECT_TRUE(avisos.vistos().empty());
    l->destruirInstancia();
  }
}

TEST_F(MultizonaTest, ElementosDelMotor) {
  plataforma::ponSeparadorDecimal(',');
  unidad<UT_ED_UnidadInterior>("I1", "A");
  unidad<UT_ED_UnidadInterior>("I2", "B");
  unidad<UT_AguaCaliente>("U1", "A");
  unidad<UT_AguaCaliente>("U2", "B");
  equipo<EQ_Caldera>("B1");                 // placed first
  equipo<EQ_ED_AireAgua_BDC>("P1");         // placed last
  equipo<EQ_Acumulador_AC>("T1");           // placed last
  demanda("D1", "100");
  demanda("D2", "100");

  auto* ed = sistema<SIS_Multizona_ED>("ED");
  ed->ponAtributoTexto("Equipo", "P1");
  for (const char* u : {"I1", "I2", "falta"}) ed->anadirUnidadTerminal(u);
  EXPECT_EQ(hijos(motor(*ed)), (std::vector<std::string>{"UT_I2", "UT_I1", "multiplicador", "EQ_P1"}));
  EXPECT_STREQ(motor(*ed).attribute("nombre").value(), "S_ED");
  auto* ed2 = sistema<SIS_Multizona_ED2>("ED2");
  ed2->ponAtributoTexto("Equipo", "B1");
  EXPECT_EQ(xml(motor(*ed2)), "<SIS_MULTIZONA_ED2 nombre=\"ED2\">" + xml(motor(*ed2).first_child()) +
                                  "<multiplicador>1</multiplicador></SIS_MULTIZONA_ED2>");

  auto* cd = sistema<SIS_Multizona_CD>("CD1");
  cd->ponAtributoTexto("zonaControl", "Salon");
  cd->ponAtributoTexto("vVentilacion", "12,5");
  EXPECT_EQ(xml(motor(*cd)),
            "<SIS_MULTIZONA_CD nombre=\"S_CD1\"><zonaControl>\"Salon\"</zonaControl>"
            "<vVentilacion>12.5</vVentilacion><multiplicador>1</multiplicador></SIS_MULTIZONA_CD>");
  auto* cd2 = sistema<SIS_Multizona_CD2>("Oficinas");
  cd2->ponAtributoTexto("Equipo", "P1");
  cd2->anadirUnidadTerminal("I1");
  cd2->anadirUnidadTerminal("I2");
  cd2->ponAtributoTexto("eficienciaRecuperador", "0,7");
  pugi::xml_node e = motor(*cd2);
  EXPECT_STREQ(e.attribute("nombre").value(), "Oficinas");
  EXPECT_EQ(hijos(e), (std::vector<std::string>{"UT_I2", "UT_I1", "vRetorno", "enfriamientoGratuito",
                                                "recuperacionCalor", "eficienciaRecuperador",
                                                "zonaControl", "multiplicador", "EQ_P1"}));
  EXPECT_STREQ(e.child_value("enfriamientoGratuito"), "\"No tiene\"");
  EXPECT_STREQ(e.child_value("zonaControl"), "\"Sin Definir\"");
  EXPECT_STREQ(e.child_value("eficienciaRecuperador"), "0.699999988079071");

  auto* agua = sistema<SIS_Cal_Multizona_Agua>("CA");
  agua->ponAtributoTexto("Equipo", "B1");
  agua->ponAtributoTexto("EquipoAcumulador", "T1");
  agua->ponAtributoTexto("tImpulsion", "80,5");
  agua->anadirUnidadTerminal("U1");
  agua->anadirUnidadTerminal("U2");
  e = motor(*agua);
  EXPECT_EQ(hijos(e), (std::vector<std::string>{"tImpulsion", "multiplicador", "UT_U2", "UT_U1",
                                                "EQ_B1", "EQ_T1"}));
  EXPECT_STREQ(e.child_value("tImpulsion"), "80.5");

  auto* acs = sistema<SIS_Acs>("ACS");
  for (const char* n : {"B1", "P1", "falta"}) acs->anadirEquipo(n);
  acs->ponAtributoTexto("EquipoAcumulador", "T1");
  acs->anadirDemandaACS("D1");
  acs->anadirDemandaACS("D2");
  EXPECT_EQ(hijos(motor(*acs)), (std::vector<std::string>{"dem_D2", "dem_D1", "EQ_B1", "tImpulsion",
                                                          "porcentajeES", "multiplicador", "EQ_T1",
                                                          "EQ_P1"}));

  // The mixed system finds its equipment by the common look-up: the user
  // list after the program list.
  equipo<EQ_ED_AireAgua_BDC>("P1")->ponAtributoTexto("Nombre", "P1");
  nuevo<EQ_ED_AireAgua_BDC>(bdEquipos::dameInstancia(2), "PU");
  auto* mixto = sistema<SIS_Mixto>("Casa");
  for (const char* n : {"B1", "PU"}) mixto->anadirEquipo(n);
  mixto->ponAtributoTexto("EquipoAcumulador", "T1");
  mixto->anadirUnidadTerminal("U1");
  mixto->anadirUnidadTerminal("U2");
  mixto->anadirDemandaACS("D1");
  e = motor(*mixto);
  EXPECT_STREQ(e.attribute("nombre").value(), "S_Casa");
  EXPECT_EQ(hijos(e), (std::vector<std::string>{"dem_D1", "UT_U2", "UT_U1", "EQ_B1", "porcentajeES",
                                                "tImpulsionACS", "tImpulsionCal", "multiplicador",
                                                "EQ_PU", "EQ_T1"}));
}

// The minimum solar contribution of the 2006 code's hot-water section,
// tables 2.1 (general case) and 2.2 (Joule effect).
TEST_F(MultizonaTest, ContribucionSolarMinimaPorZonaCasoYDemanda) {
  using hvac::CasoSolar;
  struct Caso {
    CasoSolar caso;
    double litros;
    std::array<int, 5> porZona;
  };
  const Caso casos[] = {
      {CasoSolar::General, 25, {30, 30, 50, 60, 70}},     // below 50: the first row
      {CasoSolar::General, 3500, {30, 30, 50, 60, 70}},
      {CasoSolar::General, 4999, {30, 30, 50, 60, 70}},
      {CasoSolar::General, 5000, {30, 30, 55, 65, 70}},   // a bound opens its row
      {CasoSolar::General, 8000, {30, 52, 65, 70, 70}},
      {CasoSolar::General, 12500, {30, 70, 70, 70, 70}},
      {CasoSolar::General, 19999, {45, 70, 70, 70, 70}},
      {CasoSolar::General, 20000, {52, 70, 70, 70, 70}},  // the top bound: the last row
      {CasoSolar::General, 30000, {52, 70, 70, 70, 70}},
      {CasoSolar::Joule, 25, {50, 60, 70, 70, 70}},
      {CasoSolar::Joule, 1500, {50, 63, 70, 70, 70}},
      {CasoSolar::Joule, 2500, {50, 66, 70, 70, 70}},
      {CasoSolar::Joule, 4500, {58, 70, 70, 70, 70}},
      {CasoSolar::Joule, 5999, {62, 70, 70, 70, 70}},
      {CasoSolar::Joule, 6000, {70, 70, 70, 70, 70}},
      {CasoSolar::Joule, 8000, {70, 70, 70, 70, 70}},
  };
  for (const Caso& k : casos)
    for (int z = 1; z <= 5; ++z)
      EXPECT_EQ(hvac::contribucionSolarMinima(k.caso, z, k.litros), k.porZona[z - 1])
          << (k.caso == CasoSolar::Joule ? "Joule " : "General ") << k.litros << " zona " << z;
  EXPECT_FALSE(hvac::contribucionSolarMinima(CasoSolar::General, 0, 100).has_value());
  EXPECT_FALSE(hvac::contribucionSolarMinima(CasoSolar::General, 6, 100).has_value());
}

TEST_F(MultizonaTest, ContribucionSolarMinimaDeLosSistemas) {
  equipo<EQ_Caldera>("Electrica");  // electricity, the boiler's default
  equipo<EQ_Caldera>("Gasoleo")->ponAtributoTexto("tipoEnergia", "Gasoleo");
  equipo<EQ_ED_AireAgua_BDC>("BombaCalor");
  demanda("D3500", "3500");
  demanda("D1500", "1500");
  demanda("D4000", "4000");
  demanda("D2000x2", "2000", "2");
  struct Caso {
    std::uint8_t tipo;
    const char* localidad;
    const char* equipo;
    std::vector<const char*> demandas;
    int minimo;
  };
  const Caso casos[] = {
      {85, "Z4", "Gasoleo", {"D3500"}, 60},
      {86, "Z4", "Gasoleo", {"D3500"}, 60},
      {85, "Z2", "Electrica", {"D1500"}, 63},          // Joule
      {85, "Z2", "BombaCalor", {"D1500"}, 30},         // not a boiler: general
      {85, "Z3", "Gasoleo", {"D4000", "D4000"}, 65},    // 8000 l/day
      {86, "Z3", "Gasoleo", {"D2000x2", "D4000"}, 65},  // 2000 × 2 + 4000
      {85, "Z1", "Electrica", {"falta", "D4000"}, 58},  // a missing demand is skipped
      {85, "Z4", "falta", {"D3500"}, 60},               // a missing equipment: general
      {85, "Z4", "Gasoleo", {"falta"}, 45},             // no demand: the typed share
      {85, "Z9", "Gasoleo", {"D3500"}, 45},             // no zone: the typed share
      {85, "Ninguno", "Gasoleo", {"D3500"}, 45},        // no locality
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::to_string(k.tipo) + " " + k.localidad + " " + k.equipo);
    Ciudad::dameInstancia()->ponAtributo("Ciudad", k.localidad);
    bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
    auto* s = dynamic_cast<SistemaConDemandas*>(crear(l, "S", k.tipo));
    s->anadirEquipo(k.equipo);
    s->anadirEquipo("Electrica");
    for (const char* d : k.demandas) s->anadirDemandaACS(d);
    s->ponAtributoTexto("porcentajeES", "45.7");
    EXPECT_EQ(s->calcularContribucionSolarMinima(), k.minimo);
    // A refused share falls back to the minimum; a share below it stays.
    s->ponAtributoTexto("porcentajeES", "150");
    EXPECT_EQ(avisos.vistos().size(), 1u);
    float r = 0;
    s->dameAtributoReal("porcentajesES", r);
    EXPECT_EQ(r, static_cast<float>(k.minimo));
    avisos.olvidar();
    l->destruirInstancia();
  }
}

TEST_F(MultizonaTest, LaTablaDeContribucionSolarMuestraElMinimoCalculado) {
  Ciudad::dameInstancia()->ponAtributo("Ciudad", "Z4");
  equipo<EQ_Caldera>("B")->ponAtributoTexto("tipoEnergia", "Gasoleo");
  demanda("D", "3500");
  sistema<SIS_Multizona_ED>("ED");
  auto* acs = sistema<SIS_Acs>("ACS");
  acs->anadirEquipo("B");
  acs->anadirDemandaACS("D");
  acs->ponAtributoTexto("porcentajeES", "35");
  auto* mixto = sistema<SIS_Mixto>("Mixto");
  mixto->ponAtributoTexto("porcentajeES", "20");  // no demand: the share itself
  bdSistemaBase::dameInstancia(3)->escribirContribucionSolar(informe);
  const auto filas = informe.filasTabla();
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[1], (std::vector<std::string>{"ACS", "35.0", "60.0"}));
  EXPECT_EQ(filas[2], (std::vector<std::string>{"Mixto", "20.0", "20.0"}));
}

TEST_F(MultizonaTest, SeccionesDelInforme) {
  equipo<EQ_Caldera>("B1");
  unidad<UT_AguaCaliente>("U1", "A");
  struct Caso {
    std::uint8_t tipo;
    std::size_t tabla, propiedad, reglas;
    std::vector<std::string> ultima;  // the last row's texts
  };
  const Caso casos[] = {
      {81, 6, 0, 0, {"Zona asociada", "A"}},
      {83, 6, 2, 2, {"de calor"}},
      {82, 7, 3, 2, {"Caudal de aire exterior", "0"}},
      {84, 10, 3, 2, {"Caudal ventilación", "0,00"}},
      {80, 8, 0, 0, {"multiplicador", "1"}},
      {85, 0, 9, 10, {"Multiplicador", "1"}},
      {86, 0, 14, 12, {"de la calefacción(ºC)"}},
  };
  plataforma::ponSeparadorDecimal(',');
  for (const Caso& k : casos) {
    SCOPED_TRACE(int(k.tipo));
    bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
    auto* s = dynamic_cast<SistemaBase*>(crear(l, "S", k.tipo));
    if (k.tipo == 85 || k.tipo == 86) s->anadirEquipo("B1");
    else s->ponAtributoTexto("Equipo", "B1");
    if (auto* u = dynamic_cast<SistemaConUnidades*>(s); k.tipo != 85) u->anadirUnidadTerminal("U1");
    s->rellenarRejilla(informe);
    EXPECT_EQ(informe.deTipo(Op::FilaTabla).size(), k.tabla);
    EXPECT_EQ(informe.deTipo(Op::FilaPropiedad).size(), k.propiedad);
    EXPECT_EQ(informe.deTipo(Op::LineaSeparacion).size(), k.reglas);
    std::vector<std::string> ultima;
    for (const auto& o : informe.operaciones())
      if (o.tipo == Op::FilaTabla || o.tipo == Op::FilaPropiedad) ultima = o.textos;
    EXPECT_EQ(ultima, k.ultima);
    // The equipment's kind caption follows its name.
    bool tipo = false;
    for (const auto& o : informe.operaciones())
      tipo = tipo || o.textos == std::vector<std::string>{"Tipo Equipo", "Caldera eléctrica o de combustible"};
    EXPECT_TRUE(tipo);
    informe.olvidar();
    l->destruirInstancia();
  }
}

// The report's words for the option texts: only "No tiene" is none, only
// "Control por temperatura" itself is shown, anything else is enthalpy.
TEST_F(MultizonaTest, TextosDeLasOpcionesEnElInforme) {
  struct Caso {
    std::uint8_t tipo;
    const char* clave;
    const char* valor;
    const char* fila;
    const char* texto;
  };
  const Caso casos[] = {
      {84, "enfriamientoGratuito", "No tiene", "Enfriamiento gratuito", "NO"},
      {84, "enfriamientoGratuito", "Control por temperatura", "Enfriamiento gratuito",
       "Control por temperatura"},
      {84, "enfriamientoGratuito", "control por temperatura", "Enfriamiento gratuito",
       "Control por entalpía"},
      {84, "enfriamientoGratuito", "", "Enfriamiento gratuito", "Control por entalpía"},
      {84, "recuperacionCalor", "No tiene", "Recuparación de calor", "NO"},
      {84, "recuperacionCalor", "", "Recuparación de calor", "SI"},
      {83, "recuperacionCalor", "No tiene", "Capacidad de recuperacion", "No"},
      {83, "recuperacionCalor", "Rotativo", "Capacidad de recuperacion", "Si"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.clave) + " '" + k.valor + "'");
    bdSistemaBase* l = bdSistemaBase::dameInstancia(3);
    ObjetoBase* s = crear(l, "S", k.tipo);
    s->ponAtributoTexto(k.clave, k.valor);
    s->rellenarRejilla(informe);
    int vistas = 0;
    for (const auto& o : informe.operaciones())
      if (o.textos == std::vector<std::string>{k.fila, k.texto}) ++vistas;
    EXPECT_EQ(vistas, 1);
    informe.olvidar();
    l->destruirInstancia();
  }
}

}  // namespace
