#pragma once
// A test installation for the systems editor: the model's (config.ini,
// library folder) with the shipped "control.txt" in it, the HVAC kinds
// registered, a building of two floors, prompts recorded, a Qt application
// and, at the end, the controller, every HVAC list and the building gone;
// the controller, its window and the window's edits at hand.
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include "core/Cambios.h"
#include "hvac/Climatizacion.h"
#include "hvac/editor/ServiciosEditor.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/editor/vistaGeneral.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/spaces/Espacio.h"
#include "platform/Numeros.h"
#include "tests/model/InstalacionModelo.h"

namespace pruebas {

inline void asegurarAplicacionQt() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char nombre[] = "test_hvac";
  static char* argv[] = {nombre, nullptr};
  new QApplication(argc, argv);
}

class InstalacionEditor : public InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    asegurarAplicacionQt();
    Climatizacion::registrar();
    plataforma::ponSeparadorDecimal(',');
    copiarDatos("Libreria", "control.txt", "lib");
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::CambiosMurvane, false);
  }
  void TearDown() override {
    vistaGeneral::destruirInstancia();
    hvac::destruirListas();
    Edificio::destruirInstancia();
    plataforma::ponSeparadorDecimal('.');
    InstalacionModelo::TearDown();
  }

  static vistaGeneral& vista() { return *vistaGeneral::dameInstancia(); }
  static TFormVentanaSistemas& ventana() { return *vista().dameVentana(); }
  // The window's edit of that name (a failure when there is none).
  static QLineEdit* edicion(const std::string& nombre) {
    auto* e = ventana().findChild<QLineEdit*>(QString::fromStdString(nombre));
    EXPECT_NE(e, nullptr) << nombre;
    return e;
  }
  // The project tree's node of that text, clicked.
  static void clic(const std::string& nombre) {
    vista().cargarArbolProyecto();
    const auto nodos = ventana().tvProyecto->findItems(QString::fromStdString(nombre),
                                                        Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(nodos.isEmpty()) << nombre;
    ventana().tvProyecto->setCurrentItem(nodos[0]);
    ventana().tvProyectoClick();
  }

  // A floor with spaces, of which those named in `noAcondicionados` are not
  // conditioned.
  static void planta(const std::string& nombre, std::vector<std::string> espacios,
                     std::vector<std::string> noAcondicionados = {}) {
    auto* p = new Planta(nombre);
    Edificio::dameInstancia("Edificio")->anadirHijo(p);
    for (const std::string& e : espacios) {
      auto* espacio = new Espacio(e);
      p->anadirHijo(espacio);
      for (const std::string& n : noAcondicionados)
        if (n == e) espacio->ponAtributoTexto("TipoEspacio", "No acondicionado");
    }
  }
  static void tipoEdificio(const std::string& tipo) {
    Edificio::dameInstancia("Edificio")->ponAtributoTexto("Tipo edificio", tipo);
  }

  // A new object of the class in a list of the kind; its name as given.
  template <class Lista>
  static ObjetoBase* nuevo(std::uint8_t tipoLista, std::uint8_t codigo, const std::string& nombre) {
    Lista* l = Lista::dameInstancia(tipoLista);
    return l->dameItem(l->crearHijoNombre(nombre, codigo, false));
  }
  static ObjetoBase* equipo(const std::string& nombre, std::uint8_t codigo,
                            std::uint8_t lista = bdLibreria::kPrograma) {
    return nuevo<bdEquipos>(lista, codigo, nombre);
  }
  static ObjetoBase* sistema(const std::string& nombre, std::uint8_t codigo) {
    return nuevo<bdSistemaBase>(bdLibreria::kPrograma, codigo, nombre);
  }
};

}  // namespace pruebas
