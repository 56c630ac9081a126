#include "tests/hvac/InstalacionHVAC.h"

#include "hvac/equipment/TiposEquipo.h"
#include "hvac/systems/AplicarSistemas.h"
#include "hvac/systems/SIS_EDUnizona.h"
#include "hvac/systems/TiposSistema.h"
#include "hvac/systems/ZonasHVAC.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "tests/model/InstalacionModelo.h"

namespace {

using Op = plataforma::InformeGrabado::Tipo;

// A system of any code that lists terminal units and zones.
class SistemaPrueba : public SistemaBase {
 public:
  SistemaPrueba(const std::string& n, std::uint8_t codigo, std::vector<std::string> unidades = {},
                std::vector<std::string> zonasDadas = {})
      : SistemaBase(n), unidades_(std::move(unidades)) {
    tipo = codigo;
    zonas = std::move(zonasDadas);
  }
  int dameNumeroUnidadesTerminales() override { return static_cast<int>(unidades_.size()); }
  std::string dameUnidadTerminal(int i) override { return unidades_[static_cast<std::size_t>(i)]; }
  // The unit's zone is its name; unit 0 heats, every unit cools, unit k
  // brings k m³/h of outdoor air.
  std::string dameZonaUnidadTerminal(int i) override { return dameUnidadTerminal(i); }
  bool unidadTerminalCalienta(int i) override { return i == 0; }
  bool unidadTerminalEnfria(int) override { return true; }
  float dameVentilacionUnidadTerminal(int i) override { return static_cast<float>(i); }
  // Ducted: 100 m³/h of supply air per zone, a tenth of it outdoor air.
  float dameCaudalImpulsionTotal() override { return 100.0f * static_cast<float>(zonas.size()); }
  float dameCaudalImpulsionZona(const std::string&) override { return 100.0f; }
  float repartirVentilacion(float zona, float total) override { return total > 0 ? zona / 10 : 0; }

 private:
  std::vector<std::string> unidades_;
};

// Two floors: P1 (repeated 3 times) holds Sala (repeated twice on it) and
// the spaces A to F; P2 holds Dormitorio.
class SistemasTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    Climatizacion::registrar();
    plataforma::ponSeparadorDecimal('.');
    Edificio* e = Edificio::dameInstancia("Edificio");
    auto* p1 = new Planta("P1");
    auto* p2 = new Planta("P2");
    e->anadirHijo(p1);
    e->anadirHijo(p2);
    p1->ponAtributoTexto("Multiplicador", "3");
    for (const char* n : {"Sala", "A", "B", "C", "D", "E", "F"}) p1->anadirHijo(new Espacio(n));
    p2->anadirHijo(new Espacio("Dormitorio"));
    espacio("Sala")->ponAtributoTexto("Repetidor", "2");
  }
  void TearDown() override {
    pruebas::destruirListasHVAC();
    plataforma::ponSeparadorDecimal('.');
    InstalacionModelo::TearDown();
  }
  static Espacio* espacio(const std::string& n) {
    return dynamic_cast<Espacio*>(Edificio::dameInstancia()->buscarEspacio(n));
  }
  template <class Clase, class Lista>
  static Clase* nuevo(Lista* lista, const std::string& n) {
    return dynamic_cast<Clase*>(lista->dameItem(lista->crearHijoNombre(n, Clase::TIPO, false)));
  }
  static std::string xml(pugi::xml_node n) {
    std::ostringstream s;
    n.print(s, "", pugi::format_raw);
    return s.str();
  }
  static std::string texto(ObjetoBase& o, const std::string& clave) {
    std::string t = "sin tocar";
    o.dameAtributoTexto(clave, t);
    return t;
  }
  SIS_EDUnizona* unizona(const std::string& n, const std::string& zona, const std::string& equipo,
                         const char* caudal, std::uint8_t lista = 3) {
    auto* s = nuevo<SIS_EDUnizona>(bdSistemaBase::dameInstancia(lista), n);
    s->ponAtributoTexto("Zona", zona);
    s->ponAtributoTexto("equipo", equipo);
    s->ponAtributoTexto("vVentilacion", caudal);
    return s;
  }

  pugi::xml_document doc;
  DocumentoXML documento{doc};
  plataforma::InformeGrabado informe;
};

