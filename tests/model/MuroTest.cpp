#include "tests/model/MurosPrueba.h"

#include "library/Acristalamiento.h"
#include "library/bdAcristalamientos.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"

namespace {

class MuroTest : public pruebas::MurosPrueba {};

TEST_F(MuroTest, ValoresDeUnMuroNuevo) {
  auto* m = muro<ParedExterior>("M1");
  EXPECT_EQ(m->dameTipo(), 3);
  float inclinacion = 0;
  m->dameAtributoReal("Inclinación", inclinacion);
  EXPECT_EQ(inclinacion, 90.0f);
  for (const char* a : {"Construcción", "Origen", "Poligono", "Pdec", "Air"})
    EXPECT_EQ(texto(m, a), "Ninguno") << a;
  for (const char* a : {"Nombre", "Poligono", "Construcción", "Origen", "Altura", "Anchura", "X", "Y",
                        "Z", "Azimuth", "Inclinación", "ÁnguloRadianes", "Absortividad"})
    EXPECT_EQ(color(m, a), ESTADO_DEFECTO) << a;
  EXPECT_EQ(m->dameAreaGrupo(), -1.0f);
  EXPECT_EQ(m->damePerimetroGrupo(), -1.0f);
  EXPECT_TRUE(m->dameComprobarRequisitos());
  EXPECT_FALSE(muro<ParedInterior>("I1")->dameComprobarRequisitos());
  bool modificado = true;
  m->dameAtributoLogico("Modificado", modificado);
  EXPECT_FALSE(modificado);
  EXPECT_EQ(texto(m, "Absortividad"), "0.60");
  // Every wall takes a code of its own for the 3D view.
  EXPECT_NE(m->dameCodigoUnico(), muro<ParedExterior>("M2")->dameCodigoUnico());
}

TEST_F(MuroTest, EntradasConSusLimites) {
  auto* m = muro<ParedExterior>("M1");
  struct Caso {
    const char* atributo;
    const char* entrada;
    float guardado;
    int estado;
    bool aviso;
  };
  const Caso casos[] = {
      {"Altura", "", 3, ESTADO_ERRONEO, false},       {"Altura", "150", 3, ESTADO_ERRONEO, true},
      {"Altura", "2.5", 2.5f, ESTADO_ENTRADO, false}, {"Anchura", "8001", 0, ESTADO_ERRONEO, true},
      {"X", "-12.5", -12.5f, ESTADO_ENTRADO, false},  {"Y", "-7999", -7999, ESTADO_ENTRADO, false},
      {"Z", "-9000", 0, ESTADO_ERRONEO, true},        {"Azimuth", "-360", -360, ESTADO_ENTRADO, false},
      {"Inclinación", "400", 90, ESTADO_ERRONEO, true}, {"Absortividad", "", 0.3f, ESTADO_ERRONEO, false},
      {"Absortividad", "1.5", 0.3f, ESTADO_ERRONEO, true}, {"Absortividad", "0.8", 0.8f, ESTADO_ENTRADO, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.atributo) + " <- '" + c.entrada + "'");
    avisos.olvidar();
    m->ponAtributoTexto(c.atributo, c.entrada);
    float v = -1;
    m->dameAtributoReal(c.atributo, v);
    EXPECT_FLOAT_EQ(v, c.guardado);
    EXPECT_EQ(color(m, c.atributo), c.estado);
    EXPECT_EQ(avisos.cuantos() > 0, c.aviso);
  }
  // The same accepted number again changes nothing, not even the state.
  m->ponColorAtributo("colorX", ESTADO_LEIDO);
  m->ponAtributoTexto("X", "-12.5");
  EXPECT_EQ(color(m, "X"), ESTADO_LEIDO);
}

