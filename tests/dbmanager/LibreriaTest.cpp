// Exchange of items with a library file: the element picker (groups,
// filter, moves, only "Aceptar" hands the choice over), importing items
// with what they depend on, and writing chosen items to a library file.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

#include "dbmanager/TforLibreria.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "library/bdMateriales.h"
#include "platform/Ficheros.h"
#include "tests/dbmanager/InstalacionTesmo.h"

namespace {

using pruebas::InstalacionTesmo;

const std::vector<std::string> kMateriales = {"Opacos", "Materiales y productos"};
const std::vector<std::string> kCerramientos = {"Opacos", "Cerramientos y particiones interiores"};
const std::vector<std::string> kMarcos = {"Semitransparentes", "Marcos"};
const std::vector<std::string> kVidrios = {"Semitransparentes", "Vidrios"};
const std::vector<std::string> kHuecos = {"Semitransparentes", "Huecos y lucernarios"};

std::vector<std::string> textos(const QListWidget* l) {
  std::vector<std::string> v;
  for (int i = 0; i < l->count(); ++i) v.push_back(l->item(i)->text().toStdString());
  return v;
}

void marcar(QListWidget* l, const std::vector<std::string>& nombres) {
  l->clearSelection();
  for (const std::string& n : nombres) {
    const auto encontrados = l->findItems(QString::fromStdString(n), Qt::MatchExactly);
    ASSERT_EQ(encontrados.size(), 1) << n;
    encontrados.front()->setSelected(true);
    l->setCurrentItem(encontrados.front(), QItemSelectionModel::Select);
  }
}

class LibreriaTest : public InstalacionTesmo {
 protected:
  void SetUp() override {
    InstalacionTesmo::SetUp();
    formularios::instalarMostrador([this](QDialog& d) {
      auto* selector = dynamic_cast<TforLibreria*>(&d);
      EXPECT_NE(selector, nullptr);
      if (!selector) return int(QDialog::Rejected);
      ++selectores;
      if (enSelector) enSelector(*selector);
      return d.result();
    });
  }

  // A picker run that chooses the names and closes with "Aceptar" (or
  // "Cancelar").
  void elegir(std::vector<std::string> nombres, bool aceptar = true) {
    enSelector = [nombres, aceptar](TforLibreria& s) {
      marcar(s.lbNSeleccionados, nombres);
      s.btnAgregar->click();
      (aceptar ? s.btnAceptar : s.btnCancelar)->click();
    };
  }

  // "Cargar librería" of the catalogue on a category node.
  void importar(VistaGestorBD* c, const std::vector<std::string>& categoria) {
    c->formulario()->tvBaseDatos->setCurrentItem(nodo(c, categoria));
    dialogos.responder(catalogo);
    c->formulario()->pmCargarLibreria->trigger();
  }

  static std::string grupo(VistaGestorBD* c, int tipo, const std::string& nombre) {
    std::string g;
    if (ObjetoBase* e = c->baseDatos()->dameElemento(tipo, nombre)) e->dameAtributoTexto("Grupo", g);
    return g;
  }

