#include "core/Campos.h"
#include "core/Contenedor.h"
#include "core/NombresObjetos.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using nombres_objetos::hayNombreBajo;

namespace {

// Whether the subtree of raiz holds an object of that name other than salvo,
// found the slow way: searching the tree.
bool buscandoEnArbol(ObjetoBase* raiz, const std::string& n, const ObjetoBase* salvo) {
  if (raiz != salvo && raiz->esNombre(n)) return true;
  for (int i = 0; i < raiz->dameNumeroHijos(); ++i)
    if (buscandoEnArbol(raiz->dameHijo(i), n, salvo)) return true;
  return false;
}

// A kind whose name is one of its table's attributes.
class ConNombre : public Contenedor {
 public:
  explicit ConNombre(const std::string& n) : Contenedor(n) {}
  const campos::Tabla* dameCampos() const override { return &kCampos; }

 private:
  std::int32_t estado_ = ESTADO_DEFECTO;
  static const campos::Tabla kCampos;
};
const campos::Tabla ConNombre::kCampos{"ConNombre",
                                       {campos::nombreObjeto("Nombre", &ConNombre::estado_, "Nuevo")}};

}  // namespace

TEST(NombresObjetos, SigueAltasCambiosMovimientosYBajas) {
  Contenedor arbol("Edificio");
  Contenedor otro("Otro");
  auto* planta = new Contenedor("P1");
  auto* espacio = new Contenedor("E1");
  arbol.anadirHijo(planta);
  planta->anadirHijo(espacio);
  otro.anadirHijo(new Contenedor("Suelto"));

  EXPECT_TRUE(hayNombreBajo(&arbol, "E1"));
  EXPECT_TRUE(hayNombreBajo(&arbol, "Edificio"));
  EXPECT_FALSE(hayNombreBajo(planta, "Edificio"));  // above, not below
  EXPECT_FALSE(hayNombreBajo(&arbol, "Suelto"));    // another tree's
  EXPECT_FALSE(hayNombreBajo(&arbol, "E1", espacio));
  EXPECT_FALSE(hayNombreBajo(nullptr, "E1"));

  espacio->ponNombre("Suelto");
  EXPECT_FALSE(hayNombreBajo(&arbol, "E1"));
  EXPECT_TRUE(hayNombreBajo(&arbol, "Suelto"));
  EXPECT_TRUE(hayNombreBajo(&otro, "Suelto"));

  // Moved to the other tree, with what it holds.
  espacio->anadirHijo(new Contenedor("Muro"));
  auto suelto = planta->soltarHijo(espacio);
  EXPECT_FALSE(hayNombreBajo(&arbol, "Muro"));
  otro.anadirHijo(suelto.release());
  EXPECT_TRUE(hayNombreBajo(&otro, "Muro"));

  // Deleting a container takes its subtree's names out.
  otro.eliminarHijo(espacio);
  EXPECT_FALSE(hayNombreBajo(&otro, "Muro"));
  EXPECT_TRUE(hayNombreBajo(&otro, "Suelto"));  // its first child keeps it
}

TEST(NombresObjetos, ElAtributoNombreCambiaElRegistro) {
  Contenedor arbol("Arbol");
  auto* o = new ConNombre("A");
  arbol.anadirHijo(o);
  o->ponAtributoTexto("Nombre", "B");
  EXPECT_TRUE(hayNombreBajo(&arbol, "B"));
  EXPECT_FALSE(hayNombreBajo(&arbol, "A"));
  int estado = -1;
  o->dameColorAtributo("Nombre", estado);
  EXPECT_EQ(estado, ESTADO_ENTRADO);
  // The default text is stored with the default state.
  o->ponAtributoTexto("Nombre", "Nuevo");
  o->dameColorAtributo("Nombre", estado);
  EXPECT_EQ(estado, ESTADO_DEFECTO);
  std::string n;
  o->dameAtributoTexto("Nombre", n);
  EXPECT_EQ(n, "Nuevo");
  EXPECT_TRUE(hayNombreBajo(&arbol, "Nuevo"));
  EXPECT_FALSE(hayNombreBajo(&arbol, "B"));
}

// Random creations, renames, moves and deletions over two trees: after each
// step the register answers every name exactly as searching the trees does.
TEST(NombresObjetos, RespondeComoLaBusquedaEnElArbol) {
  std::mt19937 azar(20261228);
  const std::vector<std::string> nombres{"a", "b", "c", "d", "e", ""};
  auto alguno = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(azar); };
  Contenedor raizA("a"), raizB("b");
  std::vector<Contenedor*> vivos{&raizA, &raizB};
  auto raizDe = [](ObjetoBase* o) {
    while (o->damePadre()) o = o->damePadre();
    return o;
  };
  auto debajo = [](ObjetoBase* o, ObjetoBase* de) {
    for (; o; o = o->damePadre())
      if (o == de) return true;
    return false;
  };
  for (int paso = 0; paso < 800; ++paso) {
    Contenedor* c = vivos[alguno(vivos.size())];
    switch (alguno(4)) {
      case 0: {
        auto* nuevo = new Contenedor(nombres[alguno(nombres.size())]);
        c->anadirHijo(nuevo);
        vivos.push_back(nuevo);
        break;
      }
      case 1: c->ponNombre(nombres[alguno(nombres.size())]); break;
      case 2: {  // moves c under another object outside its own subtree
        Contenedor* destino = vivos[alguno(vivos.size())];
        auto* padre = dynamic_cast<Contenedor*>(c->damePadre());
        if (!padre || debajo(destino, c)) break;
        destino->anadirHijo(padre->soltarHijo(c).release());
        break;
      }
      case 3: {
        auto* padre = dynamic_cast<Contenedor*>(c->damePadre());
        if (!padre) break;
        std::erase_if(vivos, [&](Contenedor* v) { return v != c && debajo(v, c); });
        std::erase(vivos, c);
        padre->eliminarHijo(c);
        break;
      }
    }
    for (int k = 0; k < 6; ++k) {
      Contenedor* v = vivos[alguno(vivos.size())];
      for (const std::string& n : nombres) {
        ASSERT_EQ(hayNombreBajo(v, n), buscandoEnArbol(v, n, nullptr)) << "paso " << paso;
        ASSERT_EQ(hayNombreBajo(raizDe(v), n, v), buscandoEnArbol(raizDe(v), n, v)) << "paso " << paso;
      }
    }
  }
}
