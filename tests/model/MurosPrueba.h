#pragma once
// A building with one floor "P1" at level 0 and one space "S1" of height
// 3, and the project construction "Muro1" (with its thickness), for the
// tests of walls.  Walls made here are children of S1.
#include "tests/model/InstalacionModelo.h"

#include <initializer_list>
#include <tuple>

#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/building/Planta.h"

namespace pruebas {

class MurosPrueba : public InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    edificio = Edificio::dameInstancia();
    planta = new Planta("P1");
    edificio->anadirHijo(planta);
    espacio = new Espacio("S1");
    planta->anadirHijo(espacio);
    espacio->ponAtributoTexto("Altura", "3");
    bdCerramientos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(new Layers("Muro1"));
  }
  void TearDown() override {
    Edificio::destruirInstancia();
    for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kPrograma})
      if (auto* l = bdCerramientos::existente(t)) l->destruirInstancia();
    if (auto* l = bdPoligonos::dameLista(bdPoligonos::LISTA_PROGRAMA)) l->vaciar();
    InstalacionModelo::TearDown();
  }

  // A wall of the type code in S1.
  template <class T>
  T* muro(const std::string& n) {
    auto* m = new T(n);
    espacio->anadirHijo(m);
    return m;
  }
  // Its vertex list, as the geometry would leave it.
  static void puntos(Muro* m, std::initializer_list<std::tuple<float, float, float>> p) {
    Coordenadas* c = m->dameCoordenadas();
    c->redimensionar(static_cast<int>(p.size()));
    int i = 0;
    for (auto [x, y, z] : p) c->ponPunto(i++, x, y, z);
  }
  static std::string texto(ObjetoBase* o, const char* a) {
    std::string t;
    o->dameAtributoTexto(a, t);
    return t;
  }
  static int color(ObjetoBase* o, const char* a) {
    int c = -1;
    o->dameColorAtributo(a, c);
    return c;
  }
  template <class F>
  static std::string escrito(Muro* m, F forma) {
    std::ostringstream s;
    (m->*forma)(s);
    return s.str();
  }

  Edificio* edificio = nullptr;
  Planta* planta = nullptr;
  Espacio* espacio = nullptr;
};

}  // namespace pruebas
