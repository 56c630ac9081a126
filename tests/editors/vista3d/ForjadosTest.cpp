// The 3D editor's slabs: the automatic floors and ceilings over two floors
// (repeated floors get adiabatic ones), the eight kinds given to the space
// under a click, the refusals that keep the old slab, and a slab drawn by
// hand on the markers for the space the user picks; the space under a plan
// point, which an interior slab takes as its neighbour.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Idioma.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/ElementoEnMarcadores.h"
#include "editors/vista3d/HerramientaForjados.h"
#include "model/building/BuscarElemento.h"
#include "model/building/ContactosEdificio.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/project/Defectos.h"
#include "tests/editors/vista3d/ArbolPrueba.h"
#include "tests/editors/EscenaPrueba.h"

namespace {

using plataforma::PuntoEscena;
using editor3d::espacioEnPunto;

class ForjadosTest : public pruebas::EscenaPrueba {
 protected:
  void SetUp() override {
    EscenaPrueba::SetUp();
    Defectos* d = Defectos::dameInstancia();
    d->ForjadosTerreno = "FT";
    d->ForjadosExteriores = "FE";
    d->PEConstruccionH = "PEH";
    d->ParticionesInterioresConstruccion = "PI";
    d->CUConstruccion = "CU";
    // P1 at 0 with S1 and S2, P2 at 3 over P1 with S3 over both.
    p1 = planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    s1 = espacio(p1, "S1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    s2 = espacio(p1, "S2", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    p2 = planta("P2", "3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, "P1");
    s3 = espacio(p2, "S3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  }
  void TearDown() override {
    editor.reset();
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
    EscenaPrueba::TearDown();
  }
  Editor3D& crear(const std::string& planta) {
    editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos);
    editor->entorno().elegirEspacio = [this](const std::vector<std::string>& opciones) {
      ofrecidos = opciones;
      return eleccion;
    };
    editor->ponerListaPlantas();
    editor->ponTextoListaPlantas(planta);
    editor->cbListaPlantasChange();
    return *editor;
  }
  static std::string texto(ObjetoBase* o, const char* a) {
    std::string t;
    o->dameAtributoTexto(a, t);
    return t;
  }
  template <class T>
  static std::vector<T*> hijos(ObjetoBase* o) {
    std::vector<T*> v;
    for (int i = 0; i < o->dameNumeroHijos(); ++i)
      if (auto* h = dynamic_cast<T*>(o->dameHijo(i))) v.push_back(h);
    return v;
  }
  static std::vector<Muro*> conOrigen(Espacio* e, const std::string& origen) {
    std::vector<Muro*> v;
    for (Muro* m : hijos<Muro>(e))
      if (texto(m, "Origen") == origen) v.push_back(m);
    return v;
  }

  std::unique_ptr<Editor3D> editor;
  Planta* p1 = nullptr;
  Planta* p2 = nullptr;
  Espacio* s1 = nullptr;
  Espacio* s2 = nullptr;
  Espacio* s3 = nullptr;
  std::string eleccion;
  std::vector<std::string> ofrecidos;
};

TEST_F(ForjadosTest, AutomaticosSobreDosPlantas) {
  // Single floors: S3 stands on S1 and S2, the ground under P1.
  Editor3D& e = crear("P1");
  pruebas::ArbolMostrado arbol(e);
  e.forjados().ToolButton5Click();
  EXPECT_TRUE(arbol.alDia());
  for (Espacio* s : {s1, s2}) {
    Muro* suelo = s->dameSuelo();
    ASSERT_NE(suelo, nullptr) << s->dameNombre();
    EXPECT_EQ(suelo->dameTipo(), ParedContactoTerreno::TIPO);
  }
  // S3 stands on both spaces below: an interior piece over each.
  crear("P2").forjados().ToolButton5Click();
  std::vector<std::string> vecinos;
  for (Muro* m : hijos<Muro>(s3))
    if (m->dameTipo() == ParedInterior::TIPO && texto(m, "TipoParamento") != "ADIABATICO")
      vecinos.push_back(texto(m, "Vecino"));
  EXPECT_EQ(vecinos, (std::vector<std::string>{"S1", "S2"}));

  // P2 repeated twice: adiabatic floors over P1 and ceilings under P2.
  for (Muro* m : hijos<Muro>(s3)) s3->quitarMuro(m);
  p2->ponAtributoTexto("Multiplicador", "2");
  crear("P2").forjados().ToolButton5Click();
  for (Espacio* s : {s3}) {
    Muro* m = s->dameSuelo();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(texto(m, "TipoParamento"), "ADIABATICO");
    EXPECT_EQ(texto(m, "Construcción"), "PEH");
  }
  for (Espacio* s : {s1, s2}) {
    Muro* m = s->dameTecho();
    ASSERT_NE(m, nullptr) << s->dameNombre();
    EXPECT_EQ(m->dameTipo(), ParedInterior::TIPO);
    EXPECT_EQ(texto(m, "TipoParamento"), "ADIABATICO");
    float inclinacion = -1;
    m->dameAtributoReal("Inclinación", inclinacion);
    EXPECT_FLOAT_EQ(inclinacion, 0);
  }
}

TEST_F(ForjadosTest, SinPlantaDebajoSueloTerrenoOExteriorYSinMultiplicados) {
  // A floor above 0 with nothing under it stands over the outside; a
  // multiplied space gets nothing.
  p1->ponAtributoTexto("Z", "2");
  p1->calcularGeometria();
  s2->ponAtributoEntero("Multiplicado", 1);
  crear("P1").forjados().ToolButton5Click();
  ASSERT_NE(s1->dameSuelo(), nullptr);
  EXPECT_EQ(s1->dameSuelo()->dameTipo(), ParedExterior::TIPO);
  EXPECT_EQ(s2->dameSuelo(), nullptr);
}

TEST_F(ForjadosTest, CadaTipoIgualAlEspacio) {
  struct Esperado {
    int tipo;
    const char* planta;
    bool suelo;
    std::uint8_t clase;
    const char* construccion;  // null: the one the space's generator gives
    const char* vecino;
    bool adiabatico;
  };
  const Esperado casos[] = {
      {1, "P1", true, ParedContactoTerreno::TIPO, "FT", nullptr, false},
      {2, "P2", true, ParedInterior::TIPO, nullptr, "S1", false},
      {3, "P2", true, ParedExterior::TIPO, nullptr, nullptr, false},
      {4, "P2", false, ParedContactoTerreno::TIPO, nullptr, nullptr, false},
      {5, "P1", false, ParedInterior::TIPO, nullptr, "S3", false},
      {6, "P2", false, ParedExterior::TIPO, "FE", nullptr, false},
      {7, "P1", true, ParedInterior::TIPO, nullptr, nullptr, true},
      {8, "P2", false, ParedInterior::TIPO, nullptr, nullptr, true},
  };
  for (const Esperado& c : casos) {
    Editor3D& e = crear(c.planta);
    e.forjados().btnForjadosClick();
    ASSERT_TRUE(e.modo(Interruptor::Forjado));
    EXPECT_EQ(e.pulsacionActiva(), Pulsacion::Forjado);
    e.forjados().elegirTipoForjado(c.tipo);
    avisos.olvidar();
    // A point of S1 (on P1) or of S3 (on P2), over S1.
    e.forjados().pulsar({2, 3, 0});
    Espacio* s = std::string(c.planta) == "P1" ? s1 : s3;
    Muro* m = c.suelo ? s->dameSuelo() : s->dameTecho();
    ASSERT_NE(m, nullptr) << c.tipo;
    EXPECT_EQ(m->dameTipo(), c.clase) << c.tipo;
    if (c.construccion) {
      EXPECT_EQ(texto(m, "Construcción"), c.construccion) << c.tipo;
    }
    if (c.vecino) {
      EXPECT_EQ(texto(m, "Vecino"), c.vecino) << c.tipo;
    }
    EXPECT_EQ(texto(m, "TipoParamento") == "ADIABATICO", c.adiabatico) << c.tipo;
    EXPECT_EQ(e.nombreEspacioActual(), s->dameNombre());
    if (c.tipo == 3) {
      EXPECT_EQ(avisos.ultimo().texto, "Bajo el suelo exterior definido hay una zona. Compruebe si es correcto");
    }
    // The next kind of the same side replaces it.
    const int antes = static_cast<int>(hijos<Muro>(s).size());
    e.forjados().pulsar({2, 3, 0});
    EXPECT_EQ(static_cast<int>(hijos<Muro>(s).size()), antes) << c.tipo;
    e.forjados().btnFin2Click();
    EXPECT_FALSE(e.modo(Interruptor::Forjado));
  }
}

TEST_F(ForjadosTest, RechazosQueConservanElForjadoAnterior) {
  struct Caso {
    bool chileno;
    int tipo;
    const char* planta;
    const char* texto;
  };
  const Caso casos[] = {
      {false, 0, "P1", "Seleccione el tipo de forjado a crear"},
      {true, 0, "P1", "Seleccione el tipo de losa a crear"},
      {false, 2, "P1", "No es posible crear un suelo interior en una planta que no tiene planta anterior"},
      {false, 5, "P2", "No se ha encontrado el espacio al que da el Techo interior. No se creará ningún Techo"},
  };
  for (const Caso& c : casos) {
    Idioma::dameInstancia()->ponIdioma(c.chileno ? Idioma::kChileno : Idioma::kEspanol);
    Espacio* s = std::string(c.planta) == "P1" ? s1 : s3;
    for (Muro* m : hijos<Muro>(s)) s->quitarMuro(m);
    muro<ParedContactoTerreno>(s, s->dameNombre() + "_Suelo", "SUELO");
    muro<ParedExterior>(s, s->dameNombre() + "_Techo", "TECHO");
    Editor3D& e = crear(c.planta);
    e.forjados().btnForjadosClick();
    if (c.tipo) e.forjados().elegirTipoForjado(c.tipo);
    e.forjados().pulsar({2, 3, 0});
    EXPECT_EQ(avisos.ultimo().texto, c.texto);
    EXPECT_EQ(hijos<Muro>(s).size(), 2u) << c.texto;
  }
  // A multiplied space, in both languages.
  s1->ponAtributoEntero("Multiplicado", 1);
  for (bool cl : {false, true}) {
    Idioma::dameInstancia()->ponIdioma(cl ? Idioma::kChileno : Idioma::kEspanol);
    Editor3D& e = crear("P1");
    e.forjados().btnForjadosClick();
    e.forjados().elegirTipoForjado(1);
    e.forjados().pulsar({2, 3, 0});
    EXPECT_EQ(avisos.ultimo().texto, cl ? "Imposible añadir Losa. El Espacio seleccionado está Multiplicado"
                                        : "Imposible añadir Forjado. El Espacio seleccionado está Multiplicado");
  }
}

TEST_F(ForjadosTest, ForjadoManualParaElEspacioElegido) {
  Editor3D& e = crear("P1");
  e.forjados().btnForjadosClick();
  e.forjados().btnForjadoManualClick();
  e.forjados().elegirTipoForjado(3);
  // A vertex both spaces share: the user picks S2.
  eleccion = "S2";
  e.forjados().pulsar({5, 0, 0});
  EXPECT_EQ(ofrecidos, (std::vector<std::string>{"S1", "S2"}));
  EXPECT_TRUE(e.enCurso().espacioAsignado);
  // A point on no marker adds nothing.
  e.forjados().pulsar({7, 3, 0});
  e.forjados().pulsar({10, 0, 0});
  e.forjados().pulsar({10, 6, 0});
  EXPECT_EQ(e.enCurso().numPuntos, 3);
  const int codigo = e.forjados().forjadoAbierto(HerramientaForjados::GrupoForjado::Exterior);
  ASSERT_NE(codigo, 0);
  e.forjados().btnFin2Click();
  EXPECT_FALSE(e.modo(Interruptor::Forjado));
  std::vector<Muro*> nuevos;
  for (Muro* m : hijos<Muro>(s2))
    if (m->dameNombre().rfind("S2F", 0) == 0) nuevos.push_back(m);
  ASSERT_EQ(nuevos.size(), 1u);
  EXPECT_EQ(nuevos[0]->dameTipo(), ParedExterior::TIPO);
  EXPECT_EQ(texto(nuevos[0], "Construcción"), "FE") << "the exterior slabs' construction";
  EXPECT_EQ(nuevos[0]->dameVertices().size(), 3u);
  EXPECT_TRUE(enEscena(nuevos[0]->dameCodigoUnico()));

  // Two points: "Fin" refuses the element and the tool stays on; no
  // choice made: no element.
  e.forjados().btnForjadosClick();
  e.forjados().elegirTipoForjado(1);
  e.forjados().pulsar({0, 0, 0});
  e.forjados().pulsar({0, 6, 0});
  e.forjados().btnFin2Click();
  EXPECT_EQ(avisos.ultimo().texto, "El elemento definido no es correcto");
  EXPECT_TRUE(e.modo(Interruptor::Forjado));
  EXPECT_EQ(hijos<Muro>(s1).size(), 0u);
  eleccion.clear();
  e.forjados().pulsar({5, 6, 0});
  EXPECT_FALSE(e.enCurso().espacioAsignado);
  EXPECT_EQ(hijos<Muro>(s1).size() + hijos<Muro>(s2).size(), 1u);
}

TEST_F(ForjadosTest, ElTipoElegidoTerminaElForjadoManual) {
  Editor3D& e = crear("P1");
  e.forjados().btnForjadosClick();
  e.forjados().btnForjadoManualClick();
  e.forjados().elegirTipoForjado(7);
  for (PuntoEscena q : {PuntoEscena{0, 0, 0}, PuntoEscena{5, 0, 0}, PuntoEscena{5, 6, 0}, PuntoEscena{0, 6, 0}}) {
    eleccion = "S1";
    e.forjados().pulsar(q);
  }
  const int codigo = e.forjados().forjadoAbierto(HerramientaForjados::GrupoForjado::Interior);
  ASSERT_NE(codigo, 0);
  e.forjados().elegirTipoForjado(8);
  EXPECT_EQ(e.forjados().tipoForjado(), 8);
  EXPECT_TRUE(e.enCurso().primerPunto);
  const std::vector<Muro*> muros = hijos<Muro>(s1);
  ASSERT_EQ(muros.size(), 1u);
  EXPECT_EQ(texto(muros[0], "TipoParamento"), "ADIABATICO");
  EXPECT_EQ(texto(muros[0], "Construcción"), "PI");
  EXPECT_EQ(muros[0]->dameVertices().size(), 4u);
}

TEST_F(ForjadosTest, ManualOIgualAlEspacio) {
  Editor3D& e = crear("P1");
  EXPECT_TRUE(e.control("btnForjadoAutomatico").abajo);
  e.forjados().btnForjadoManualClick();
  EXPECT_TRUE(e.forjados().forjadoManual());
  EXPECT_TRUE(e.control("btnForjadoManual").abajo);
  EXPECT_FALSE(e.control("btnForjadoAutomatico").abajo);
  // A slab drawn by hand with two vertices is discarded.
  auto* corto = new ParedInterior("FI1");
  s1->anadirHijo(corto);
  Coordenadas dos;
  dos.redimensionar(2);
  dos.ponPunto(0, 0, 0, 0);
  dos.ponPunto(1, 1, 0, 0);
  corto->ponPuntosSinDerivar(dos);
  e.forjados().ponTipoForjado(2);
  e.forjados().ponForjadoAbierto(HerramientaForjados::GrupoForjado::Interior, codigo(corto));
  const int cCorto = codigo(corto);
  e.forjados().btnForjadoAutomaticoClick();
  EXPECT_EQ(buscarElemento(cCorto), nullptr);
  EXPECT_EQ(e.forjados().forjadoAbierto(HerramientaForjados::GrupoForjado::Interior), 0);
  EXPECT_FALSE(e.forjados().forjadoManual());
  EXPECT_TRUE(e.control("btnForjadoAutomatico").abajo);
  // With three, an adiabatic ceiling gets its geometry and its kind.
  e.forjados().btnForjadoManualClick();
  auto* techo = new ParedInterior("FI2");
  s1->anadirHijo(techo);
  Coordenadas tres;
  tres.redimensionar(3);
  tres.ponPunto(0, 0, 0, 3);
  tres.ponPunto(1, 4, 0, 3);
  tres.ponPunto(2, 4, 4, 3);
  techo->ponPuntosSinDerivar(tres);
  e.forjados().ponTipoForjado(8);
  e.forjados().ponForjadoAbierto(HerramientaForjados::GrupoForjado::Interior, codigo(techo));
  e.forjados().btnForjadoAutomaticoClick();
  EXPECT_EQ(texto(techo, "TipoParamento"), "ADIABATICO");
  EXPECT_TRUE(enEscena(codigo(techo)));
  EXPECT_EQ(e.forjados().forjadoAbierto(HerramientaForjados::GrupoForjado::Interior), 0)
      << "finished, it is no longer open";
}

// --- The space under a plan point, where an interior slab finds its neighbour ----------------

class EspacioEnPuntoTest : public pruebas::EdificioPrueba {};

TEST_F(EspacioEnPuntoTest, EsElDeSuContornoColocado) {
  Planta* p = planta("P1", "0", {{0, 0}, {8, 0}, {8, 3}, {0, 3}});
  Espacio* a = espacio(p, "A", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
  // B's outline is A's, placed 4 m east: the two touch along x = 4 only.
  contorno("B_Pol", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
  auto* b = new Espacio("B");
  p->anadirHijo(b);
  b->ponAtributoTexto("Poligono", "B_Pol");
  b->ponAtributoTexto("Altura", "3");
  b->ponAtributoTexto("X", "4");
  b->calcularGeometria();
  ASSERT_FLOAT_EQ(b->dameCoordenadas()->dameX(1), 8);

  struct Caso {
    float x, y;
    const char* espacio;
  };
  const Caso casos[] = {{2, 1, "A"}, {6, 1, "B"}, {7.9f, 2.9f, "B"}, {4, 1, "A"}, {8, 1.5f, "B"},
                        {9, 1, nullptr}, {2, 4, nullptr}};
  for (const Caso& c : casos)
    EXPECT_EQ(espacioEnPunto("P1", c.x, c.y), c.espacio ? std::optional<std::string>(c.espacio) : std::nullopt)
        << c.x << "," << c.y;
  EXPECT_EQ(espacioEnPunto("P9", 2, 1), std::nullopt);
  // The building-wide lookup leaving A out finds B beyond the shared edge.
  std::string nombre;
  EXPECT_TRUE(ContactosEdificio::buscarEspacioQueContiene(*Edificio::dameInstancia(), "P1", "A", 6, 1, nombre, false));
  EXPECT_EQ(nombre, "B");

  // Their ground slabs touch along the shared edge, which neither counts
  // as exposed: 4 + 3 + 4 each.
  auto* sa = muro<ParedContactoTerreno>(a, "A_Suelo", "SUELO");
  auto* sb = muro<ParedContactoTerreno>(b, "B_Suelo", "SUELO");
  ContactosEdificio::calcularMurosCoincidentes(*Edificio::dameInstancia());
  EXPECT_NEAR(sa->calcularPerimetroExpuesto(), 11, 1e-4f);
  EXPECT_NEAR(sb->calcularPerimetroExpuesto(), 11, 1e-4f);
  EXPECT_NEAR(sa->damePerimetroGrupo(), 22, 1e-4f);
  EXPECT_NEAR(sb->dameAreaGrupo(), 24, 1e-4f);
}

}  // namespace
