// The main window's project life cycle over the project file: save with its
// dialog, open by path and by dialog, the question before an open, and the
// project's names.
#include "tests/app/InstalacionVentana.h"

#include <QAction>

#include "app/CicloVatro.h"
#include "model/Planta.h"

namespace {

namespace fs = std::filesystem;

class CicloVatroTest : public pruebas::InstalacionVentana {
 protected:
  // The window with its own project life cycle.
  TforVentanaPrincipal& crearConCiclo() {
    for (const char* f : {"fdefault", "defectos.inp", "Codigos.ini", "COF.LIB"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / f, tmp.ruta() / "Libreria" / f,
                    fs::copy_options::overwrite_existing);
    fs::create_directories(tmp.ruta() / "Proyectos" / "Casa Vieja");
    ventana = std::make_unique<TforVentanaPrincipal>(TforVentanaPrincipal::Servicios{&ventanas, nullptr, &codigos});
    ventana->esperaImagenInicio = 0;
    ventana->mostrarModal = [this](QDialog& d) { modales.push_back(&d); };
    EXPECT_TRUE(ventana->FormCreate());
    Edificio::dameInstancia()->anadirHijo(new Planta("P1"));
    avisos.olvidar();
    return *ventana;
  }
  std::string proyecto(const std::string& nombre) const { return (tmp.ruta() / "Proyectos" / nombre).string(); }
};

TEST_F(CicloVatroTest, GuardarConSuDialogoYSusNombres) {
  TforVentanaPrincipal& v = crearConCiclo();
  Cambios::dameInstancia()->ponAtributoLogico("Cambios", true);
  dialogos.cancelar();
  EXPECT_FALSE(v.btnGuardarClick());
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado("Cambios"));

  // The results follow the project to its new name.
  fs::create_directories(tmp.ruta() / "Resultados");
  v.nombreObjeto = "AntesO";
  v.nombreReferencia = "AntesR";
  tmp.escribir("Resultados/AntesO.res", "objeto");
  tmp.escribir("Resultados/AntesR.res", "referencia");
  const std::string r = proyecto("Casa Vieja/Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick()) << (avisos.cuantos() ? avisos.ultimo().texto : "");
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado("Cambios"));
  EXPECT_TRUE(fs::exists(r));
  EXPECT_EQ(dialogos.pedidos().back().titulo, "Guardar");
  EXPECT_EQ(dialogos.pedidos().back().filtro, "Ficheros VATRO (*.cte)|*.CTE");
  EXPECT_EQ(v.rutaProyecto, r);
  EXPECT_EQ(v.nombreProyecto, "Mi Casa");
  EXPECT_EQ(v.nombreObjeto, "Mi CasaO");
  EXPECT_EQ(v.nombreReferencia, "Mi CasaR");
  EXPECT_EQ(v.nombreResultadoP, "Mi CasaP");
  EXPECT_EQ(v.nombreResultadoM, "Mi CasaM");
  EXPECT_TRUE(v.windowTitle().endsWith(" - Mi Casa"));
  EXPECT_EQ(tmp.leer("Resultados/Mi CasaO.res"), "objeto");
  EXPECT_EQ(tmp.leer("Resultados/Mi CasaR.res"), "referencia");
  // The next save proposes the current path.
  dialogos.cancelar();
  v.btnGuardarClick();
  EXPECT_EQ(dialogos.pedidos().back().nombrePropuesto, r);
}

TEST_F(CicloVatroTest, UnaEscrituraFallidaNoParecePosible) {
  TforVentanaPrincipal& v = crearConCiclo();
  Cambios::dameInstancia()->ponAtributoLogico("Cambios", true);
  const std::string r = proyecto("no-existe/p.CTE");
  dialogos.responder(r);
  EXPECT_FALSE(v.btnGuardarClick());
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado("Cambios"));
  ASSERT_GE(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find(r), std::string::npos) << avisos.ultimo().texto;
  // The close question then still asks, and a failed save keeps the window.
  dialogos.responder(r);
  avisos.responder(plataforma::Respuesta::Si);
  EXPECT_FALSE(v.puedeCerrar());
}

TEST_F(CicloVatroTest, AbrirGuardaLaRutaComoSeDa) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Casa Vieja/Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  Edificio::destruirInstancia();
  v.cargarProyecto(r);
  EXPECT_EQ(v.rutaProyecto, r);
  EXPECT_NE(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
  EXPECT_TRUE(fs::exists(proyecto("Casa Vieja/Mi Casa.BAK")));
  // By dialog (the project, never calculated, counts as changed: no save):
  // a cancelled dialog reads nothing.
  avisos.responder(plataforma::Respuesta::No);
  dialogos.cancelar();
  v.cargarProyecto("");
  EXPECT_EQ(dialogos.pedidos().back().titulo, "Abrir");
  EXPECT_EQ(v.rutaProyecto, r);
}

