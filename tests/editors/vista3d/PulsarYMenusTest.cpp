// The 3D editor's press (menus of the tools, navigation, the dispatch to
// the tool whose press comes first, typed points, the echo, the vertex
// warnings) and its element menus as values, by kind, edition and
// language, on the real scene of a small building (nothing drawn).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <vtkNew.h>
#include <vtkRenderer.h>

#include "core/Idioma.h"
#include "core/Poligono.h"
#include "core/Version.h"
#include "editors/DialogosEditor.h"
#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/EdicionElementos.h"
#include "editors/vista3d/Editor3D.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "tests/editors/EscenaPrueba.h"

namespace {

using plataforma::PuntoEscena;

class PulsarYMenusTest : public pruebas::EscenaPrueba {
 protected:
  void SetUp() override {
    EscenaPrueba::SetUp();
    construirDosPlantas();
  }
  void TearDown() override {
    editor.reset();
    EscenaPrueba::TearDown();
  }
  // The editor with recording hooks: the menus shown, the element menu
  // answered by `elegir`.
  Editor3D& crear() {
    Editor3D::Entorno entorno;
    entorno.mostrarMenu = [this](const std::string& m) { menus.push_back(m); };
    entorno.elegirEntrada = [this](const std::vector<EntradaMenu>& m) -> const EntradaMenu* {
      menusElementos.push_back(m);
      return elegir ? elegir(m) : nullptr;
    };
    entorno.planosActivos = [this] { return planosActivos; };
    entorno.pulsarPlanos = [this](float x, float y) {
      herramientas.push_back("planos " + std::to_string(x) + " " + std::to_string(y));
      return true;
    };
    editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos, entorno);
    return *editor;
  }
  const poligono& registro(ObjetoBase* o) { return *escena3D.buscarPoligono(codigo(o)); }
  EntradaMenu menuVista(ObjetoBase* o) { return entradaElemento(registro(o), escena3D, OrigenMenu::Vista); }
  EntradaMenu menuArbol(ObjetoBase* o) { return entradaElemento(registro(o), escena3D, OrigenMenu::Arbol); }

  DialogosEditorGrabados dialogos;
  std::unique_ptr<Editor3D> editor;
  std::vector<std::string> menus;
  std::vector<std::vector<EntradaMenu>> menusElementos;
  std::function<const EntradaMenu*(const std::vector<EntradaMenu>&)> elegir;
  bool planosActivos = false;
  std::vector<std::string> herramientas;
};

// --- The press -------------------------------------------------------------------------------

