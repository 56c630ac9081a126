#include "core/Contenedor.h"
#include "core/FabricaObjetos.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A leaf that answers a few text attributes (only those it was given) and
// records its destruction.
class Hoja : public ObjetoBase {
 public:
  Hoja(const std::string& n, std::map<std::string, std::string> atributos = {},
       std::vector<std::string>* destruidos = nullptr)
      : ObjetoBase(n), atributos_(std::move(atributos)), destruidos_(destruidos) {}
  ~Hoja() override {
    if (destruidos_) destruidos_->push_back(nombre);
  }
  void dameAtributoTexto(const std::string& a, std::string& valor) override {
    auto it = atributos_.find(a);
    if (it != atributos_.end()) valor = it->second;
  }

 private:
  std::map<std::string, std::string> atributos_;
  std::vector<std::string>* destruidos_;
};

class Rama : public Contenedor {
 public:
  Rama(const std::string& n, std::vector<std::string>* destruidos = nullptr)
      : Contenedor(n), destruidos_(destruidos) {}
  ~Rama() override {
    if (destruidos_) destruidos_->push_back(nombre);
  }

 private:
  std::vector<std::string>* destruidos_;
};

Hoja* conGrupo(Hoja* h, const std::string& grupo, const std::string& largo = "") {
  h->ponGrupo(grupo);
  h->ponNombreCompleto(largo);
  return h;
}

}  // namespace

TEST(Contenedor, BusquedaEnPreordenDesdeElPropioContenedor) {
  // R { A { X(deep) { X } }, X }  and R also names a descendant.
  Contenedor r("R");
  auto* a = new Contenedor("A");
  auto* xProfundo = new Contenedor("X");
  auto* xMasProfundo = new Hoja("X");
  auto* xDirecto = new Hoja("X");
  auto* rHijo = new Hoja("R");
  r.anadirHijo(a);
  a->anadirHijo(xProfundo);
  xProfundo->anadirHijo(xMasProfundo);
  r.anadirHijo(xDirecto);
  r.anadirHijo(rHijo);

  EXPECT_EQ(r.buscarPorNombre("R"), &r);
  // The one under the earlier child wins over a later direct child.
  EXPECT_EQ(r.buscarPorNombre("X"), xProfundo);
  EXPECT_EQ(a->buscarPorNombre("X"), xProfundo);
  EXPECT_EQ(r.buscarPorNombre("x"), nullptr);
  EXPECT_EQ(r.buscarPorNombre("Y"), nullptr);

  xMasProfundo->ponNombreCompleto("Largo");
  xDirecto->ponNombreCompleto("Largo");
  EXPECT_EQ(r.buscarPorNombreCorto("Largo"), xMasProfundo);
  EXPECT_TRUE(r.esNombreValido("Con \xC3\xB1 y puntos."));
}

TEST(Contenedor, AnadirYQuitarHijos) {
  Contenedor c("C");
  auto* a = new Hoja("a");
  auto* b = new Hoja("b");
  auto* d = new Hoja("d");
  c.anadirHijo(a);
  c.anadirHijo(b);
  c.anadirHijo(d);
  EXPECT_EQ(b->damePadre(), &c);

  c.quitarHijo(b);
  ASSERT_EQ(c.dameNumeroHijos(), 2);
  EXPECT_EQ(c.dameHijo(0), a);
  EXPECT_EQ(c.dameHijo(1), d);
  EXPECT_EQ(b->damePadre(), nullptr);
  EXPECT_EQ(c.buscarPorNombre("b"), nullptr);

  Hoja ajena("z");
  c.quitarHijo(&ajena);  // not a child: nothing changes
  c.quitarHijo(b);
  EXPECT_EQ(c.dameNumeroHijos(), 2);

  EXPECT_THROW(c.dameHijo(2), std::out_of_range);
  EXPECT_THROW(c.dameHijo(-1), std::out_of_range);
  delete b;  // the caller owns what it took out
}

// soltarHijo hands the child over; eliminarHijo deletes it; neither touches
// an object that is not a child.
TEST(Contenedor, SoltarDevuelveYEliminarBorra) {
  std::vector<std::string> destruidos;
  struct Vigilada : ObjetoBase {
    Vigilada(const std::string& n, std::vector<std::string>& d) : ObjetoBase(n), d_(d) {}
    ~Vigilada() override { d_.push_back(dameNombre()); }
    std::vector<std::string>& d_;
  };
  Contenedor c("C");
  auto* a = new Vigilada("a", destruidos);
  auto* b = new Vigilada("b", destruidos);
  c.anadirHijo(a);
  c.anadirHijo(b);
  std::unique_ptr<ObjetoBase> suelto = c.soltarHijo(a);
  EXPECT_EQ(suelto.get(), a);
  EXPECT_EQ(a->damePadre(), nullptr);
  EXPECT_EQ(c.soltarHijo(a), nullptr);
  c.eliminarHijo(b);
  EXPECT_EQ(destruidos, std::vector<std::string>{"b"});
  EXPECT_EQ(c.dameNumeroHijos(), 0);
  c.eliminarHijo(a);  // no longer a child: not deleted
  EXPECT_EQ(destruidos, std::vector<std::string>{"b"});
  suelto.reset();
  EXPECT_EQ(destruidos, (std::vector<std::string>{"b", "a"}));
}

