// The hand-off with Vatro: Tesmo started on the library file Vatro wrote
// (its header, " CAMBIO = NO", the project's items with their used marks), returning through
// "Volver a VATRO".  What it leaves is read back as Vatro's reload reads it.
#include <QLineEdit>

#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"
#include "platform/Ficheros.h"
#include "tests/dbmanager/InstalacionTesmo.h"

namespace {

using plataforma::Respuesta;
using pruebas::InstalacionTesmo;

class EntregaVatroTest : public InstalacionTesmo {
 protected:
  // The file as Vatro's library hand-off writes it: its header, the
  // unchanged mark and the project's library (items marked used and not).
  std::string ficheroDeVatro() {
    std::string biblioteca;
    plataforma::leerTexto(std::string(VATRO_SOURCE_DIR) + "/tests/library/data/Pequena.bdc", biblioteca);
    const std::string texto = "$ " + std::string(66, '-') +
                              "\n$ Fichero de entrada de datos VATRO\n$PROGRAM = VATRO\n CAMBIO = NO" + biblioteca;
    const std::string ruta = tmp.fichero("Temporal/Proyecto uno.bdc");
    plataforma::escribirTexto(ruta, texto);
    return ruta;
  }
  std::string leer(const std::string& ruta) const {
    std::string bytes;
    plataforma::leerBytes(ruta, bytes);
    return bytes;
  }
};

TEST_F(EntregaVatroTest, SiAlVolverDejaElCambioYLasMarcasComoVatroLosLee) {
  const std::string ruta = ficheroDeVatro();
  principal->abrirLineaComandos(ruta, true);
  VistaGestorBD* c = principal->controladorActivo();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->baseDatos()->dameMateriales()->dameNumeroHijos(), 4);
  c->formulario()->tvBaseDatos->setCurrentItem(nodo(c, {"Opacos", "Materiales y productos", "Aislantes", "EPS"}));
  c->formulario()->edDensidad->setText("25");
  c->aceptarPagina(13);
  avisos.responder(Respuesta::Si);
  principal->mnuSalirClick();
  EXPECT_TRUE(c->estaCerrada());
  EXPECT_TRUE(dialogos.pedidos().empty());

  // Vatro's reload: its "CAMBIO" line, and every record read by a user
  // database without a line in the log.
  LeerBDL lector(ruta);
  std::string cambio;
  ASSERT_NE(lector.leerTexto("CAMBIO ", cambio), LeerBDL::AUSENTE);
  EXPECT_EQ(cambio, "SI");
  const std::vector<std::string> antes = FicheroLog::dameInstancia()->dameErrores();
  GestorBD vuelta("Lectura", bdLibreria::kUsuario);
  vuelta.leerBDL(&lector);
  EXPECT_EQ(FicheroLog::dameInstancia()->dameErrores(), antes);
  EXPECT_EQ(vuelta.dameMateriales()->dameNumeroHijos(), 4);
  EXPECT_EQ(vuelta.damePuentesTermicos()->dameNumeroHijos(), 2);
  // The marks stay as Vatro wrote them.
  ObjetoBase* ladrillo = vuelta.dameElemento(13, "Ladrillo perforado");
  ObjetoBase* mortero = vuelta.dameElemento(13, "Mortero");
  ASSERT_NE(ladrillo, nullptr);
  ASSERT_NE(mortero, nullptr);
  EXPECT_TRUE(ladrillo->esUtilizado());
  EXPECT_FALSE(mortero->esUtilizado());
}

TEST_F(EntregaVatroTest, NoAlVolverDejaElFicheroByteAByte) {
  const std::string ruta = ficheroDeVatro();
  const std::string antes = leer(ruta);
  principal->abrirLineaComandos(ruta, true);
  VistaGestorBD* c = principal->controladorActivo();
  ASSERT_NE(c, nullptr);
  c->formulario()->tvBaseDatos->setCurrentItem(nodo(c, {"Opacos", "Materiales y productos", "Aislantes", "EPS"}));
  c->formulario()->edDensidad->setText("25");
  c->aceptarPagina(13);
  avisos.responder(Respuesta::No);
  principal->mnuSalirClick();
  EXPECT_TRUE(c->estaCerrada());
  EXPECT_EQ(leer(ruta), antes);
}

}  // namespace
