// The error-list window and the minimum-requirements window.
#include <QPlainTextEdit>
#include <QLabel>

#include "core/FicheroLog.h"
#include "platform/qt/Modal.h"
#include "results/forms/compliance/VistaInformacion.h"
#include "results/forms/compliance/VistaRequerimientos.h"
#include "tests/results/InstalacionResultados.h"

namespace {

using pruebas::InstalacionResultados;
using Lineas = std::vector<std::string>;

// Records the dialogs shown modally instead of waiting for a person.
class Ventanas : public InstalacionResultados {
 protected:
  void SetUp() override {
    InstalacionResultados::SetUp();
    pruebas::aplicacionQt();
    formularios::instalarMostrador([this](QDialog& d) {
      mostrados.push_back(d.objectName().toStdString());
      return int(QDialog::Accepted);
    });
  }
  void TearDown() override {
    formularios::instalarMostrador({});
    FicheroLog::destruirInstancia();
    InstalacionResultados::TearDown();
  }
  std::vector<std::string> mostrados;
};

TEST_F(Ventanas, ErroresDelRegistroDeValidez) {
  FicheroLog* log = FicheroLog::dameInstancia();
  log->inicializar();
  {
    VistaInformacion v;
    v.ponTitulosErrores();
    v.escribirLog(true);
    EXPECT_TRUE(mostrados.empty());  // no errors, no window
  }
  log->anadirError(0, "uno");
  log->anadirError(2, "Zeta");
  log->anadirError(2, "alfa");
  VistaInformacion v;
  v.ponTitulosErrores();
  v.escribirLog(true);
  ASSERT_EQ(mostrados.size(), 1u);
  EXPECT_EQ(v.formulario()->lineas(), (Lineas{"EDIFICIO: uno", "ESPACIO: alfa", "ESPACIO: Zeta"}));
  EXPECT_EQ(v.formulario()->lbInformacion->text().toStdString(), "Los siguientes elementos están mal definidos");
  EXPECT_EQ(v.formulario()->windowTitle().toStdString(), "Información");
  EXPECT_TRUE(v.formulario()->ListaErrores->isReadOnly());

  // A log written by others: sorted without regard to case, or in its order.
  const std::string ajeno =
      "EDIFICIO  =mal\n\n**** LISTA DE ERRORES **** \nVANO: b\nMURO INTERIOR: A\nEDIFICIO: c\n**************************";
  ASSERT_TRUE(plataforma::escribirTexto(tmp.fichero("tmp/RoreRoz.log"), ajeno));
  VistaInformacion enOrden;
  enOrden.escribirLog(false);
  EXPECT_EQ(enOrden.formulario()->lineas(), (Lineas{"VANO: b", "MURO INTERIOR: A", "EDIFICIO: c"}));
  VistaInformacion ordenada;
  ordenada.escribirLog(true);
  EXPECT_EQ(ordenada.formulario()->lineas(), (Lineas{"EDIFICIO: c", "MURO INTERIOR: A", "VANO: b"}));
  EXPECT_EQ(VistaInformacion::erroresDelLog("x\n**** LISTA DE ERRORES **** \n**************************"), Lineas{});
}

TEST_F(Ventanas, ListasDeLaExportacion) {
  VistaInformacion v;
  v.ponTitulosExportacion();
  v.mostrarListas({}, {});
  EXPECT_TRUE(mostrados.empty());
  v.mostrarListas({}, {"aviso"});
  EXPECT_EQ(mostrados.size(), 1u);
  EXPECT_EQ(v.formulario()->lineas(), Lineas{"aviso"});
  v.mostrarListas({"e1", "e2"}, {"a1"});
  EXPECT_EQ(v.formulario()->lineas(), (Lineas{"e1", "e2", "a1"}));
  EXPECT_EQ(v.formulario()->lbInformacion->text().toStdString(),
            "No se puede exportar. Los siguientes elementos no son compatibles con Murvane Tavex");
  // The obsolete items are listed, and shown only by the caller.
  mostrados.clear();
  v.ponTitulosObsoletos();
  v.mostrarLista({"Ladrillo"});
  EXPECT_TRUE(mostrados.empty());
  EXPECT_EQ(v.formulario()->lineas(), Lineas{"Ladrillo"});
  v.mostrar();
  EXPECT_EQ(mostrados.size(), 1u);
}

TEST_F(Ventanas, RequerimientosMinimos) {
  tmp.escribir("tmp/Casa.log", datos("requisitos.log"));
  VistaRequerimientos v("Casa");
  v.mostrar();
  ASSERT_EQ(mostrados, (Lineas{"forRequerimientos"}));
  EXPECT_FALSE(v.formulario()->mmCondensaciones->isHidden());
  EXPECT_EQ(v.formulario()->mmCondensaciones->toPlainText().toStdString(),
            "\"REQUERIMIENTOS MÍNIMOS\"\n\n"
            "\"P01_E01_EV1_V1\": Uventana = 5.16W/m2K Ulimite = 4.40W/m2K\n"
            "\"P01_E01_EV1_V2\": Uventana = 5.12W/m2K Ulimite = 4.40W/m2K\n\n"
            "\"CONDENSACIONES SUPERFICIALES\"\n\n"
            "\"P01_E01_EV1\": fRsi = 0.77 fRsi_minimo = 0.80\n"
            "\"P01_E01_EV3\": fRsi = 0.77 fRsi_minimo = 0.80\n\n"
            "\"CONDENSACIONES INTERSTICIALES\"\n\n\"P01_E01_EV1\"\n\n"
            "\"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS\"\n\nPILAR: fRsi = 0.61 fRsi_minimo = 0.80\n");
  EXPECT_EQ(v.formulario()->windowTitle().toStdString(), "Requerimientos mínimos");

  // A passing log hides the memo; a missing one says so.
  tmp.escribir("tmp/Bien.log", "CUMPLE");
  VistaRequerimientos bien("Bien");
  bien.rellenar();
  EXPECT_TRUE(bien.formulario()->mmCondensaciones->isHidden());
  VistaRequerimientos falta("Falta");
  falta.rellenar();
  EXPECT_FALSE(falta.formulario()->mmCondensaciones->isHidden());
  EXPECT_EQ(falta.formulario()->mmCondensaciones->toPlainText().toStdString(),
            "No se encuentra el registro del cálculo Falta.log.");

  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  VistaRequerimientos chile("Casa");
  chile.rellenar();
  EXPECT_EQ(chile.formulario()->windowTitle().toStdString(), "Cumplimientos exigencias reglamentacion térmica");
}

}  // namespace
