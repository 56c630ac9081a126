// Opening and saving databases: a database per window, the change flag
// of each window, the file a save writes and what a failed or refused save
// leaves, and the exit.
#include <QLineEdit>
#include <QMdiArea>

#include <filesystem>

#include "core/Cambios.h"
#include "library/Acristalamiento.h"
#include "library/bdAcristalamientos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"
#include "platform/Ficheros.h"
#include "tests/dbmanager/InstalacionTesmo.h"

namespace {

namespace fs = std::filesystem;
using plataforma::Respuesta;
using pruebas::InstalacionTesmo;

class GuardarTest : public InstalacionTesmo {
 protected:
  std::string leer(const std::string& ruta) const {
    std::string bytes;
    plataforma::leerBytes(ruta, bytes);
    return bytes;
  }
  static std::vector<std::string> materiales(VistaGestorBD* c) {
    std::vector<std::string> n;
    c->baseDatos()->dameMateriales()->dameNombresHijos(n);
    return n;
  }
  // A new density and "Aceptar" on the page of the first material.
  static void editarMaterial(VistaGestorBD* c) {
    c->formulario()->tvBaseDatos->setCurrentItem(
        nodo(c, {"Opacos", "Materiales y productos", "Fabricas de ladrillo", "Ladrillo perforado"}));
    c->formulario()->edDensidad->setText("1100");
    c->aceptarPagina(13);
  }
};

TEST_F(GuardarTest, CadaVentanaTieneSuBaseDeDatosYSuMarcaDeCambios) {
  VistaGestorBD* uno = abrir(fixture("Uno.bdc"));
  ASSERT_NE(uno, nullptr);
  editarMaterial(uno);
  EXPECT_TRUE(uno->hayCambios());
  principal->mnuNuevoClick();
  VistaGestorBD* nuevo = principal->controladorActivo();
  ASSERT_NE(nuevo, nullptr);
  EXPECT_NE(nuevo, uno);
  EXPECT_TRUE(materiales(nuevo).empty());
  EXPECT_EQ(hijos(nodo(nuevo, {"Opacos", "Materiales y productos"})), std::vector<std::string>{});
  EXPECT_EQ(raiz(nuevo)->text(0), "Proyecto: ");
  EXPECT_EQ(nuevo->formulario()->windowTitle(), "Base de datos - ");
  // Opening another clears no other window's changes.
  VistaGestorBD* dos = abrir(fixture("Dos.bdc"));
  EXPECT_TRUE(uno->hayCambios());
  EXPECT_NE(uno->baseDatos()->dameMateriales(), dos->baseDatos()->dameMateriales());
  // The open project's lists are not the windows'.
  EXPECT_EQ(bdMateriales::existente(bdLibreria::kPrograma), nullptr);
  EXPECT_EQ(GestorBD::existenteDelProyecto(), nullptr);
  // The second goes; the first keeps its lists and still asks.
  cerrarVentana(dos);
  EXPECT_TRUE(dos->estaCerrada());
  EXPECT_EQ(materiales(uno).size(), 4u);
  EXPECT_EQ(avisos.cuantos(), 0u);
  avisos.responder(Respuesta::Cancelar);
  cerrarVentana(uno);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "¿Desea guardar los cambios?");
  EXPECT_EQ(avisos.ultimo().botones, plataforma::Botones::SiNoCancelar);
  EXPECT_FALSE(uno->estaCerrada());
  EXPECT_NE(uno->subventana(), nullptr);
  EXPECT_EQ(bdMateriales::existente(bdLibreria::kPrograma), nullptr);
}

