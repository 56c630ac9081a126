// The outlines' use counts taken once for closing a project, against the
// count over the whole building, on random buildings; and the outlines a
// close deletes, in their order.
#include "tests/model/EspaciosPrueba.h"
#include "tests/model/InstalacionModelo.h"

#include <algorithm>
#include <map>
#include <random>

#include "model/building/Planta.h"
#include "model/building/UsosPoligonos.h"
#include "model/envelope/Muro.h"
#include "model/spaces/Espacio.h"

namespace {

using pruebas::ElementoPrueba;

const char* const kNombres[] = {"A", "B", "C", "D", "Ninguno", ""};

// An outline that notes its deletion.
class PoligonoVigilado : public Poligono {
 public:
  PoligonoVigilado(const std::string& n, std::vector<std::string>& borrados) : Poligono(n), borrados_(borrados) {}
  ~PoligonoVigilado() override { borrados_.push_back(dameNombre()); }

 private:
  std::vector<std::string>& borrados_;
};

// A random building of a few floors (now and then a container under the
// building that is not a floor), each with real spaces holding walls (some
// of them stand-ins) with windows, and stand-in spaces with children of
// their own; each object uses one of a few outlines.
class EdificioAzar {
 public:
  explicit EdificioAzar(unsigned semilla) : azar_(semilla) {}

  void construir(Edificio* e) {
    for (int p = 0, n = 1 + hasta(2); p < n; ++p) {
      if (azar_() % 6 == 0) {
        auto* otro = new ElementoPrueba(nuevo("X"), nombre());
        e->anadirHijo(otro);
        rellenar(otro, 2);
        continue;
      }
      auto* planta = new Planta(nuevo("P"));
      e->anadirHijo(planta);
      planta->ponAtributoTexto("Poligono", nombre());
      for (int s = 0, ns = hasta(4); s < ns; ++s) {
        if (azar_() % 3 == 0) {
          auto* suelto = new ElementoPrueba(nuevo("S"), nombre());
          planta->anadirHijo(suelto);
          rellenar(suelto, 2);
          continue;
        }
        auto* espacio = new Espacio(nuevo("E"));
        planta->anadirHijo(espacio);
        espacio->ponAtributoTexto("Poligono", nombre());
        for (int m = 0, nm = hasta(4); m < nm; ++m) {
          Contenedor* muro = nullptr;
          if (azar_() % 4 == 0) {
            muro = new ElementoPrueba(nuevo("W"), nombre());
            espacio->anadirHijo(muro);
          } else {
            muro = new Muro(nuevo("M"));
            espacio->anadirHijo(muro);
            muro->ponAtributoTexto("Poligono", nombre());
          }
          rellenar(muro, 1);
        }
      }
    }
  }
  int hasta(int n) { return static_cast<int>(azar_() % static_cast<unsigned>(n + 1)); }

 private:
  std::string nombre() { return kNombres[azar_() % std::size(kNombres)]; }
  std::string nuevo(const char* prefijo) { return prefijo + std::to_string(++cuenta_); }
  // Up to two children of random outlines, `niveles` deep.
  void rellenar(Contenedor* c, int niveles) {
    if (niveles == 0) return;
    for (int i = 0, n = hasta(2); i < n; ++i) {
      auto* h = new ElementoPrueba(nuevo("H"), nombre());
      c->anadirHijo(h);
      rellenar(h, niveles - 1);
    }
  }