TEST_F(MuroTest, TextosConValorPorDefectoYPdecFrenteARadiador) {
  auto* m = muro<ParedExterior>("M1");
  m->ponAtributoTexto("Construcción", "DEFECTO CERRAMIENTO");
  EXPECT_EQ(texto(m, "Construcción"), "DEFECTO CERRAMIENTO");
  EXPECT_EQ(color(m, "Construcción"), ESTADO_DEFECTO);
  m->ponAtributoTexto("Construcción", "Muro1");
  EXPECT_EQ(color(m, "Construcción"), ESTADO_ENTRADO);

  m->ponAtributoTexto("Pdec", "P1");
  m->ponAtributoTexto("Air", "A1");
  EXPECT_EQ(texto(m, "Pdec"), "Ninguno");
  m->ponAtributoTexto("Pdec", "P1");
  EXPECT_EQ(texto(m, "Air"), "Ninguno");
  m->ponAtributoTexto("Air", "Ninguno");
  EXPECT_EQ(texto(m, "Pdec"), "P1");
}

TEST_F(MuroTest, ColorDeUnAtributoQueNoEsGeometrico) {
  auto* m = muro<ParedExterior>("M1");
  m->ponColorAtributo("colorAltura", ESTADO_ENTRADO);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Se intenta poner un atributo no definido en un muro");
  EXPECT_EQ(avisos.ultimo().titulo, "Confirmación");
  EXPECT_EQ(color(m, "Altura"), ESTADO_DEFECTO);
  m->ponColorAtributo("colorPolígono", ESTADO_ENTRADO);
  EXPECT_EQ(color(m, "Poligono"), ESTADO_ENTRADO);
}

TEST_F(MuroTest, CopiasEntreMurosYDesdeOtroObjeto) {
  auto* a = muro<ParedTrombe>("T1");
  a->ponAtributoTexto("Construcción", "Muro1");
  a->ponAtributoTexto("Altura", "2.7");
  a->ponAtributoTexto("Origen", "ESPCO-V2");
  a->ponAtributoTexto("Acristalamiento", "V4");
  a->ponAtributoTexto("Caudal aire", "5");
  auto* b = muro<ParedTrombe>("T2");
  b->copiarAtributosDe(a);
  EXPECT_EQ(texto(b, "Nombre"), "T2");
  EXPECT_EQ(texto(b, "Construcción"), "Muro1");
  EXPECT_EQ(color(b, "Construcción"), ESTADO_ENTRADO);
  EXPECT_EQ(texto(b, "Origen"), "ESPCO-V2");
  EXPECT_EQ(texto(b, "Acristalamiento"), "V4");
  EXPECT_EQ(texto(b, "Caudal aire"), "5.00");
  float h = 0;
  b->dameAtributoReal("Altura", h);
  EXPECT_FLOAT_EQ(h, 2.7f);

  auto* i = muro<ParedInterior>("I1");
  i->ponAtributoTexto("TipoParamento", "ADIABATICO");
  i->ponAtributoTexto("Vecino", "S2");
  auto* j = muro<ParedInterior>("I2");
  j->copiarAtributosDe(i);
  EXPECT_EQ(texto(j, "TipoParamento"), "ADIABATICO");
  EXPECT_EQ(texto(j, "Vecino"), "S2");
  EXPECT_EQ(color(j, "Vecino"), ESTADO_DEFECTO);  // the colours of these two stay

  // An object that is no wall answers nothing: every value stays, and the
  // copy is marked modified.
  auto* c = muro<ParedExterior>("M1");
  c->ponAtributoTexto("Altura", "2.2");
  c->copiarAtributosDe(planta);
  c->dameAtributoReal("Altura", h);
  EXPECT_FLOAT_EQ(h, 2.2f);
  bool modificado = false;
  c->dameAtributoLogico("Modificado", modificado);
  EXPECT_TRUE(modificado);
}

