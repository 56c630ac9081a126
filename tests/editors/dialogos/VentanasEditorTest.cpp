// The typed-points window of the 3D editor and the DXF layer choice: the
// millimetres sent, the relative mode and its reference point, entries that
// are no number, closing, the window that owns it; the layers left to
// draw.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QWindow>

#include "core/Cambios.h"
#include "editors/dialogos/VentanaCapas.h"
#include "editors/dialogos/VentanaCoordenadas.h"
#include "platform/Numeros.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/model/InstalacionModelo.h"

namespace {

class VentanaCoordenadasTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    pruebas::asegurarAplicacion();
    plataforma::ponSeparadorDecimal('.');
    Cambios::dameInstancia()->inicializar();
    ventana = std::make_unique<TforVentanaCoordenadasPuntos>();
    ventana->mostrar([this](long x, long y) { enviados.emplace_back(x, y); }, [this] { ++cerradas; });
  }
  void TearDown() override {
    ventana->ocultar();
    InstalacionModelo::TearDown();
  }
  void anadir(const char* x, const char* y) {
    ventana->edtX->setText(x);
    ventana->edtY->setText(y);
    ventana->btnAceptar->click();
  }
  static std::string s(const QLineEdit* e) { return e->text().toStdString(); }

  // Made once the application exists.
  std::unique_ptr<TforVentanaCoordenadasPuntos> ventana;
  std::vector<std::pair<long, long>> enviados;
  int cerradas = 0;
};

TEST_F(VentanaCoordenadasTest, MilimetrosAlMasCercano) {
  struct Caso {
    const char *x, *y;
    long mx, my;
  };
  const Caso casos[] = {{"2.5", "-1.25", 2500, -1250}, {"1.1", "0", 1100, 0}, {"0.0004", "0.0006", 0, 1},
                        {"", "1,5", 0, 1500}};
  for (const Caso& c : casos) {
    enviados.clear();
    anadir(c.x, c.y);
    ASSERT_EQ(enviados.size(), 1u) << c.x;
    EXPECT_EQ(enviados[0], std::make_pair(c.mx, c.my)) << c.x;
  }
  // The reference is the last point; the entries keep it in absolute mode.
  EXPECT_EQ(s(ventana->edtXR), "0.00");
  EXPECT_EQ(s(ventana->edtYR), "1.50");
  EXPECT_EQ(s(ventana->edtY), "1.50");
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
}

TEST_F(VentanaCoordenadasTest, RelativasSumanALaReferencia) {
  ventana->ponPunto(3, 4);  // clicked in the view
  EXPECT_EQ(s(ventana->edtX), "3.00");
  ventana->chkRelativas->click();
  EXPECT_EQ(s(ventana->edtX), "0.00");
  EXPECT_FALSE(ventana->edtXR->isHidden());
  EXPECT_FALSE(ventana->edtXR->isEnabled());
  anadir("1", "0");
  ASSERT_EQ(enviados.size(), 1u);
  EXPECT_EQ(enviados[0], std::make_pair(4000L, 4000L));
  EXPECT_EQ(s(ventana->edtX), "0.00");
  EXPECT_EQ(s(ventana->edtY), "0.00");
  EXPECT_EQ(s(ventana->edtXR), "4.00");
  EXPECT_EQ(s(ventana->edtYR), "4.00");
  // A click changes only the reference while relative.
  ventana->ponPunto(7, 8);
  EXPECT_EQ(s(ventana->edtX), "0.00");
  EXPECT_EQ(s(ventana->edtXR), "7.00");
  // Switched off, the reference goes into the entries.
  ventana->chkRelativas->click();
  EXPECT_EQ(s(ventana->edtX), "7.00");
  EXPECT_EQ(s(ventana->edtY), "8.00");
  EXPECT_TRUE(ventana->edtXR->isHidden());
}

TEST_F(VentanaCoordenadasTest, EntradaQueNoEsNumeroNoEnviaNada) {
  anadir("abc", "1");
  EXPECT_TRUE(enviados.empty());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "abc no es un flotante");
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
}

TEST_F(VentanaCoordenadasTest, CerrarLoDiceAlEditor) {
  EXPECT_TRUE(ventana->visible());
  ventana->ocultar();  // the editor's own toggle
  EXPECT_EQ(cerradas, 0);
  ventana->mostrar([](long, long) {}, [this] { ++cerradas; });
  ventana->close();
  EXPECT_EQ(cerradas, 1);
  EXPECT_FALSE(ventana->visible());
}

// Shown from the program's window, it is that window's own for the window
// system (kept above it), and never on top of other programs' windows.
TEST_F(VentanaCoordenadasTest, EsDeLaVentanaDelPrograma) {
  ventana->ocultar();
  QMainWindow principal;
  principal.show();
  ventana->mostrar([](long, long) {}, [] {});
  EXPECT_FALSE(ventana->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  ASSERT_NE(ventana->windowHandle(), nullptr);
  EXPECT_EQ(ventana->windowHandle()->transientParent(), principal.windowHandle());
  ventana->ocultar();
}

TEST(VentanaCapasTest, QuedanLasCapasMarcadas) {
  pruebas::asegurarAplicacion();
  using Lista = std::vector<std::string>;
  struct Caso {
    Lista capas;
    std::vector<int> desmarcar;
    Lista quedan;
  };
  const Caso casos[] = {
      {{"Muros", "Cotas", "Ejes"}, {}, {"Muros", "Cotas", "Ejes"}},
      {{"Muros", "Cotas", "Ejes"}, {0, 1, 2}, {}},
      {{}, {}, {}},
      // Two layers of one name: unchecking the second takes out the first.
      {{"A", "B", "A"}, {2}, {"B", "A"}},
  };
  for (const Caso& c : casos) {
    Lista capas = c.capas;
    TforVentanaCapas f(nullptr, capas);
    ASSERT_EQ(f.checkcapas->count(), static_cast<int>(c.capas.size()));
    for (int i = 0; i < f.checkcapas->count(); ++i) EXPECT_EQ(f.checkcapas->item(i)->checkState(), Qt::Checked);
    for (int i : c.desmarcar) f.checkcapas->item(i)->setCheckState(Qt::Unchecked);
    f.Button1->click();
    EXPECT_EQ(capas, c.quedan);
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
}

}  // namespace