TEST(Contenedor, DestruirBorraElSubarbolEnOrden) {
  std::vector<std::string> destruidos;
  {
    Rama planta("P01", &destruidos);
    auto* e1 = new Rama("P01E01", &destruidos);
    auto* muro = new Rama("M", &destruidos);
    muro->anadirHijo(new Hoja("V", {}, &destruidos));
    e1->anadirHijo(muro);
    planta.anadirHijo(e1);
    planta.anadirHijo(new Hoja("P01E02", {}, &destruidos));
  }
  EXPECT_EQ(destruidos, (std::vector<std::string>{"P01", "P01E01", "M", "V", "P01E02"}));
}

TEST(Contenedor, ListasDeNombres) {
  Contenedor c("C");
  c.anadirHijo(conGrupo(new Hoja("a"), "A", "uno"));
  c.anadirHijo(conGrupo(new Hoja("b"), "B", "dos"));
  c.anadirHijo(conGrupo(new Hoja("c"), "A", "uno"));

  std::vector<std::string> l{"previo"};
  c.dameNombresHijos(l);
  EXPECT_EQ(l, (std::vector<std::string>{"previo", "a", "b", "c"}));

  l.clear();
  c.dameNombresHijos2("A", l);
  EXPECT_EQ(l, (std::vector<std::string>{"a", "c"}));
  l.clear();
  c.dameNombresHijos2("Z", l);
  EXPECT_TRUE(l.empty());

  l.clear();
  c.dameNombresFiltrados(l);
  EXPECT_EQ(l, (std::vector<std::string>{"A", "B"}));
  l = {"B"};
  c.dameNombresFiltrados(l);
  EXPECT_EQ(l, (std::vector<std::string>{"B", "A"}));
  l.clear();
  c.dameNombresFiltrados2(l);
  EXPECT_EQ(l, (std::vector<std::string>{"uno", "dos"}));
}

TEST(Contenedor, NombresPorZonaArrastranElTextoDelHijoAnterior) {
  Contenedor c("C");
  c.anadirHijo(conGrupo(new Hoja("s1", {{"Zona", "Z1 Z2"}, {"Tipo", "Acondicionado"}}), "G"));
  c.anadirHijo(conGrupo(new Hoja("s2"), "G"));  // answers nothing: judged on s1's text
  c.anadirHijo(conGrupo(new Hoja("s3", {{"Zona", "Z3"}, {"Tipo", "No habitable"}}), "H"));
  c.anadirHijo(conGrupo(new Hoja("s4", {{"Zona", ""}, {"Tipo", ""}}), "G"));

  std::vector<std::string> l;
  c.dameNombresPorZona("Zona", "Z2", l);  // valor inside the child's text
  EXPECT_EQ(l, (std::vector<std::string>{"s1", "s2"}));
  l.clear();
  c.dameNombresPorZona("Tipo", "No habitable", l);  // other attributes: equal texts
  EXPECT_EQ(l, (std::vector<std::string>{"s3"}));
  l.clear();
  c.dameNombresPorZona("Zona", "", l);  // an empty text occurs nowhere
  EXPECT_TRUE(l.empty());

  l.clear();
  c.dameNombresPorZona2("Zona", "Z1 Z2 Z3", "G", l);  // child's text inside valor, same group
  EXPECT_EQ(l, (std::vector<std::string>{"s1", "s2"}));
  l.clear();
  c.dameNombresPorZona2("Tipo", "Acondicionado", "H", l);  // group not looked at
  EXPECT_EQ(l, (std::vector<std::string>{"s1", "s2"}));
}

TEST(Contenedor, ListarPorGrupo) {
  Contenedor c("C");
  c.anadirHijo(new Hoja("v1", {{"Grupo", "Dobles"}, {"Nombre completo", "Doble 4-6-4"}}));
  c.anadirHijo(new Hoja("v2", {{"Nombre completo", "Hueco sin vidrio"}}));
  c.anadirHijo(new Hoja("v3", {{"Grupo", "Simples"}, {"Nombre completo", "Simple 6"}}));

  std::vector<std::string> l;
  c.listarPorGrupo(l, 0, false);
  EXPECT_EQ(l, (std::vector<std::string>{"Dobles", "Dobles", "Simples"}));
  l.clear();
  c.listarPorGrupo(l, 1, true);
  EXPECT_EQ(l, (std::vector<std::string>{"v1", "v2", "v3"}));
  l.clear();
  c.listarPorGrupo(l, 1, false);
  EXPECT_EQ(l, (std::vector<std::string>{"Doble 4-6-4", "Simple 6"}));
  l.clear();
  c.listarPorGrupo(l, 2, true);
  EXPECT_TRUE(l.empty());
}
