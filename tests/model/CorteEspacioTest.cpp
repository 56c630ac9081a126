// Cutting a space along a polyline and joining two spaces: after each
// operation the building must still be whole — the floor's area kept, one
// wall on every edge (this space's, or the partition of the space across
// it), names unique in the building, every "Vecino" a space, and every
// space covered by floor and ceiling elements.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tests/model/InstalacionModelo.h"

#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/building/Planta.h"
#include "model/shades/PoliLinea.h"
#include "model/openings/Ventana.h"

namespace {

using Puntos = std::vector<std::pair<float, float>>;

std::string atributo(ObjetoBase* o, const char* a) {
  std::string t;
  o->dameAtributoTexto(a, t);
  return t;
}

class CorteEspacio : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    edificio = Edificio::dameInstancia();
    p0 = planta("P0", "0", "");
  }
  Planta* planta(const std::string& n, const char* z, const std::string& abajo) {
    auto* p = new Planta(n);
    edificio->anadirHijo(p);
    p->ponAtributoTexto("Z", z);
    p->ponAtributoTexto("PlantaAnterior", abajo);
    poligono(n + "_Pol", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
    p->ponAtributoTexto("Poligono", n + "_Pol");
    return p;
  }
  static void poligono(const std::string& n, const Puntos& v) {
    auto* p = new Poligono(n);
    for (auto [x, y] : v) p->anadirVertice(x, y);
    bdPoligonos::dameInstancia()->anadirHijo(p);
  }
  static Espacio* espacio(Planta* p, const std::string& n, const Puntos& v) {
    auto* e = new Espacio(n);
    p->anadirHijo(e);
    poligono(n + "_Pol", v);
    e->ponAtributoTexto("Poligono", n + "_Pol");
    e->ponAtributoTexto("Altura", "3");
    e->calcularGeometria();
    return e;
  }
  // Walls on every edge (partitions between the spaces of the floor),
  // floors, and roofs where nothing stands above.
  void completar(Planta* p, const std::string& abajo, const std::string& arriba) {
    std::vector<std::string> nombres;
    p->dameNombresHijos(nombres);
    for (int i = 0; i < p->dameNumeroHijos(); ++i) dynamic_cast<Espacio*>(p->dameHijo(i))->crearMurosConInteriores(true);
    for (int i = 0; i < p->dameNumeroHijos(); ++i) dynamic_cast<Espacio*>(p->dameHijo(i))->actualizarMuros(nombres);
    for (int i = 0; i < p->dameNumeroHijos(); ++i) {
      auto* e = dynamic_cast<Espacio*>(p->dameHijo(i));
      e->calcularSuelos(abajo);
      if (arriba.empty()) {
        if (Muro* t = e->generarElemento("TechoExterior", 3)) t->calcularGeometria();
      } else {
        e->calcularTechos(arriba);
      }
    }
  }
  PoliLinea* linea(const Puntos& v) {
    auto* l = new PoliLinea("L" + std::to_string(lineas.size()));
    lineas.emplace_back(l);
    l->nombrePlanta = "P0";
    for (std::size_t i = 0; i < v.size(); ++i)
      l->anadirPunto(v[i].first, v[i].second, 0,
                     i == 0 || i + 1 == v.size() ? PoliLinea::kContorno : PoliLinea::kOtro);
    return l;
  }
  static std::vector<Espacio*> espacios(Planta* p) {
    std::vector<Espacio*> r;
    for (int i = 0; i < p->dameNumeroHijos(); ++i)
      if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i))) r.push_back(e);
    return r;
  }
  static double area(Muro* m) { return m->dameCoordenadas()->dameArea(); }
  static bool sobreLado(Espacio* e, int lado, float x, float y) {
    const int n = e->dameNumeroPuntos();
    float x0, y0, z0, x1, y1, z1;
    e->damePunto(lado, x0, y0, z0);
    e->damePunto((lado + 1) % n, x1, y1, z1);
    const double l = std::hypot(x1 - x0, y1 - y0);
    const double d = std::fabs((x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)) / l;
    const double t = ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / (l * l);
    return d < 1e-3 && t > 0 && t < 1;
  }

  // The invariants every cut and join keeps.
  void comprobarEdificio(double areaPlanta0) {
    double suma = 0;
    for (Espacio* e : espacios(p0)) suma += e->dameArea();
    EXPECT_NEAR(suma, areaPlanta0, 1e-2);

    std::multiset<std::string> nombres;
    std::vector<Muro*> muros;
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
      auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i));
      nombres.insert(p->dameNombre());
      for (Espacio* e : espacios(p)) {
        nombres.insert(e->dameNombre());
        for (int k = 0; k < e->dameNumeroHijos(); ++k) {
          auto* m = dynamic_cast<Muro*>(e->dameHijo(k));
          ASSERT_NE(m, nullptr);
          muros.push_back(m);
          nombres.insert(m->dameNombre());
          for (int v = 0; v < m->dameNumeroHijos(); ++v) nombres.insert(m->dameHijo(v)->dameNombre());
        }
      }
    }
    for (const std::string& n : nombres) EXPECT_EQ(nombres.count(n), 1u) << n;
    for (Muro* m : muros) {
      const std::string v = atributo(m, "Vecino");
      if (m->dameTipo() != 5 || v.empty() || v == "Ninguno") continue;
      EXPECT_NE(dynamic_cast<Espacio*>(edificio->buscarPorNombre(v)), nullptr) << m->dameNombre() << " -> " << v;
    }

    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
      auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i));
      for (Espacio* e : espacios(p)) {
        SCOPED_TRACE(e->dameNombre());
        const int n = e->dameNumeroPuntos();
        // One wall per edge: the space's own, or a partition across it
        // that names this space.
        for (int lado = 0; lado < n; ++lado) {
          int cuantos = 0;
          for (Muro* m : muros) {
            if (m->dameNumeroPuntos() < 2 || m->estaEnCotaPlanta() || m->estaEnTechoEspacio()) continue;
            if (m->dameEspacio() == e && atributo(m, "Origen") == "ESPCO-V" + std::to_string(lado + 1)) ++cuantos;
            float x0, y0, z0, x1, y1, z1;
            m->damePunto(0, x0, y0, z0);
            m->damePunto(1, x1, y1, z1);
            if (m->dameEspacio() != e && m->dameTipo() == 5 && atributo(m, "Vecino") == e->dameNombre() &&
                sobreLado(e, lado, (x0 + x1) / 2, (y0 + y1) / 2))
              ++cuantos;
          }
          EXPECT_EQ(cuantos, 1) << "edge " << lado + 1;
        }
        for (Muro* m : muros) {
          if (m->dameEspacio() == e && atributo(m, "Origen").rfind("ESPCO-V", 0) == 0) {
            EXPECT_LE(*Muro::numeroVertice(atributo(m, "Origen")), n) << m->dameNombre();
          }
        }
        // Floor and ceiling: its own elements, and the floor slabs of the
        // floor above that name it.
        double suelo = 0, techo = 0;
        for (Muro* m : muros) {
          if (m->dameEspacio() == e && m->estaEnCotaPlanta()) suelo += area(m);
          if (m->dameEspacio() == e && m->estaEnTechoEspacio()) techo += area(m);
          if (m->dameEspacio() != e && m->dameTipo() == 5 && atributo(m, "Vecino") == e->dameNombre() &&
              m->estaEnCotaPlanta())
            techo += area(m);
        }
        EXPECT_NEAR(suelo, e->dameArea(), 1e-2);
        EXPECT_NEAR(techo, e->dameArea(), 1e-2);
      }
    }
    // Nothing deleted is still shown.
    for (Muro* m : muros) EXPECT_TRUE(escena.muestra(m->dameCodigoUnico())) << m->dameNombre();
  }

  // B and J side by side, with their walls, floors and roofs, and a window
  // with an overhang on J's south wall; returns B (J follows it).
  Espacio* dosEspaciosConVentana() {
    Espacio* b = espacio(p0, "B", {{0, 0}, {6, 0}, {6, 8}, {0, 8}});
    Espacio* j = espacio(p0, "J", {{6, 0}, {10, 0}, {10, 8}, {6, 8}});
    completar(p0, "", "");
    Muro* sur = j->dameMuroDelContorno(0);
    ObjetoBase* ventana = sur->buscarPorNombre(sur->crearHijo("VentanaSur", Ventana::TIPO));
    for (auto [a, v] : {std::pair{"X", "1"}, {"Altura", "1.2"}, {"Anchura", "1"}, {"longOD", "0.5"}})
      ventana->ponAtributoTexto(a, v);
    ventana->ponAtributoTexto("longOW", "1");
    ventana->actualizarGeometria();
    EXPECT_TRUE(escena.muestra(ventana->dameCodigoUnico()));
    EXPECT_TRUE(escena.muestra(dynamic_cast<Ventana*>(ventana)->dameCodigosDispositivos()[0]));
    return b;
  }
  // The codes of a space and of what it holds (walls, windows, shown
  // shading devices).
  std::set<int> codigos(Espacio* e) const {
    std::set<int> c{e->dameCodigoUnico()};
    for (int k = 0; k < e->dameNumeroHijos(); ++k) {
      ObjetoBase* m = e->dameHijo(k);
      c.insert(m->dameCodigoUnico());
      for (int v = 0; v < m->dameNumeroHijos(); ++v) {
        auto* ventana = dynamic_cast<Ventana*>(m->dameHijo(v));
        c.insert(ventana->dameCodigoUnico());
        for (int d : ventana->dameCodigosDispositivos())
          if (escena.muestra(d)) c.insert(d);
      }
    }
    return c;
  }
  // How often each code left the scene since the last olvidar.
  std::map<int, int> eliminados() const {
    std::map<int, int> r;
    for (const std::string& op : escena.operaciones())
      if (op.rfind("eliminar ", 0) == 0) ++r[std::stoi(op.substr(9))];
    return r;
  }

  Edificio* edificio = nullptr;
  Planta* p0 = nullptr;
  std::vector<std::unique_ptr<PoliLinea>> lineas;
};