// Each kind of press is some tool's, alone; with two tools on, a press
// goes to the one whose press comes first.
TEST_F(PulsarYMenusTest, ConDosInterruptoresActuaElPrimeroDeLaTabla) {
  Editor3D& e = crear();
  seleccion.ponPunto(5, 6, {1.5f, 2.5f, 0});
  struct Caso {
    std::vector<Interruptor> modos;
    std::vector<const char*> botones;
    std::optional<Pulsacion> pulsacion;
  };
  const Caso casos[] = {
      {{}, {}, std::nullopt},
      {{Interruptor::Linea, Interruptor::LineaIniciada}, {"btnLinea"}, Pulsacion::FinLinea2D},
      {{Interruptor::LineaCumbre, Interruptor::LineaIniciada}, {}, Pulsacion::FinLinea3D},
      {{Interruptor::Linea}, {}, Pulsacion::InicioLinea2D},
      {{Interruptor::LineaCumbre}, {}, Pulsacion::InicioLinea3D},
      {{Interruptor::Dividir}, {}, Pulsacion::Dividir},
      {{Interruptor::PoliLinea}, {}, Pulsacion::PoliLinea},
      {{Interruptor::InsertarVertice}, {}, Pulsacion::InsertarVertice},
      {{Interruptor::Ventana}, {}, Pulsacion::Ventana},
      {{}, {"btnSombra"}, Pulsacion::Sombra},
      {{Interruptor::Cubierta}, {}, Pulsacion::Cubierta},
      {{Interruptor::Forjado}, {}, Pulsacion::Forjado},
      {{Interruptor::BorrarVertices}, {}, Pulsacion::BorrarVertices},
      // Two tools on.
      {{Interruptor::PoliLinea, Interruptor::Ventana}, {}, Pulsacion::PoliLinea},
      {{Interruptor::Forjado, Interruptor::Dividir}, {}, Pulsacion::Dividir},
      {{Interruptor::Cubierta}, {"btnSombra"}, Pulsacion::Sombra},
      {{Interruptor::BorrarVertices, Interruptor::Forjado}, {}, Pulsacion::Forjado},
      {{Interruptor::InsertarVertice, Interruptor::Ventana}, {}, Pulsacion::InsertarVertice},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pulsacion ? static_cast<int>(*c.pulsacion) : -1);
    for (Interruptor m : c.modos) e.ponModo(m, true);
    for (const char* b : c.botones) e.control(b).abajo = true;
    EXPECT_EQ(e.pulsacionActiva(), c.pulsacion);
    for (Interruptor m : c.modos) e.ponModo(m, false);
    for (const char* b : c.botones) e.control(b).abajo = false;
  }
  // The plan work's tools come before every other; the middle button
  // reaches the tools too.
  e.ponModo(Interruptor::PoliLinea, true);
  planosActivos = true;
  EXPECT_EQ(e.pulsacionActiva(), std::nullopt);
  herramientas.clear();
  dialogos.abiertos.clear();
  e.pulsar(5, 6, false, false);
  EXPECT_EQ(herramientas, (std::vector<std::string>{"planos 1.500000 2.500000"}));
  EXPECT_TRUE(e.botonPulsado());
  // The point clicked is shown in the typed-points window.
  EXPECT_EQ(dialogos.abiertos, (std::vector<std::string>{"puntos.punto 1.5 2.5"}));
}

TEST_F(PulsarYMenusTest, ElBotonDerechoAbreElMenuDeLaHerramienta) {
  Editor3D& e = crear();
  const std::pair<const char*, const char*> casos[] = {
      {"btnMover", "PopUpZoom"},        {"btnCrearPlanta", "PopupDerecho"},  {"btnLinea", "PopupDerecho"},
      {"btnCrearCubiertas", "PopupDerecho"}, {"btnForjados", "PopupForjados"}, {"btnCrearVentana", "PopupVentanas"},
      {"btnHacha", "PopupDerecho"},
  };
  for (auto [boton, menu] : casos) {
    e.control(boton).abajo = true;
    menus.clear();
    e.pulsar(1, 1, false, true);
    EXPECT_EQ(menus, (std::vector<std::string>{menu})) << boton;
    EXPECT_FALSE(e.botonPulsado());
    e.control(boton).abajo = false;
  }
  // With no tool: the element menu; with nothing under the pointer, the
  // floor menu (and the mark goes).
  escena3D.marcarPoligono(codigo(s1));
  menus.clear();
  e.pulsar(1, 1, false, true);
  EXPECT_EQ(menus, (std::vector<std::string>{"PopupPlantaSeleccionada"}));
  EXPECT_EQ(escena3D.idMarcado(), -1);
  EXPECT_TRUE(menusElementos.empty());
  // Moving the camera freely, a right press opens nothing and is held.
  e.ToolButton16Click();
  menus.clear();
  e.pulsar(1, 1, false, true);
  EXPECT_TRUE(menus.empty());
  EXPECT_TRUE(e.botonPulsado());
  // Selection off: no menu at all.
  e.ToolButton16Click();
  e.SeleccinDesactivada1Click();
  e.pulsar(1, 1, false, true);
  EXPECT_TRUE(menus.empty());
  EXPECT_TRUE(menusElementos.empty());
}