  const std::string catalogo = std::string(VATRO_SOURCE_DIR) + "/data/Libreria/BDCatalogo.bdc";
  std::function<void(TforLibreria&)> enSelector;
  int selectores = 0;
};

TEST_F(LibreriaTest, ElSelectorAgrupaFiltraYMueve) {
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);
  std::vector<std::string> grupos, disponibles;
  enSelector = [&](TforLibreria& s) {
    EXPECT_EQ(s.windowTitle(), "Elementos de la librería");
    EXPECT_EQ(s.edTipo->text(), "Materiales y productos");
    EXPECT_FALSE(s.edTipo->isEnabled());
    for (int i = 0; i < s.cbGrupo->count(); ++i) grupos.push_back(s.cbGrupo->itemText(i).toStdString());
    EXPECT_EQ(s.cbGrupo->currentText(), "- Todos -");
    disponibles = textos(s.lbNSeleccionados);
    // A group filters the available names.
    s.cbGrupo->setCurrentText("Aislantes");
    const std::vector<std::string> aislantes = textos(s.lbNSeleccionados);
    EXPECT_FALSE(aislantes.empty());
    for (const std::string& n : aislantes) EXPECT_EQ(c->libreria()->dameElemento(13, n)->dameNombre(), n);
    // ">" and "<" with nothing marked change nothing.
    s.lbNSeleccionados->clearSelection();
    s.lbNSeleccionados->setCurrentItem(nullptr);
    s.btnAgregar->click();
    s.btnEliminar->click();
    EXPECT_TRUE(textos(s.lbSeleccionados).empty());
    EXPECT_EQ(textos(s.lbNSeleccionados), aislantes);
    // ">>" takes every name shown, and only those.
    s.btnAgregarTodo->click();
    EXPECT_EQ(textos(s.lbSeleccionados), aislantes);
    EXPECT_TRUE(textos(s.lbNSeleccionados).empty());
    // "<" gives back the marked one; "<<" the rest.
    marcar(s.lbSeleccionados, {aislantes.front()});
    s.btnEliminar->click();
    EXPECT_EQ(textos(s.lbNSeleccionados), (std::vector<std::string>{aislantes.front()}));
    EXPECT_EQ(textos(s.lbSeleccionados).size(), aislantes.size() - 1);
    s.btnEliminarTodo->click();
    EXPECT_TRUE(textos(s.lbSeleccionados).empty());
    s.cbGrupo->setCurrentText("- Todos -");
    EXPECT_EQ(textos(s.lbNSeleccionados), disponibles);
    s.btnCancelar->click();
  };
  importar(c, kMateriales);
  EXPECT_EQ(selectores, 1);
  ASSERT_GE(grupos.size(), 3u);
  EXPECT_EQ(grupos.front(), "- Todos -");
  EXPECT_TRUE(std::is_sorted(grupos.begin() + 1, grupos.end()));
  EXPECT_EQ(std::adjacent_find(grupos.begin(), grupos.end()), grupos.end());
  // Every material of the catalogue is offered, by name, in order.
  EXPECT_EQ(disponibles.size(), static_cast<std::size_t>(c->libreria()->dameMateriales()->dameNumeroHijos()));
  EXPECT_TRUE(std::is_sorted(disponibles.begin(), disponibles.end()));
}

