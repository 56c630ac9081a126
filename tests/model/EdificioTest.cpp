#include "tests/model/EspaciosPrueba.h"
#include "tests/model/InstalacionModelo.h"

#include "core/Error.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/building/Planta.h"
#include "model/openings/Ventana.h"

namespace {

using pruebas::ElementoPrueba;

class EdificioTest : public pruebas::InstalacionModelo {};

TEST_F(EdificioTest, UnoSoloConElNombreDeLaPrimeraLlamada) {
  Edificio* e = Edificio::dameInstancia("Primero");
  EXPECT_EQ(Edificio::dameInstancia("Otro"), e);
  EXPECT_EQ(e->dameNombre(), "Primero");
  EXPECT_EQ(e->dameTipo(), 0);
  Edificio::destruirInstancia();
  EXPECT_EQ(Edificio::existente(), nullptr);
  EXPECT_EQ(Edificio::dameInstancia("Nuevo")->dameNombre(), "Nuevo");
}

TEST_F(EdificioTest, LaEdicionDecideCondicionYCondicionPropia) {
  std::string c = "x";
  edificioEn(Version::kVatro)->dameAtributoTexto("SpaceCondition", c);
  EXPECT_EQ(c, "Residencial");
  EXPECT_EQ(Edificio::dameInstancia()->dameCondicion(), nullptr);
  edificioEn(Version::kMurvaneRux)->dameAtributoTexto("SpaceCondition", c);
  EXPECT_EQ(c, "Residencial");
  Edificio* punta = edificioEn(Version::kPelmar);
  punta->dameAtributoTexto("SpaceCondition", c);
  EXPECT_EQ(c, "");
  ASSERT_NE(punta->dameCondicion(), nullptr);
  EXPECT_EQ(punta->dameCondicion()->dameNombre(), "Condición");
}

struct CasoNumero {
  const char* atributo;
  const char* texto;
  float valor;
  int estado;
  std::size_t cajas;
};

TEST_F(EdificioTest, NumerosConSusLimitesYDefectos) {
  const CasoNumero casos[] = {
      {"Latitud", "95", 0, ESTADO_ERRONEO, 1},    {"Latitud", "", 0, ESTADO_ERRONEO, 0},
      {"Latitud", "abc", 0, ESTADO_ERRONEO, 0},   {"Latitud", "-90", -90, ESTADO_ENTRADO, 0},
      {"Latitud", "43,3", 43.3f, ESTADO_ENTRADO, 0}, {"Altitud", "10001", 0, ESTADO_ERRONEO, 1},
      {"Ángulo", "360", 360, ESTADO_ENTRADO, 0},  {"Ángulo", "361", 0, ESTADO_ERRONEO, 1},
      {"Renovaciones", "0.5", 0.5f, ESTADO_ENTRADO, 0}, {"Renovaciones", "101", 1, ESTADO_ERRONEO, 1},
      {"Building", "-1", 0, ESTADO_ERRONEO, 1},
  };
  for (const auto& c : casos) {
    Edificio* e = edificioEn(Version::kVatro);
    avisos.olvidar();
    e->ponAtributoTexto(c.atributo, c.texto);
    float v = -7;
    e->dameAtributoReal(c.atributo, v);
    EXPECT_FLOAT_EQ(v, c.valor) << c.atributo << " " << c.texto;
    if (std::string(c.atributo) != "Building") {
      int estado = -1;
      e->dameColorAtributo(c.atributo, estado);
      EXPECT_EQ(estado, c.estado) << c.atributo << " " << c.texto;
    }
    EXPECT_EQ(avisos.cuantos(), c.cajas) << c.atributo << " " << c.texto;
  }
}

TEST_F(EdificioTest, DiaFueraDeRangoDaElDefecto14) {
  Edificio* e = Edificio::dameInstancia();
  e->ponAtributoTexto("Dia", "40");
  int dia = 0, estado = 0;
  e->dameAtributoEntero("Dia", dia);
  e->dameColorAtributo("Dia", estado);
  EXPECT_EQ(dia, 14);
  EXPECT_EQ(estado, ESTADO_ERRONEO);
  std::string t;
  e->dameAtributoTexto("Dia", t);
  EXPECT_EQ(t, "14");
}

TEST_F(EdificioTest, TextosYSusFormatos) {
  Edificio* e = Edificio::dameInstancia();
  e->ponAtributoTexto("Latitud", "43.256");
  e->ponAtributoTexto("Renovaciones", "0.75");
  e->ponAtributoEntero("Clase higrometría", 4);
  std::string t;
  e->dameAtributoTexto("Latitud", t);
  EXPECT_EQ(t, "43.26");
  e->dameAtributoTexto("Renovaciones", t);
  EXPECT_EQ(t, "0.8");
  e->dameAtributoTexto("Clase higrometría", t);
  EXPECT_EQ(t, "4");
  t = "sin tocar";
  e->dameAtributoTexto("Nombre", t);
  EXPECT_EQ(t, "sin tocar");
  e->dameAtributoTexto("Meteorologico", t);  // no locality chosen
  EXPECT_EQ(t, "sin tocar");
  e->ponAtributoTexto("Zona", "Ninguno");
  int estado = -1;
  e->dameColorAtributo("Zona", estado);
  EXPECT_EQ(estado, ESTADO_DEFECTO);
  e->ponAtributoTexto("Zona", "C1");
  e->dameColorAtributo("Zona", estado);
  EXPECT_EQ(estado, ESTADO_ENTRADO);
}

TEST_F(EdificioTest, PeninsularPropioSinLocalidad) {
  Edificio* e = Edificio::dameInstancia();
  EXPECT_TRUE(e->esPeninsular());
  e->ponAtributoLogico("Peninsular", false);
  EXPECT_FALSE(e->esPeninsular());
  bool v = true;
  e->dameAtributoLogico("Peninsular", v);
  EXPECT_FALSE(v);
}

TEST_F(EdificioTest, ComprobacionEnElRegistroDeValidacion) {
  Edificio* e = Edificio::dameInstancia();
  e->comprobar();
  EXPECT_EQ(estado(0), "mal");
  ASSERT_EQ(errores().size(), 1u);
  EXPECT_EQ(errores()[0], "EDIFICIO:  no tiene definida las plantas.");

  FicheroLog::dameInstancia()->inicializar();
  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  e->comprobar();
  ASSERT_EQ(errores().size(), 1u);
  EXPECT_NE(errores()[0].find(" no tiene definido los pisos."), std::string::npos);

  FicheroLog::dameInstancia()->inicializar();
  e->crearHijo("P", Planta::TIPO);
  e->comprobar();
  EXPECT_EQ(estado(0), "bien");
  EXPECT_TRUE(errores().empty());

  e->ponAtributoTexto("SpaceCondition", "Ninguno");
  e->comprobar();
  EXPECT_EQ(estado(0), "mal");
  ASSERT_EQ(errores().size(), 1u);
  EXPECT_EQ(errores()[0], "EDIFICIO: Edificio Ninguno");
  EXPECT_FALSE(FicheroLog::dameInstancia()->esCorrecto());
}

TEST_F(EdificioTest, BuscarEspacioSoloConPlantas) {
  Edificio* e = Edificio::dameInstancia();
  EXPECT_EQ(e->buscarEspacio("Edificio"), nullptr);
  auto* p = new Planta("P1");
  e->anadirHijo(p);
  auto* s = new ElementoPrueba("S1");
  p->anadirHijo(s);
  EXPECT_EQ(e->buscarEspacio("S1"), s);
  EXPECT_EQ(e->buscarEspacio("S9"), nullptr);
}

TEST_F(EdificioTest, AreasEIluminacionSobreLasPlantas) {
  Edificio* e = Edificio::dameInstancia();
  float v = -1, r = -1;
  e->calcularIluminacion(v, r);  // no floor area
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(r, 0.0f);
  auto* p = new Planta("P1");
  e->anadirHijo(p);
  p->ponAtributoTexto("Multiplicador", "2");
  auto* a = new ElementoPrueba("A");
  a->area = 10;
  a->repetidor = 3;
  a->potencia = 50;
  a->referencia = 100;
  auto* b = new ElementoPrueba("B");
  b->area = 5;
  b->tipoEspacio = "No habitable";
  b->potencia = 1000;
  auto* c = new ElementoPrueba("C");
  c->area = 7;
  c->tipoEspacio = "Multiplicado";
  for (auto* s : {a, b, c}) p->anadirHijo(s);
  EXPECT_FLOAT_EQ(e->dameArea(), 22);
  EXPECT_FLOAT_EQ(p->dameAreaMultiplicada(), 30);
  EXPECT_FLOAT_EQ(e->dameAreaMultiplicada(), 60);
  e->calcularIluminacion(v, r);
  EXPECT_FLOAT_EQ(v, 50.0f / 22);
  EXPECT_FLOAT_EQ(r, 100.0f / 22);
  std::vector<std::string> lista;
  e->buscarEspaciosPorAtributo(lista, "TipoEspacio", "Multiplicado");
  EXPECT_EQ(lista, std::vector<std::string>{"C"});
}

// The certification's floor area: every space of each floor, uninhabited
// ones too, times the floor's multiplier and never the space's repetitions;
// the demand's area leaves out uninhabited spaces and repeats the others.
TEST_F(EdificioTest, SuperficieMultiplicadaFrenteAAreaMultiplicada) {
  Edificio* e = Edificio::dameInstancia();
  auto* baja = new Planta("P1");
  auto* alta = new Planta("P2");
  e->anadirHijo(baja);
  e->anadirHijo(alta);
  alta->ponAtributoTexto("Multiplicador", "3");
  auto* salon = new ElementoPrueba("Salon");
  salon->area = 40;
  salon->repetidor = 2;
  auto* garaje = new ElementoPrueba("Garaje");
  garaje->area = 20;
  garaje->tipoEspacio = "No habitable";
  baja->anadirHijo(salon);
  baja->anadirHijo(garaje);
  auto* dormitorio = new ElementoPrueba("Dormitorio");
  dormitorio->area = 30;
  alta->anadirHijo(dormitorio);
  EXPECT_FLOAT_EQ(e->dameSuperficieMultiplicada(), 40 + 20 + 3 * 30);
  EXPECT_FLOAT_EQ(e->dameAreaMultiplicada(), 40 * 2 + 3 * 30);
}

TEST_F(EdificioTest, NombresUnicosEnTodoElEdificio) {
  Edificio* e = Edificio::dameInstancia();
  const std::string p1 = e->crearHijo("P", Planta::TIPO);
  const std::string p2 = e->crearHijo("P", Planta::TIPO);
  auto* planta1 = dynamic_cast<Planta*>(e->buscarPorNombre(p1));
  auto* planta2 = dynamic_cast<Planta*>(e->buscarPorNombre(p2));
  ASSERT_TRUE(planta1 && planta2);
  planta1->anadirHijo(new ElementoPrueba("Sala"));
  // A child of the second floor never takes a name used under the first.
  FabricaObjetos::registrar(2, [](const std::string& n) { return std::make_unique<ElementoPrueba>(n); });
  EXPECT_NE(planta2->crearHijoNombre("Sala", 2, false), "Sala");
  EXPECT_NE(planta2->crearHijoNombre(p1, 2, false), p1);

  // Renaming to a name in use is refused with the box and keeps the name.
  planta2->ponAtributoTexto("Nombre", "Sala");
  EXPECT_EQ(planta2->dameNombre(), p2);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("Sala"), std::string::npos);
  planta2->ponAtributoTexto("Nombre", "Alta");
  EXPECT_EQ(planta2->dameNombre(), "Alta");

