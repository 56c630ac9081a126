// The 3D editor's commands on elements and floors: the element's dialog by
// its kind, the changes of a wall's kind (every source to every target),
// the space types and conditions, deletion with everything that depends on
// it (nothing deleted left in the scene, the walls that named a deleted
// space derived again), and the floor list's and join commands.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <vtkNew.h>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/Version.h"
#include "editors/DialogosEditor.h"
#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/plan2d/EditorPlanta.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "editors/EdicionElementos.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/OrdenesElementos.h"
#include "model/building/BuscarElemento.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/envelope/ParedTrombe.h"
#include "model/project/Defectos.h"
#include "model/shades/PoliLinea.h"
#include "platform/Avisos.h"
#include "tests/editors/EscenaPrueba.h"
#include "tests/editors/vista3d/ArbolPrueba.h"

namespace {

using plataforma::Respuesta;

using Dialogo = EdicionElementos::Dialogo;

// The dialogs asked for, in order; what the user does in each.
struct EdicionGrabada : EdicionElementos {
  void editar(Dialogo d, ObjetoBase& e) override {
    pedidos.push_back({d, &e});
    if (alEditar) alEditar(d, e);
  }
  std::vector<std::pair<Dialogo, ObjetoBase*>> pedidos;
  std::function<void(Dialogo, ObjetoBase&)> alEditar;
};

std::string atributo(ObjetoBase* o, const char* atributo) {
  std::string v;
  o->dameAtributoTexto(atributo, v);
  return v;
}

class OrdenesElementosTest : public pruebas::EscenaPrueba {
 protected:
  void SetUp() override {
    EscenaPrueba::SetUp();
    Defectos* d = Defectos::dameInstancia();
    d->PEConstruccionV = "PEV";
    d->ForjadosExteriores = "FEXT";
    d->ParticionesInterioresConstruccion = "PINT";
    d->CUConstruccion = "CUB";
    d->MedianerasConstruccion = "MED";
    d->TEConstruccion = "TER";
    d->ForjadosTerreno = "FTER";
    construirDosPlantas();
    editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos);
    editor->FormActivate();
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  }
  void TearDown() override {
    editor.reset();
    EscenaPrueba::TearDown();
  }
  static bool cambios() { return Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios); }
  // The child of the space that was not there before.
  static Muro* nuevoEn(Espacio* e, const std::vector<std::string>& antes) {
    std::vector<std::string> ahora;
    e->dameNombresHijos(ahora);
    for (const std::string& n : ahora)
      if (std::find(antes.begin(), antes.end(), n) == antes.end()) return dynamic_cast<Muro*>(e->buscarPorNombre(n));
    return nullptr;
  }
  static std::vector<std::string> hijos(Contenedor* c) {
    std::vector<std::string> n;
    c->dameNombresHijos(n);
    return n;
  }
  static bool hayPoligono(const std::string& n) { return bdPoligonos::dameInstancia()->buscarPorNombre(n); }

  DialogosEditorGrabados dialogos;
  std::unique_ptr<Editor3D> editor;
};

// --- The element's dialog ------------------------------------------------------------------------