TEST_F(LibreriaTest, SeImportaConLoQueNecesitaYSoloConAceptar) {
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);

  // "Cancelar" (or the close box) imports nothing, however much was chosen.
  elegir({"LP medio pie"}, false);
  importar(c, kMateriales);
  EXPECT_EQ(c->baseDatos()->dameElemento(13, "LP medio pie"), nullptr);
  EXPECT_FALSE(c->hayCambios());

  // A material whose full name differs from its name comes in, with its
  // node under its group.
  std::string completo;
  ASSERT_NE(c->libreria()->dameElemento(13, "LP medio pie"), nullptr);
  c->libreria()->dameElemento(13, "LP medio pie")->dameAtributoTexto("Nombre completo", completo);
  ASSERT_NE(completo, "LP medio pie");
  elegir({"LP medio pie"});
  importar(c, kMateriales);
  ASSERT_NE(c->baseDatos()->dameElemento(13, "LP medio pie"), nullptr);
  EXPECT_TRUE(c->hayCambios());
  const std::string grupoLP = grupo(c, 13, "LP medio pie");
  EXPECT_NE(nodo(c, {kMateriales[0], kMateriales[1], grupoLP, "LP medio pie"}), nullptr);
  float k = 0;
  c->baseDatos()->dameElemento(13, "LP medio pie")->dameAtributoReal("Conductividad", k);
  EXPECT_FLOAT_EQ(k, 0.567f);

  // A construction brings the materials it lacks, under their groups.
  const int materialesAntes = c->baseDatos()->dameMateriales()->dameNumeroHijos();
  elegir({"Fachada LP aislada MW"});
  importar(c, kCerramientos);
  ObjetoBase* fachada = c->baseDatos()->dameElemento(12, "Fachada LP aislada MW");
  ASSERT_NE(fachada, nullptr);
  std::vector<std::string> capas;
  fachada->dameAtributoLista("Materiales", capas);
  EXPECT_EQ(capas, (std::vector<std::string>{"Mortero 1600-1800", "LP medio pie", "MW 041", "LHD tabicon",
                                             "Enlucido yeso"}));
  EXPECT_EQ(c->baseDatos()->dameMateriales()->dameNumeroHijos(), materialesAntes + 4);
  for (const std::string& m : capas) {
    SCOPED_TRACE(m);
    ASSERT_NE(c->baseDatos()->dameElemento(13, m), nullptr);
    EXPECT_NE(nodo(c, {kMateriales[0], kMateriales[1], grupo(c, 13, m), m}), nullptr);
  }
  EXPECT_NE(nodo(c, {kCerramientos[0], kCerramientos[1], grupo(c, 12, "Fachada LP aislada MW"),
                     "Fachada LP aislada MW"}),
            nullptr);
  float u = 0;
  EXPECT_TRUE(dynamic_cast<Layers*>(fachada)->calcularU(u));
  // Again: nothing changes.
  const int cerramientos = c->baseDatos()->dameCerramientos()->dameNumeroHijos();
  const std::vector<std::string> ramaMateriales = hijos(nodo(c, kMateriales));
  importar(c, kCerramientos);
  EXPECT_EQ(c->baseDatos()->dameCerramientos()->dameNumeroHijos(), cerramientos);
  EXPECT_EQ(c->baseDatos()->dameMateriales()->dameNumeroHijos(), materialesAntes + 4);
  EXPECT_EQ(hijos(nodo(c, kMateriales)), ramaMateriales);

  // A window type whose frame is there brings only its glazing.
  elegir({"Metalico sin RPT"});
  importar(c, kMarcos);
  ASSERT_NE(c->baseDatos()->dameElemento(11, "Metalico sin RPT"), nullptr);
  const int marcos = c->baseDatos()->dameMarcos()->dameNumeroHijos();
  elegir({"Simple metalico sin RPT"});
  importar(c, kHuecos);
  ASSERT_NE(c->baseDatos()->dameElemento(16, "Simple metalico sin RPT"), nullptr);
  EXPECT_EQ(c->baseDatos()->dameMarcos()->dameNumeroHijos(), marcos);
  ASSERT_NE(c->baseDatos()->dameElemento(10, "Simple 4 mm"), nullptr);
  EXPECT_NE(nodo(c, {kVidrios[0], kVidrios[1], grupo(c, 10, "Simple 4 mm"), "Simple 4 mm"}), nullptr);
  for (const auto& v : avisos.vistos()) ADD_FAILURE() << v.texto;
}