TEST_F(GuardarTest, UnGuardadoEscribeLasMarcasYLaBaseYSeRepiteByteAByte) {
  const std::string ruta = fixture("X.bdc");
  VistaGestorBD* c = abrir(ruta);
  editarMaterial(c);
  principal->mnuGuardarClick();
  EXPECT_FALSE(c->hayCambios());
  const std::string primero = leer(ruta);
  EXPECT_EQ(primero.rfind("$\r\nCAMBIO = SI\r\nCAMBIO-MURVANE = SI\r\n", 0), 0u) << primero.substr(0, 60);
  EXPECT_NE(primero.find("TEMPLARY = USER"), std::string::npos);
  EXPECT_NE(primero.find("\"PT frente forjado\" = BRIDGE"), std::string::npos);
  EXPECT_FALSE(fs::exists(ruta + ".tmp~"));
  // Reopened and saved again: the same bytes.
  cerrarVentana(c);
  VistaGestorBD* otra = abrir(ruta);
  EXPECT_EQ(materiales(otra), (std::vector<std::string>{"Ladrillo perforado", "Camara aire", "EPS", "Mortero"}));
  ASSERT_TRUE(otra->guardar(ruta));
  EXPECT_EQ(leer(ruta), primero);
  // Nothing to save: closing asks nothing.
  cerrarVentana(otra);
  EXPECT_TRUE(otra->estaCerrada());
  EXPECT_EQ(avisos.cuantos(), 0u);
}

// Writing a construction the project does not use leaves its material's
// mark as the file gave it: the material is still free to be renamed, and
// a second save writes what the first one did.
TEST_F(GuardarTest, UnGuardadoNoMarcaComoUsadoLoQueNoLoEra) {
  const std::string ruta = fixture("X.bdc");
  std::string texto = leer(ruta);
  const std::string tabique = "MATERIAL     = (\"Ladrillo perforado\")";
  const std::size_t p = texto.find(tabique);
  ASSERT_NE(p, std::string::npos);
  texto.replace(p, tabique.size(), "MATERIAL     = (\"Mortero\")");
  plataforma::escribirBytes(ruta, texto);
  VistaGestorBD* c = abrir(ruta);
  ObjetoBase* mortero = c->baseDatos()->dameElemento(13, "Mortero");
  ASSERT_NE(mortero, nullptr);
  ASSERT_FALSE(mortero->esUtilizado());
  ASSERT_TRUE(c->guardar(ruta));
  const std::string primero = leer(ruta);
  EXPECT_FALSE(mortero->esUtilizado());
  ASSERT_TRUE(c->guardar(ruta));
  EXPECT_EQ(leer(ruta), primero);
  const std::size_t registro = primero.find("\"Mortero\" = MATERIAL");
  ASSERT_NE(registro, std::string::npos);
  const std::size_t util = primero.find("UTIL", registro);
  EXPECT_EQ(primero.compare(util, 19, "UTIL          =  NO"), 0) << primero.substr(util, 20);
}

TEST_F(GuardarTest, UnMaterialYUnCerramientoDeUnNombreSobreviven) {
  const std::string ruta = tmp.escribir(
      "Mismo.bdc",
      "TEMPLARY = USER\n\"Igual\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.1\n CONDUCTIVITY = 0.5\n"
      " GROUP = \"G\"\n ..\n\"Igual\" = LAYERS\n GROUP = \"C\"\n MATERIAL = (\"Igual\")\n THICKNESS = (0.1)\n ..\n");
  VistaGestorBD* c = abrir(ruta);
  ASSERT_TRUE(c->guardar(ruta));
  cerrarVentana(c);
  VistaGestorBD* otra = abrir(ruta);
  EXPECT_NE(otra->baseDatos()->dameElemento(13, "Igual"), nullptr);
  EXPECT_NE(otra->baseDatos()->dameElemento(12, "Igual"), nullptr);
  EXPECT_EQ(hijos(nodo(otra, {"Opacos", "Cerramientos y particiones interiores", "C"})),
            std::vector<std::string>{"Igual"});
}