TEST_F(OrdenesElementosTest, EditarAbreElDialogoDeSuTipo) {
  auto* vInterior = new Ventana("VI");
  s1->buscarPorNombre("S1_I1")->anadirHijo(vInterior);
  vInterior->ponAtributoTexto("Anchura", "1");
  vInterior->ponAtributoTexto("Altura", "1");
  vInterior->calcularGeometria();
  auto* poligonal = new BuildingShade("Poligonal");
  bdBuildingShades::dameInstancia()->anadirHijo(poligonal);
  const float v[] = {30, 0, 0, 34, 0, 0, 34, 0, 3};
  poligonal->ponerVertices(v, 3);

  // The floor's dialog moves the current floor up: the work plane's level
  // follows it.
  EdicionGrabada edicion;
  edicion.alEditar = [this](Dialogo d, ObjetoBase& e) {
    if (d == Dialogo::Planta && &e == p1) p1->ponAtributoTexto("Z", "1.5");
  };
  Editor3D con(&escena3D, &seleccion, &edicion);
  con.FormActivate();
  ASSERT_EQ(con.nombrePlantaActual(), "P1");
  ASSERT_FLOAT_EQ(con.cotaActual(), 0);

  struct Caso {
    ObjetoBase* elemento;
    std::optional<Dialogo> dialogo;
  };
  const Caso casos[] = {
      {p1, Dialogo::Planta},
      {s1, Dialogo::Espacio},
      {s1->buscarPorNombre("S1_E1"), Dialogo::ParedExterior},
      {s1->buscarPorNombre("S1_I1"), Dialogo::ParedInterior},
      {s1->buscarPorNombre("S1_Suelo"), Dialogo::ParedContactoTerreno},
      {s3->buscarPorNombre("S3_Cubierta"), Dialogo::Cubierta},
      {ventana, Dialogo::Ventana},
      {vInterior, std::nullopt},
      {sombra, Dialogo::Sombra},
      {poligonal, std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.elemento->dameNombre());
    ASSERT_NE(escena3D.buscarPoligono(c.elemento->dameCodigoUnico()), nullptr);
    edicion.pedidos.clear();
    avisos.olvidar();
    con.ordenesElementos().EditarElemento(c.elemento->dameCodigoUnico());
    if (c.dialogo) {
      ASSERT_EQ(edicion.pedidos.size(), 1u);
      EXPECT_EQ(edicion.pedidos[0].first, *c.dialogo);
      EXPECT_EQ(edicion.pedidos[0].second, c.elemento);
    } else {
      EXPECT_TRUE(edicion.pedidos.empty());
    }
    EXPECT_EQ(avisos.cuantos(), c.elemento == poligonal ? 1u : 0u);
  }
  EXPECT_EQ(avisos.ultimo().texto, "No es posible editar el elemento");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  EXPECT_FLOAT_EQ(con.cotaActual(), 1.5f);
}

// --- Wall kinds ---------------------------------------------------------------------------------

TEST_F(OrdenesElementosTest, CadaTipoDeMuroEnCadaOtro) {
  using T = OrdenesElementos::TipoMuro;
  struct Destino {
    T tipo;
    int clase;
    const char* base;
  };
  const Destino destinos[] = {{T::Exterior, 3, "S2_ME"},  {T::Interior, 5, "S2_PI"},   {T::Trombe, 41, "S2_MT"},
                              {T::Cubierta, 8, "S2_CUB"}, {T::Medianera, 5, "S2_MED"}, {T::Terreno, 6, "S2_TER"}};
  // Sources on S2's outer edge x = 10, and a roof over it.
  using Fuente = Muro* (*)(Espacio*);
  const std::pair<const char*, Fuente> fuentes[] = {
      {"exterior", [](Espacio* e) -> Muro* { return muro<ParedExterior>(e, "F_E", "ESPCO-V2"); }},
      {"interior", [](Espacio* e) -> Muro* { return muro<ParedInterior>(e, "F_I", "ESPCO-V2"); }},
      {"terreno", [](Espacio* e) -> Muro* { return muro<ParedContactoTerreno>(e, "F_T", "ESPCO-V2"); }},
      {"trombe", [](Espacio* e) -> Muro* { return muro<ParedTrombe>(e, "F_TR", "ESPCO-V2"); }},
      {"cubierta", [](Espacio* e) -> Muro* { return muro<MuroCubierta>(e, "F_C", "TECHO"); }},
  };
  // The tree shown follows each change by the notices alone.
  pruebas::ArbolMostrado arbol(*editor);
  for (const auto& [nombre, fuente] : fuentes)
    for (const Destino& d : destinos) {
      SCOPED_TRACE(std::string(nombre) + " -> " + d.base);
      Muro* viejo = fuente(s2);
      viejo->ponAtributoTexto("Construcción", "ORIGINAL");
      const int c = codigo(viejo);
      ASSERT_TRUE(enEscena(c));
      const std::vector<std::string> antes = hijos(s2);
      Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
      editor->ordenesElementos().cambiarTipoMuro(c, d.tipo);
      EXPECT_TRUE(arbol.alDia());
      Muro* nuevo = nuevoEn(s2, antes);
      ASSERT_NE(nuevo, nullptr);
      EXPECT_EQ(nuevo->dameTipo(), d.clase);
      EXPECT_EQ(nuevo->dameNombre().rfind(d.base, 0), 0u) << nuevo->dameNombre();
      EXPECT_EQ(buscarElemento(c), nullptr);
      EXPECT_FALSE(enEscena(c));
      EXPECT_TRUE(enEscena(codigo(nuevo)));
      EXPECT_TRUE(cambios());
      EXPECT_EQ(atributo(nuevo, "TipoParamento") == "ADIABATICO", d.tipo == T::Medianera);
      s2->eliminarHijo(nuevo);
    }
  EXPECT_TRUE(avisos.vistos().empty());
}