TEST_F(LibreriaTest, UnaDependenciaQueFaltaNoCopiaNadaYLoDice) {
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);
  // A library whose window type names a frame it no longer holds (reading
  // makes a missing one; here it is taken away after).
  const std::string ruta = (tmp.ruta() / "Libreria" / "Rota.bdc").string();
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(std::string(VATRO_SOURCE_DIR) + "/tests/library/data/Pequena.bdc", texto));
  const std::string marco = "NAME-FRAME        = \"PVC dos camaras\"";
  texto.replace(texto.find(marco), marco.size(), "NAME-FRAME        = \"Marco perdido\"");
  texto.replace(texto.find("\"Ventana PVC\" = GAP"), 13, "\"Ventana nueva\"");
  ASSERT_TRUE(plataforma::escribirTexto(ruta, texto));
  c->cargarLibreria(ruta);
  bdLibreria* marcos = c->libreria()->dameMarcos();
  ASSERT_NE(marcos->dameItem("Marco perdido"), nullptr);
  marcos->eliminarHijo(marcos->dameItem("Marco perdido"));
  c->formulario()->tvBaseDatos->setCurrentItem(nodo(c, kHuecos));
  elegir({"Ventana nueva"});
  c->importarDeLibreria();
  EXPECT_EQ(c->baseDatos()->dameElemento(16, "Ventana nueva"), nullptr);
  EXPECT_EQ(c->baseDatos()->dameAcristalamientos()->dameNumeroHijos(), 1);
  EXPECT_EQ(c->baseDatos()->dameMarcos()->dameNumeroHijos(), 1);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El elemento Ventana nueva no se ha copiado: su origen no tiene Marco perdido.");

  // A new window type that names no glazing yet ("Ninguno") is copied as
  // it stands.
  avisos.olvidar();
  bdLibreria* huecos = c->baseDatos()->dameHuecos();
  ObjetoBase* nueva = huecos->dameItem(huecos->crearHijoNombre("Sin vidrio", 16, false));
  ASSERT_NE(nueva, nullptr);
  nueva->ponAtributoTexto("Acristalamiento", "Ninguno");
  nueva->ponAtributoTexto("Marco", "PVC dos camaras");
  GestorBD otra("Otra", bdLibreria::kUsuario);
  c->copiarElementos({"Sin vidrio"}, 16, *c->baseDatos(), otra);
  EXPECT_NE(otra.dameElemento(16, "Sin vidrio"), nullptr);
  EXPECT_NE(otra.dameElemento(11, "PVC dos camaras"), nullptr);
  EXPECT_EQ(otra.dameAcristalamientos()->dameNumeroHijos(), 0);
  EXPECT_TRUE(avisos.vistos().empty());
}

TEST_F(LibreriaTest, LoImportadoDeUnCatalogoEsPropioDeLaBaseDeDatos) {
  // Catalogue items (LIBRARY = YES) copied into a user database become its
  // own: they can be edited and deleted there like any other.
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);
  const std::string ruta = (tmp.ruta() / "Libreria" / "Catalogo.bdc").string();
  ASSERT_TRUE(plataforma::escribirTexto(
      ruta,
      "TEMPLARY = STANDARD\n"
      "\"Cat EPS\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.05\n CONDUCTIVITY = 0.038\n"
      " GROUP = \"Aislantes\"\n LIBRARY = YES\n ..\n"
      "\"Cat Vidrio\" = GLASS-TYPE\n GROUP = \"Dobles\"\n SHADING-COEF = 0.8\n LIBRARY = YES\n ..\n"
      "\"Cat Marco\" = NAME-FRAME\n GROUP = \"PVC\"\n FRAME-CONDUCT = 2.2\n LIBRARY = YES\n ..\n"
      "\"Cat Ventana\" = GAP\n GLASS-TYPE = \"Cat Vidrio\"\n NAME-FRAME = \"Cat Marco\"\n LIBRARY = YES\n ..\n"));
  c->cargarLibreria(ruta);
  ASSERT_NE(c->libreria()->dameElemento(16, "Cat Ventana"), nullptr);
  ASSERT_TRUE(c->libreria()->dameElemento(16, "Cat Ventana")->esLibreria());
  ASSERT_TRUE(c->libreria()->dameElemento(13, "Cat EPS")->esLibreria());
  c->formulario()->tvBaseDatos->setCurrentItem(nodo(c, kHuecos));
  elegir({"Cat Ventana"});
  c->importarDeLibreria();
  c->formulario()->tvBaseDatos->setCurrentItem(nodo(c, kMateriales));
  elegir({"Cat EPS"});
  c->importarDeLibreria();
  GestorBD* bd = c->baseDatos();
  for (const auto& [tipo, nombre] : std::vector<std::pair<int, std::string>>{
           {16, "Cat Ventana"}, {10, "Cat Vidrio"}, {11, "Cat Marco"}, {13, "Cat EPS"}}) {
    SCOPED_TRACE(nombre);
    ObjetoBase* item = bd->dameElemento(tipo, nombre);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->esLibreria());
  }
  EXPECT_TRUE(bd->eliminarElemento(13, "Cat EPS"));
  EXPECT_TRUE(bd->eliminarElemento(16, "Cat Ventana"));
  EXPECT_TRUE(bd->eliminarElemento(10, "Cat Vidrio"));
  EXPECT_TRUE(bd->eliminarElemento(11, "Cat Marco"));
  // The library itself keeps its marks.
  EXPECT_TRUE(c->libreria()->dameElemento(13, "Cat EPS")->esLibreria());
  for (const auto& v : avisos.vistos()) ADD_FAILURE() << v.texto;
}