TEST_F(MuroTest, ComprobacionDeLaConstruccionYDeLosValoresRechazados) {
  struct Caso {
    const char* construccion;
    const char* altura;
    bool bien;
  };
  const Caso casos[] = {{"Ninguno", "2", false}, {"", "2", false}, {"Otra", "2", false},
                        {"Muro1", "2", true},     {"Muro1", "200", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.construccion) + " / " + c.altura);
    FicheroLog::dameInstancia()->inicializar();
    auto* m = muro<ParedExterior>("M1");
    m->ponAtributoTexto("Construcción", c.construccion);
    m->ponAtributoTexto("Altura", c.altura);
    m->comprobarConstruccion();
    EXPECT_EQ(estado(3), c.bien ? "bien" : "mal");
    EXPECT_EQ(FicheroLog::dameInstancia()->esCorrecto(), c.bien);
    espacio->quitarHijo(m);
  }
  FicheroLog::dameInstancia()->inicializar();
  auto* m = muro<ParedContactoTerreno>("G1");
  m->comprobarConstruccion();
  EXPECT_EQ(errores(), std::vector<std::string>{"MURO CONT TER: G1 Seleccione una composición de cerramiento"});
  m->ponAtributoTexto("Construcción", "Muro1");
  m->ponAtributoTexto("Profundidad", "x");
  m->comprobarConstruccion();
  EXPECT_EQ(errores().back(), "MURO CONT TER: G1: valor no válido en Profundidad");
}

TEST_F(MuroTest, ComprobacionDelMuroTrombeEnElRegistro) {
  auto* vidrio = new Acristalamiento("VID_CLAVE");
  vidrio->ponNombreCompleto("Doble 4-6-4");
  bdAcristalamientos::dameInstancia(bdLibreria::kEstandar)->anadirHijo(vidrio);
  auto* t = muro<ParedTrombe>("T1");
  t->ponAtributoTexto("Construcción", "Muro1");
  struct Caso {
    const char* vidrio;
    const char* tipo;
    std::size_t errores;
  };
  // The glazing is looked up by its short name, never by its key.
  const Caso casos[] = {{"Ninguno", "DENTRO-DENTRO", 1}, {"VID_CLAVE", "DENTRO-DENTRO", 1},
                        {"Doble 4-6-4", "Ninguno", 1},     {"", "", 2},
                        {"Doble 4-6-4", "FUERA-DENTRO", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.vidrio) + " / " + c.tipo);
    FicheroLog::dameInstancia()->inicializar();
    t->ponAtributoTexto("Acristalamiento", c.vidrio);
    t->ponAtributoTexto("Tipo trombe", c.tipo);
    escrito(t, &Muro::escribirBDL);
    EXPECT_EQ(errores().size(), c.errores);
    EXPECT_EQ(estado(41), c.errores ? "mal" : "bien");
    EXPECT_EQ(FicheroLog::dameInstancia()->esCorrecto(), c.errores == 0);
  }
  // Writing files shows no box: the faults go to the log.
  EXPECT_EQ(avisos.cuantos(), 0u);
  FicheroLog::dameInstancia()->inicializar();
  t->ponAtributoTexto("Acristalamiento", "Otro");
  escrito(t, &Muro::escribirBDLMurvane);
  ASSERT_EQ(errores().size(), 1u);
  EXPECT_EQ(errores()[0].rfind("MURO TROMBE: En el ", 0), 0u) << errores()[0];
  EXPECT_NE(errores()[0].find("T1 se hace referencia a un "), std::string::npos);
  bdAcristalamientos::dameInstancia(bdLibreria::kEstandar)->destruirInstancia();
}

TEST_F(MuroTest, MarcasDeUsoYEscena) {
  auto* m = muro<ParedExterior>("M1");
  m->ponAtributoTexto("Construcción", "Muro1");
  ObjetoBase* c = bdCerramientos::dameInstancia(bdLibreria::kPrograma)->buscarPorNombre("Muro1");
  // From the building down, through its floors and spaces.
  edificio->marcarUtilizados();
  EXPECT_TRUE(c->esUtilizado());

  plataforma::escena3D().anadirPoligono(m->dameCodigoUnico(), 3, {}, {"P1", "S1", "M1"});
  m->quitarDe3D();
  EXPECT_FALSE(escena.muestra(m->dameCodigoUnico()));
}