  std::mt19937 azar_;
  int cuenta_ = 0;
};

// Every object of the tree below c with its depth under c's children
// (0 for a child of c).
void recoger(Contenedor* c, int nivel, std::vector<std::pair<ObjetoBase*, int>>& lista) {
  for (int i = 0; i < c->dameNumeroHijos(); ++i) {
    ObjetoBase* h = c->dameHijo(i);
    lista.emplace_back(h, nivel);
    if (auto* hc = dynamic_cast<Contenedor*>(h)) recoger(hc, nivel + 1, lista);
  }
}

class UsosPoligonosTest : public pruebas::InstalacionModelo {};

TEST_F(UsosPoligonosTest, CuentaComoElEdificioEntero) {
  // Objects leave one by one, the counts told of each; after each the
  // counts agree with the building's own count of every outline.
  for (unsigned semilla = 1; semilla <= 60; ++semilla) {
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    Proyecto::actual().reiniciar();
    Edificio* e = Edificio::dameInstancia();
    EdificioAzar azar(semilla);
    azar.construir(e);
    UsosPoligonos usos(*e);
    for (;;) {
      for (const char* n : kNombres) ASSERT_EQ(usos.usos(n), e->contarUsosPoligono(n)) << n;
      ASSERT_EQ(usos.usos("Nadie"), 0);
      std::vector<std::pair<ObjetoBase*, int>> todos;
      recoger(e, 0, todos);
      if (todos.empty()) break;
      auto [objeto, nivel] = todos[static_cast<std::size_t>(azar.hasta(static_cast<int>(todos.size()) - 1))];
      // Its depth under its floor, when it is below one.
      ObjetoBase* raiz = objeto;
      while (raiz->damePadre() != e) raiz = raiz->damePadre();
      std::vector<std::string> usados;
      if (dynamic_cast<Planta*>(raiz)) usados = UsosPoligonos::usados(*objeto, nivel);
      static_cast<Contenedor*>(objeto->damePadre())->eliminarHijo(objeto);
      usos.quitar(usados);
    }
  }
}

TEST_F(UsosPoligonosTest, CerrarBorraCadaContornoConSuUltimoUsuario) {
  // Closing deletes floor by floor, space by space and wall by wall, and a
  // floor, a space or a wall of a real space takes its outline with it when
  // no other floor, space or wall still uses it (as counted over the whole
  // building, where a container that is not a floor does not count).
  for (unsigned semilla = 1; semilla <= 60; ++semilla) {
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    Proyecto::actual().reiniciar();
    Edificio* e = Edificio::dameInstancia();
    std::vector<std::string> borrados;
    bdPoligonos* lista = bdPoligonos::dameInstancia();
    for (const char* n : {"A", "B", "C", "D", "Suelto"}) lista->anadirHijo(new PoligonoVigilado(n, borrados));
    EdificioAzar(semilla).construir(e);

    // What the close meets, in its order: each object's outline, whether it
    // counts and whether its leaving may delete the outline.
    struct Paso {
      std::string poligono;
      bool cuenta;
      bool borra;
    };
    std::vector<Paso> pasos;
    std::map<std::string, int> quedan;
    auto paso = [&](ObjetoBase* o, bool cuenta, bool borra) {
      std::string p;
      o->dameAtributoTexto("Poligono", p);
      pasos.push_back({p, cuenta, borra && p != "Ninguno" && !p.empty()});
      if (cuenta) ++quedan[p];
    };
    for (int i = 0; i < e->dameNumeroHijos(); ++i) {
      auto* planta = static_cast<Contenedor*>(e->dameHijo(i));
      const bool esPlanta = dynamic_cast<Planta*>(planta) != nullptr;
      for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
        auto* espacio = static_cast<Contenedor*>(planta->dameHijo(j));
        const bool real = dynamic_cast<Espacio*>(espacio) != nullptr;
        for (int k = 0; k < espacio->dameNumeroHijos(); ++k) paso(espacio->dameHijo(k), esPlanta, real);
        paso(espacio, esPlanta, true);
      }
      paso(planta, esPlanta, true);
    }
    std::vector<std::string> esperados;
    for (const Paso& p : pasos) {
      if (p.borra && quedan[p.poligono] <= 1 &&
          std::find(esperados.begin(), esperados.end(), p.poligono) == esperados.end())
        esperados.push_back(p.poligono);
      if (p.cuenta) --quedan[p.poligono];
    }

    e->borrarGeometria();
    EXPECT_EQ(borrados, esperados);
    EXPECT_EQ(e->dameNumeroHijos(), 0);
    EXPECT_EQ(e->contarUsosPoligono("A"), 0);
    borrados.clear();
    lista->vaciar();
  }
}

}  // namespace
