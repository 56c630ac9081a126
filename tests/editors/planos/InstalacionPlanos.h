#pragma once
// An installation for the plan tests: a plans folder and a temporary folder
// in a temporary program folder, the plan kind registered, the prompts and
// the file dialogs scripted.
#include <cstring>
#include <filesystem>
#include <string>

#include "core/Directorios.h"
#include "core/FabricaObjetos.h"
#include "core/bdPlanos.h"
#include "editors/planos/Plano.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "tests/support/TemporalTest.h"

#include <deque>
#include <functional>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/Modal.h"
#include "tests/editors/AplicacionQt.h"
#include <vtkActor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

namespace pruebas {

// The modal dialogs shown, answered from a script: each step fills the next
// dialog and presses its buttons as the user would.  A dialog the step
// leaves open (or that no step answers) is closed unaccepted.
class GuionDialogos {
 public:
  GuionDialogos() {
    anterior_ = formularios::instalarMostrador([this](QDialog& d) { return mostrar(d); });
  }
  ~GuionDialogos() { formularios::instalarMostrador(std::move(anterior_)); }

  GuionDialogos& luego(std::function<void(QDialog&)> paso) {
    pasos_.push_back(std::move(paso));
    return *this;
  }
  // A step that types into the edits, in order, and presses "Aceptar".
  GuionDialogos& aceptar(std::vector<std::pair<const char*, const char*>> textos) {
    return luego([textos](QDialog& d) {
      for (auto [edicion, texto] : textos) d.findChild<QLineEdit*>(edicion)->setText(texto);
      d.findChild<QPushButton*>("btnAceptar")->click();
    });
  }
  // The dialogs shown, by object name.
  std::vector<std::string> vistos;

 private:
  int mostrar(QDialog& d) {
    vistos.push_back(d.objectName().toStdString());
    d.setResult(QDialog::Rejected);
    d.show();
    if (!pasos_.empty()) {
      auto paso = std::move(pasos_.front());
      pasos_.pop_front();
      paso(d);
    }
    if (d.isVisible()) {
      d.hide();
      d.setResult(QDialog::Rejected);
    }
    return d.result();
  }
  std::deque<std::function<void(QDialog&)>> pasos_;
  formularios::Mostrador anterior_;
};

// A renderer without a window: the plans' actors land in it, nothing is
// drawn; the renderings asked for are counted.
class DestinoPrueba : public DestinoPlanos {
 public:
  vtkRenderer* renderer() override { return renderer_; }
  void renderizar() override { ++renderizados; }
  bool muestra(vtkActor* actor) const { return actor && renderer_->HasViewProp(actor); }
  int actores() const { return renderer_->GetActors()->GetNumberOfItems(); }
  int renderizados = 0;

 private:
  vtkSmartPointer<vtkRenderer> renderer_ = vtkSmartPointer<vtkRenderer>::New();
};

class InstalacionPlanos : public ::testing::Test {
 protected:
  void SetUp() override {
    asegurarAplicacion();
    tmp.escribir("config.ini", "PLA = planos\\\r\nTMP = tmp\\\r\n");
    for (const char* c : {"planos", "tmp", "fuera"}) std::filesystem::create_directory(tmp.ruta() / c);
    Directorios::dameInstanciaEn(tmp.ruta().string());
    FabricaObjetos::vaciar();
    Plano::registrar();
  }
  void TearDown() override {
    bdPlanos::destruirInstancia();
    FabricaObjetos::vaciar();
    Directorios::destruirInstancia();
  }

  std::string enPlanos(const std::string& nombre) const { return tmp.fichero("planos/" + nombre); }
  // A bitmap of the size and format (Indexed8 writes 8 bits a pixel,
  // Mono one) in the folder; its path.
  std::string bitmap(const std::string& relativo, int ancho, int alto,
                     QImage::Format formato = QImage::Format_Indexed8) const {
    QImage imagen(ancho, alto, formato);
    if (formato == QImage::Format_Indexed8) {
      imagen.setColorCount(256);
      for (int i = 0; i < 256; ++i) imagen.setColor(i, qRgb(i, i, i));
    }
    const int valor = formato == QImage::Format_Indexed8 ? 255 : 0;
    imagen.fill(valor);
    // The rows' padding as well, which the file holds: the same bytes every run.
    for (int y = 0; y < alto; ++y) std::memset(imagen.scanLine(y), valor, static_cast<std::size_t>(imagen.bytesPerLine()));
    const std::string ruta = tmp.fichero(relativo);
    EXPECT_TRUE(imagen.save(QString::fromStdString(ruta), "BMP"));
    return ruta;
  }
  // A fixture drawing of the tests' data folder.
  static std::string datos(const std::string& nombre) {
    return std::string(VATRO_TEST_DATA) + "/planos/" + nombre;
  }

  CarpetaTemporal tmp;
  plataforma::AvisosGrabados avisos;
  plataforma::DialogosGrabados dialogos;
};

} // namespace pruebas
