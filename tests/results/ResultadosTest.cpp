// The results tree read from the engine's demand summary: the real summaries
// of the example buildings, broken copies of them, and the tree's nodes.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <vector>

#include <QStandardItemModel>

#include "platform/Numeros.h"
#include "results/LectorResultados.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"
#include "results/Resultados.h"
#include "results/ResVentana.h"
#include "results/forms/groups/NodosAgrupaciones.h"
#include "results/groups/Agrupaciones.h"
#include "tests/results/InstalacionResultados.h"

namespace {

using pruebas::InstalacionResultados;

std::string f6(float v) { return plataforma::formatoC("%f", static_cast<double>(v)); }

// The summary written again from the tree, in the engine's layout.
std::string reescribir(ResEdificio& ed, const std::vector<ResEspacio*>& espacios) {
  std::string t = plataforma::formatoC("Numero de plantas\n%d\n", ed.dameNumeroHijos());
  int zona = 0;
  auto fila = [&](const FilaDesglose& f, bool comillas) {
    t += (comillas ? "\"" + f.nombre + "\"" : f.nombre) + ", " + f6(f.calGanancias) + ", " + f6(f.calPerdidas) + ", " +
         f6(f.calNeto) + ", " + f6(f.refGanancias) + ", " + f6(f.refPerdidas) + ", " + f6(f.refNeto) + "\n";
  };
  for (int p = 0; p < ed.dameNumeroHijos(); ++p) {
    auto* planta = static_cast<ResPlanta*>(ed.dameHijo(p));
    t += "\"" + planta->dameNombre() + "\"\n\nRESULTADOS A NIVEL DE ZONAS\nNumero de zonas\n" +
         std::to_string(planta->dameNumeroHijos()) + "\n";
    for (int e = 0; e < planta->dameNumeroHijos(); ++e) {
      auto* esp = static_cast<ResEspacio*>(planta->dameHijo(e));
      t += "Zona " + std::to_string(++zona) + ", \"" + esp->dameNombre() + "\"\n" + f6(esp->area) + "\n";
      t += "Concepto, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n";
      for (const auto& c : esp->conceptos) fila(c, false);
      t += "\nNumero de Componentes\n" + std::to_string(esp->numComponentes()) + "\n";
      t += "Componente, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n";
      for (const auto& c : esp->componentes) fila(c, true);
      t += "\n";
    }
  }
  auto meses = [&](const std::array<float, 12>& v) {
    for (int m = 0; m < 12; ++m) t += f6(v[static_cast<std::size_t>(m)]) + (m < 11 ? ", " : "\n");
  };
  t += "RESULTADOS A NIVEL EDIFICIO\nCalefacción, Refrigeración anual\n" + f6(ed.calefaccionAnual) + ", " +
       f6(ed.refrigeracionAnual) + "\nCalefacción mensual\n";
  meses(ed.calefaccionMensual);
  t += "Refrigeración mensual\n";
  meses(ed.refrigeracionMensual);
  t += "\nNumero de zonas\n" + std::to_string(ed.numEspacios) + "\nNombre, m2, multiplicador, Calefacción, Refrigeración\n";
  for (int i = 0; i < ed.numEspacios; ++i) {
    const auto& r = ed.tablaEspacios[static_cast<std::size_t>(i)];
    t += "\"" + r.nombre + "\", " + f6(r.area) + ", " + std::to_string(r.multiplicador) + ", " + f6(r.calefaccion) +
         ", " + f6(r.refrigeracion) + "\n";
  }
  const auto& total = ed.tablaEspacios.back();
  t += total.nombre + ", " + f6(total.area) + ", " + f6(total.calefaccion) + ", " + f6(total.refrigeracion) + "\n";
  t += "\nCalefacción mensual por zonas\n";
  for (auto* e : espacios) meses(e->calefaccionMensual);
  t += "\nRefrigeración mensual por zonas\n";
  for (auto* e : espacios) meses(e->refrigeracionMensual);
  return t;
}

std::vector<std::string> lineas(const std::string& t) {
  std::vector<std::string> r;
  std::istringstream s(t);
  for (std::string l; std::getline(s, l);) r.push_back(l);
  return r;
}

// Fields of a line split at ", ", quotes removed.
std::vector<std::string> trozos(std::string l) {
  std::vector<std::string> r;
  std::size_t i = 0;
  for (std::size_t j; (j = l.find(", ", i)) != std::string::npos; i = j + 2) r.push_back(l.substr(i, j - i));
  r.push_back(l.substr(i));
  for (auto& c : r)
    if (c.size() >= 2 && c.front() == '"' && c.back() == '"') c = c.substr(1, c.size() - 2);
  return r;
}

// Line by line: texts equal, numbers equal to float precision.
void compararResumen(const std::string& esperado, const std::string& obtenido) {
  const auto a = lineas(esperado), b = lineas(obtenido);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = trozos(a[i]), y = trozos(b[i]);
    ASSERT_EQ(x.size(), y.size()) << "line " << i + 1 << ": " << a[i] << " | " << b[i];
    for (std::size_t k = 0; k < x.size(); ++k) {
      double u = 0, v = 0;
      if (plataforma::convertirDoubleC(x[k], u) && plataforma::convertirDoubleC(y[k], v))
        EXPECT_NEAR(u, v, 2e-6 * std::max(1.0, std::fabs(u))) << "line " << i + 1 << ": " << a[i];
      else
        EXPECT_EQ(x[k], y[k]) << "line " << i + 1;
    }
  }
}