TEST_F(OrdenesElementosTest, LaConstruccionSigueALaNormalYAlDestino) {
  using T = OrdenesElementos::TipoMuro;
  ObjetoBase* suelo = s1->buscarPorNombre("S1_Suelo");
  ObjetoBase* cubierta = s3->buscarPorNombre("S3_Cubierta");
  struct Caso {
    const char* nombre;
    std::function<Muro*()> fuente;
    T destino;
    const char* construccion;
  };
  const Caso casos[] = {
      {"vertical a exterior", [&] { return muro<ParedInterior>(s2, "A", "ESPCO-V2"); }, T::Exterior, "PEV"},
      {"suelo a exterior", [&] { return dynamic_cast<Muro*>(suelo); }, T::Exterior, "FEXT"},
      {"cubierta a terreno", [&] { return dynamic_cast<Muro*>(cubierta); }, T::Terreno, "FTER"},
      {"vertical a terreno", [&] { return muro<ParedExterior>(s2, "B", "ESPCO-V2"); }, T::Terreno, "TER"},
      {"a interior", [&] { return muro<ParedExterior>(s2, "C", "ESPCO-V2"); }, T::Interior, "PINT"},
      {"a cubierta", [&] { return muro<ParedExterior>(s2, "D", "ESPCO-V2"); }, T::Cubierta, "CUB"},
      {"a medianera", [&] { return muro<ParedExterior>(s2, "E", "ESPCO-V2"); }, T::Medianera, "MED"},
      // A Trombe wall keeps the construction it had.
      {"a trombe", [&] { return muro<ParedExterior>(s2, "F", "ESPCO-V2"); }, T::Trombe, "ORIGINAL"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Muro* viejo = k.fuente();
    auto* espacio = dynamic_cast<Espacio*>(viejo->damePadre());
    viejo->ponAtributoTexto("Construcción", "ORIGINAL");
    const std::vector<std::string> antes = hijos(espacio);
    editor->ordenesElementos().cambiarTipoMuro(codigo(viejo), k.destino);
    Muro* nuevo = nuevoEn(espacio, antes);
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(nuevo->dameConstruccion(), k.construccion);
  }
  // In the Temudaro edition a party wall takes the reference construction.
  Version::dameInstancia()->ponVersion(Version::kTemudaro);
  Muro* m = muro<ParedExterior>(s2, "G", "ESPCO-V2");
  const std::vector<std::string> antes = hijos(s2);
  editor->ordenesElementos().cambiarTipoMuro(codigo(m), T::Medianera);
  EXPECT_EQ(nuevoEn(s2, antes)->dameConstruccion(), "LAY_referencia_CMedianera");
  EXPECT_TRUE(nuevoEn(s2, antes)->dameComprobarRequisitos());
}

TEST_F(OrdenesElementosTest, LasVentanasPasanOSeVanConSuMuro) {
  using T = OrdenesElementos::TipoMuro;
  const int pared = codigo(sur), hueco = codigo(ventana);
  // Into ground contact: refused while the wall has windows.
  editor->ordenesElementos().cambiarTipoMuro(pared, T::Terreno);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Elimine las ventanas que pertenecen al cerramiento antes de cambiar el tipo");
  EXPECT_EQ(buscarElemento(pared), sur);
  EXPECT_FALSE(cambios());

  // Into a roof: the window moves, named from the new element, placed on it.
  std::vector<std::string> antes = hijos(s1);
  editor->ordenesElementos().cambiarTipoMuro(pared, T::Cubierta);
  Muro* cubierta = nuevoEn(s1, antes);
  ASSERT_NE(cubierta, nullptr);
  ASSERT_EQ(cubierta->dameNumeroHijos(), 1);
  ObjetoBase* movida = cubierta->dameHijo(0);
  EXPECT_EQ(movida->dameNombre().rfind(cubierta->dameNombre() + "_V", 0), 0u);
  EXPECT_EQ(atributo(movida, "Anchura"), "1.20");
  EXPECT_TRUE(enEscena(codigo(movida)));
  EXPECT_FALSE(enEscena(hueco));
  EXPECT_FALSE(enEscena(pared));

  // Into an interior wall: the windows go, none left in the scene.
  const int enCubierta = codigo(movida);
  antes = hijos(s1);
  editor->ordenesElementos().cambiarTipoMuro(codigo(cubierta), T::Interior);
  Muro* interior = nuevoEn(s1, antes);
  ASSERT_NE(interior, nullptr);
  EXPECT_EQ(interior->dameNumeroHijos(), 0);
  EXPECT_FALSE(enEscena(enCubierta));
  EXPECT_EQ(buscarElemento(enCubierta), nullptr);
}

TEST_F(OrdenesElementosTest, ElCerramientoInteriorBuscaSuVecino) {
  using T = OrdenesElementos::TipoMuro;
  // S1's wall on x = 5 lies on S2's outline.
  const int compartido = codigo(s1->buscarPorNombre("S1_I1"));
  std::vector<std::string> antes = hijos(s1);
  editor->ordenesElementos().cambiarTipoMuro(compartido, T::Exterior);
  Muro* exterior = nuevoEn(s1, antes);
  ASSERT_NE(exterior, nullptr);
  antes = hijos(s1);
  editor->ordenesElementos().cambiarTipoMuro(codigo(exterior), T::Interior);
  Muro* interior = nuevoEn(s1, antes);
  ASSERT_NE(interior, nullptr);
  EXPECT_EQ(atributo(interior, "Vecino"), "S2");
  EXPECT_FALSE(interior->dameComprobarRequisitos());
  EXPECT_TRUE(avisos.vistos().empty());

  // A multiplied neighbour is not named, and says so.
  s2->eliminarMuros();
  s2->ponAtributoEntero("Multiplicado", 1);
  antes = hijos(s1);
  editor->ordenesElementos().cambiarTipoMuro(codigo(interior), T::Exterior);
  Muro* otra = nuevoEn(s1, antes);
  antes = hijos(s1);
  editor->ordenesElementos().cambiarTipoMuro(codigo(otra), T::Interior);
  EXPECT_EQ(atributo(nuevoEn(s1, antes), "Vecino"), "Ninguno");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Elimine el cerramiento, ya que pertenece a un espacio multiplicado");

  // An element with fewer than 3 vertices is refused before anything changes.
  avisos.olvidar();
  auto* corto = new ParedExterior("Corto");
  s2->anadirHijo(corto);
  antes = hijos(s2);
  editor->ordenesElementos().cambiarTipoMuro(codigo(corto), T::Interior);
  EXPECT_EQ(hijos(s2), antes);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, ordenes::kSinVertices);
}