// A typed point reaches the tool on, here the outline's vertex tool, as the
// vertex typed, unsnapped.
TEST_F(PulsarYMenusTest, UnPuntoTecleadoEstaEnMilimetrosYNoSeDevuelve) {
  Editor3D& e = crear();
  Poligono contorno("Tecleado");
  e.ponPlantaActual(p1->dameNombre());
  e.ponPoligonoActual(&contorno);
  e.ponModo(Interruptor::PoliLinea, true);
  e.pulsarTecleado(1234, -5678);
  ASSERT_EQ(contorno.dameNumeroVertices(), 1);
  EXPECT_EQ(contorno.dameX(0), static_cast<float>(1234 / 1000.0));
  EXPECT_EQ(contorno.dameY(0), static_cast<float>(-5678 / 1000.0));
  EXPECT_TRUE(dialogos.abiertos.empty());
  // While the camera moves the typed point reaches no tool.
  e.ToolButton15Click();
  e.pulsarTecleado(4000, 4000);
  EXPECT_EQ(contorno.dameNumeroVertices(), 1);
  e.ponPoligonoActual(nullptr);
}

TEST_F(PulsarYMenusTest, AvisosDeTreintaVertices) {
  const struct {
    int n;
    unsigned char idioma;
    std::size_t avisos;
    const char* comienzo;
  } casos[] = {
      {28, Idioma::kEspanol, 0, ""},
      {29, Idioma::kEspanol, 1, "Ha definido un elemento con 30 vértices."},
      {30, Idioma::kEspanol, 1, "Ha definido un elemento con más de 30 vértices."},
      {29, Idioma::kChileno, 0, ""},
      {45, Idioma::kChileno, 0, ""},
  };
  for (const auto& c : casos) {
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    avisos.olvidar();
    HerramientaEditor3D::avisarVertices(c.n);
    ASSERT_EQ(avisos.cuantos(), c.avisos) << c.n;
    if (c.avisos) {
      EXPECT_EQ(avisos.ultimo().texto.rfind(c.comienzo, 0), 0u) << avisos.ultimo().texto;
      EXPECT_EQ(avisos.ultimo().titulo, "Información");
    }
  }
}

// --- The element menus ----------------------------------------------------------------------------

TEST_F(PulsarYMenusTest, LasEntradasDeCadaTipo) {
  crear();
  ObjetoBase* interior = s1->buscarPorNombre("S1_I1");
  ObjetoBase* terreno = s1->buscarPorNombre("S1_Suelo");
  ObjetoBase* cubierta = s3->buscarPorNombre("S3_Cubierta");
  const std::vector<std::string> pared = {"Editar", "Eliminar", "Cambiar a...", "Ocultar",
                                          "Mostrar la normal exterior"};
  EXPECT_EQ(menuVista(p1).textos(), (std::vector<std::string>{"Editar", "Eliminar", "Eliminar Cerramientos", "Ocultar",
                                                              "Mostrar Planta Completa", "Ocultar Planta Completa"}));
  EXPECT_EQ(menuVista(p1).texto, "P1");
  EXPECT_EQ(menuVista(sur).textos(), pared);
  EXPECT_EQ(menuVista(terreno).textos(), pared);
  EXPECT_EQ(menuVista(interior).textos(), (std::vector<std::string>{"Editar", "Eliminar", "Cambiar a...",
                                                                    "Mostrar la normal exterior", "Ocultar"}));
  EXPECT_EQ(menuVista(cubierta).textos(), (std::vector<std::string>{"Editar", "Eliminar", "Triangular", "Cambiar a...",
                                                                    "Ocultar", "Mostrar la normal exterior"}));
  EXPECT_EQ(menuVista(ventana).textos(),
            (std::vector<std::string>{"Editar", "Eliminar", "Ocultar", "Mostrar la normal exterior"}));
  EXPECT_EQ(menuVista(sombra).textos(), (std::vector<std::string>{"Editar", "Eliminar", "Ocultar"}));
  EXPECT_EQ(menuVista(s1).textos(),
            (std::vector<std::string>{"Tipo de Espacio", "Espacio Multiplicado", "Editar", "Eliminar", "Ocultar",
                                      "Mostrar Espacio Completo", "Ocultar Espacio Completo",
                                      "Mostrar la normal exterior"}));
  // Pictures, and the kinds a wall may become in each menu.
  EXPECT_EQ(menuVista(terreno).imagen, 21);
  EXPECT_EQ(menuArbol(terreno).imagen, 5);
  EXPECT_EQ(menuVista(sur).imagen, 3);
  EXPECT_EQ(menuVista(cubierta).imagen, 35);
  const std::string ext = "Cerramiento Exterior", in = "Cerramiento Interior", cub = "Cubierta",
                    ter = "Cerramiento en Contacto con el Terreno", med = "Medianera";
  auto cambios = [](const EntradaMenu& m) { return m.buscar("Cambiar a...")->textos(); };
  EXPECT_EQ(cambios(menuVista(sur)), (std::vector<std::string>{cub, ter, med}));
  EXPECT_EQ(cambios(menuVista(interior)), (std::vector<std::string>{ext, cub, ter, med}));
  EXPECT_EQ(cambios(menuVista(terreno)), (std::vector<std::string>{ext, cub, med}));
  EXPECT_EQ(cambios(menuArbol(terreno)), (std::vector<std::string>{ext, in, cub, med}));
  EXPECT_EQ(cambios(menuVista(cubierta)), (std::vector<std::string>{ext, ter, med}));
  EXPECT_EQ(cambios(menuArbol(cubierta)), (std::vector<std::string>{ext, in, ter, med}));
  // Every entry names the element it acts on.
  const EntradaMenu m = menuVista(sur);
  EXPECT_EQ(m.codigo, codigo(sur));
  EXPECT_EQ(m.buscar("Medianera")->codigo, codigo(sur));
  EXPECT_EQ(m.buscar("Medianera")->orden, OrdenMenu::CambiarAMuroMed);
  EXPECT_EQ(m.buscar("Medianera")->imagen, 21);
}