std::vector<ResEspacio*> espaciosDe(ResEdificio& ed) {
  std::vector<ResEspacio*> r;
  for (int p = 0; p < ed.dameNumeroHijos(); ++p)
    for (int e = 0; e < ed.dameHijo(p)->dameNumeroHijos(); ++e)
      r.push_back(dynamic_cast<ResEspacio*>(ed.dameHijo(p)->dameHijo(e)));
  return r;
}

// The tree model as indented text: "text [image]".
std::string forma(const QStandardItemModel& m) {
  std::string t;
  std::function<void(const QStandardItem*, int)> nodo = [&](const QStandardItem* n, int nivel) {
    t += std::string(2 * static_cast<std::size_t>(nivel), ' ') + n->text().toStdString() + " [" +
         std::to_string(arbol::dameIcono(n)) + "]\n";
    for (int i = 0; i < n->rowCount(); ++i) nodo(n->child(i), nivel + 1);
  };
  for (int i = 0; i < m.rowCount(); ++i) nodo(m.item(i), 0);
  return t;
}

class ResultadosDemanda : public InstalacionResultados {};

struct Ejemplo {
  const char* nombre;
  const char* forma;
};

class EjemplosReales : public InstalacionResultados, public ::testing::WithParamInterface<Ejemplo> {};

TEST_P(EjemplosReales, EveryRowAndValueOfTheEngineSummaryIsRead) {
  const Ejemplo& ej = GetParam();
  ponerBytes("Proyecto", datos(std::string(ej.nombre) + ".res"));
  QStandardItemModel modelo;
  Resultados r(pruebas::arbolDe(modelo));
  ASSERT_TRUE(r.leerDemanda("Proyecto"));
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_EQ(forma(modelo), ej.forma);

  ResEdificio& ed = *r.dameEdificio();
  EXPECT_EQ(ed.dameNombre(), "Proyecto");
  const auto espacios = espaciosDe(ed);
  for (std::size_t i = 0; i < espacios.size(); ++i) EXPECT_EQ(espacios[i]->indiceEspacio, static_cast<int>(i));
  compararResumen(textoDatos(std::string(ej.nombre) + ".res"), reescribir(ed, espacios));
}