// --- Space types and conditions ----------------------------------------------------------------

TEST_F(OrdenesElementosTest, TipoYCondicionDelEspacioPorEdicion) {
  auto condicion = [](const char* n, const char* v, const char* tipo, std::uint8_t lista) {
    auto* c = new CondicionOperacion(n);
    c->ponAtributoTexto("NombreV", v);
    c->ponAtributoTexto("Tipo espacio", tipo);
    bdCondicionOperacion::dameInstancia(lista)->anadirHijo(c);
  };
  condicion("Res_Acond", "Residencial", "Acondicionado", 0);
  condicion("Res_NoAcond", "Residencial NA", "No acondicionado", 0);
  condicion("Res_NoHab", "Residencial NH", "No habitable", 0);
  condicion("Ofi_NoAcond", "Oficina NA", "No acondicionado", 3);
  condicion("Ofi_NoHab", "Oficina NH", "No habitable", 3);
  condicion("Ofi_8h", "Oficina 8h", "Acondicionado", 3);
  const int c = codigo(s1);

  editor->ordenesElementos().NoAcondicionado(c);
  EXPECT_EQ(atributo(s1, "TipoEspacio"), "No acondicionado");
  EXPECT_EQ(atributo(s1, "CondicionesOperacionales"), "Residencial NA");
  EXPECT_TRUE(cambios());
  Edificio::dameInstancia()->ponAtributoTexto("SpaceCondition", "Residencial");
  editor->ordenesElementos().Acondicionado(c);
  EXPECT_EQ(atributo(s1, "TipoEspacio"), "Acondicionado");
  EXPECT_EQ(atributo(s1, "CondicionesOperacionales"), "Residencial");

  Version::dameInstancia()->ponVersion(Version::kPelmar);
  editor->ordenesElementos().NoHabitable(c);
  EXPECT_EQ(atributo(s1, "TipoEspacio"), "No habitable");
  EXPECT_EQ(atributo(s1, "CondicionesOperacionales"), "Ofi_NoHab");
  editor->ordenesElementos().ListarCondiciones(c, "Ofi_&8h");
  EXPECT_EQ(atributo(s1, "CondicionesOperacionales"), "Ofi_8h");

  // The tree shown follows a space made unhabitable by the notices.
  {
    pruebas::ArbolMostrado arbol(*editor);
    editor->ordenesElementos().NoHabitable(c);
    EXPECT_TRUE(arbol.alDia());
  }

  // Another edition sets the type and keeps the condition.
  Version::dameInstancia()->ponVersion(Version::kTemudaro);
  editor->ordenesElementos().NoAcondicionado(c);
  EXPECT_EQ(atributo(s1, "TipoEspacio"), "No acondicionado");

  // A multiplied space is refused while it has walls; one without toggles.
  editor->ordenesElementos().EspacioMultiplicado(c);
  EXPECT_EQ(avisos.ultimo().texto,
            "No se puede marcar como Multiplicato un espacio que tiene cerramientos definidos");
  // Only the mark changes: an unconditioned space stays one both ways.
  Espacio* vacio = espacio(p1, "S9", {{0, 6}, {5, 6}, {5, 9}, {0, 9}});
  vacio->ponAtributoTexto("TipoEspacio", "No acondicionado");
  editor->ordenesElementos().EspacioMultiplicado(codigo(vacio));
  EXPECT_TRUE(vacio->esMultiplicado());
  EXPECT_EQ(atributo(vacio, "TipoEspacio"), "No acondicionado");
  editor->ordenesElementos().EspacioMultiplicado(codigo(vacio));
  EXPECT_FALSE(vacio->esMultiplicado());
  EXPECT_EQ(atributo(vacio, "TipoEspacio"), "No acondicionado");
}

