#include "tests/model/InstalacionModelo.h"

#include "core/LeerBDL.h"
#include "model/spaces/Espacio.h"
#include "model/shades/Linea.h"
#include "model/building/Planta.h"
#include "model/shades/PoliLinea.h"
#include "platform/Numeros.h"

#include <cmath>

namespace {

class LineasTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    // Floor P1 over P0; the outline of P1 is the square (0, 0)–(10, 10).
    auto* contorno = new Poligono("Contorno");
    for (auto [x, y] : std::vector<std::pair<float, float>>{{0, 0}, {10, 0}, {10, 10}, {0, 10}})
      contorno->anadirVertice(x, y);
    bdPoligonos::dameInstancia()->anadirHijo(contorno);
    for (const char* n : {"P0", "P1"}) Edificio::dameInstancia()->anadirHijo(new Planta(n));
    planta = dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre("P1"));
    planta->ponAtributoTexto("Poligono", "Contorno");
    planta->ponAtributoTexto("PlantaAnterior", "P0");
  }
  void TearDown() override {
    bdLineas::dameInstancia()->destruirInstancia();
    bdPoliLineas::destruirInstancia();
    InstalacionModelo::TearDown();
  }
  static Linea* linea(float x0, float y0, float x1, float y1, int tipo = 0,
                      const std::string& planta = "P1") {
    bdLineas* l = bdLineas::dameInstancia();
    auto* r = dynamic_cast<Linea*>(l->dameItem(l->crearHijo("Linea", Linea::TIPO)));
    r->inicio = {x0, y0, 0};
    r->fin = {x1, y1, 0};
    r->tipoLinea = tipo;
    r->nombrePlanta = planta;
    r->enConstruccion = false;
    return r;
  }
  static PoliLinea* polilinea() {
    bdPoliLineas* l = bdPoliLineas::dameInstancia();
    auto* p = dynamic_cast<PoliLinea*>(l->buscarPorNombre(l->crearHijo("PoliLinea", PoliLinea::TIPO)));
    p->nombrePlanta = "P1";
    return p;
  }
  // The lines of the list, as "x0,y0-x1,y1" in list order.
  static std::vector<std::string> piezas() {
    std::vector<std::string> t;
    bdLineas* l = bdLineas::dameInstancia();
    for (int i = 0; i < l->dameNumeroHijos(); ++i) {
      auto* r = dynamic_cast<Linea*>(l->dameHijo(i));
      t.push_back(plataforma::formatoC("%g,%g-%g,%g", double(r->inicio.x), double(r->inicio.y), double(r->fin.x), double(r->fin.y)));
    }
    return t;
  }
  Planta* planta = nullptr;
};