// An element renamed through its "Nombre" heads its menu by the new name at
// once, whatever its kind; a floor's or space's new name also reaches the
// records of what stands on it.
TEST_F(PulsarYMenusTest, LaCabezaDelMenuLlevaElNombreNuevo) {
  ObjetoBase* interior = s1->buscarPorNombre("S1_I1");
  ObjetoBase* elementos[] = {p1, s1, sur, interior, s1->buscarPorNombre("S1_Suelo"),
                             s3->buscarPorNombre("S3_Cubierta"), ventana, sombra};
  int n = 0;
  for (ObjetoBase* o : elementos) {
    const std::string nuevo = "Renombrado" + std::to_string(++n);
    SCOPED_TRACE(o->dameNombre() + " -> " + nuevo);
    o->ponAtributoTexto("Nombre", nuevo);
    ASSERT_EQ(o->dameNombre(), nuevo);
    EXPECT_EQ(menuVista(o).texto, nuevo);
    EXPECT_EQ(menuArbol(o).texto, nuevo);
  }
  const poligono& pared = registro(interior);
  EXPECT_EQ(pared.nombrePlanta, p1->dameNombre());
  EXPECT_EQ(pared.nombreEspacio, s1->dameNombre());
  EXPECT_EQ(registro(ventana).nombreEspacio, s1->dameNombre());
}