TEST_F(CicloVatroTest, LaPreguntaAntesDeAbrirUsaElDialogoDeGuardar) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Casa Vieja/Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  Cambios::dameInstancia()->ponAtributoLogico("Cambios", true);
  // Cancel cancels the open.
  avisos.responder(plataforma::Respuesta::Cancelar);
  const std::size_t dialogosAntes = dialogos.pedidos().size();
  v.cargarProyecto(r);
  EXPECT_EQ(dialogos.pedidos().size(), dialogosAntes);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado("Cambios"));
  // Yes runs the save command with its dialog; cancelling it cancels the open.
  avisos.responder(plataforma::Respuesta::Si);
  dialogos.cancelar();
  v.cargarProyecto(r);
  EXPECT_EQ(dialogos.pedidos().back().titulo, "Guardar");
  EXPECT_FALSE(fs::exists(tmp.ruta() / "Defecto"));
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado("Cambios"));
}

TEST_F(CicloVatroTest, CondicionesEstandarPorIdioma) {
  crearConCiclo();
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / "CONDCL.LIB", tmp.ruta() / "Libreria" / "CONDCL.LIB");
  CicloVatro cicloVatro(*ventana);
  for (unsigned char idioma : {Idioma::kEspanol, Idioma::kChileno}) {
    SCOPED_TRACE(int(idioma));
    Idioma::dameInstancia()->ponIdioma(idioma);
    bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->destruirInstancia();
    avisos.olvidar();
    cicloVatro.cargarCondicionesEstandar();
    EXPECT_EQ(avisos.cuantos(), 0u);
    EXPECT_TRUE(bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->tieneCondicionesSistema());
    EXPECT_GT(bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos(), 0);
  }
  Idioma::dameInstancia()->ponIdioma(Idioma::kIngles);
  avisos.olvidar();
  cicloVatro.cargarCondicionesEstandar();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El fichero  no existe.\n");
}

TEST_F(CicloVatroTest, NombresDelProyecto) {
  crearConCiclo();
  CicloVatro cicloVatro(*ventana);
  struct Caso {
    const char* ruta;
    const char* nombre;
  };
  for (const Caso c : {Caso{"Defecto", "Defecto"}, Caso{"/datos/obras/Casa.CTE", "Casa"},
                       Caso{"C:\\Obras\\Bloque A.cte", "Bloque A"}, Caso{"/datos/v1.2/sin", "sin"},
                       Caso{"casa.nueva.CTE", "casa.nueva"}}) {
    SCOPED_TRACE(c.ruta);
    cicloVatro.ponerNombreProyecto(c.ruta);
    EXPECT_EQ(ventana->nombreProyecto, c.nombre);
    EXPECT_EQ(ventana->nombreObjeto, std::string(c.nombre) + "O");
    EXPECT_EQ(ventana->nombreReferencia, std::string(c.nombre) + "R");
  }
}

}  // namespace

namespace {

TEST_F(CicloVatroTest, ProyectoNuevoConCambiosPreguntaDosVeces) {
  TforVentanaPrincipal& v = crearConCiclo();
  Cambios::dameInstancia()->ponAtributoLogico("Cambios", true);
  // No to going on: nothing changes.
  avisos.responder(plataforma::Respuesta::No);
  v.btnNuevoClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
  // Yes, then No to saving: an empty project named "Defecto".
  avisos.olvidar();
  avisos.responder(plataforma::Respuesta::Si);
  avisos.responder(plataforma::Respuesta::No);
  v.btnNuevoClick();
  ASSERT_GE(avisos.cuantos(), 2u);
  EXPECT_EQ(avisos.vistos()[0].texto, "Va a cerrar el proyecto actual ¿Desea continuar?");
  EXPECT_EQ(avisos.vistos()[1].texto, "¿Desea guardar los cambios?");
  EXPECT_EQ(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
  EXPECT_EQ(v.rutaProyecto, "Defecto");
  EXPECT_EQ(v.nombreProyecto, "Defecto");
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado("Cambios"));
  EXPECT_TRUE(v.accion("btnGuardar")->isEnabled());
  EXPECT_FALSE(v.accion("btnNuevo")->isChecked());
}

TEST_F(CicloVatroTest, SinVDefElProyectoNuevoSeLlamaDefecto) {
  TforVentanaPrincipal& v = crearConCiclo();
  v.rutaProyecto = proyecto("viejo.CTE");
  tmp.escribir("Libreria/VDef.dat", "\"Por Defecto\" = DEFECTOS\n  Radio = 0.3\n");
  v.btnNuevoClick();
  EXPECT_EQ(v.rutaProyecto, "Defecto");
  ASSERT_GE(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("VDef.dat"), std::string::npos) << avisos.ultimo().texto;
}

TEST_F(CicloVatroTest, AbrirDesdeLaBarraConSuDialogo) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  Edificio::destruirInstancia();
  avisos.responder(plataforma::Respuesta::No);
  dialogos.responder(r);
  v.btnAbrirClick();
  EXPECT_EQ(dialogos.pedidos().back().titulo, "Abrir");
  EXPECT_EQ(dialogos.pedidos().back().filtro, "Ficheros VATRO (*.cte)|*.CTE");
  EXPECT_NE(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
  EXPECT_FALSE(v.accion("btnAbrir")->isChecked());
  // A file that does not read shows the reader's message and the error list.
  tmp.escribir("Proyectos/roto.CTE", "\"P9\" = FLOOR\n  Z = 3\n");
  avisos.olvidar();
  avisos.responder(plataforma::Respuesta::No);
  v.cargarProyecto(proyecto("roto.CTE"));
  ASSERT_GE(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("P9 no se ha podido cargar."), std::string::npos) << avisos.ultimo().texto;
}

}  // namespace