// --- Deletion -------------------------------------------------------------------------------------

TEST_F(OrdenesElementosTest, UnaPlantaSobreLaQueEstaOtraNoSeElimina) {
  avisos.responder(Respuesta::No);
  editor->ordenesElementos().EliminarElemento(codigo(p1));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "¿Está seguro de que desea eliminar el elemento P1?");
  EXPECT_EQ(avisos.ultimo().titulo, "Confirmación");
  editor->ordenesElementos().EliminarElemento(codigo(p1));
  ASSERT_EQ(avisos.cuantos(), 3u);
  EXPECT_EQ(avisos.ultimo().texto, "P1 es la planta anterior de P2. Para eliminar esta planta debe eliminar antes P2");
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
  EXPECT_EQ(buscarElemento(codigo(p1)), p1);
  EXPECT_EQ(s1->dameNumeroHijos(), 3);
  EXPECT_FALSE(cambios());
}

TEST_F(OrdenesElementosTest, UnaPlantaSeVaConTodoLoQueTiene) {
  // P2 with a window, a line, a polyline, and an outline it shares with a
  // space of P1.
  Ventana* alta = new Ventana("V2");
  dynamic_cast<Muro*>(s3->buscarPorNombre("S3_E1"))->anadirHijo(alta);
  alta->ponAtributoTexto("X", "1");
  alta->calcularGeometria();
  Espacio* gemelo = espacio(p1, "S4", {{0, 6}, {10, 6}, {10, 9}, {0, 9}});
  gemelo->ponAtributoTexto("Poligono", "S3_Pol");
  bdLineas* lineas = bdLineas::dameInstancia();
  auto* arriba = dynamic_cast<Linea*>(lineas->dameItem(lineas->crearHijo("Linea", Linea::TIPO)));
  arriba->inicio = {1, 1, 3};
  arriba->fin = {2, 2, 3};
  arriba->nombrePlanta = "P2";
  arriba->enConstruccion = false;
  arriba->construirActor();
  auto* poli = new PoliLinea("PL");
  poli->nombrePlanta = "P2";
  bdPoliLineas::dameInstancia()->anadirHijo(poli);
  std::vector<int> codigos = {codigo(p2), codigo(s3), codigo(s3->buscarPorNombre("S3_E1")),
                              codigo(s3->buscarPorNombre("S3_Cubierta")), codigo(alta)};
  for (int c : codigos) ASSERT_TRUE(enEscena(c));
  editor->ponTextoListaPlantas("P2");
  editor->cbListaPlantasChange();
  ASSERT_EQ(editor->nombrePlantaActual(), "P2");

  // The 2D editor shows the floor that goes.
  SuperficiePlano superficie;
  EditorPlanta editor2D(superficie);
  editor2D.activar();
  editor2D.elegirPlanta("P2");
  editor2D.elegirEspacio("S3");

  editor->ordenesElementos().EliminarElemento(codigo(p2));
  EXPECT_EQ(buscarElemento(codigos[0]), nullptr);
  for (int c : codigos) EXPECT_FALSE(enEscena(c)) << c;
  for (int c : codigos) EXPECT_EQ(buscarElemento(c), nullptr) << c;
  EXPECT_EQ(hijos(lineas), (std::vector<std::string>{linea->dameNombre()}));
  EXPECT_TRUE(hijos(bdPoliLineas::dameInstancia()).empty());
  EXPECT_FALSE(hayPoligono("P2_Pol"));
  EXPECT_TRUE(hayPoligono("S3_Pol"));
  EXPECT_EQ(editor->listaPlantas(), (std::vector<std::string>{"P1"}));
  EXPECT_EQ(editor->nombrePlantaActual(), "P1");
  EXPECT_EQ(editor->textoListaPlantas(), "P1");
  ASSERT_NE(editor->poligonoActual(), nullptr);
  EXPECT_EQ(editor->poligonoActual()->dameNombre(), "P1_Pol");
  EXPECT_TRUE(cambios());
  editor2D.activar();
  EXPECT_EQ(editor2D.listaPlantas(), (std::vector<std::string>{"P1"}));
  EXPECT_EQ(editor2D.plantaActual(), "P1");
  EXPECT_EQ(editor2D.espacioActual(), "");
}