TEST_F(SistemasTest, LasOchoClasesDeSistema) {
  struct Clase {
    int tipo;
    const char* texto;
    const char* etiqueta;
    const char* ambito;
  };
  const Clase esperadas[] = {
      {79, "Sistemas Unizona", "SIS_UNIZONA", "Viviendas"},
      {80, "Calefacción multizona por agua", "SIS_CAL_MULTIZONA_AGUA", "Viviendas"},
      {81, "Climaticación multizona por expansión directa", "SIS_MULTIZONA_ED", "Viviendas"},
      {82, "Climatización multizona por conductos", "SIS_MULTIZONA_CD", "Viviendas"},
      {83, "Climaticación multizona por expansión directa2", "SIS_MULTIZONA_ED2", "RuxMT"},
      {84, "Climaticación multizona por conductos", "SIS_MULTIZONA_CD2", "RuxMT"},
      {85, "agua caliente sanitaria", "SIS_ACS", "Viviendas"},
      {86, "Sistema mixto", "SIS_MIXTO", "Viviendas"},
  };
  ASSERT_EQ(std::size(hvac::kTiposSistema), std::size(esperadas));
  for (const Clase& c : esperadas) {
    const hvac::TipoSistema* t = hvac::tipoSistema(static_cast<std::uint8_t>(c.tipo));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->letra, c.tipo);
    EXPECT_STREQ(t->texto, c.texto);
    EXPECT_STREQ(t->etiqueta, c.etiqueta);
    EXPECT_STREQ(t->ambito, c.ambito);
    EXPECT_EQ(hvac::tipoSistemaPorEtiqueta(c.etiqueta), t);
  }
  // Two kinds share a text but for one letter: each is found by its own.
  EXPECT_EQ(hvac::tipoSistemaPorTexto("Climaticación multizona por conductos")->tipo, 84);
  EXPECT_EQ(hvac::tipoSistemaPorTexto("Climatización multizona por conductos")->tipo, 82);
}

TEST_F(SistemasTest, ElementosDeLasUnidadesTerminales) {
  struct Caso {
    std::uint8_t tipo;
    const char* etiqueta;
    std::string valores;  // the children between "zona" and "multiplicador"
    int tabla, propiedad, reglas;
  };
  const Caso casos[] = {
      {87, "UT_AguaCaliente", "<capNom>4</capNom><dtTermostato>1</dtTermostato>", 3, 1, 2},
      {88, "UT_ImpulsionAire", "<vImpulsionNom>1200</vImpulsionNom>", 4, 2, 2},
      {89, "UT_ED_UnidadInterior",
       "<capTotRefNom>4</capTotRefNom><capSenRefNom>2.59999990463257</capSenRefNom>"
       "<capCalNom>4</capCalNom><vImpulsionNom>1200</vImpulsionNom><vVentilacion>0</vVentilacion>"
       "<dtTermostato>1</dtTermostato>",
       4, 14, 6},
  };
  plataforma::ponSeparadorDecimal(',');
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.etiqueta);
    bdUnidadesTerminales* l = bdUnidadesTerminales::dameInstancia(3);
    auto* u = dynamic_cast<UnidadesTerminales*>(l->dameItem(l->crearHijoNombre("U", k.tipo, false)));
    EXPECT_EQ(u->dameZona(), "Sin definir");
    EXPECT_FALSE(u->estaEnUso());
    u->ponAtributoTexto("Zona", "Sala");
    u->ponAtributoTexto("multiplicador", "4");
    const std::string abre = std::string("<") + k.etiqueta;
    const std::string cierra = std::string("</") + k.etiqueta + ">";
    pugi::xml_node p = doc.append_child("P");
    u->escribirXML(documento, p);
    EXPECT_EQ(xml(p.first_child()), abre + " nombre=\"U\"><zona>\"Sala\"</zona>" + k.valores +
                                         "<multiplicador>4</multiplicador>" + cierra);
    pugi::xml_node m = doc.append_child("M");
    u->escribirXMLPropiedades(documento, m, true);  // Sala 2 times on a floor 3 times
    EXPECT_EQ(xml(m.first_child()), abre + " nombre=\"UT_U\"><zona>\"Sala\"</zona>" + k.valores +
                                         "<multiplicador>6</multiplicador>" + cierra);

    // The project file keeps the unit's own multiplier.
    auto* leida = dynamic_cast<UnidadesTerminales*>(l->dameItem(l->crearHijo("L", k.tipo)));
    leida->leerXML("L", p.first_child());
    EXPECT_EQ(leida->dameNombreAnterior(), "L");
    EXPECT_EQ(leida->dameZona(), "Sala");
    EXPECT_EQ(leida->dameMultiplicador(), 4);
    for (const CampoHVAC& c : u->dameDescripcion().campos)
      EXPECT_EQ(leida->dameReal(c.clave), u->dameReal(c.clave)) << c.clave;

    u->rellenarRejilla(informe);
    EXPECT_EQ(informe.deTipo(Op::FilaTabla).size(), static_cast<std::size_t>(k.tabla));
    EXPECT_EQ(informe.deTipo(Op::FilaPropiedad).size(), static_cast<std::size_t>(k.propiedad));
    EXPECT_EQ(informe.deTipo(Op::LineaSeparacion).size(), static_cast<std::size_t>(k.reglas));
    EXPECT_EQ(informe.filasTabla()[2], (std::vector<std::string>{"Zona abastecida", "Sala"}));
    informe.olvidar();
    l->destruirInstancia();
  }
}