TEST_F(LibreriaTest, GuardarLibreriaEscribeLoElegidoConSusDependencias) {
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);
  TforGestorBD* f = c->formulario();
  f->tvBaseDatos->setCurrentItem(nodo(c, kCerramientos));
  const std::string ruta = (tmp.ruta() / "Libreria" / "Nueva.bdc").string();
  dialogos.responder(ruta);
  elegir({"Fachada"});
  f->pmnuGuardarLibreria->trigger();
  ASSERT_EQ(dialogos.pedidos().size(), 2u);
  EXPECT_EQ(dialogos.pedidos().back().titulo, "Guardar a librería");
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(ruta, texto));
  EXPECT_NE(texto.find("TEMPLARY = USER"), std::string::npos);
  EXPECT_EQ(texto.find("CAMBIO"), std::string::npos);
  std::string bytes;
  ASSERT_TRUE(plataforma::leerBytes(ruta, bytes));
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);

  GestorBD leida("Leida", bdLibreria::kUsuario);
  leida.leerFichero(ruta);
  std::vector<std::string> n;
  leida.dameCerramientos()->dameNombresHijos(n);
  EXPECT_EQ(n, (std::vector<std::string>{"Fachada"}));
  n.clear();
  leida.dameMateriales()->dameNombresHijos(n);
  EXPECT_EQ(n, (std::vector<std::string>{"Ladrillo perforado", "Camara aire", "EPS"}));
  EXPECT_EQ(leida.dameHuecos()->dameNumeroHijos(), 0);
  for (const char* m : {"Ladrillo perforado", "Camara aire", "EPS"}) {
    SCOPED_TRACE(m);
    for (const char* a : {"Nombre completo", "Grupo", "Conductividad", "Resistencia", "Espesor"}) {
      std::string antes, despues;
      c->baseDatos()->dameElemento(13, m)->dameAtributoTexto(a, antes);
      leida.dameElemento(13, m)->dameAtributoTexto(a, despues);
      EXPECT_EQ(antes, despues) << a;
    }
  }
  std::vector<std::string> antes, despues;
  c->baseDatos()->dameElemento(12, "Fachada")->dameAtributoLista("Espesores", antes);
  leida.dameElemento(12, "Fachada")->dameAtributoLista("Espesores", despues);
  EXPECT_EQ(antes, despues);

  // Onto a standard library: message 64, no picker, nothing written.
  const std::string estandar = (tmp.ruta() / "Libreria" / "Cat.bdc").string();
  std::filesystem::copy_file(catalogo, estandar);
  std::string original;
  ASSERT_TRUE(plataforma::leerBytes(estandar, original));
  dialogos.responder(estandar);
  avisos.olvidar();
  f->pmnuGuardarLibreria->trigger();
  EXPECT_EQ(selectores, 1);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "La librería Cat es estándar.\n");
  std::string ahora;
  ASSERT_TRUE(plataforma::leerBytes(estandar, ahora));
  EXPECT_EQ(ahora, original);

  // A library with a record that cannot be read is left whole.
  const std::string rota = (tmp.ruta() / "Libreria" / "Rota.bdc").string();
  const std::string contenido =
      "TEMPLARY = USER\n\"A\" = MATERIAL\n CONDUCTIVITY = 0.1\n ..\n\"A\" = MATERIAL\n CONDUCTIVITY = 0.2\n ..\n";
  ASSERT_TRUE(plataforma::escribirTexto(rota, contenido));
  ASSERT_TRUE(plataforma::leerBytes(rota, original));
  dialogos.responder(rota);
  avisos.olvidar();
  f->pmnuGuardarLibreria->trigger();
  EXPECT_EQ(selectores, 1);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto,
            "El fichero " + rota + " no se ha leído entero:\nMATERIAL: A no se ha cargado correctamente. (línea 5)");
  ASSERT_TRUE(plataforma::leerBytes(rota, ahora));
  EXPECT_EQ(ahora, original);

  // A file that cannot be written: message 0 with its path.
  const std::string imposible = (tmp.ruta() / "no-existe" / "L.bdc").string();
  dialogos.responder(imposible);
  avisos.olvidar();
  f->pmnuGuardarLibreria->trigger();
  EXPECT_EQ(selectores, 2);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find(imposible), std::string::npos);
}