// A floor deleted goes as its spaces would one by one: the spaces under
// the top floor were left without ceilings (calculated open, without a
// word), and the floor over a deleted lower floor kept slabs naming its
// spaces (the engine stopped on them); the examples name no previous floor.
TEST_F(OrdenesElementosTest, UnaPlantaEliminadaNoQuedaComoVecinaDeLasOtras) {
  const auto nombra = [](Espacio* e, const std::string& vecino) {
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
      if (atributo(e->dameHijo(i), "Vecino") == vecino) return true;
    return false;
  };
  const auto piezas = [](Espacio* e, bool techo) {
    int n = 0;
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
      if (auto* m = dynamic_cast<Muro*>(e->dameHijo(i));
          m && m->dameTipo() == 3 && (techo ? m->estaEnTechoEspacio() : m->estaEnCotaPlanta()))
        ++n;
    return n;
  };
  for (const char* eliminada : {"P2", "P1"}) {
    SCOPED_TRACE(eliminada);
    if (eliminada != std::string("P2")) {
      TearDown();
      SetUp();
    }
    p2->ponAtributoTexto("PlantaAnterior", "");
    s3->calcularSuelos("P1");
    ASSERT_TRUE(nombra(s3, "S1") && nombra(s3, "S2"));
    ASSERT_EQ(piezas(s1, true) + piezas(s2, true), 0);
    editor->ordenesElementos().EliminarElemento(codigo(eliminada == std::string("P2") ? p2 : p1));
    if (eliminada == std::string("P2")) {
      EXPECT_EQ(piezas(s1, true), 1);
      EXPECT_EQ(piezas(s2, true), 1);
    } else {
      EXPECT_FALSE(nombra(s3, "S1") || nombra(s3, "S2"));
      EXPECT_GE(piezas(s3, false), 1) << "an exterior floor under the space left";
    }
  }
}

