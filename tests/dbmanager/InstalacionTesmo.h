#pragma once
// A test installation for Tesmo: config.ini naming its library, temporary
// and picture folders, the library registered, prompts, file dialogs and
// modal boxes recorded, and a main window shown offscreen.  The fixture
// database is the library tests' small one (every kind, groups of each).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/ObjetosProyecto.h"
#include "dbmanager/TforGestorBD.h"
#include "dbmanager/TforPrincipal.h"
#include "dbmanager/VistaGestorBD.h"
#include "library/GestorBD.h"
#include "library/Libreria.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/qt/Modal.h"
#include "tests/support/TemporalTest.h"

namespace pruebas {

inline QApplication& aplicacionTesmo() {
  static int argc = 1;
  static char nombre[] = "test_dbmanager";
  static char* argv[] = {nombre, nullptr};
  static QApplication app(argc, argv);
  return app;
}

class InstalacionTesmo : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacionTesmo();
    tmp.escribir("config.ini", "LIB = Libreria\\\r\nTMP = Temporal\\\r\nIMG = Imagenes\\\r\n");
    for (const char* c : {"Libreria", "Temporal", "Imagenes"}) std::filesystem::create_directory(tmp.ruta() / c);
    Directorios::dameInstanciaEn(tmp.ruta().string());
    ObjetosProyecto::actual().vaciar();
    FabricaObjetos::vaciar();
    GestorBD::olvidarSecciones();
    Libreria::registrar();
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
    mostradorAnterior = formularios::instalarMostrador([this](QDialog& d) {
      modales.push_back(d.objectName().toStdString());
      return int(QDialog::Accepted);
    });
    principal = std::make_unique<TforPrincipal>();
    principal->show();
  }
  void TearDown() override {
    principal.reset();
    formularios::instalarMostrador(mostradorAnterior);
    ObjetosProyecto::actual().vaciar();
    Directorios::destruirInstancia();
  }

  // The fixture database copied into the installation under a name.
  std::string fixture(const std::string& nombre) const {
    const std::filesystem::path destino = tmp.ruta() / nombre;
    std::filesystem::copy_file(std::string(VATRO_SOURCE_DIR) + "/tests/library/data/Pequena.bdc", destino,
                               std::filesystem::copy_options::overwrite_existing);
    return destino.string();
  }

  // Opens a file through "Abrir" and returns its window's controller.
  VistaGestorBD* abrir(const std::string& ruta) {
    dialogos.responder(ruta);
    principal->mnuAbrirClick();
    return principal->controladorActivo();
  }

  static QTreeWidgetItem* raiz(VistaGestorBD* c) { return c->formulario()->tvBaseDatos->topLevelItem(0); }

  // The node at the path of captions below the root.
  static QTreeWidgetItem* nodo(VistaGestorBD* c, const std::vector<std::string>& ruta) {
    QTreeWidgetItem* n = raiz(c);
    for (const std::string& texto : ruta) {
      QTreeWidgetItem* siguiente = nullptr;
      for (int i = 0; n && i < n->childCount(); ++i)
        if (n->child(i)->text(0) == QString::fromStdString(texto)) siguiente = n->child(i);
      n = siguiente;
    }
    return n;
  }

  // Captions of a node's children.
  static std::vector<std::string> hijos(const QTreeWidgetItem* n) {
    std::vector<std::string> v;
    for (int i = 0; n && i < n->childCount(); ++i) v.push_back(n->child(i)->text(0).toStdString());
    return v;
  }

  // Closes a database window with its × (the save prompt answers as
  // scripted).
  static void cerrarVentana(VistaGestorBD* c) {
    if (c->subventana()) c->subventana()->close();
    QApplication::processEvents();
  }

  CarpetaTemporal tmp;
  plataforma::AvisosGrabados avisos;
  plataforma::DialogosGrabados dialogos;
  std::vector<std::string> modales;
  formularios::Mostrador mostradorAnterior;
  std::unique_ptr<TforPrincipal> principal;
};

}  // namespace pruebas