  // A double quote would end the name at the head of its record, and the
  // project would reopen with the element under another name: refused with
  // its box, for a floor as for a window.
  auto* ventana = new Ventana("V1");
  planta1->anadirHijo(ventana);
  for (ObjetoBase* o : std::initializer_list<ObjetoBase*>{planta2, ventana}) {
    const std::string antes = o->dameNombre();
    avisos.olvidar();
    o->ponAtributoTexto("Nombre", "Sala \"grande\"");
    EXPECT_EQ(o->dameNombre(), antes);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "El valor que introdujo no es válido para este campo.\n");
    o->ponAtributoTexto("Nombre", "Sala grande");
    EXPECT_EQ(o->dameNombre(), "Sala grande") << antes;
    o->ponAtributoTexto("Nombre", antes);
  }
}

TEST_F(EdificioTest, ContarUsosPoligonoCuentaPlantasEspaciosYMuros) {
  Edificio* e = Edificio::dameInstancia();
  auto* p = new Planta("P1");
  e->anadirHijo(p);
  p->ponAtributoTexto("Poligono", "Comun");
  auto* s = new ElementoPrueba("S1", "Comun");
  p->anadirHijo(s);
  s->anadirHijo(new ElementoPrueba("M1", "Comun"));
  s->anadirHijo(new ElementoPrueba("M2", "Otro"));
  auto* p2 = new Planta("P2");
  e->anadirHijo(p2);
  p2->anadirHijo(new ElementoPrueba("S2", "Comun"));
  EXPECT_EQ(e->contarUsosPoligono("Comun"), 4);
  EXPECT_EQ(e->contarUsosPoligono("Otro"), 1);
  EXPECT_EQ(e->contarUsosPoligono("Nadie"), 0);
}

