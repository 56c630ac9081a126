// The plans window as the user drives it: the rows of the plans, showing
// and hiding a plan, its level, deleting and handing a plan over for its
// reference points; and the placing dialog.
#include "editors/planos/TforVentanaPlanos.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include "core/Cambios.h"
#include "editors/planos/DialogosPlanos.h"
#include "editors/planos/TrabajoPlanos.h"
#include "tests/editors/planos/InstalacionPlanos.h"

namespace {

class VentanaPlanosTest : public pruebas::InstalacionPlanos {
 protected:
  void SetUp() override {
    pruebas::InstalacionPlanos::SetUp();
    Cambios::dameInstancia()->inicializar();
    TrabajoPlanos::Entorno e;
    e.destino = &destino;
    e.ponEstado = [this](const std::string& t) { estado = t; };
    trabajo = std::make_unique<TrabajoPlanos>(std::move(e));
    ventana = std::make_unique<TforVentanaPlanos>(nullptr, trabajo.get());
  }
  void TearDown() override {
    ventana.reset();
    trabajo.reset();
    pruebas::InstalacionPlanos::TearDown();
  }
  Plano* plano(const std::string& nombre, float cota) {
    auto* p = new Plano(nombre);
    bdPlanos::dameInstancia()->anadirHijo(p);
    EXPECT_TRUE(p->cargarBMP(bitmap("planos/" + nombre + ".bmp", 65, 33), &destino, cota));
    return p;
  }
  std::string celda(int f, int c) const { return ventana->gdPlanos->item(f, c)->text().toStdString(); }
  void clic(int f, int c) {
    QTableWidget* g = ventana->gdPlanos;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(f, c)).center());
  }

  pruebas::DestinoPrueba destino;
  pruebas::GuionDialogos guion;
  std::unique_ptr<TrabajoPlanos> trabajo;
  std::unique_ptr<TforVentanaPlanos> ventana;
  std::string estado;
};

TEST_F(VentanaPlanosTest, UnaFilaPorPlano) {
  plano("Bajo", 0);
  Plano* alto = plano("Alto", 3.2f);
  alto->ocultarPlano();
  ventana->show();
  EXPECT_EQ(ventana->windowTitle(), "Planos");
  QTableWidget* g = ventana->gdPlanos;
  ASSERT_EQ(g->rowCount(), 2);
  EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "      Nombre");
  EXPECT_EQ(celda(0, 0), "Bajo");
  EXPECT_EQ(celda(0, 1), enPlanos("Bajo.bmp"));
  EXPECT_EQ(celda(0, 2), "Si");
  EXPECT_EQ(celda(1, 2), "No");
  EXPECT_EQ(celda(1, 3), "3.200");
  EXPECT_EQ(g->columnWidth(1), 191);
}

TEST_F(VentanaPlanosTest, VisibleYCota) {
  Plano* p = plano("Bajo", 0);
  ventana->show();
  clic(0, 2);
  EXPECT_EQ(celda(0, 2), "No");
  EXPECT_FALSE(destino.muestra(p->dameActorFondo()));
  clic(0, 2);
  EXPECT_EQ(celda(0, 2), "Si");
  EXPECT_TRUE(destino.muestra(p->dameActorFondo()));

  guion.aceptar({{"edtCota", "2.5"}});
  clic(0, 3);
  EXPECT_EQ(guion.vistos, (std::vector<std::string>{"forVentanaCotaPlano"}));
  EXPECT_EQ(celda(0, 3), "2.50");
  EXPECT_FLOAT_EQ(p->dameCota(), 2.5f);
  ventana->FormShow();
  EXPECT_EQ(celda(0, 3), "2.500");
  // "Cancelar" keeps the level, and the plan stays at it.
  guion.luego([](QDialog& d) { d.findChild<QPushButton*>("btnCancelar")->click(); });
  clic(0, 3);
  EXPECT_EQ(celda(0, 3), "2.50");
  EXPECT_FLOAT_EQ(p->dameCota(), 2.5f);
}