TEST_F(LibreriaTest, ExportarXMLDelMenu) {
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);
  const std::string ruta = (tmp.ruta() / "X.xml").string();
  dialogos.responder(ruta);
  principal->mnuXML->trigger();
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(ruta, texto));
  EXPECT_NE(texto.find("<DATABASE>"), std::string::npos);
  EXPECT_TRUE(avisos.vistos().empty());
  // A name typed without extension whose ".xml" exists is replaced only
  // after a yes.
  ASSERT_TRUE(plataforma::escribirTexto(ruta, "antes"));
  dialogos.responder((tmp.ruta() / "X").string());
  avisos.responder(plataforma::Respuesta::No);
  principal->mnuXML->trigger();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El fichero " + ruta + " ya existe.\n¿Desea reemplazarlo?");
  ASSERT_TRUE(plataforma::leerTexto(ruta, texto));
  EXPECT_EQ(texto, "antes");
  dialogos.responder((tmp.ruta() / "X").string());
  avisos.responder(plataforma::Respuesta::Si);
  principal->mnuXML->trigger();
  ASSERT_TRUE(plataforma::leerTexto(ruta, texto));
  EXPECT_NE(texto.find("<DATABASE>"), std::string::npos);

  const std::string imposible = (tmp.ruta() / "no-existe" / "X.xml").string();
  dialogos.responder(imposible);
  avisos.olvidar();
  principal->mnuXML->trigger();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find(imposible), std::string::npos);
}

// VATRO_FOTOS=<folder>: a picture of the element picker and of the
// group-name dialog, to look at.
TEST_F(LibreriaTest, FotosDeLosDialogos) {
  const char* carpeta = std::getenv("VATRO_FOTOS");
  if (!carpeta) GTEST_SKIP() << "VATRO_FOTOS names no folder";
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);
  formularios::instalarMostrador([carpeta](QDialog& d) {
    if (auto* s = dynamic_cast<TforLibreria*>(&d)) {
      s->cbGrupo->setCurrentText("Aislantes");
      marcar(s->lbNSeleccionados, {textos(s->lbNSeleccionados).front()});
      s->btnAgregar->click();
    }
    d.adjustSize();
    d.show();
    QApplication::processEvents();
    const char* nombre = dynamic_cast<TforLibreria*>(&d) ? "/tesmo-selector-libreria.png" : "/tesmo-nombre-grupo.png";
    EXPECT_TRUE(d.grab().save(QString(carpeta) + nombre));
    return int(QDialog::Rejected);
  });
  importar(c, kMateriales);
  c->formulario()->pmnuCGMat->trigger();
}

}  // namespace