TEST_F(OrdenesElementosTest, UnEspacioEliminadoNoQuedaComoVecino) {
  ParedInterior* particion = dynamic_cast<ParedInterior*>(s1->buscarPorNombre("S1_I1"));
  particion->ponAtributoTexto("Vecino", "S2");
  const int pared2 = codigo(s2->buscarPorNombre("S2_E1")), espacio2 = codigo(s2);
  editor->ordenesElementos().EliminarElemento(espacio2);
  EXPECT_EQ(buscarElemento(espacio2), nullptr);
  EXPECT_FALSE(enEscena(pared2));
  EXPECT_FALSE(hayPoligono("S2_Pol"));
  // No wall of the building names S2; S1's edge on x = 5 is a façade again.
  for (Espacio* e : {s1, s3})
    for (int i = 0; i < e->dameNumeroHijos(); ++i) EXPECT_NE(atributo(e->dameHijo(i), "Vecino"), "S2");
  Muro* borde = s1->dameMuroDelContorno(1);
  ASSERT_NE(borde, nullptr);
  EXPECT_EQ(borde->dameTipo(), 3);
  EXPECT_TRUE(enEscena(codigo(borde)));
  EXPECT_TRUE(cambios());
}

// The slab between two floors is the upper space's floor, which names the
// space under it; the space under keeps no ceiling there.  Deleting either
// space derives the other's floor or ceiling again, also when the upper
// floor names no previous floor, as a project read from a file may (the
// examples do): the space left kept a slab naming a space that was gone
// (the engine stopped on it), or no ceiling at all (a roofless space
// calculated as it stood).
TEST_F(OrdenesElementosTest, LoQueEstabaEncimaODebajoDeUnEspacioEliminadoSeDerivaDeNuevo) {
  const auto nombran = [](Espacio* e, const std::string& vecino) {
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
      if (atributo(e->dameHijo(i), "Vecino") == vecino) return true;
    return false;
  };
  const auto techos = [](Espacio* e) {
    int n = 0;
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
      if (auto* m = dynamic_cast<Muro*>(e->dameHijo(i)); m && m->dameTipo() == 3 && m->estaEnTechoEspacio()) ++n;
    return n;
  };
  for (const char* anterior : {"P1", ""}) {
    SCOPED_TRACE(anterior);
    if (anterior != std::string("P1")) {
      TearDown();
      SetUp();
    }
    p2->ponAtributoTexto("PlantaAnterior", anterior);
    s3->calcularSuelos("P1");
    ASSERT_TRUE(nombran(s3, "S1") && nombran(s3, "S2"));
    ASSERT_EQ(techos(s1), 0);
    editor->ordenesElementos().EliminarElemento(codigo(s2));
    EXPECT_FALSE(nombran(s3, "S2"));
    EXPECT_TRUE(nombran(s3, "S1"));
    editor->ordenesElementos().EliminarElemento(codigo(s3));
    EXPECT_EQ(techos(s1), 1);
  }
}