INSTANTIATE_TEST_SUITE_P(
    Resumenes, EjemplosReales,
    ::testing::Values(Ejemplo{"vivienda",
                              "Edificio [6]\n  P01 [0]\n    P01_E01 [1]\n    P01_E02 [1]\n  P02 [0]\n    P02_E01 [1]\n"
                              "    P02_E02 [1]\nAgrupaciones [58]\n"},
                      Ejemplo{"oficina",
                              "Edificio [6]\n  P01 [0]\n    P01_E01 [1]\n    P01_E02 [1]\n    P01_E03 [1]\n"
                              "    P01_E04 [1]\nAgrupaciones [58]\n"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ResultadosDemanda, NamedValuesOfTheDwellingAndTheCommonRanges) {
  ponerBytes("Vivienda", datos("vivienda.res"));
  Resultados r(nullptr);
  ASSERT_TRUE(r.leerDemanda("Vivienda"));
  ResEdificio& ed = *r.dameEdificio();
  EXPECT_FLOAT_EQ(ed.calefaccionAnual, -29.329859f);
  EXPECT_FLOAT_EQ(ed.refrigeracionAnual, 2.108587f);
  EXPECT_FLOAT_EQ(ed.calefaccionMensual[11], -11.195939f);
  ASSERT_EQ(ed.numEspacios, 4);
  ASSERT_EQ(ed.tablaEspacios.size(), 5u);
  EXPECT_EQ(ed.tablaEspacios[2].nombre, "P02_E01");
  EXPECT_EQ(ed.tablaEspacios[2].multiplicador, 1);
  EXPECT_FLOAT_EQ(ed.tablaEspacios[2].refrigeracion, 4.237686f);
  EXPECT_EQ(ed.tablaEspacios[4].nombre, "TOTAL");
  EXPECT_FLOAT_EQ(ed.tablaEspacios[4].area, 160.0f);
  EXPECT_FLOAT_EQ(ed.tablaEspacios[4].calefaccion, -29.329859f);
  int n = 0;
  ed.dameAtributoEntero("nZonas", n);
  EXPECT_EQ(n, 4);

  auto espacios = espaciosDe(ed);
  ResEspacio& e = *espacios[0];
  // The area comes from the summary itself, not only from the model.
  EXPECT_FLOAT_EQ(e.area, 40.0f);
  EXPECT_EQ(e.conceptos[3].nombre, "Puentes Térmicos");
  EXPECT_FLOAT_EQ(e.conceptos[8].calNeto, -26.432863f);
  ASSERT_EQ(e.numComponentes(), 7);
  EXPECT_EQ(e.componentes[6].nombre, "P01_E01_EV3_V1");
  EXPECT_FLOAT_EQ(e.componentes[6].refGanancias, 1.914315f);

  // Ranges over every space's monthly lines (the building's lines do not count).
  const MaxMin& mm = *MaxMin::dameInstancia();
  EXPECT_FLOAT_EQ(mm.minEspMInv, -11.923070f);
  EXPECT_FLOAT_EQ(mm.maxEspMInv, 0.0f);
  EXPECT_FLOAT_EQ(mm.maxEspMVer, 2.191460f);
  EXPECT_FLOAT_EQ(mm.minEspMVer, 0.0f);
  EXPECT_FLOAT_EQ(mm.maxEdiInv, 0.0f);
  EXPECT_FLOAT_EQ(mm.minEdiInv, 0.0f);
}

TEST_F(ResultadosDemanda, ALongNameWithACommaSurvivesWhole) {
  const std::string largo = "Salón de estar, comedor y cocina abierta al patio norte 1234";
  ASSERT_EQ(QString::fromStdString(largo).size(), 60);
  std::string texto = textoDatos("vivienda.res");
  for (std::size_t i; (i = texto.find("P01_E02")) != std::string::npos;) texto.replace(i, 7, largo);
  ponerTexto("Largo", texto);
  QStandardItemModel modelo;
  Resultados r(pruebas::arbolDe(modelo));
  ASSERT_TRUE(r.leerDemanda("Largo"));
  EXPECT_EQ(modelo.item(0)->child(0)->child(1)->text().toStdString(), largo);
  ResEspacio* e = espaciosDe(*r.dameEdificio())[1];
  EXPECT_EQ(e->dameNombre(), largo);
  EXPECT_EQ(e->componentes[0].nombre, largo + "_EV1");
  EXPECT_EQ(r.dameEdificio()->tablaEspacios[1].nombre, largo);
  EXPECT_FLOAT_EQ(e->conceptos[8].calNeto, -26.572939f);
}

struct Rotura {
  const char* nombre;
  std::string (*romper)(std::string);
};

std::string reemplazar(std::string t, const std::string& de, const std::string& a) {
  const std::size_t i = t.find(de);
  EXPECT_NE(i, std::string::npos) << de;
  if (i != std::string::npos) t.replace(i, de.size(), a);
  return t;
}

const Rotura roturas[] = {
    {"CutInsideASpaceBlock", [](std::string t) { return t.substr(0, t.find("Suelos, 0.326719")); }},
    {"CutAfterTheBuildingSection",
     [](std::string t) { return t.substr(0, t.find("Calefacción mensual por zonas")); }},
    {"LastMonthlyLineMissing", [](std::string t) { return t.substr(0, t.rfind("0.000000, 0.000000, 0.000000, 0.000000, 0.000000, 0.000000, 2.138082")); }},
    {"FloorCountNotANumber", [](std::string t) { return reemplazar(t, "Numero de plantas\n2\n", "Numero de plantas\ndos\n"); }},
    {"SpaceCountTooLarge",
     [](std::string t) { return reemplazar(t, "Numero de zonas\n2\nZona 3", "Numero de zonas\n3\nZona 3"); }},
    {"ComponentCountTooLarge", [](std::string t) { return reemplazar(t, "Numero de Componentes\n7\n", "Numero de Componentes\n8\n"); }},
    {"NegativeCount", [](std::string t) { return reemplazar(t, "Numero de Componentes\n7\n", "Numero de Componentes\n-1\n"); }},
    {"NoBuildingHeading", [](std::string t) { return reemplazar(t, "RESULTADOS A NIVEL EDIFICIO\n", ""); }},
    {"BuildingTableCountDiffers",
     [](std::string t) { return reemplazar(t, "Numero de zonas\n4\n", "Numero de zonas\n3\n"); }},
    {"ValueNotANumber", [](std::string t) { return reemplazar(t, "Cubiertas, 0.000000", "Cubiertas, x"); }},
    {"ConceptRowMissing", [](std::string t) { return reemplazar(t, "Fuentes Internas, 9.101451, 0.000000, 9.101451, 12.341283, 0.000000, 12.341283\n", ""); }},
    {"MonthlyLineShort", [](std::string t) { return reemplazar(t, "-8.125379, -7.827950, ", "-8.125379, "); }},
    {"NoTotalRow", [](std::string t) { return reemplazar(t, "TOTAL, 160.000000", "Total, 160.000000"); }},
    {"Empty", [](std::string) { return std::string(); }},
};

class ResumenRoto : public InstalacionResultados, public ::testing::WithParamInterface<Rotura> {};

TEST_P(ResumenRoto, GivesMessage7AndNoTree) {
  ponerTexto("Roto", GetParam().romper(textoDatos("vivienda.res")));
  QStandardItemModel modelo;
  Resultados r(pruebas::arbolDe(modelo));
  EXPECT_FALSE(r.leerDemanda("Roto"));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Los resultados no se pueden visualizar.\n");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  EXPECT_EQ(modelo.rowCount(), 0);
  EXPECT_EQ(r.dameEdificio(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Copias, ResumenRoto, ::testing::ValuesIn(roturas),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ResultadosDemanda, MissingFileGivesMessage7) {
  QStandardItemModel modelo;
  Resultados r(pruebas::arbolDe(modelo));
  EXPECT_FALSE(r.leerDemanda("NoExiste"));
  EXPECT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(modelo.rowCount(), 0);
  EXPECT_EQ(r.dameEdificio(), nullptr);
}

TEST_F(ResultadosDemanda, FileFoundWithoutRegardToCaseAndReadWithLfEnds) {
  std::string texto = textoDatos("oficina.res");
  tmp.escribir("res/OFICINA.RES", texto);  // UTF-8 and LF
  Resultados r(nullptr);
  ASSERT_TRUE(r.leerDemanda("oficina"));
  EXPECT_EQ(r.dameEdificio()->numEspacios, 4);
}

TEST_F(ResultadosDemanda, ANewReadingReplacesTheRangesOfTheLastOne) {
  ponerBytes("Oficina", datos("oficina.res"));
  ponerBytes("Vivienda", datos("vivienda.res"));
  Resultados r(nullptr);
  ASSERT_TRUE(r.leerDemanda("Oficina"));
  EXPECT_FLOAT_EQ(MaxMin::dameInstancia()->maxEspMVer, 9.389150f);
  ASSERT_TRUE(r.leerDemanda("Vivienda"));
  EXPECT_FLOAT_EQ(MaxMin::dameInstancia()->maxEspMVer, 2.191460f);
}

// --- The tree's nodes ------------------------------------------------------

// The forms, recorded: what was brought up and what was shown on it.
class FormulariosGrabados : public FormulariosResultados {
 public:
  FormulariosGrabados() { anterior_ = instalarFormulariosResultados(this); }
  ~FormulariosGrabados() override { instalarFormulariosResultados(anterior_); }

  void mostrarFormulario(Formulario f) override {
    static const char* const kNombres[] = {"edificio", "espacio", "ventana", "blanca"};
    vistos.push_back(std::string("form ") + kNombres[static_cast<int>(f)]);
  }
  void mostrar(ResEdificio& e) override { vistos.push_back("edificio " + e.dameNombre()); }
  void mostrar(ResEspacio& e) override { vistos.push_back("espacio " + e.dameNombre()); }
  void mostrar(ResVentana& v) override { vistos.push_back("ventana " + v.dameNombre()); }
  void mostrar(UnionResEspacio& g) override { vistos.push_back("grupo " + g.nombre); }
  void mostrarCargas(ResEspacio&, bool, int, int) override {}
  void mostrarCargas(UnionResEspacio&, bool, int, int) override {}
  void olvidarGrupo(const UnionResEspacio*) override {}

  std::vector<std::string> vistos;

 private:
  FormulariosResultados* anterior_;
};

class NodosDelArbol : public InstalacionResultados {
 protected:
  void SetUp() override {
    InstalacionResultados::SetUp();
    ponerBytes("P", datos("vivienda.res"));
    ASSERT_TRUE(r.leerDemanda("P"));
    grupo.nombre = "Salones";
    auto* nodoGrupo = new QStandardItem("Salones");
    Util::ponIconoNodo(nodoGrupo, 1);
    NodosAgrupaciones::ponerGrupo(nodoGrupo, &grupo);
    modelo.item(1)->appendRow(nodoGrupo);
  }
  void TearDown() override {
    Version::dameInstancia()->ponVersion(Version::kVatro);
    InstalacionResultados::TearDown();
  }
  QStandardItem* espacio2() { return modelo.item(0)->child(1)->child(0); }
  QStandardItem* agrupaciones() { return modelo.item(1); }
  std::vector<std::string> mostrado(QStandardItem* nodo) {
    formularios.vistos.clear();
    r.mostrarNodo(arbol::nodo(nodo));
    return formularios.vistos;
  }

  QApplication& app = pruebas::aplicacionQt();
  UnionResEspacio grupo;
  QStandardItemModel modelo;
  Resultados r{pruebas::arbolDe(modelo)};
  FormulariosGrabados formularios;
};

TEST_F(NodosDelArbol, NodesFindTheirObjects) {
  EXPECT_EQ(r.dameObjeto(arbol::nodo(modelo.item(0))), r.dameEdificio());
  EXPECT_EQ(r.dameObjeto(arbol::nodo(agrupaciones())), r.dameEdificio());
  EXPECT_EQ(r.dameObjeto(arbol::nodo(modelo.item(0)->child(1)))->dameNombre(), "P02");
  ObjetoBase* e = r.dameObjeto(arbol::nodo(espacio2()));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->dameNombre(), "P02_E01");
  EXPECT_EQ(dynamic_cast<ResEspacio*>(e)->indiceEspacio, 2);
  // A group node names no floor; no node, no object.
  EXPECT_EQ(r.dameObjeto(arbol::nodo(agrupaciones()->child(0))), nullptr);
  EXPECT_EQ(r.dameObjeto(arbol::nodo(nullptr)), nullptr);
}

TEST_F(NodosDelArbol, ShowingANode) {
  using V = std::vector<std::string>;
  EXPECT_EQ(mostrado(espacio2()), (V{"form espacio", "espacio P02_E01"}));
  EXPECT_EQ(mostrado(modelo.item(0)), (V{"form edificio", "edificio P"}));
  // A floor has the blank window and shows nothing on it.
  EXPECT_EQ(mostrado(modelo.item(0)->child(0)), (V{"form blanca"}));
  EXPECT_EQ(mostrado(agrupaciones()), V{});
  // A group fills the space form, then brings it up.
  EXPECT_EQ(mostrado(agrupaciones()->child(0)), (V{"grupo Salones", "form espacio"}));
  EXPECT_EQ(mostrado(nullptr), V{});
}

TEST_F(NodosDelArbol, TheBlankWindowOfAFloorInThePeakLoadEdition) {
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  EXPECT_EQ(mostrado(modelo.item(0)->child(0)), std::vector<std::string>{"form blanca"});
  EXPECT_EQ(mostrado(espacio2()), (std::vector<std::string>{"form espacio", "espacio P02_E01"}));
}

// --- Floors delete their spaces ---------------------------------------------

int destruidos = 0;
class EspacioContado : public ResEspacio {
 public:
  using ResEspacio::ResEspacio;
  ~EspacioContado() override { ++destruidos; }
};

TEST_F(ResultadosDemanda, DeletingAFloorDeletesEachOfItsSpacesOnce) {
  FabricaObjetos::registrarResultado(ResEspacio::kTipo, [](const std::string& n) {
    return std::make_unique<EspacioContado>(n);
  });
  destruidos = 0;
  {
    ResEdificio ed("E");
    ed.crearResultado("Planta", "", ResPlanta::kTipo);
    ObjetoBase* planta = ed.dameHijo(0);
    // A space named like its floor, and two spaces of one name.
    for (const char* n : {"Planta", "Doble", "Doble"}) static_cast<Contenedor*>(planta)->crearResultado(n, "", 2);
    ASSERT_EQ(planta->dameNumeroHijos(), 3);
    ed.quitarHijo(planta);
    delete planta;
    EXPECT_EQ(destruidos, 3);
  }
  EXPECT_EQ(destruidos, 3);
}

}  // namespace
