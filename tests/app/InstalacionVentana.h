#pragma once
// A test installation for the main window: config.ini naming its folders
// (the sibling program's among them), the window's services recorded
// (prompts, dialogs, processes, the project commands and the installation
// codes), edition 0 and Spanish.  A Qt application for the forms.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QImage>

#include <gtest/gtest.h>

#include "app/CicloProyecto.h"
#include "app/CodigosInstalacion.h"
#include "app/VentanaPrincipal.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/FabricaObjetos.h"
#include "core/Idioma.h"
#include "core/FicheroLog.h"
#include "core/Version.h"
#include "library/bdPuentesTermicos.h"
#include "model/project/Ciudad.h"
#include "model/project/Defectos.h"
#include "model/building/Edificio.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "library/Libreria.h"
#include "model/Modelo.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Procesos.h"
#include "project/Proyecto.h"
#include "platform/qt/Modal.h"
#include "tests/model/InstalacionModelo.h"
#include "tests/support/TemporalTest.h"
#include "tests/support/VentanasGrabadas.h"

namespace pruebas {

// Never deleted: destroyed among the exit handlers, after other statics of
// the process had gone, its post routines ended the run with a fault under
// an X display.
inline QApplication& aplicacionQt() {
  static int argc = 1;
  static char nombre[] = "test_app";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// The project commands, recorded; the save answers as told.
struct CicloGrabado : CicloProyecto {
  bool cargar(const std::string& ruta) override {
    cargados.push_back(ruta);
    return true;
  }
  bool guardar() override {
    ++guardados;
    if (guardadoCorrecto) Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
    return guardadoCorrecto;
  }
  void cerrar() override { ++cerrados; }

  bool guardadoCorrecto = true;
  int guardados = 0;
  int cerrados = 0;
  std::vector<std::string> cargados;
};

struct CodigosGrabados : CodigosInstalacion {
  int crearCodigoMeteo(unsigned char idioma) override {
    llamadas.push_back("crearCodigoMeteo " + std::to_string(idioma));
    return 1;
  }
  int escribir(unsigned char modo) override {
    llamadas.push_back("escribir " + std::to_string(modo));
    return 1;
  }
  int comparar(unsigned char modo) override {
    llamadas.push_back("comparar " + std::to_string(modo));
    return resultadoComparar;
  }
  int resultadoComparar = 1;
  std::vector<std::string> llamadas;
};

class InstalacionVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacionQt();
    tmp.escribir("config.ini",
                 "LIB = Libreria\\\r\nEXE = \"\"\r\nTMP = Temporal\\\r\nRES = Resultados\\\r\n"
                 "DAT = Datos\\\r\nMET = Meteorologia\\\r\nMURVANE = murvane\\\r\n");
    for (const char* c : {"Libreria", "Meteorologia", "murvane"}) {
      std::filesystem::create_directory(tmp.ruta() / c);
    }
    tmp.escribir("Libreria/Puentes.inp", "$ puentes\r\n");
    for (const char* f : {"Localidades", "LocalChile"}) {
      std::filesystem::copy_file(std::filesystem::path(VATRO_SOURCE_DIR) / "data" / "Meteorologia" / f,
                                 tmp.ruta() / "Meteorologia" / f);
    }
    Directorios::dameInstanciaEn(tmp.ruta().string());
    Proyecto::actual().reiniciar();
    // The recorded windows heard the emptied project: the test's log starts here.
    ventanas.llamadas.clear();
    FabricaObjetos::vaciar();
    Libreria::registrar();
    Modelo::registrar();
    Version::dameInstancia()->ponVersion(Version::kVatro);
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
    // The result windows' modal boxes (the error list among them) are
    // recorded like the window's own.
    mostradorAnterior = formularios::instalarMostrador([this](QDialog& d) {
      modales.push_back(&d);
      alMostrar(d);
      return int(QDialog::Accepted);
    });
  }
  void TearDown() override {
    borrarVentana();
    formularios::instalarMostrador(std::move(mostradorAnterior));
    Proyecto::actual().reiniciar();
    destruirListasBiblioteca();
    FabricaObjetos::vaciar();
    Directorios::destruirInstancia();
    Version::destruirInstancia();
    Idioma::destruirInstancia();
  }

  // The window deleted once the window system's pending events are handled:
  // the offscreen platform handles them again while a window's backing
  // store goes, and an activation it queued when the window was shown would
  // then make the half-deleted window the active one, which the next window
  // shown is compared with.
  void borrarVentana() {
    if (ventana) QApplication::processEvents();
    ventana.reset();
  }

  // The window made and created in the edition and language given.
  TforVentanaPrincipal& crear(unsigned char modo = 0, unsigned char idioma = 0) {
    Version::dameInstancia()->ponVersion(modo);
    Idioma::dameInstancia()->ponIdioma(idioma);
    ventana = std::make_unique<TforVentanaPrincipal>(
        TforVentanaPrincipal::Servicios{ventanas.todas(), &ciclo, &codigos});
    ventana->esperaImagenInicio = 0;
    ventana->mostrarModal = [this](QDialog& d) { modales.push_back(&d); alMostrar(d); };
    EXPECT_TRUE(ventana->FormCreate());
    return *ventana;
  }

  // Adds a key to config.ini.
  void ponerClave(const std::string& clave, const std::string& valor) {
    std::string ini = tmp.leer("config.ini");
    tmp.escribir("config.ini", ini + clave + " = " + valor + "\r\n");
  }

  // The modal boxes shown, and what a test does with each while it shows.
  std::vector<QDialog*> modales;
  std::function<void(QDialog&)> alMostrar = [](QDialog&) {};
  formularios::Mostrador mostradorAnterior;

  // A picture file of the installation (a 16 x 16 icon).
  void ponerIcono(const std::string& nombre) {
    QImage imagen(16, 16, QImage::Format_ARGB32);
    imagen.fill(Qt::blue);
    ASSERT_TRUE(imagen.save(QString::fromStdString(tmp.fichero(nombre)), "ICO")) << nombre;
  }

  CarpetaTemporal tmp;
  plataforma::AvisosGrabados avisos;
  plataforma::DialogosGrabados dialogos;
  plataforma::ProcesosGrabados procesos;
  CicloGrabado ciclo;
  CodigosGrabados codigos;
  VentanasGrabadas ventanas;
  std::unique_ptr<TforVentanaPrincipal> ventana;
};

}  // namespace pruebas
