// The 3D editor's singular closures: the owner of a new element (the one
// space at the vertex, or the one chosen), the vertices collected, the
// finishing as each kind of "Tipo de Elemento", building shades from an
// element or from the points, and the limits of the lists.
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editors/DialogosEditor.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/ElementoEnMarcadores.h"
#include "editors/vista3d/HerramientaSingulares.h"
#include "editors/vista3d/MenuQt.h"
#include "model/envelope/MuroCubierta.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"
#include "model/project/Defectos.h"
#include "model/shades/BuildingShade.h"
#include "tests/editors/vista3d/ArbolPrueba.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EscenaPrueba.h"

#include <QAction>
#include <QMenu>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkSphereSource.h>

namespace {

using plataforma::PuntoEscena;

class SingularesTest : public pruebas::EscenaPrueba {
 protected:
  void SetUp() override {
    EscenaPrueba::SetUp();
    p = planta("P", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    s1 = espacio(p, "S1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    s2 = espacio(p, "S2", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
  }
  void TearDown() override {
    editor.reset();
    EscenaPrueba::TearDown();
  }
  Editor3D& crear() {
    editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos);
    editor->entorno().elegirEspacio = [this](const std::vector<std::string>& opciones) {
      ofrecidos = opciones;
      return eleccion;
    };
    editor->ponerListaPlantas();
    editor->ponTextoListaPlantas("P");
    editor->cbListaPlantasChange();
    return *editor;
  }
  template <class T>
  static std::vector<T*> hijos(ObjetoBase* o) {
    std::vector<T*> v;
    for (int i = 0; i < o->dameNumeroHijos(); ++i)
      if (auto* h = dynamic_cast<T*>(o->dameHijo(i))) v.push_back(h);
    return v;
  }
  static std::string atributo(ObjetoBase* o, const char* n) {
    std::string t;
    o->dameAtributoTexto(n, t);
    return t;
  }
  // The roof of S2 over its three top corners.
  void techoS2(Editor3D& e) {
    for (PuntoEscena q : {PuntoEscena{5, 0, 3}, PuntoEscena{10, 0, 3}, PuntoEscena{10, 6, 3}}) e.singulares().pulsar(q);
  }

  std::unique_ptr<Editor3D> editor;
  Planta* p = nullptr;
  Espacio* s1 = nullptr;
  Espacio* s2 = nullptr;
  std::string eleccion;
  std::vector<std::string> ofrecidos;
};

TEST_F(SingularesTest, ElPropietarioEsElEspacioDelVerticeOElElegido) {
  Editor3D& e = crear();
  e.singulares().btnCrearCubiertasClick();
  ASSERT_TRUE(e.modo(Interruptor::Cubierta));
  EXPECT_EQ(e.pulsacionActiva(), Pulsacion::Cubierta);
  // A vertex shared by both spaces: the user chooses S2 in the menu.
  eleccion = "S2";
  techoS2(e);
  EXPECT_EQ(ofrecidos, (std::vector<std::string>{"S1", "S2"}));
  ASSERT_NE(e.singulares().muroEnCurso(), nullptr);
  EXPECT_EQ(e.singulares().muroEnCurso()->damePadre(), s2);
  EXPECT_EQ(e.singulares().muroEnCurso()->dameNombre().rfind("CS2", 0), 0u);
  EXPECT_EQ(e.enCurso().numPuntos, 3);
  // The same vertex again, and a point on no marker.
  e.singulares().pulsar({10, 6, 3});
  EXPECT_EQ(avisos.ultimo().texto, "Ha seleccionado un vértice repetido que no se añadirá");
  e.singulares().pulsar({7, 3, 1});
  EXPECT_EQ(avisos.ultimo().texto.rfind("No ha seleccionado un vértice válido.", 0), 0u);
  EXPECT_EQ(e.enCurso().numPuntos, 3);
  e.btnFinClick();
  EXPECT_EQ(e.singulares().muroEnCurso(), nullptr);
  EXPECT_FALSE(e.modo(Interruptor::Cubierta));
  const std::vector<MuroCubierta*> techos = hijos<MuroCubierta>(s2);
  ASSERT_EQ(techos.size(), 1u);
  EXPECT_EQ(techos[0]->dameVertices().size(), 3u);

  // No choice made: no element and the message.
  e.singulares().btnCrearCubiertasClick();
  eleccion.clear();
  e.singulares().pulsar({5, 0, 3});
  EXPECT_EQ(e.singulares().muroEnCurso(), nullptr);
  EXPECT_EQ(avisos.ultimo().texto, "No hay espacio al que asignar el cerramiento");
  EXPECT_TRUE(e.enCurso().primerPunto);
}

TEST_F(SingularesTest, ElMenuDelPropietarioMuestraElEspacioCandidato) {
  Editor3D& e = crear();
  e.singulares().btnCrearCubiertasClick();
  auto color = [this](Espacio* s) {
    const Vedificio::Marcadores* m = escena3D.marcadores(s->dameCodigoUnico());
    if (!m || !m->verde) return std::vector<double>{};
    double c[3];
    m->verde->GetProperty()->GetColor(c);
    return std::vector<double>{c[0], c[1], c[2]};
  };
  const std::vector<double> verde{0, 0.6, 0}, azul{0, 0, 1};
  ASSERT_EQ(color(s1), verde);
  ASSERT_EQ(color(s2), verde);
  // While the menu is open, the entry opened shows its space in blue and
  // the others green; the one chosen is the owner, and all go green again.
  std::vector<std::vector<double>> vistos;
  e.entorno().elegirEspacio = [&](const std::vector<std::string>& opciones) {
    e.enCurso().resaltarEspacioCandidato("S1", opciones);
    vistos = {color(s1), color(s2)};
    e.enCurso().resaltarEspacioCandidato("S2", opciones);
    vistos.push_back(color(s1));
    vistos.push_back(color(s2));
    return std::string("S2");
  };
  e.singulares().pulsar({5, 0, 3});
  EXPECT_EQ(vistos, (std::vector<std::vector<double>>{azul, verde, verde, azul}));
  EXPECT_TRUE(e.enCurso().espacioAsignado);
  EXPECT_EQ(e.enCurso().nombreEspacioAsignado, "S2");
  ASSERT_NE(e.singulares().muroEnCurso(), nullptr);
  EXPECT_EQ(e.singulares().muroEnCurso()->damePadre(), s2);
  EXPECT_EQ(color(s1), verde);
  EXPECT_EQ(color(s2), verde);
  EXPECT_EQ(e.enCurso().actorTemporal(), 0);
  e.btnFinClick();

  // The menu closed without a choice: no owner, and no space left blue.
  e.singulares().btnCrearCubiertasClick();
  e.entorno().elegirEspacio = [&](const std::vector<std::string>& opciones) {
    e.enCurso().resaltarEspacioCandidato("S1", opciones);
    return std::string();
  };
  e.singulares().pulsar({5, 6, 0});
  EXPECT_FALSE(e.enCurso().espacioAsignado);
  EXPECT_EQ(e.singulares().muroEnCurso(), nullptr);
  EXPECT_EQ(color(s1), verde);
  EXPECT_EQ(e.enCurso().actorTemporal(), 0);
}

TEST_F(SingularesTest, ElMenuDeEspaciosCandidatos) {
  pruebas::asegurarAplicacion();
  QMenu menu;
  std::map<QAction*, std::string> items;
  std::vector<std::string> abiertos;
  llenarMenuEspacios(menu, {"S1", "A&B"}, [&](const std::string& n) { abiertos.push_back(n); }, items);
  const QList<QAction*> entradas = menu.actions();
  ASSERT_EQ(entradas.size(), 2);
  EXPECT_EQ(entradas[1]->text().toStdString(), "A&&B") << "the name shown as it is";
  QMenu* sub = entradas[1]->menu();
  ASSERT_NE(sub, nullptr);
  emit sub->aboutToShow();
  EXPECT_EQ(abiertos, std::vector<std::string>{"A&B"});
  ASSERT_EQ(sub->actions().size(), 1);
  EXPECT_EQ(sub->actions()[0]->text().toStdString(), "Asignar Espacio");
  EXPECT_EQ(items.at(sub->actions()[0]), "A&B");
  EXPECT_EQ(items.at(entradas[0]->menu()->actions()[0]), "S1");
}

TEST_F(SingularesTest, CadaTipoConvierteElElementoTerminado) {
  Defectos* d = Defectos::dameInstancia();
  d->PEConstruccionH = "H";
  d->PEConstruccionV = "V";
  d->ForjadosTerreno = "FT";
  d->MedianerasConstruccion = "MED";
  struct Caso {
    const char* entrada;
    std::uint8_t tipo;
    const char* sufijo;
    const char* construccion;
  };
  const Caso casos[] = {
      {"CerramientoExterior2", ParedExterior::TIPO, "S2_ME", "H"},
      {"Medianera2", ParedInterior::TIPO, "S2_MED", "MED"},
      {"MuroTrombe2", ParedTrombe::TIPO, "S2_MT", "V"},
      {"CerramientoContactoconTerreno2", ParedContactoTerreno::TIPO, "S2_TER", "FT"},
      {"Cubierta2", MuroCubierta::TIPO, "CS2", nullptr},
  };
  for (const Caso& c : casos) {
    Editor3D& e = crear();
    pruebas::ArbolMostrado arbol(e);
    e.singulares().Cubierta2Click(c.entrada);
    e.singulares().btnCrearCubiertasClick();
    eleccion = "S2";
    techoS2(e);
    const int antes = s2->dameNumeroHijos();
    e.btnNuevoElementoClick();
    EXPECT_TRUE(arbol.alDia()) << c.entrada;
    EXPECT_TRUE(e.modo(Interruptor::Cubierta)) << c.entrada << ": the tool stays on";
    ASSERT_EQ(s2->dameNumeroHijos(), antes) << c.entrada;
    ObjetoBase* x = s2->dameHijo(s2->dameNumeroHijos() - 1);
    EXPECT_EQ(x->dameTipo(), c.tipo) << c.entrada;
    EXPECT_EQ(x->dameNombre().rfind(c.sufijo, 0), 0u) << c.entrada << " " << x->dameNombre();
    if (c.construccion) {
      EXPECT_EQ(atributo(x, "Construcción"), c.construccion) << c.entrada;
    }
    if (c.tipo == ParedInterior::TIPO) {
      EXPECT_EQ(atributo(x, "TipoParamento"), "ADIABATICO");
    }
    s2->eliminarHijo(x);
  }
}

TEST_F(SingularesTest, SombrasDeEdificioDesdeUnElementoYDesdeLosPuntos) {
  Editor3D& e = crear();
  e.singulares().Cubierta2Click("ElementodeSombra1");
  EXPECT_TRUE(e.control("ElementodeSombra1").abajo);
  EXPECT_FALSE(e.control("Cubierta2").abajo);
  e.singulares().btnCrearCubiertasClick();
  // From an element: the element leaves the space and the scene.
  eleccion = "S2";
  techoS2(e);
  const int codigoElemento = e.singulares().muroEnCurso()->dameCodigoUnico();
  e.btnNuevoElementoClick();
  EXPECT_TRUE(hijos<MuroCubierta>(s2).empty());
  EXPECT_FALSE(enEscena(codigoElemento));
  bdBuildingShades* lista = bdBuildingShades::dameInstancia();
  ASSERT_EQ(lista->dameNumeroHijos(), 1);
  auto* desdeElemento = dynamic_cast<BuildingShade*>(lista->dameHijo(0));
  ASSERT_NE(desdeElemento, nullptr);
  EXPECT_TRUE(desdeElemento->esPoligonal());
  EXPECT_EQ(desdeElemento->dameNombre().rfind("Sombra", 0), 0u);

  // From the points, without an owner: written as a polygon.
  eleccion.clear();
  techoS2(e);
  EXPECT_EQ(e.singulares().muroEnCurso(), nullptr);
  EXPECT_EQ(e.enCurso().numPuntos, 3);
  e.btnFinClick();
  ASSERT_EQ(lista->dameNumeroHijos(), 2);
  auto* desdePuntos = dynamic_cast<BuildingShade*>(lista->dameHijo(1));
  EXPECT_TRUE(desdePuntos->esPoligonal());
  std::ostringstream escrito;
  desdePuntos->escribirBDL(escrito);
  EXPECT_NE(escrito.str().find("V3"), std::string::npos) << escrito.str();
  EXPECT_EQ(escrito.str().find(" X "), std::string::npos) << escrito.str();

  // Two points: the message, and no shade stays behind.
  e.singulares().btnCrearCubiertasClick();
  e.singulares().pulsar({5, 0, 3});
  e.singulares().pulsar({10, 0, 3});
  e.btnFinClick();
  EXPECT_EQ(avisos.ultimo().texto, "No se puede crear un Elemento de Sombra con menos de 3 vértices");
  EXPECT_EQ(lista->dameNumeroHijos(), 2);
}

TEST_F(SingularesTest, EnEspaciosYPlantasGiradosElElementoQuedaSobreLosMarcadores) {
  // The markers stand where the placed outline is; the element's corners
  // are kept in its space's frame and placed again by the space.
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> planta, espacio;
  };
  const Caso casos[] = {
      {"the space turned and moved", {}, {{"Azimuth", "30"}, {"X", "2"}, {"Y", "1"}}},
      {"the floor turned and moved, the space on its edge",
       {{"Azimuth", "20"}, {"X", "3"}, {"Y", "-2"}},
       {{"Origen", "FLOOR-SPACE"}}},
  };
  for (const Caso& c : casos) {
    for (auto [a, v] : c.planta) p->ponAtributoTexto(a, v);
    for (auto [a, v] : c.espacio) s2->ponAtributoTexto(a, v);
    p->calcularGeometria();
    s1->calcularGeometria();
    s2->calcularGeometria();
    for (const char* entrada : {"Cubierta2", "ElementodeSombra1"}) {
      Editor3D& e = crear();
      e.singulares().Cubierta2Click(entrada);
      e.singulares().btnCrearCubiertasClick();
      eleccion = "S2";
      std::vector<Point3> centros;
      for (int i : {0, 1, 2}) {
        const Point3& v = s2->dameCoordenadas()->damePuntos()[static_cast<std::size_t>(i)];
        centros.emplace_back(v.x, v.y, v.z + 3);
        e.singulares().pulsar({v.x, v.y, v.z + 3});
      }
      ASSERT_NE(e.singulares().muroEnCurso(), nullptr) << c.nombre;
      const int codigoElemento = e.singulares().muroEnCurso()->dameCodigoUnico();
      e.btnNuevoElementoClick();
      std::vector<Point3> colocados;
      if (std::string(entrada) == "Cubierta2") {
        const std::vector<MuroCubierta*> techos = hijos<MuroCubierta>(s2);
        ASSERT_EQ(techos.size(), 1u) << c.nombre;
        colocados = techos[0]->dameCoordenadas()->damePuntos();
        s2->eliminarHijo(techos[0]);
      } else {
        EXPECT_FALSE(enEscena(codigoElemento));
        bdBuildingShades* lista = bdBuildingShades::dameInstancia();
        ASSERT_EQ(lista->dameNumeroHijos(), 1) << c.nombre;
        auto* sombra = dynamic_cast<BuildingShade*>(lista->dameHijo(0));
        colocados = sombra->dameCoordenadas().damePuntos();
        lista->eliminarHijo(sombra);
      }
      // The same corners (the geometry may begin at another one).
      ASSERT_EQ(colocados.size(), centros.size()) << c.nombre << " " << entrada;
      for (const Point3& q : centros) {
        bool esta = false;
        for (const Point3& v : colocados)
          esta = esta || (std::fabs(v.x - q.x) < 1e-3 && std::fabs(v.y - q.y) < 1e-3 && std::fabs(v.z - q.z) < 1e-3);
        EXPECT_TRUE(esta) << c.nombre << " " << entrada << ": no corner at " << q.x << ", " << q.y << ", " << q.z;
      }
    }
  }
}

TEST_F(SingularesTest, UnElementoNoPasaDeCienVertices) {
  // A space of 60 corners gives 120 markers, 2 m apart.
  pruebas::Contorno circulo;
  for (int i = 0; i < 60; ++i) {
    const double a = 2 * M_PI * i / 60;
    circulo.push_back({static_cast<float>(40 + 20 * std::cos(a)), static_cast<float>(40 + 20 * std::sin(a))});
  }
  Espacio* grande = espacio(p, "G", circulo);
  Editor3D& e = crear();
  e.singulares().btnCrearCubiertasClick();
  const std::vector<Point3>& suelo = grande->dameCoordenadas()->damePuntos();
  for (int k = 0; k < 101; ++k) {
    const Point3& v = suelo[static_cast<std::size_t>(k % 60)];
    e.singulares().pulsar({v.x, v.y, k < 60 ? v.z : v.z + 3});
  }
  ASSERT_NE(e.singulares().muroEnCurso(), nullptr);
  EXPECT_EQ(e.singulares().muroEnCurso()->dameVertices().size(), 100u);
  EXPECT_EQ(e.enCurso().numPuntos, 100);
  EXPECT_EQ(avisos.ultimo().texto.rfind("Ha definido un elemento con más de 30 vértices.", 0), 0u);
}

TEST_F(SingularesTest, CadaPulsacionColoreaLosMarcadores) {
  Linea* cumbre = lineaDeCubierta();
  cumbre->nombrePlanta = "P";
  Editor3D& e = crear();
  e.singulares().btnCrearCubiertasClick();
  eleccion = "S2";
  e.singulares().pulsar({10, 0, 3});
  auto color = [](const Esfera& m) {
    double c[3];
    m.actor->GetProperty()->GetColor(c);
    return std::vector<double>{c[0], c[1], c[2]};
  };
  auto centro = [](const Esfera& m) {
    double c[3];
    m.fuente->GetCenter(c);
    return std::vector<double>{c[0], c[1], c[2]};
  };
  // The marker hit green, the other markers black, the line ends red.
  const Vedificio::Marcadores* m = escena3D.marcadores(s2->dameCodigoUnico());
  ASSERT_NE(m, nullptr);
  int verdes = 0;
  for (const Esfera& esfera : m->esferas) {
    const bool tocada = centro(esfera) == std::vector<double>{10, 0, 3};
    EXPECT_EQ(color(esfera), tocada ? (std::vector<double>{0, 1, 0}) : (std::vector<double>{0, 0, 0}));
    verdes += tocada;
  }
  EXPECT_EQ(verdes, 1);
  const std::vector<Esfera>* extremos = escena3D.esferas(cumbre->dameCodigoUnico());
  ASSERT_NE(extremos, nullptr);
  for (const Esfera& esfera : *extremos) EXPECT_EQ(color(esfera), (std::vector<double>{1, 0, 0}));
  // A press on a line end turns it green.
  e.singulares().pulsar({10, 3, 6});
  EXPECT_EQ(color(extremos->at(1)), (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(color(extremos->at(0)), (std::vector<double>{1, 0, 0}));
}

}  // namespace