TEST_F(OrdenesElementosTest, UnEspacioQueComparteContornoLoDeja) {
  Espacio* gemelo = espacio(p1, "S4", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
  gemelo->ponAtributoTexto("Poligono", "S1_Pol");
  editor->ponTextoListaPlantas("P1");
  editor->cbListaPlantasChange();
  editor->ordenesElementos().EliminarElemento(codigo(gemelo));
  EXPECT_TRUE(hayPoligono("S1_Pol"));
  editor->ordenesElementos().EliminarElemento(codigo(s1));
  EXPECT_FALSE(hayPoligono("S1_Pol"));
  EXPECT_EQ(hijos(p1), (std::vector<std::string>{"S2"}));
}

TEST_F(OrdenesElementosTest, MurosVentanasSombrasYLoQueNoSeElimina) {
  const int pared = codigo(sur), hueco = codigo(ventana);
  // A window alone.
  editor->ordenesElementos().EliminarElemento(hueco);
  EXPECT_EQ(sur->dameNumeroHijos(), 0);
  EXPECT_FALSE(enEscena(hueco));
  // A wall with its window.
  Ventana* otra = new Ventana("V3");
  sur->anadirHijo(otra);
  otra->calcularGeometria();
  const int hueco3 = codigo(otra);
  editor->ordenesElementos().EliminarElemento(pared);
  EXPECT_EQ(buscarElemento(pared), nullptr);
  EXPECT_FALSE(enEscena(pared));
  EXPECT_FALSE(enEscena(hueco3));
  // A roof leaves the roof elements view too.
  std::vector<int> cubiertas;
  editor->entorno().quitarDeCubiertas = [&](int c) { cubiertas.push_back(c); };
  const int cubierta = codigo(s3->buscarPorNombre("S3_Cubierta"));
  editor->ordenesElementos().EliminarElemento(cubierta);
  EXPECT_EQ(cubiertas, (std::vector<int>{cubierta}));
  EXPECT_FALSE(enEscena(cubierta));
  // A fixed shade leaves its list.
  const int s = codigo(sombra);
  editor->ordenesElementos().EliminarElemento(s);
  EXPECT_EQ(bdSombras::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_FALSE(enEscena(s));
  // A thermal bridge asks and deletes nothing.
  escena3D.anadirPoligono(9001, 44, {{0, 0, 0}, {1, 0, 0}}, {"P1", "S1", "PT"});
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  avisos.olvidar();
  editor->ordenesElementos().EliminarElemento(9001);
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_FALSE(cambios());
}

// --- Floor commands -------------------------------------------------------------------------------

TEST_F(OrdenesElementosTest, SuprimirEnLaListaDePlantas) {
  // While a space is drawn the key deletes nothing; another key selects the
  // current floor again.
  editor->ponModo(Interruptor::Espacio, true);
  editor->ponTextoListaPlantas("P2x");
  editor->cbListaPlantasKeyDown(46);
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_EQ(editor->textoListaPlantas(), "P1");
  editor->ponModo(Interruptor::Espacio, false);
  // The floor another stands on is refused after the question.
  editor->cbListaPlantasKeyDown(46);
  ASSERT_EQ(avisos.cuantos(), 2u);
  EXPECT_EQ(avisos.vistos()[0].texto, "¿Está seguro de que desea eliminar la planta P1?");
  EXPECT_EQ(avisos.ultimo().texto, "P1 es la planta anterior de P2. Para eliminar esta planta debe eliminar antes P2");
  // The top floor goes; then P1 with its line; then there is none.
  const int trazo = codigo(linea);
  ASSERT_NE(escena3D.trazo(trazo), nullptr);
  editor->ponTextoListaPlantas("P2");
  editor->cbListaPlantasChange();
  editor->cbListaPlantasKeyDown(46);
  EXPECT_EQ(editor->listaPlantas(), (std::vector<std::string>{"P1"}));
  EXPECT_EQ(editor->nombrePlantaActual(), "P1");
  editor->cbListaPlantasKeyDown(46);
  EXPECT_TRUE(editor->listaPlantas().empty());
  EXPECT_EQ(editor->nombrePlantaActual(), "");
  EXPECT_EQ(escena3D.trazo(trazo), nullptr);
  EXPECT_EQ(bdLineas::dameInstancia()->dameNumeroHijos(), 0);
  avisos.olvidar();
  editor->cbListaPlantasKeyDown(46);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No hay planta seleccionada");
}

TEST_F(OrdenesElementosTest, EliminarCerramientosDeUnaPlanta) {
  const int pared = codigo(sur), hueco = codigo(ventana);
  editor->ordenesElementos().EliminarMuros(codigo(p1));
  EXPECT_EQ(s1->dameNumeroHijos(), 0);
  EXPECT_EQ(s2->dameNumeroHijos(), 0);
  EXPECT_FALSE(enEscena(pared));
  EXPECT_FALSE(enEscena(hueco));
  EXPECT_EQ(s3->dameNumeroHijos(), 2);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(OrdenesElementosTest, UnirEspacios) {
  Editor3D& e = *editor;
  e.control("btnCrearPlanta").abajo = true;
  e.control("btnHacha").abajo = true;
  e.ordenesElementos().btnUnirEspaciosClick();
  EXPECT_FALSE(e.control("btnHacha").abajo);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Termine de crear la Planta antes de crear un nuevo Espacio");
  e.control("btnCrearPlanta").abajo = false;
  e.control("btnCrearEspacio").abajo = true;
  e.ordenesElementos().btnUnirEspaciosClick();
  EXPECT_EQ(avisos.ultimo().texto, "Termine de crear el Espacio antes de crear una nueva Planta");
  EXPECT_TRUE(dialogos.abiertos.empty());
  e.control("btnCrearEspacio").abajo = false;
  e.ordenesElementos().btnUnirEspaciosClick();
  EXPECT_EQ(dialogos.abiertos, (std::vector<std::string>{"unirEspacios"}));
}

}  // namespace
