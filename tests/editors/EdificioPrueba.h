#pragma once
// A small building for the tests of the 3D view, made through the model as
// the editors make it: floors and spaces over plan outlines, walls by their
// edges, a window with an overhang, a fixed shade and an auxiliary line.
// The elements tell the installed scene of themselves as they are drawn.
#include <string>
#include <utility>
#include <vector>

#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/MuroCubierta.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/openings/Ventana.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Linea.h"
#include "model/shades/Sombra.h"
#include "model/spaces/Espacio.h"
#include "tests/model/InstalacionModelo.h"

namespace pruebas {

using Contorno = std::vector<std::pair<float, float>>;

class EdificioPrueba : public InstalacionModelo {
 protected:
  void TearDown() override {
    Edificio::destruirInstancia();
    bdSombras::dameInstancia()->destruirInstancia();
    bdBuildingShades::liberar();
    bdLineas::dameInstancia()->destruirInstancia();
    InstalacionModelo::TearDown();
  }

  static void contorno(const std::string& n, const Contorno& v) {
    auto* p = new Poligono(n);
    for (auto [x, y] : v) p->anadirVertice(x, y);
    bdPoligonos::dameInstancia()->anadirHijo(p);
  }
  // A floor at level z over a plan outline, after the floor `anterior`.
  static Planta* planta(const std::string& n, const char* z, const Contorno& v, const std::string& anterior = "") {
    contorno(n + "_Pol", v);
    auto* p = new Planta(n);
    Edificio::dameInstancia()->anadirHijo(p);
    p->ponAtributoTexto("Poligono", n + "_Pol");
    p->ponAtributoTexto("Z", z);
    if (!anterior.empty()) p->ponAtributoTexto("PlantaAnterior", anterior);
    p->calcularGeometria();
    return p;
  }
  static Espacio* espacio(Planta* planta, const std::string& n, const Contorno& v, const char* altura = "3") {
    contorno(n + "_Pol", v);
    auto* e = new Espacio(n);
    planta->anadirHijo(e);
    e->ponAtributoTexto("Poligono", n + "_Pol");
    e->ponAtributoTexto("Altura", altura);
    e->calcularGeometria();
    return e;
  }
  template <class T>
  static T* muro(Espacio* e, const std::string& n, const std::string& origen) {
    auto* m = new T(n);
    e->anadirHijo(m);
    m->ponAtributoTexto("Origen", origen);
    m->calcularGeometria();
    return m;
  }

  // Two floors: P1 at 0 with the spaces S1 (0..5 × 0..6) and S2 (5..10 ×
  // 0..6), P2 at 3 with S3 over both; walls of every kind, the window V1
  // (1.2 × 1 m, with an overhang) in S1's south wall, the shade "Sombra"
  // south of the building and the line L1 over P1.
  void construirDosPlantas() {
    p1 = planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    s1 = espacio(p1, "S1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    s2 = espacio(p1, "S2", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    sur = muro<ParedExterior>(s1, "S1_E1", "ESPCO-V1");
    muro<ParedInterior>(s1, "S1_I1", "ESPCO-V2");
    muro<ParedContactoTerreno>(s1, "S1_Suelo", "SUELO");
    muro<ParedExterior>(s2, "S2_E1", "ESPCO-V1");
    ventana = new Ventana("V1");
    sur->anadirHijo(ventana);
    for (auto [a, v] : {std::pair{"X", "1"}, {"Y", "0.9"}, {"Anchura", "1.2"}, {"Altura", "1.0"},
                        {"longOW", "1.6"}, {"longOD", "0.5"}, {"longOA", "0.2"}, {"longOB", "0.1"},
                        {"Angulo", "90"}})
      ventana->ponAtributoTexto(a, v);
    ventana->calcularGeometria();

    p2 = planta("P2", "3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, "P1");
    s3 = espacio(p2, "S3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    muro<ParedExterior>(s3, "S3_E1", "ESPCO-V1");
    muro<MuroCubierta>(s3, "S3_Cubierta", "TECHO");

    bdSombras* sombras = bdSombras::dameInstancia();
    sombra = dynamic_cast<Sombra*>(sombras->dameItem(sombras->crearHijo("Sombra", Sombra::TIPO)));
    sombra->ponAtributoReal("X", 12);
    sombra->ponAtributoReal("Y", -4);
    sombra->ponAtributoReal("Anchura", 3);
    sombra->ponAtributoReal("Altura", 2);
    sombra->calcularGeometria();

    bdLineas* lineas = bdLineas::dameInstancia();
    linea = dynamic_cast<Linea*>(lineas->dameItem(lineas->crearHijo("Linea", Linea::TIPO)));
    linea->inicio = {1, 1, 0};
    linea->fin = {9, 5, 0};
    linea->nombrePlanta = "P1";
    linea->enConstruccion = false;
    linea->construirActor();
  }

  // A finished roof line over P2 along y = 3, at 6 m.
  static Linea* lineaDeCubierta() {
    bdLineas* ls = bdLineas::dameInstancia();
    auto* l = dynamic_cast<Linea*>(ls->dameItem(ls->crearHijo("Linea", Linea::TIPO)));
    l->inicio = {0, 3, 6};
    l->fin = {10, 3, 6};
    l->tipoLinea = 1;
    l->nombrePlanta = "P2";
    l->enConstruccion = false;
    return l;
  }

  Planta* p1 = nullptr;
  Planta* p2 = nullptr;
  Espacio* s1 = nullptr;
  Espacio* s2 = nullptr;
  Espacio* s3 = nullptr;
  ParedExterior* sur = nullptr;
  Ventana* ventana = nullptr;
  Sombra* sombra = nullptr;
  Linea* linea = nullptr;
};

}  // namespace pruebas