TEST_F(PulsarYMenusTest, ElTipoDeEspacioPorEdicionEIdioma) {
  crear();
  auto* c = new CondicionOperacion("Oficina_8h");
  c->ponAtributoTexto("Tipo espacio", "Acondicionado");
  bdCondicionOperacion::dameInstancia(3)->anadirHijo(c);
  auto* d = new CondicionOperacion("Almacen");
  d->ponAtributoTexto("Tipo espacio", "No habitable");
  bdCondicionOperacion::dameInstancia(3)->anadirHijo(d);
  const struct {
    unsigned char edicion;
    unsigned char idioma;
    const char* tipoEdificio;
    std::vector<std::string> tipos;
    bool multiplicado;
    bool editar;
  } casos[] = {
      {Version::kVatro, Idioma::kEspanol, "Vivienda", {"Acondicionado", "No habitable"}, true, true},
      {Version::kVatro, Idioma::kEspanol, "Terciario", {"Acondicionado", "No acondicionado", "No habitable"}, true, true},
      {Version::kVatro, Idioma::kChileno, "Vivienda", {"Acondicionado", "No acondicionado", "No habitable"}, false, true},
      {Version::kMurvaneRux, Idioma::kEspanol, "Vivienda", {"Acondicionado", "No habitable"}, true, true},
      {Version::kPelmar, Idioma::kEspanol, "Vivienda", {"Acondicionado", "No acondicionado", "No habitable"}, true, true},
      {Version::kTemudaro, Idioma::kEspanol, "Vivienda", {"Acondicionado", "No acondicionado", "No habitable"}, true,
       false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::to_string(k.edicion) + "/" + std::to_string(k.idioma) + "/" + k.tipoEdificio);
    Version::dameInstancia()->ponVersion(k.edicion);
    Idioma::dameInstancia()->ponIdioma(k.idioma);
    Edificio::dameInstancia()->ponAtributoTexto("Tipo edificio", k.tipoEdificio);
    const EntradaMenu m = menuVista(s1);
    EXPECT_EQ(m.buscar("Tipo de Espacio")->textos(), k.tipos);
    EXPECT_EQ(m.buscar("Espacio Multiplicado") != nullptr, k.multiplicado);
    EXPECT_EQ(m.buscar("Editar") != nullptr, k.editar);
    // The tree always offers the multiplied space.
    EXPECT_NE(menuArbol(s1).buscar("Espacio Multiplicado"), nullptr);
    // Only the Pelmar edition lists conditions, each type its own.
    const EntradaMenu* acondicionado = m.buscar("Acondicionado");
    if (k.edicion == Version::kPelmar) {
      EXPECT_EQ(acondicionado->textos(), (std::vector<std::string>{"Oficina_8h"}));
      EXPECT_EQ(m.buscar("No habitable")->textos(), (std::vector<std::string>{"Almacen"}));
      EXPECT_EQ(acondicionado->hijos[0].orden, OrdenMenu::ListarCondiciones);
    } else {
      EXPECT_TRUE(acondicionado->hijos.empty());
    }
  }
}

TEST_F(PulsarYMenusTest, MarcasDelTipoYEspacioMultiplicado) {
  crear();
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  auto* c = new CondicionOperacion("Oficina_8h");
  c->ponAtributoTexto("Tipo espacio", "Acondicionado");
  bdCondicionOperacion::dameInstancia(3)->anadirHijo(c);
  s1->ponAtributoTexto("TipoEspacio", "No habitable");
  EntradaMenu m = menuVista(s1);
  EXPECT_FALSE(m.buscar("Acondicionado")->marcada);
  EXPECT_TRUE(m.buscar("No habitable")->marcada);
  // An unknown type: nothing ticked in the view, "Acondicionado" in the tree.
  s1->ponAtributoTexto("TipoEspacio", "Otro");
  EXPECT_FALSE(menuVista(s1).buscar("Acondicionado")->marcada);
  EXPECT_TRUE(menuArbol(s1).buscar("Acondicionado")->marcada);
  // The space's condition is ticked among the conditions.
  s1->ponAtributoTexto("TipoEspacio", "Acondicionado");
  s1->ponAtributoTexto("Condicion", "Oficina_8h");
  EXPECT_TRUE(menuVista(s1).buscar("Oficina_8h")->marcada);
  // A multiplied space: its type and its dialog greyed.
  s2->ponAtributoEntero("Multiplicado", 1);
  m = menuVista(s2);
  EXPECT_TRUE(m.buscar("Espacio Multiplicado")->marcada);
  EXPECT_FALSE(m.buscar("Tipo de Espacio")->habilitada);
  EXPECT_FALSE(m.buscar("Editar")->habilitada);
  EXPECT_TRUE(m.buscar("Eliminar")->habilitada);
}