TEST_F(VentanaPlanosTest, EliminarUnPlano) {
  plano("Bajo", 0);
  Plano* ref = plano("Ref", 0);
  bdPlanos::dameInstancia()->ponPrimerPlano(ref);
  ventana->show();
  ventana->btnEliminarClick();
  EXPECT_EQ(avisos.ultimo().texto, TforVentanaPlanos::kSinPlano);
  EXPECT_EQ(avisos.ultimo().titulo, "Error");

  trabajo->empezarReferencias(ref);
  ventana->gdPlanos->selectRow(1);
  avisos.responder(plataforma::Respuesta::No);
  ventana->btnEliminarClick();
  EXPECT_EQ(avisos.ultimo().texto, "¿Está seguro de que desea eliminar el elemento Ref?");
  EXPECT_EQ(avisos.ultimo().titulo, "Confirmación");
  EXPECT_EQ(bdPlanos::dameInstancia()->dameNumeroHijos(), 2);
  ventana->btnEliminarClick();
  EXPECT_EQ(bdPlanos::dameInstancia()->dameNumeroHijos(), 1);
  EXPECT_EQ(bdPlanos::dameInstancia()->damePrimerPlano(), nullptr);
  EXPECT_EQ(trabajo->planoCalibrar(), nullptr);
  EXPECT_EQ(ventana->gdPlanos->rowCount(), 1);
  EXPECT_EQ(destino.actores(), 1);
}

TEST_F(VentanaPlanosTest, BotonesQueCierranLaVentana) {
  Plano* p = plano("Bajo", 0);
  ventana->show();
  ventana->btnCalibrarClick();
  EXPECT_EQ(avisos.ultimo().texto, TforVentanaPlanos::kSinPlano);
  EXPECT_TRUE(ventana->isVisible());
  ventana->gdPlanos->selectRow(0);
  QTest::mouseClick(ventana->btnCalibrar, Qt::LeftButton);
  EXPECT_EQ(trabajo->planoCalibrar(), p);
  EXPECT_TRUE(trabajo->calibrandoPrimerPunto());
  EXPECT_EQ(estado, "Haga clic en el punto de referencia e indique sus coordenadas");
  EXPECT_FALSE(ventana->isVisible());

  ventana->show();
  dialogos.cancelar();
  QTest::mouseClick(ventana->btnCargar, Qt::LeftButton);
  EXPECT_EQ(dialogos.pedidos().back().titulo, "Cargar Plano");
  EXPECT_FALSE(ventana->isVisible());

  // A tool window of its owner, which Escape closes.
  EXPECT_EQ(ventana->windowType(), Qt::Tool);
  ventana->show();
  QTest::keyClick(ventana->gdPlanos, Qt::Key_Escape);
  EXPECT_FALSE(ventana->isVisible());

  ventana->show();
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  QTest::mouseClick(ventana->btnAceptar, Qt::LeftButton);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_FALSE(ventana->isVisible());
}

TEST_F(VentanaPlanosTest, SituarPlano) {
  Plano* p = plano("Bajo", 0);
  p->ponReferencia1(2, 3);
  struct Caso {
    const char* x;
    const char* y;
    std::array<float, 2> punto;
    bool mensaje;
  };
  for (const Caso& c : {Caso{"", "", {2, 3}, false}, Caso{"10", "", {10, 3}, false},
                        Caso{"600", "-4,5", {0, -4.5f}, true}, Caso{"x", "1", {0, 1}, false}}) {
    SCOPED_TRACE(std::string(c.x) + " " + c.y);
    avisos.olvidar();
    EXPECT_EQ(coordenadasSituar(c.x, c.y, *p), c.punto);
    EXPECT_EQ(avisos.cuantos(), c.mensaje ? 1u : 0u);
  }
  TforVentanaSituarPlano d(nullptr, p);
  EXPECT_EQ(d.windowTitle(), "Situar Plano");
  d.show();
  d.edtY->setText("7");
  QTest::mouseClick(d.btnAceptar, Qt::LeftButton);
  EXPECT_EQ(p->dameReferencia1(), (std::array<float, 2>{2, 7}));
  EXPECT_FLOAT_EQ(p->dameY(), 4);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
}

}  // namespace