TEST_F(EdificioTest, BorrarGeometriaVaciaArbolEscenaYPoligonosPropios) {
  Edificio* e = Edificio::dameInstancia();
  bdPoligonos* poligonos = bdPoligonos::dameInstancia();
  for (const char* n : {"PlantaPol", "Compartido", "Ajeno"}) poligonos->anadirHijo(new Poligono(n));
  auto* p = new Planta("P1");
  e->anadirHijo(p);
  p->ponAtributoTexto("Poligono", "PlantaPol");
  escena.anadirPoligono(p->dameCodigoUnico(), 1, {}, {"P1", "", "P1"});
  auto* s1 = new ElementoPrueba("S1", "Compartido");
  auto* s2 = new ElementoPrueba("S2", "Compartido");
  p->anadirHijo(s1);
  p->anadirHijo(s2);
  escena.anadirMarcadores(s1->dameCodigoUnico(), {{0, 0, 0}});
  auto* muro = new ElementoPrueba("M1");
  s1->anadirHijo(muro);
  muro->anadirHijo(new ElementoPrueba("V1"));
  e->ponAtributoTexto("Localidad", "Bilbao");
  e->ponAtributoTexto("Latitud", "43");
  ASSERT_EQ(escena.poligonos().size(), 5u);

  e->borrarGeometria();
  EXPECT_EQ(e->dameNumeroHijos(), 0);
  EXPECT_TRUE(escena.poligonos().empty());
  EXPECT_TRUE(escena.marcadores().empty());
  ASSERT_EQ(poligonos->dameNumeroHijos(), 1);
  EXPECT_EQ(poligonos->dameHijo(0)->dameNombre(), "Ajeno");
  std::string t;
  e->dameAtributoTexto("Localidad", t);
  EXPECT_EQ(t, "Ninguna");
  e->dameAtributoTexto("Zona", t);
  EXPECT_EQ(t, "-- Todas --");
  int estado = -1;
  e->dameColorAtributo("Localidad", estado);
  EXPECT_EQ(estado, ESTADO_DEFECTO);
  float latitud = 0;
  e->dameAtributoReal("Latitud", latitud);
  EXPECT_EQ(latitud, 43.0f);  // the other site data stay
}

TEST_F(EdificioTest, PoligonoCompartidoEntrePlantasSeBorraUnaVez) {
  Edificio* e = Edificio::dameInstancia();
  bdPoligonos* poligonos = bdPoligonos::dameInstancia();
  poligonos->anadirHijo(new Poligono("Compartido"));
  auto* p = new Planta("P1");
  e->anadirHijo(p);
  auto* s1 = new ElementoPrueba("S1", "Compartido");
  p->anadirHijo(s1);
  auto* p2 = new Planta("P2");
  e->anadirHijo(p2);
  p2->anadirHijo(new ElementoPrueba("S2", "Compartido"));
  // Removing the first floor's space alone (as the building does, floor by
  // floor) must keep the outline the second floor still uses.
  EXPECT_EQ(e->contarUsosPoligono("Compartido"), 2);
  e->borrarGeometria();
  EXPECT_EQ(poligonos->dameNumeroHijos(), 0);
}

}  // namespace