TEST_F(SistemasTest, UnidadesLimitesCopiasYUso) {
  bdUnidadesTerminales* l = bdUnidadesTerminales::dameInstancia(0);
  auto* u = nuevo<UT_ED_UnidadInterior>(l, "UI");
  EXPECT_TRUE(u->calienta());
  EXPECT_TRUE(u->enfria());
  struct Caso {
    const char* clave;
    const char* texto;
    float valor;
    bool mensaje;
  };
  const Caso casos[] = {{"vVentilacion", "1300", 0, true},  // above the supply flow, 1200
                        {"vImpulsionNom", "1500", 1500, false},
                        {"vVentilacion", "1300", 1300, false},
                        {"capTotRefNom", "10", 10, false},
                        {"capSenRefNom", "x", 6.5f, false},
                        {"dtTermostato", "12", 1, true},
                        {"capCalNom", "0", 0, false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.clave) + " " + k.texto);
    avisos.olvidar();
    u->ponAtributoTexto(k.clave, k.texto);
    EXPECT_EQ(u->dameReal(k.clave), k.valor);
    EXPECT_EQ(avisos.cuantos(), k.mensaje ? 1u : 0u);
  }
  EXPECT_FALSE(u->calienta());
  avisos.olvidar();
  u->ponAtributoTexto("multiplicador", "0");  // by name: 1 to 100
  EXPECT_EQ(u->dameMultiplicador(), 1);
  EXPECT_EQ(avisos.cuantos(), 1u);
  pugi::xml_node e = doc.append_child("UT_ED_UnidadInterior");
  e.append_child("multiplicador").text().set("0");  // from a file: 0 to 100
  e.append_child("zona").text().set("\"Sa\"la\"");
  u->leerXML("UI", e);
  EXPECT_EQ(u->dameMultiplicador(), 0);
  EXPECT_EQ(u->dameZona(), "Sala");
  EXPECT_EQ(texto(*u, "capSenRefNom"), "6.5000");

  // A copy keeps every digit and not the zone.
  auto* a = nuevo<UT_ImpulsionAire>(l, "A1");
  a->ponAtributoTexto("vImpulsionNom", "123.46");
  EXPECT_EQ(texto(*a, "vImpulsionNom"), "123.5");
  a->ponZona("Sala");
  const std::string n = a->copiarAPrograma(a, false);
  auto* c = dynamic_cast<UT_ImpulsionAire*>(bdUnidadesTerminales::dameInstancia(3)->dameItem(n));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->dameReal("vImpulsionNom"), 123.46f);
  EXPECT_EQ(c->dameZona(), "Sin definir");
  EXPECT_NE(a->copiarAPrograma(a, true), n);
  float v = -1;
  a->dameAtributoReal("vImpulsionNom", v);
  EXPECT_EQ(v, -1);  // the air-supply unit answers no real by name

  // In use only while a program system lists it.
  bdSistemaBase::dameInstancia(2)->anadirHijo(new SistemaPrueba("SU", 81, {n}));
  EXPECT_FALSE(c->estaEnUso());
  bdSistemaBase::dameInstancia(3)->anadirHijo(new SistemaPrueba("SP", 81, {"otra", n}));
  EXPECT_TRUE(c->estaEnUso());
  bdUnidadesTerminales::dameInstancia(3)->rellenarRejilla(informe);
  EXPECT_EQ(informe.titulos(), (std::vector<std::string>{"Unidades terminales"}));
  EXPECT_EQ(informe.filasTabla().front(), (std::vector<std::string>{"Nombre", n}));
}