TEST_F(PulsarYMenusTest, LongitudesDeLosPuentesTermicos) {
  crear();
  const plataforma::EtiquetasEscena et{"P1", "S1", "PT"};
  escena3D.anadirPoligono(9001, 44, {{0, 0, 0}, {3, 0, 0}, {3, 0, 1}}, et);
  escena3D.anadirPoligono(9002, 44, {{0, 0, 0}, {0, 4, 0}}, et);
  escena3D.anadirPoligono(9003, 45, {{0, 0, 0}, {0, 0, 10}}, et);
  const EntradaMenu m = entradaElemento(*escena3D.buscarPoligono(9001), escena3D, OrigenMenu::Vista);
  EXPECT_EQ(m.imagen, 58);
  EXPECT_EQ(m.textos(), (std::vector<std::string>{"Longitud: " + plataforma::formatoDecimales(3, 2),
                                                  "Longitud Total: " + plataforma::formatoDecimales(7, 2)}));
  // A window shading device has its name alone, as the window dialog calls
  // it: the scene has it by its record's key word.
  const std::pair<const char*, const char*> dispositivos[] = {
      {"OVERHANG", "Voladizo"}, {"RIGHTFIN", "Saliente Lateral Derecho"}, {"LEFTFIN", "Saliente Lateral Izquierdo"}};
  int codigoDispositivo = 9004;
  for (const auto& [palabra, caption] : dispositivos) {
    SCOPED_TRACE(palabra);
    escena3D.anadirPoligono(codigoDispositivo, 54, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {"P1", "S1", palabra});
    for (OrigenMenu origen : {OrigenMenu::Vista, OrigenMenu::Arbol}) {
      const EntradaMenu d = entradaElemento(*escena3D.buscarPoligono(codigoDispositivo), escena3D, origen);
      EXPECT_EQ(d.texto, caption);
      EXPECT_TRUE(d.hijos.empty());
    }
    ++codigoDispositivo;
  }
}

TEST_F(PulsarYMenusTest, ElMenuListaTodoLoQueHayBajoElPuntero) {
  Editor3D& e = crear();
  // The wall, the space and the line under one pixel: the records in the
  // scene's order, then the line.
  seleccion.ponElementos(7, 8, {codigo(linea), codigo(sur), codigo(s1)});
  elegir = [](const std::vector<EntradaMenu>& m) { return m[0].buscar("Ocultar"); };
  e.pulsar(7, 8, false, true);
  ASSERT_EQ(menusElementos.size(), 1u);
  const std::vector<EntradaMenu>& m = menusElementos[0];
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].texto, "S1");
  EXPECT_EQ(m[1].texto, "S1_E1");
  EXPECT_EQ(m[2].texto, linea->dameNombre());
  EXPECT_EQ(m[2].textos(), (std::vector<std::string>{"Eliminar"}));
  EXPECT_EQ(m[2].hijos[0].orden, OrdenMenu::EliminarLinea);
  // The entry chosen ran on its element: the space is hidden.
  EXPECT_FALSE(registro(s1).enEscena);
  EXPECT_TRUE(registro(sur).enEscena);
  EXPECT_TRUE(menus.empty());
  // An empty scene shows nothing.
  vtkNew<vtkRenderer> otro;
  Vedificio vacia{otro};
  Editor3D::Entorno entorno;
  entorno.mostrarMenu = [this](const std::string& n) { menus.push_back(n); };
  Editor3D sinRegistros(&vacia, &seleccion, &sinDialogos, entorno);
  sinRegistros.pulsar(7, 8, false, true);
  EXPECT_TRUE(menus.empty());
}

TEST_F(PulsarYMenusTest, LasOrdenesDeLosDibujosSeUnenAlMenu) {
  Editor3D& e = crear();
  ObjetoBase* cubierta = s3->buscarPorNombre("S3_Cubierta");
  const EntradaMenu m = menuVista(cubierta);
  EXPECT_TRUE(e.tieneOrden(OrdenMenu::TriangularCubierta));
  int recibido = 0;
  e.ponOrden(OrdenMenu::TriangularCubierta, [&](int c) { recibido = c; });
  e.ejecutar(*m.buscar("Triangular"));
  EXPECT_EQ(recibido, codigo(cubierta));
}

}  // namespace
