#pragma once
// Spaces to join: two floors of one plan with a space on each, and what the
// joins leave in a space's record.
#include <cstdint>
#include <sstream>
#include <string>

#include "core/Cambios.h"
#include "model/envelope/ParedTrombe.h"
#include "platform/Numeros.h"
#include "tests/editors/EdificioPrueba.h"

namespace pruebas {

class UnionPrueba : public EdificioPrueba {
 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    plataforma::ponSeparadorDecimal('.');
    Cambios::dameInstancia()->inicializar();
  }
  // A number the space's project record writes after the keyword.
  static double registrado(Espacio* e, const std::string& clave) {
    std::ostringstream f;
    e->escribirBDLVariante(f);
    const std::string t = f.str();
    const std::size_t i = t.find(clave);
    if (i == std::string::npos) return -1;
    return std::stod(t.substr(t.find('=', i) + 1));
  }
  static std::string texto(ObjetoBase* o, const char* a) {
    std::string t;
    o->dameAtributoTexto(a, t);
    return t;
  }
  static int empiezanPor(Espacio* e, const std::string& prefijo, std::uint8_t tipo) {
    int n = 0;
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
      if (e->dameHijo(i)->dameTipo() == tipo && e->dameHijo(i)->dameNombre().rfind(prefijo, 0) == 0) ++n;
    return n;
  }
  static bool hayPoligono(const std::string& n) { return bdPoligonos::dameInstancia()->buscarPorNombre(n) != nullptr; }

  // Two floors of one 4 × 5 m plan: A below, B above, both 3 m high.  B
  // has a façade with a window and a Trombe wall, the floor partition over
  // A, and shares its outline with the façade C_E1 of a space C beside A;
  // A has the ceiling partition under B; C's partition faces B.
  void apiladas() {
    Planta* abajo = planta("P1", "0", {{0, 0}, {8, 0}, {8, 5}, {0, 5}});
    a = espacio(abajo, "A", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
    c = espacio(abajo, "C", {{4, 0}, {8, 0}, {8, 5}, {4, 5}});
    Planta* arriba = planta("P2", "3", {{0, 0}, {4, 0}, {4, 5}, {0, 5}}, "P1");
    b = espacio(arriba, "B", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
    muro<ParedExterior>(a, "A_E1", "ESPCO-V1");
    muro<ParedInterior>(a, "A_Techo", "TECHO")->ponAtributoTexto("Vecino", "B");
    auto* fachada = muro<ParedExterior>(b, "B_E1", "ESPCO-V1");
    auto* v = new Ventana("VB");
    fachada->anadirHijo(v);
    v->ponAtributoTexto("Anchura", "1");
    v->ponAtributoTexto("Altura", "1");
    v->ponAtributoTexto("X", "1");
    v->ponAtributoTexto("Y", "1");
    v->calcularGeometria();
    trombe = muro<ParedTrombe>(b, "B_T1", "ESPCO-V3");
    trombe->ponAtributoTexto("Construcción", "MuroT");
    muro<ParedInterior>(b, "B_Suelo", "SUELO")->ponAtributoTexto("Vecino", "A");
    muro<ParedInterior>(c, "C_I1", "ESPCO-V4")->ponAtributoTexto("Vecino", "B");
  }

  Espacio* a = nullptr;
  Espacio* b = nullptr;
  Espacio* c = nullptr;
  ParedTrombe* trombe = nullptr;
};

}  // namespace pruebas