TEST_F(SistemasTest, SistemaUnizona) {
  auto* nuevoS = nuevo<SIS_EDUnizona>(bdSistemaBase::dameInstancia(3), "N");
  EXPECT_EQ(texto(*nuevoS, "Zona"), "");
  EXPECT_EQ(texto(*nuevoS, "equipo"), "");
  EXPECT_EQ(texto(*nuevoS, "vVentilacion"), "0.0");
  nuevoS->ponAtributoTexto("Ambito", "RuxMT");
  EXPECT_EQ(texto(*nuevoS, "Ambito"), "Viviendas");
  EXPECT_EQ(texto(*nuevoS, "multiplicador"), "sin tocar");
  nuevoS->rellenarRejilla(informe);
  EXPECT_EQ(informe.filasTabla().size(), 4u);
  informe.olvidar();
  nuevoS->ponAtributoTexto("Zona", "A");
  nuevoS->ponAtributoTexto("Zona", "B");
  EXPECT_EQ(nuevoS->dameListaZonas(), (std::vector<std::string>{"B"}));
  avisos.olvidar();
  nuevoS->ponAtributoTexto("vVentilacion", "2e15");
  EXPECT_EQ(avisos.cuantos(), 1u);
  nuevoS->ponAtributoTexto("vVentilacion", "12,34");
  EXPECT_EQ(texto(*nuevoS, "vVentilacion"), "12.3");

  // The equipment is found in the user list for the engine's input.
  auto* r = nuevo<EQ_RendimientoCte>(bdEquipos::dameInstancia(2), "R");
  ASSERT_NE(r, nullptr);
  plataforma::ponSeparadorDecimal(',');
  SIS_EDUnizona* s = unizona("U1", "Sala", "R", "0,5");
  pugi::xml_node m = doc.append_child("M");
  s->escribirXMLSistema(documento, m);
  pugi::xml_node e = m.first_child();
  EXPECT_STREQ(e.attribute("nombre").value(), "S_U1");
  EXPECT_STREQ(e.child("zona").text().get(), "\"Sala\"");
  EXPECT_STREQ(e.child("vVentilacion").text().get(), "0.5");
  EXPECT_STREQ(e.child("multiplicador").text().get(), "6");
  EXPECT_STREQ(e.child("EQ_RendimientoCte").attribute("nombre").value(), "EQ_R");

  pugi::xml_node p = doc.append_child("P");
  s->escribirXML(documento, p);
  EXPECT_EQ(xml(p.first_child()),
            "<SIS_UNIZONA nombre=\"U1\"><zona>Sala</zona><Equipo>R</Equipo>"
            "<vVentilacion>0.5</vVentilacion></SIS_UNIZONA>");
  auto* leido = nuevo<SIS_EDUnizona>(bdSistemaBase::dameInstancia(0), "tmp");
  leido->leerXML("U1", p.first_child());
  EXPECT_EQ(leido->dameNombre(), "U1");
  EXPECT_EQ(leido->dameListaZonas(), (std::vector<std::string>{"Sala"}));
  EXPECT_EQ(leido->dameEquipo(0), "R");
  EXPECT_EQ(leido->dameCaudalVentilacion(), 0.5f);

  // A zone that names no space: multiplier 1, listed as dangling.
  SIS_EDUnizona* suelto = unizona("X", "Borrado", "R", "0");
  pugi::xml_node q = doc.append_child("Q");
  suelto->escribirXMLSistema(documento, q);
  EXPECT_STREQ(q.first_child().child("multiplicador").text().get(), "1");
  EXPECT_EQ(hvac::zonasSinEspacio(), (std::vector<std::string>{"Borrado"}));

  // The report names the equipment's kind from the program list.
  r->copiarAPrograma(r, false);
  s->rellenarRejilla(informe);
  const auto filas = informe.filasTabla();
  ASSERT_EQ(filas.size(), 6u);
  EXPECT_EQ(filas[4], (std::vector<std::string>{"Tipo Equipo", "Rendimiento Constante"}));
  EXPECT_EQ(filas[5], (std::vector<std::string>{"Caudal de ventilación", "0,5"}));
}