TEST_F(LineasTest, SeleccionConElRadioEnMetros) {
  // The selection radius is 0.5 m: inside it a point is near, just outside
  // it is not, across the line and beyond its ends.
  Linea* l = linea(0, 0, 10, 0);
  struct Caso {
    float x, y;
    bool cerca;
  };
  for (const Caso& c : std::vector<Caso>{{5, 0.49f, true},
                                         {5, 0.51f, false},
                                         {10.45f, 0, true},
                                         {10.6f, 0, false},
                                         {-0.45f, 0, true},
                                         {-0.55f, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(l->estaCerca({c.x, c.y, 0}), c.cerca);
  }
  Linea* d = linea(0, 0, 10, 10);
  const float s = std::sqrt(0.5f);
  EXPECT_TRUE(d->estaCerca({5 + 0.45f * s, 5 - 0.45f * s, 0}));
  EXPECT_FALSE(d->estaCerca({5 + 0.6f * s, 5 - 0.6f * s, 0}));
  // A line of no length is near only around its point.
  Linea* punto = linea(3, 3, 3, 3);
  EXPECT_TRUE(punto->estaCerca({3.2f, 3, 0}));
  EXPECT_FALSE(punto->estaCerca({4, 3, 0}));
  // End pick-up includes the radius itself; the start wins.
  EXPECT_EQ(l->dameExtremoCercano(0.5f, 0), &l->inicio);
  EXPECT_EQ(l->dameExtremoCercano(10, 0.3f), &l->fin);
  EXPECT_EQ(l->dameExtremoCercano(5, 0), nullptr);
}

TEST_F(LineasTest, AjusteDeExtremosConElRadioDeAjuste) {
  // The snap radius is 0.2 m.
  Linea* l = linea(0, 0.15f, 0, 5);
  PuntoLinea x;
  EXPECT_TRUE(l->ajustarExtremos({-5, 0, 0}, {5, 0, 0}, x));
  EXPECT_FLOAT_EQ(l->inicio.y, 0);
  EXPECT_EQ(l->estado0, Linea::kAjustado);
  EXPECT_EQ(l->estado1, Linea::kLibre);
  EXPECT_FLOAT_EQ(x.x, 0);
  EXPECT_FLOAT_EQ(x.y, 0);

  Linea* lejos = linea(1, 0.25f, 3, 5);
  EXPECT_TRUE(lejos->ajustarExtremos({-5, 0, 0}, {5, 0, 0}, x));
  EXPECT_FLOAT_EQ(lejos->inicio.y, 0.25f);
  EXPECT_EQ(lejos->estado0, Linea::kLibre);
  EXPECT_NEAR(x.x, 1 - 0.25f / 2.375f, 1e-5);

  Linea* tomada = linea(0, 0.1f, 0, 5);
  tomada->estado0 = Linea::kTomado;
  tomada->ajustarExtremos({-5, 0, 0}, {5, 0, 0}, x);
  EXPECT_FLOAT_EQ(tomada->inicio.y, 0.1f);
  // Parallel lines, and segments of no length, have no crossing.
  EXPECT_FALSE(linea(0, 1, 5, 1)->ajustarExtremos({0, 3, 0}, {5, 3, 0}, x));
  EXPECT_FALSE(linea(0, 1, 0, 4)->ajustarExtremos({2, 3, 0}, {2, 7, 0}, x));
  EXPECT_FALSE(linea(0, 1, 5, 1)->ajustarExtremos({2, 3, 0}, {2, 3, 0}, x));
  EXPECT_FALSE(linea(2, 2, 2, 2)->ajustarExtremos({0, 3, 0}, {5, 4, 0}, x));
}

TEST_F(LineasTest, PartirEnLosCruces) {
  // Both lines are split where they cross, so that they meet at shared
  // ends; pieces are listed in the order they were made.
  struct Caso {
    const char* que;
    std::vector<std::array<float, 4>> otras;
    std::array<float, 4> nueva;
    std::vector<std::string> esperadas;
    bool nuevaPartida;  // whether the new line itself was split
  };
  const std::vector<Caso> casos = {
      {"cruz", {{0, 5, 10, 5}}, {5, 0, 5, 10}, {"0,5-5,5", "5,0-5,5", "5,5-10,5", "5,5-5,10"}, true},
      // A T-junction at the new line's end splits only the line it meets,
      // and the lines after it are still examined.
      {"T y cruce",
       {{0, 10, 10, 10}, {0, 5, 10, 5}},
       {5, 0, 5, 10},
       {"0,10-5,10", "0,5-5,5", "5,0-5,5", "5,10-10,10", "5,5-10,5", "5,5-5,10"},
       true},
      {"empieza sobre otra", {{0, 5, 10, 5}}, {5, 5, 5, 10}, {"0,5-5,5", "5,5-5,10", "5,5-10,5"}, false},
      // Meeting another line at that line's end splits that line nowhere.
      {"en un extremo de la otra", {{0, 5, 5, 5}}, {5, 0, 5, 10}, {"0,5-5,5", "5,0-5,5", "5,5-5,10"}, true},
      {"oblicua", {{0, 0, 10, 10}}, {0, 10, 10, 0}, {"0,0-5,5", "0,10-5,5", "5,5-10,10", "5,5-10,0"}, true},
      {"dos cortes",
       {{0, 3, 10, 3}, {0, 6, 10, 6}},
       {5, 0, 5, 10},
       {"0,3-5,3", "0,6-5,6", "5,0-5,3", "5,3-10,3", "5,3-5,6", "5,6-10,6", "5,6-5,10"},
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    bdLineas::dameInstancia()->vaciar();
    for (const auto& o : c.otras) linea(o[0], o[1], o[2], o[3]);
    Linea* l = linea(c.nueva[0], c.nueva[1], c.nueva[2], c.nueva[3]);
    l->partirEnIntersecciones();
    EXPECT_EQ(piezas(), c.esperadas);
    EXPECT_EQ(l->estado1, c.nuevaPartida ? Linea::kPartido : Linea::kLibre);
  }
  // The last case: the first line ends at the crossing, its piece starts there.
  auto* primera = dynamic_cast<Linea*>(bdLineas::dameInstancia()->dameHijo(0));
  EXPECT_EQ(primera->estado1, Linea::kPartido);
  auto* pieza = dynamic_cast<Linea*>(bdLineas::dameInstancia()->dameHijo(3));
  EXPECT_EQ(pieza->estado0, Linea::kPartido);
  EXPECT_EQ(pieza->estado1, Linea::kLibre);
  EXPECT_FALSE(pieza->enConstruccion);
  EXPECT_EQ(pieza->nombrePlanta, "P1");
}

TEST_F(LineasTest, OtrasClasesPlantasYLineasNulasNoParten) {
  linea(0, 5, 10, 5, 1);
  linea(0, 6, 10, 6, 0, "P0");
  linea(5, 7, 5, 7);
  Linea* l = linea(5, 0, 5, 10);
  l->partirEnIntersecciones();
  EXPECT_EQ(bdLineas::dameInstancia()->dameNumeroHijos(), 4);
  Linea* nula = linea(2, 2, 2, 2);
  nula->partirEnIntersecciones();
  EXPECT_EQ(bdLineas::dameInstancia()->dameNumeroHijos(), 5);
}

TEST_F(LineasTest, RegistroAuxLineYLectura) {
  Linea* l = linea(1, 2, 3.5f, 4);
  l->fin.z = 2.5f;
  EXPECT_EQ(escrito(*l),
            "\"Linea001\" = AUX-LINE\n"
            "           TYPE = 0\n"
            "           X0   = 1.000000\n"
            "           Y0   = 2.000000\n"
            "           Z0   = 0.000000\n"
            "           X1   = 3.500000\n"
            "           Y1   = 4.000000\n"
            "           Z1   = 2.500000\n"
            "           OWNERF = \"P1\"\n"
            "           OWNERS = \"\"\n"
            "           ..\n");
  Linea* v = linea(0, 0, 1, 0, 2);
  v->nombreEspacio = "E1";
  std::ostringstream f;
  bdLineas::dameInstancia()->escribirBDL(f);
  EXPECT_EQ(f.str().rfind("$ -----------------------------------\n$         Lineas Auxiliares\n"
                          "$ -----------------------------------\n$\n\"Linea001\" = AUX-LINE\n",
                          0),
            0u);
  bdLineas::dameInstancia()->destruirInstancia();

  LeerBDL proyecto = LeerBDL::desdeTexto(f.str());
  leerLineasProyecto(proyecto);
  ASSERT_EQ(bdLineas::dameInstancia()->dameNumeroHijos(), 2);
  auto* a = dynamic_cast<Linea*>(bdLineas::dameInstancia()->dameItem("Linea001"));
  auto* b = dynamic_cast<Linea*>(bdLineas::dameInstancia()->dameItem("Linea002"));
  ASSERT_TRUE(a && b);
  EXPECT_FLOAT_EQ(a->fin.x, 3.5f);
  EXPECT_FLOAT_EQ(a->fin.z, 2.5f);
  EXPECT_EQ(a->nombrePlanta, "P1");
  EXPECT_EQ(a->nombreEspacio, "");
  EXPECT_EQ(b->tipoLinea, 2);
  EXPECT_EQ(b->nombreEspacio, "E1");
  EXPECT_FALSE(a->enConstruccion);
  EXPECT_TRUE(a->tieneActor());
  std::ostringstream otra;
  bdLineas::dameInstancia()->escribirBDL(otra);
  EXPECT_EQ(otra.str(), f.str());
}

TEST_F(LineasTest, TrazosEnLaEscena) {
  Linea* l = linea(0, 0, 4, 0, 1);
  l->crearActor();
  EXPECT_EQ(escena.trazos().at(l->dameCodigoUnico()).puntos.size(), 1u);
  l->construirActor();
  const auto& t = escena.trazos().at(l->dameCodigoUnico());
  EXPECT_EQ(t.puntos.size(), 2u);
  EXPECT_FLOAT_EQ(t.radioTubo, 0.1f);
  EXPECT_FLOAT_EQ(t.radioEsfera, 0.99f * 0.2f);
  EXPECT_EQ(t.color, (plataforma::ColorEscena{1.0f, 0.2f, 0.2f}));
  l->crearEsferas(0.2f);
  EXPECT_EQ(escena.esferas().at(l->dameCodigoUnico()).centros.size(), 2u);
  l->ocultar();
  EXPECT_FALSE(escena.trazos().at(l->dameCodigoUnico()).visible);
  l->mostrar();
  EXPECT_TRUE(escena.trazos().at(l->dameCodigoUnico()).visible);
  Defectos::dameInstancia()->Radio = 0.4f;
  bdLineas::dameInstancia()->construirActores();
  EXPECT_FLOAT_EQ(escena.trazos().at(l->dameCodigoUnico()).radioEsfera, 0.99f * 0.4f);
  const int codigo = l->dameCodigoUnico();
  bdLineas::dameInstancia()->quitarHijo(l);
  EXPECT_EQ(escena.trazos().count(codigo), 0u);
  EXPECT_EQ(escena.esferas().count(codigo), 0u);
}

// --- Polylines -----------------------------------------------------------------------

TEST_F(LineasTest, PuntosCoincidentesYLimiteDePuntos) {
  PoliLinea* p = polilinea();
  EXPECT_FALSE(p->anadirPunto(2, 2, 0, 0));
  EXPECT_FALSE(p->anadirPunto(2.4f, 2, 0, 0));
  EXPECT_EQ(avisos.ultimo().texto, "No se pueden definir puntos coincidentes");
  EXPECT_EQ(p->dameVertices().size(), 1u);
  EXPECT_FALSE(p->anadirPunto(2.5f, 2, 0, 0));
  EXPECT_EQ(p->dameVertices().size(), 2u);

  // Snapped points need the polyline's floor.
  PoliLinea* sinPlanta = polilinea();
  sinPlanta->nombrePlanta.clear();
  sinPlanta->anadirPunto(1, 1, 0, 0);
  EXPECT_FALSE(sinPlanta->anadirPunto(3, 1, 0, 1));
  EXPECT_EQ(sinPlanta->dameVertices().size(), 1u);
}

TEST_F(LineasTest, ElLimiteDeOchentaYUnPuntos) {
  PoliLinea* p = polilinea();
  p->nombrePlanta = "P9";  // no such floor: free points never complete it
  for (int i = 0; i < 81; ++i) p->anadirPunto(static_cast<float>(i), 0, 0, 0);
  ASSERT_EQ(p->dameVertices().size(), 81u);
  avisos.olvidar();
  EXPECT_FALSE(p->anadirPunto(100, 0, 0, 0));
  EXPECT_EQ(p->dameVertices().size(), 81u);
  EXPECT_EQ(avisos.cuantos(), 1u);
}

TEST_F(LineasTest, CompletarLaPolilinea) {
  struct Caso {
    const char* que;
    std::vector<std::array<float, 4>> lineas;  // kind 0 of P1 unless stated below
    int tipoLinea;
    std::string plantaLinea;
    std::array<float, 3> segundo;  // x, y, snap state
    bool completa;
    std::array<float, 2> fin;
    int estado1;
  };
  const std::vector<Caso> casos = {
      {"borde del contorno", {}, 0, "P1", {5, 10, 0}, true, {5, 10}, 2},
      {"cerca del contorno sin tocarlo", {}, 0, "P1", {5, 9, 0}, false, {5, 9}, 0},
      {"línea de la planta", {{0, 7, 10, 7}}, 0, "P1", {5, 7.3f, 0}, true, {5, 7}, 2},
      {"línea de la planta de abajo", {{0, 7, 10, 7}}, 0, "P0", {5, 7.3f, 0}, false, {5, 7}, 0},
      {"línea de cubierta", {{0, 7, 10, 7}}, 1, "P1", {5, 7.3f, 0}, false, {5, 7.3f}, 0},
      {"línea de otra planta", {{0, 7, 10, 7}}, 0, "P7", {5, 7.3f, 0}, false, {5, 7.3f}, 0},
      {"punto en el contorno", {}, 0, "P1", {5, 6, 1}, true, {5, 6}, 1},
      {"punto en otro extremo", {}, 0, "P1", {5, 6, 2}, false, {5, 6}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    bdLineas::dameInstancia()->vaciar();
    bdPoliLineas::dameInstancia()->borrarTodos();
    for (const auto& l : c.lineas) linea(l[0], l[1], l[2], l[3], c.tipoLinea, c.plantaLinea);
    PoliLinea* p = polilinea();
    p->anadirPunto(5, 3, 0, 0);
    EXPECT_EQ(p->anadirPunto(c.segundo[0], c.segundo[1], 0, static_cast<int>(c.segundo[2])), c.completa);
    ASSERT_EQ(p->dameVertices().size(), 2u);
    EXPECT_NEAR(p->dameVertices()[1].x, c.fin[0], 1e-5);
    EXPECT_NEAR(p->dameVertices()[1].y, c.fin[1], 1e-5);
    EXPECT_EQ(p->estado1, c.estado1);
  }
}

TEST_F(LineasTest, ElPrimerTramoSeAjustaAOtraPolilinea) {
  PoliLinea* otra = polilinea();
  for (auto [x, y] : std::vector<std::pair<float, float>>{{0, 2}, {10, 2}}) otra->anadirPunto(x, y, 0, 2);
  PoliLinea* p = polilinea();
  p->anadirPunto(4, 2.3f, 0, 0);
  EXPECT_FALSE(p->anadirPunto(4, 6, 0, 0));
  EXPECT_NEAR(p->dameVertices()[0].y, 2, 1e-5);
  EXPECT_EQ(p->estado0, 2);
  // The far end snaps onto the first polyline too and completes.
  PoliLinea* q = polilinea();
  q->anadirPunto(7, 6, 0, 0);
  EXPECT_TRUE(q->anadirPunto(7, 2.2f, 0, 0));
  EXPECT_NEAR(q->dameVertices()[1].y, 2, 1e-5);
  EXPECT_EQ(q->buscarVertice(7.1f, 6), &q->dameVertices()[0]);
  EXPECT_EQ(q->buscarVertice(7, 2.3f), &q->dameVertices()[1]);
  EXPECT_EQ(q->buscarVertice(9, 9), nullptr);
}

TEST_F(LineasTest, EspacioQueContieneElPrimerTramo) {
  auto* s = new Espacio("E1");
  planta->anadirHijo(s);
  s->dameCoordenadas()->redimensionar(4);
  s->dameCoordenadas()->ponPunto(0, 0, 0, 0);
  s->dameCoordenadas()->ponPunto(1, 4, 0, 0);
  s->dameCoordenadas()->ponPunto(2, 4, 4, 0);
  s->dameCoordenadas()->ponPunto(3, 0, 4, 0);
  PoliLinea* p = polilinea();
  EXPECT_EQ(p->comprobarEspacio(planta), nullptr);
  p->anadirPunto(1, 1, 0, 2);
  p->anadirPunto(3, 1, 0, 2);
  EXPECT_EQ(p->comprobarEspacio(planta), s);
  PoliLinea* fuera = polilinea();
  fuera->anadirPunto(6, 6, 0, 2);
  fuera->anadirPunto(8, 6, 0, 2);
  EXPECT_EQ(fuera->comprobarEspacio(planta), nullptr);
}

}  // namespace