TEST_F(MuroTest, NivelDeLaPlantaYTechoDelEspacio) {
  auto* m = muro<ParedExterior>("M1");
  EXPECT_FALSE(m->estaEnCotaPlanta());  // no vertices yet
  for (auto [z, enCota, enTecho] : {std::tuple{0.005f, true, false}, std::tuple{0.02f, false, false},
                                    std::tuple{3.0f, false, true}, std::tuple{2.995f, false, true}}) {
    SCOPED_TRACE(z);
    puntos(m, {{0, 0, z}, {4, 0, z}, {4, 3, z}, {0, 3, z}});
    EXPECT_EQ(m->estaEnCotaPlanta(), enCota);
    EXPECT_EQ(m->estaEnTechoEspacio(), enTecho);
  }
}

TEST_F(MuroTest, ProfundidadDesdeLaGeometria) {
  auto* g = muro<ParedContactoTerreno>("G1");
  EXPECT_EQ(texto(g, "Profundidad"), "0.0");  // no vertices: the depth it has
  puntos(g, {{0, 0, -2.5f}, {4, 0, -2.5f}, {4, 0, 0}, {0, 0, 0}});
  // Written at once, without being shown first.
  EXPECT_NE(escrito(g, &Muro::escribirBDL).find("Z-GROUND      =           -2.5\n"), std::string::npos);
  puntos(g, {{0, 0, -1}, {4, 0, -1}, {4, 0, 0}, {0, 0, 0}});
  EXPECT_EQ(texto(g, "Profundidad"), "-1.0");
  float p = 0;
  g->dameAtributoReal("Profundidad", p);
  EXPECT_EQ(p, -1.0f);
}

TEST_F(MuroTest, FilasDelResumen) {
  auto* m = muro<ParedExterior>("M1");
  m->ponAtributoTexto("Construcción", "Muro1");
  puntos(m, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}});
  std::vector<std::string> fila;
  m->rellenarFilaResumen(fila);
  ASSERT_EQ(fila.size(), 6u);
  EXPECT_EQ(fila[0], "M1");
  EXPECT_EQ(fila[1], "Muro1");
  EXPECT_EQ(fila[2], "S1");
  EXPECT_EQ(fila[3], "0.60");
  EXPECT_EQ(fila[4], "12.00");
  fila.clear();
  muro<ParedContactoTerreno>("G1")->rellenarFilaResumen(fila);
  EXPECT_EQ(fila.size(), 4u);
  fila.clear();
  muro<ParedInterior>("I1")->rellenarFilaResumen(fila);
  EXPECT_EQ(fila.size(), 5u);
  fila.clear();
  muro<ParedTrombe>("T1")->rellenarFilaResumen(fila);
  EXPECT_EQ(fila[3], "0.70");
  std::vector<std::string> titulos, anchos, alineaciones;
  ParedExterior::dameTitulosColumnas(titulos);
  ParedExterior::dameAnchosColumnas(anchos, alineaciones);
  EXPECT_EQ(titulos.size(), 6u);
  EXPECT_EQ(anchos.back(), "10.70");
  EXPECT_EQ(alineaciones.back(), "Centrado");
}

TEST_F(MuroTest, LaFabricaCreaCadaClaseDeMuro) {
  for (auto [tipo, palabra] : {std::pair{3, "EXTERIOR-WALL"}, std::pair{5, "INTERIOR-WALL"},
                               std::pair{6, "UNDERGROUND-WALL"}, std::pair{41, "TROMBE-WALL"}}) {
    const std::string n = espacio->crearHijo("", static_cast<std::uint8_t>(tipo));
    auto* m = dynamic_cast<Muro*>(espacio->buscarPorNombre(n));
    ASSERT_NE(m, nullptr) << tipo;
    EXPECT_EQ(m->dameTipo(), tipo);
    EXPECT_NE(escrito(m, &Muro::escribirBDL).find(palabra), std::string::npos);
  }
}

}  // namespace