TEST_F(CorteEspacio, DeVerticeAVerticeEnLaPlantaMasAlta) {
  Espacio* a = espacio(p0, "A", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  completar(p0, "", "");
  // A window on the wall of edge 1, which moves to the new space.  The
  // line is drawn from vertex 2 to vertex 0: vertex 0 still plays the start.
  Muro* sur = a->dameMuroDelContorno(0);
  const int codigoSur = sur->dameCodigoUnico();
  const std::string v = sur->crearHijo("VentanaSur", Ventana::TIPO);
  sur->buscarPorNombre(v)->ponAtributoTexto("X", "2");
  a->dividir(*linea({{10, 8}, {0, 0}}));
  ASSERT_EQ(p0->dameNumeroHijos(), 2);
  Espacio* b = espacios(p0)[1];
  EXPECT_EQ(b->dameNombre(), "P0_E01");
  EXPECT_NEAR(a->dameArea(), 40, 1e-3);
  EXPECT_NEAR(b->dameArea(), 40, 1e-3);
  // The line became a partition of the cut space facing the new one.
  Muro* corte = a->dameMuroDelContorno(0);
  ASSERT_NE(corte, nullptr);
  EXPECT_EQ(corte->dameTipo(), 5);
  EXPECT_EQ(atributo(corte, "Vecino"), b->dameNombre());
  Muro* movida = b->dameMuroDelContorno(1);
  ASSERT_NE(movida, nullptr);
  EXPECT_EQ(movida->dameTipo(), 3);
  ASSERT_EQ(movida->dameNumeroHijos(), 1);
  EXPECT_FALSE(escena.muestra(codigoSur));
  comprobarEdificio(80);
}

TEST_F(CorteEspacio, DeLadoALadoConVecinoYPlantaEncima) {
  Espacio* a = espacio(p0, "A", {{0, 0}, {6, 0}, {6, 8}, {0, 8}});
  Espacio* b = espacio(p0, "B", {{6, 0}, {10, 0}, {10, 8}, {6, 8}});
  Planta* p1 = planta("P1", "3", "P0");
  espacio(p1, "C", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  completar(p0, "", "P1");
  completar(p1, "P0", "");
  ASSERT_EQ(atributo(a->dameMuroDelContorno(1), "Vecino"), "B");
  // From A's left edge over an inner point to the edge shared with B.
  a->dividir(*linea({{0, 4}, {3, 5}, {6, 4}}));
  ASSERT_EQ(p0->dameNumeroHijos(), 3);
  Espacio* nuevo = espacios(p0)[2];
  EXPECT_EQ(a->dameNumeroPuntos(), 5);
  EXPECT_EQ(nuevo->dameNumeroPuntos(), 5);
  EXPECT_EQ(b->dameNumeroPuntos(), 5);  // (6, 4) went into B's outline
  EXPECT_NEAR(a->dameArea() + nuevo->dameArea(), 48, 1e-3);
  comprobarEdificio(80);
}

TEST_F(CorteEspacio, EnUnSoloLado) {
  Espacio* a = espacio(p0, "A", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  completar(p0, "", "");
  a->dividir(*linea({{2, 0}, {4, 2}, {6, 2}, {8, 0}}));
  ASSERT_EQ(p0->dameNumeroHijos(), 2);
  Espacio* bolsillo = espacios(p0)[1];
  EXPECT_NEAR(bolsillo->dameArea(), 8, 1e-3);
  EXPECT_EQ(a->dameNumeroPuntos(), 8);
  // The split edge: the piece up to the line, the piece after it, and the
  // pocket's closing edge, all exterior walls.
  EXPECT_EQ(a->dameMuroDelContorno(0)->dameTipo(), 3);
  EXPECT_EQ(a->dameMuroDelContorno(4)->dameTipo(), 3);
  EXPECT_EQ(bolsillo->dameMuroDelContorno(3)->dameTipo(), 3);
  EXPECT_EQ(atributo(bolsillo->dameMuroDelContorno(0), "Vecino"), "A");
  comprobarEdificio(80);
}

TEST_F(CorteEspacio, EnUnSoloLadoCuentaSoloLosPuntosInsertados) {
  // (9.9, 0.1) lies 0.14 from the corner (10, 0): the outline refuses it,
  // so the walls after the cut move on by four edges, not five.
  Espacio* a = espacio(p0, "A", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  completar(p0, "", "");
  a->dividir(*linea({{9, 0}, {9.9f, 0.1f}, {9.9f, 1}, {8, 1}, {8, 0}}));
  ASSERT_EQ(a->dameNumeroPuntos(), 8);
  std::vector<std::string> exteriores;
  for (int i = 0; i < a->dameNumeroHijos(); ++i)
    if (a->dameHijo(i)->dameTipo() == 3 && atributo(a->dameHijo(i), "Origen").rfind("ESPCO-V", 0) == 0)
      exteriores.push_back(atributo(a->dameHijo(i), "Origen"));
  std::sort(exteriores.begin(), exteriores.end());
  EXPECT_EQ(exteriores, (std::vector<std::string>{"ESPCO-V1", "ESPCO-V5", "ESPCO-V6", "ESPCO-V7", "ESPCO-V8"}));
}

TEST_F(CorteEspacio, LineaQueNoLlegaAlContornoNoCambiaNada) {
  Espacio* a = espacio(p0, "A", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  completar(p0, "", "");
  const int hijos = a->dameNumeroHijos();
  for (const Puntos& l : {Puntos{{2, 3}, {8, 0}}, Puntos{{0, 0}, {5, 5}}, Puntos{{0, 0}, {10, 0}}, Puntos{{2, 0}, {8, 0}}}) {
    avisos.olvidar();
    a->dividir(*linea(l));
    EXPECT_EQ(p0->dameNumeroHijos(), 1);
    EXPECT_EQ(a->dameNumeroHijos(), hijos);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().titulo, "Error");
  }
  comprobarEdificio(80);
}

TEST_F(CorteEspacio, UnirDosRectangulos) {
  Espacio* b = espacio(p0, "B", {{0, 0}, {6, 0}, {6, 8}, {0, 8}});
  Espacio* j = espacio(p0, "J", {{6, 0}, {10, 0}, {10, 8}, {6, 8}});
  Planta* p1 = planta("P1", "3", "P0");
  espacio(p1, "C", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  completar(p0, "", "P1");
  completar(p1, "P0", "");
  // A Trombe wall on J's east edge and a window on its south wall: both
  // stay with the join.
  Muro* este = j->dameMuroDelContorno(1);
  const int codigoEste = este->dameCodigoUnico();
  j->quitarMuro(este);
  j->ponAtributoEntero("Contorno", 1);
  j->generarElemento("ParedTrombe", 3)->calcularGeometria();
  Muro* sur = j->dameMuroDelContorno(0);
  const std::string v = sur->crearHijo("VentanaSur", Ventana::TIPO);
  sur->buscarPorNombre(v)->ponAtributoTexto("X", "1");
  const int codigoJ = j->dameCodigoUnico();
  EXPECT_EQ(b->unir(j), Espacio::ResultadoUnion::Unidos);
  ASSERT_EQ(p0->dameNumeroHijos(), 1);
  EXPECT_FALSE(escena.muestra(codigoJ));
  EXPECT_FALSE(escena.muestra(codigoEste));
  ASSERT_EQ(b->dameNumeroPuntos(), 6);
  float x, y, z;
  b->damePunto(0, x, y, z);  // the end of the shared edge in B
  EXPECT_FLOAT_EQ(x, 6);
  EXPECT_FLOAT_EQ(y, 8);
  EXPECT_EQ(b->dameMuroDelContorno(4)->dameTipo(), 41);
  Muro* movida = b->dameMuroDelContorno(3);
  EXPECT_EQ(movida->dameTipo(), 3);
  EXPECT_EQ(movida->dameNumeroHijos(), 1);
  comprobarEdificio(80);
}

// A space that goes leaves the scene with each of its elements, each once:
// a deleted space, J of a join, and every space when the building is
// emptied.
TEST_F(CorteEspacio, EliminarUnEspacioQuitaDeLaVistaCadaElementoUnaVez) {
  Espacio* b = dosEspaciosConVentana();
  Espacio* j = dynamic_cast<Espacio*>(p0->dameHijo(1));
  // K shares J's outline: the outline stays until its last user goes.
  auto* k = new Espacio("K");
  p0->anadirHijo(k);
  k->ponAtributoTexto("Poligono", "J_Pol");
  const std::set<int> van = codigos(j);
  const int codigoB = b->dameCodigoUnico();
  j->crearVertices3D(0.2f);
  ASSERT_EQ(escena.marcadores().count(j->dameCodigoUnico()), 1u);
  escena.olvidar();
  p0->eliminarEspacio(j);
  std::map<int, int> esperados;
  for (int c : van) esperados[c] = 1;
  EXPECT_EQ(eliminados(), esperados);
  EXPECT_TRUE(escena.marcadores().empty());
  EXPECT_EQ(p0->dameNumeroHijos(), 2);
  EXPECT_TRUE(escena.muestra(codigoB));
  bdPoligonos* poligonos = bdPoligonos::dameInstancia();
  EXPECT_NE(poligonos->buscarPorNombre("J_Pol"), nullptr);
  EXPECT_NE(poligonos->buscarPorNombre("B_Pol"), nullptr);

  p0->eliminarEspacio(k);
  EXPECT_EQ(poligonos->buscarPorNombre("J_Pol"), nullptr);
  // Null, or a space of no floor: nothing.
  Espacio suelto("Suelto");
  p0->eliminarEspacio(nullptr);
  p0->eliminarEspacio(&suelto);
  EXPECT_EQ(p0->dameNumeroHijos(), 1);
}

TEST_F(CorteEspacio, UnirQuitaDeLaVistaCadaElementoDeJUnaVez) {
  Espacio* b = dosEspaciosConVentana();
  Espacio* j = dynamic_cast<Espacio*>(p0->dameHijo(1));
  const std::set<int> van = codigos(j);
  escena.olvidar();
  ASSERT_EQ(b->unir(j), Espacio::ResultadoUnion::Unidos);
  const std::map<int, int> fuera = eliminados();
  for (int c : van) EXPECT_EQ(fuera.count(c) ? fuera.at(c) : 0, 1) << c;
  for (auto [c, veces] : fuera) EXPECT_EQ(veces, 1) << c;
}

TEST_F(CorteEspacio, VaciarElEdificioQuitaDeLaVistaCadaElementoUnaVez) {
  Espacio* b = dosEspaciosConVentana();
  std::set<int> van = codigos(b);
  van.merge(codigos(dynamic_cast<Espacio*>(p0->dameHijo(1))));
  van.insert(p0->dameCodigoUnico());
  escena.olvidar();
  edificio->borrarGeometria();
  std::map<int, int> esperados;
  for (int c : van) esperados[c] = 1;
  EXPECT_EQ(eliminados(), esperados);
  EXPECT_TRUE(escena.poligonos().empty());
}

// Outlines without one common run are not merged: the join says so and
// changes nothing, and the question whether to join them virtually says
// why; the join itself asks nothing.
TEST_F(CorteEspacio, UnirSinTramoComunDiceElPorque) {
  struct Caso {
    Puntos j;
    const char* inicio;
  };
  const Caso casos[] = {
      {{{6, 8}, {10, 8}, {10, 12}, {6, 12}}, "No se pueden"},  // one vertex
      {{{20, 0}, {24, 0}, {24, 8}, {20, 8}}, "No se pueden"},  // apart
      {{{0, 0}, {6, 0}, {6, 8}, {0, 8}}, "Todos los vértices del espacio a unir"},
  };
  Espacio* b = espacio(p0, "B", {{0, 0}, {6, 0}, {6, 8}, {0, 8}});
  int k = 0;
  for (const Caso& c : casos) {
    Espacio* j = espacio(p0, "J" + std::to_string(k++), c.j);
    const std::string pregunta = b->preguntaUnion(j);
    EXPECT_EQ(pregunta.rfind(c.inicio, 0), 0u) << pregunta;
    EXPECT_EQ(b->unir(j), Espacio::ResultadoUnion::Virtual);
    EXPECT_EQ(avisos.cuantos(), 0u);
    EXPECT_EQ(b->dameNumeroPuntos(), 4);
    EXPECT_EQ(p0->buscarPorNombre(j->dameNombre()), j);
    p0->quitarHijo(j);
    delete j;
  }
}

TEST_F(CorteEspacio, PlanoDelEspacioSobreElDeSuPlanta) {
  Espacio* a = espacio(p0, "A", {{0, 0}, {6, 0}, {6, 8}, {0, 8}});
  espacio(p0, "B", {{6, 0}, {10, 0}, {10, 8}, {6, 8}});
  p0->calcularGeometria();
  const Planta::MedidasPlano m = p0->medirPlanta();
  plataforma::LienzoGrabado lienzo(m.alto), soloPlanta(m.alto);
  a->dibujarContorno(lienzo);
  p0->dibujarPlanta(soloPlanta, m);
  // The floor's plan, then A once more filled in red.
  const auto& ops = lienzo.operaciones();
  ASSERT_EQ(ops.size(), soloPlanta.operaciones().size() + 3);
  EXPECT_TRUE(std::equal(soloPlanta.operaciones().begin(), soloPlanta.operaciones().end(), ops.begin()));
  EXPECT_EQ(ops[ops.size() - 2], "brocha 255");
  EXPECT_EQ(ops.back().rfind("poligono", 0), 0u);
}

}  // namespace