TEST_F(GuardarTest, UnVidrioSinFactorSolarNoSeGuarda) {
  const std::string ruta = fixture("X.bdc");
  const std::string antes = leer(ruta);
  VistaGestorBD* c = abrir(ruta);
  c->baseDatos()->dameAcristalamientos()->crearHijoNombre("Sin g", 10, false);
  ASSERT_FALSE(c->vidriosCompletos());
  editarMaterial(c);
  principal->mnuGuardarClick();
  dialogos.responder(tmp.fichero("Otro.bdc"));
  principal->mnuGuardarcomoClick();
  ASSERT_EQ(avisos.cuantos(), 2u);
  EXPECT_EQ(avisos.ultimo().texto,
            "Existen acristalamientos sin el factor solar definido\nPor favor completelos para continuar");
  EXPECT_EQ(leer(ruta), antes);
  EXPECT_FALSE(fs::exists(tmp.fichero("Otro.bdc")));
  // The close prompt's Yes keeps the window open.
  avisos.responder(Respuesta::Si);
  cerrarVentana(c);
  EXPECT_FALSE(c->estaCerrada());
  EXPECT_TRUE(c->hayCambios());
  EXPECT_EQ(leer(ruta), antes);
}

TEST_F(GuardarTest, UnGuardadoQueNoPuedeEscribirNoPierdeNada) {
  // A folder in the way of the file written beside: the write fails as in
  // an unwritable folder, whoever runs the test.
  const std::string ruta = fixture("X.bdc");
  const std::string antes = leer(ruta);
  VistaGestorBD* c = abrir(ruta);
  editarMaterial(c);
  fs::create_directory(ruta + ".tmp~");
  tmp.escribir("X.bdc.tmp~/dentro", "");
  EXPECT_FALSE(c->guardar(ruta));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: " + ruta + ".\n");
  EXPECT_TRUE(c->hayCambios());
  EXPECT_EQ(leer(ruta), antes);
  // A file marked read-only is not written over either, though its folder
  // would let the file beside it take its place.
  fs::remove_all(ruta + ".tmp~");
  fs::permissions(ruta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(c->guardar(ruta));
  ASSERT_EQ(avisos.cuantos(), 2u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: " + ruta + ".\n");
  EXPECT_TRUE(c->hayCambios());
  EXPECT_EQ(leer(ruta), antes);
  EXPECT_FALSE(fs::exists(ruta + ".tmp~"));
  // The prompt's Yes with the failing save keeps the window and its data.
  avisos.responder(Respuesta::Si);
  cerrarVentana(c);
  EXPECT_FALSE(c->estaCerrada());
  EXPECT_EQ(materiales(c).size(), 4u);
}

TEST_F(GuardarTest, UnaVentanaSinFicheroPideUnNombreYLoConserva) {
  principal->mnuNuevoClick();
  VistaGestorBD* c = principal->controladorActivo();
  c->baseDatos()->dameMateriales()->crearHijoNombre("Mat", 13, false);
  c->crearElemento(13);  // no group selected: nothing created
  EXPECT_FALSE(c->hayCambios());
  c->formulario()->tvBaseDatos->setCurrentItem(nodo(c, {"Opacos", "Materiales y productos"}));
  c->crearElemento(13);
  EXPECT_TRUE(c->hayCambios());
  // "Guardar" cancelled: nothing written, nothing shown.
  dialogos.cancelar();
  principal->mnuGuardarClick();
  ASSERT_EQ(dialogos.pedidos().size(), 1u);
  EXPECT_EQ(dialogos.pedidos()[0].filtro, "Ficheros BDC (*.bdc)|*.BDC");
  EXPECT_TRUE(avisos.vistos().empty());
  // The prompt's Yes with the dialog cancelled keeps the window.
  avisos.responder(Respuesta::Si);
  dialogos.cancelar();
  cerrarVentana(c);
  EXPECT_FALSE(c->estaCerrada());
  // "Guardar como " names it; "Guardar" writes there from then on.
  dialogos.responder(tmp.fichero("Nueva"));
  principal->mnuGuardarcomoClick();
  EXPECT_EQ(c->dameFicheroGuardado(), tmp.fichero("Nueva.bdc"));
  EXPECT_EQ(c->formulario()->windowTitle(), "Nueva");
  EXPECT_EQ(raiz(c)->text(0), "Proyecto: Nueva");
  EXPECT_TRUE(fs::exists(tmp.fichero("Nueva.bdc")));
  fs::remove(tmp.fichero("Nueva.bdc"));
  principal->mnuGuardarClick();
  EXPECT_TRUE(fs::exists(tmp.fichero("Nueva.bdc")));
  EXPECT_EQ(dialogos.pedidos().size(), 3u);
}

// A name typed without extension takes ".bdc"; the dialog asked only about
// the name as typed, so an existing "Vieja.bdc" is replaced only after a yes.
TEST_F(GuardarTest, GuardarComoPreguntaAntesDeReemplazarElFicheroConExtension) {
  const std::string vieja = tmp.escribir("Vieja.bdc", "x\n");
  principal->mnuNuevoClick();
  VistaGestorBD* c = principal->controladorActivo();
  avisos.responder(Respuesta::No);
  dialogos.responder(tmp.fichero("Vieja"));
  principal->mnuGuardarcomoClick();
  EXPECT_EQ(avisos.ultimo().texto, "El fichero " + vieja + " ya existe.\n¿Desea reemplazarlo?");
  EXPECT_EQ(leer(vieja), "x\n");
  EXPECT_TRUE(c->dameFicheroGuardado().empty());
  avisos.responder(Respuesta::Si);
  dialogos.responder(tmp.fichero("Vieja"));
  principal->mnuGuardarcomoClick();
  EXPECT_EQ(c->dameFicheroGuardado(), vieja);
  EXPECT_NE(leer(vieja), "x\n");
}

TEST_F(GuardarTest, UnFicheroQueNoEsBaseDeDatosNoSeSobrescribe) {
  const std::string xml = tmp.escribir("lib.xml", "<DATABASE></DATABASE>\n");
  VistaGestorBD* c = abrir(xml);
  EXPECT_EQ(raiz(c)->text(0), "Proyecto: lib");
  EXPECT_TRUE(materiales(c).empty());
  dialogos.responder(tmp.fichero("lib.bdc"));
  principal->mnuGuardarClick();
  EXPECT_EQ(leer(xml), "<DATABASE></DATABASE>\n");
  EXPECT_TRUE(fs::exists(tmp.fichero("lib.bdc")));
}

TEST_F(GuardarTest, LaSalidaSeDetieneEnLaPrimeraVentanaQueSeQueda) {
  VistaGestorBD* uno = abrir(fixture("Uno.bdc"));
  VistaGestorBD* dos = abrir(fixture("Dos.bdc"));
  VistaGestorBD* tres = abrir(fixture("Tres.bdc"));
  editarMaterial(uno);
  editarMaterial(dos);
  // Three is closed, two stays (Cancel): one is never asked.
  avisos.responder(Respuesta::Cancelar);
  EXPECT_FALSE(principal->close());
  EXPECT_TRUE(tres->estaCerrada());
  EXPECT_FALSE(dos->estaCerrada());
  EXPECT_FALSE(uno->estaCerrada());
  EXPECT_EQ(avisos.cuantos(), 1u);
  // The commands now act on a window still open.
  EXPECT_NE(principal->controladorActivo(), nullptr);
  EXPECT_NE(principal->controladorActivo(), tres);
  // No to both: the main window closes.
  avisos.responder(Respuesta::No);
  avisos.responder(Respuesta::No);
  EXPECT_TRUE(principal->close());
  EXPECT_TRUE(uno->estaCerrada());
  EXPECT_EQ(avisos.cuantos(), 3u);
}

}  // namespace