TEST_F(SistemasTest, AplicarLosSistemasDelProgramaALosEspacios) {
  bdEquipos* l = bdEquipos::dameInstancia(3);
  nuevo<EQ_ED_AireAire_SF>(l, "E74");
  nuevo<EQ_ED_AireAire_BDC>(l, "E72");
  nuevo<EQ_CalefaccionElectrica>(l, "E76");
  nuevo<EQ_RendimientoCte>(l, "E75c")->ponAtributoTexto("daRef", "False");
  nuevo<EQ_RendimientoCte>(l, "E75r")->ponAtributoTexto("daCal", "False");
  nuevo<EQ_Caldera>(l, "E71");
  struct Caso {
    const char* espacio;
    const char* equipo;
    bool calefaccion, refrigeracion;
  };
  const Caso casos[] = {{"A", "E74", false, true},  {"B", "E72", true, true},
                        {"C", "E76", true, false},  {"D", "E75c", true, false},
                        {"E", "E75r", false, true}, {"F", "E71", false, false},
                        {"Dormitorio", "Ninguno", false, false}};
  for (const Caso& k : casos) unizona(std::string("S") + k.espacio, k.espacio, k.equipo, "10");
  // Two positive flows on Sala, and one of 0 besides; the hot-water kind
  // touches nothing.
  unizona("S1", "Sala", "E74", "10");
  unizona("S2", "Sala", "E76", "5");
  unizona("S3", "Sala", "E72", "0");
  bdSistemaBase::dameInstancia(3)->anadirHijo(new SistemaPrueba("ACS", 85, {}, {"A", "Sala"}));
  avisos.olvidar();
  hvac::aplicarSistemasAEspacios();

  for (const Caso& k : casos) {
    SCOPED_TRACE(k.espacio);
    Espacio* e = espacio(k.espacio);
    EXPECT_EQ(e->tieneCalefaccion(), k.calefaccion);
    EXPECT_EQ(e->tieneRefrigeracion(), k.refrigeracion);
    EXPECT_EQ(e->dameCaudalVentilacion(), 10.0f);  // added whatever the equipment
  }
  Espacio* sala = espacio("Sala");
  EXPECT_TRUE(sala->tieneCalefaccion());
  EXPECT_TRUE(sala->tieneRefrigeracion());
  EXPECT_EQ(sala->dameCaudalVentilacion(), 15.0f);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto,
            "Existen mas de un sistema con caudal de ventilación sobre la zona: 'Sala' \n"
            "Se sumaran los caudales de ventilación");
}

TEST_F(SistemasTest, AplicarPorLasConsultasDeCadaClase) {
  bdSistemaBase* s = bdSistemaBase::dameInstancia(3);
  s->anadirHijo(new SistemaPrueba("ED", 81, {"A", "B", "Inexistente"}));
  s->anadirHijo(new SistemaPrueba("CD", 84, {}, {"C", "Dormitorio"}));
  s->anadirHijo(new SistemaPrueba("Agua", 80, {}, {"D"}));
  hvac::aplicarSistemasAEspacios();
  struct Caso {
    const char* espacio;
    bool calefaccion, refrigeracion;
    float caudal;
  };
  for (const Caso& k : {Caso{"A", true, true, 0}, Caso{"B", false, true, 1},
                        Caso{"C", true, true, 10}, Caso{"Dormitorio", true, true, 10},
                        Caso{"D", true, false, 0}, Caso{"E", false, false, 0}}) {
    SCOPED_TRACE(k.espacio);
    EXPECT_EQ(espacio(k.espacio)->tieneCalefaccion(), k.calefaccion);
    EXPECT_EQ(espacio(k.espacio)->tieneRefrigeracion(), k.refrigeracion);
    EXPECT_EQ(espacio(k.espacio)->dameCaudalVentilacion(), k.caudal);
  }
  EXPECT_TRUE(avisos.vistos().empty());
}

}  // namespace
