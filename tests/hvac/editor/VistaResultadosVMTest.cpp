// The certification results window: the tables' texts and rows by building
// type, the lighting rows by the standard electricity's factors, and the
// chart's picture probed pixel by pixel.
#include "hvac/certificacion/vista/VistaResultadosVM.h"

#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/Directorios.h"
#include "hvac/certificacion/vista/TforResultadosVM.h"
#include "hvac/driver/FicherosHVAC.h"
#include "hvac/library/TipoEnergia.h"
#include "hvac/library/bdTipoEnergia.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "tests/hvac/editor/InstalacionEditor.h"
#include "tests/model/EspaciosPrueba.h"

using certificacion::Calificada;

namespace {

class EspacioIluminado : public pruebas::ElementoPrueba {
 public:
  using pruebas::ElementoPrueba::ElementoPrueba;
  void calcularIluminacion2(float& v, float& r) override {
    v = potencia;
    r = referencia;
  }
};

std::string celda(QTableWidget* t, int f, int c) {
  return t->item(f, c) ? t->item(f, c)->text().toStdString() : "";
}

class VistaResultadosVMTest : public pruebas::InstalacionEditor {
 protected:
  void SetUp() override {
    InstalacionEditor::SetUp();
    plataforma::ponSeparadorDecimal('.');
  }
  // A residential house rated by hand: object total "B" at index 0.15,
  // reference "E" beyond the scale.
  void residencial(VistaResultadosVM& v) {
    auto& c = v.dameCalificacion();
    c.datos.tipoEdificio = "Unifamiliar";
    c.datos.zona = "C1";
    c.emisiones.calefaccion = 15;
    c.emisiones.refrigeracion = 2;
    c.emisiones.acs = 3;
    c.emisiones.calefaccionReferencia = 20;
    c.emisionesTotales = 20;
    c.emisionesTotalesReferencia = 40;
    c.totalObjeto = {0.15f, "B"};
    c.totalReferencia = {3.0f, "E"};
    c.demRefObjeto = c.demRefReferencia = c.emiRefObjeto = c.emiRefReferencia = {-10, "-"};
    c.limitesEscala = {10, 20, 30, 40};
  }
  // One floor of one room of 1 m² lit with that energy (kWh/m²), object
  // and reference.
  static void salaIluminada(float objeto, float referencia) {
    auto* planta = new Planta("P1");
    Edificio::dameInstancia("Edificio")->anadirHijo(planta);
    auto* sala = new EspacioIluminado("Sala");
    sala->area = 1;
    sala->potencia = objeto;
    sala->referencia = referencia;
    planta->anadirHijo(sala);
  }
};

TEST_F(VistaResultadosVMTest, TablasResidencialesDeCincoFilasSinNota) {
  VistaResultadosVM v;
  residencial(v);
  v.dameCalificacion().demandas = {-55.5f, 4, 60, 5};
  v.rellenar();
  TforResultadosVM* f = v.dameFormulario();
  for (QTableWidget* t : {f->sgEspaciosEF, f->sgEspaciosEP, f->sgEspaciosEmi}) {
    EXPECT_EQ(t->rowCount(), 5);
    EXPECT_EQ(t->height(), 110);
    EXPECT_EQ(t->width(), 524);
    EXPECT_EQ(celda(t, 4, 0), "Total");
    EXPECT_EQ(celda(t, 0, 1), "Edificio Objeto");
  }
  EXPECT_EQ(celda(f->sgEspaciosEmi, 0, 0), "Emisiones de CO2 (kgCO2/m²)");
  EXPECT_EQ(celda(f->sgEspaciosEmi, 1, 1), " 15.0  ");
  EXPECT_EQ(celda(f->sgEspaciosEmi, 4, 1), " 20.0  ");
  EXPECT_EQ(celda(f->sgEspaciosEmi, 4, 2), " 20.0  ");
  EXPECT_TRUE(f->sgEspaciosEmi->item(1, 1)->textAlignment() & Qt::AlignRight);
  EXPECT_EQ(celda(f->sgEspaciosDem, 0, 0), "Demandas (kWh/m2)");
  EXPECT_EQ(celda(f->sgEspaciosDem, 1, 1), " 55.5  ");
  EXPECT_FALSE(!f->NotaInformativa->isHidden());
  // Laid out centred on the page, the gaps shared out.
  EXPECT_EQ(f->sgEspaciosEF->x(), f->sgEspaciosDem->x());
  EXPECT_LT(f->sgEspaciosDem->y() + f->sgEspaciosDem->height(), f->sgEspaciosEF->y());
  EXPECT_LT(f->sgEspaciosEP->y() + f->sgEspaciosEP->height(), f->sgEspaciosEmi->y());
}

TEST_F(VistaResultadosVMTest, TerciarioConIluminacionPorLaElectricidadEstandar) {
  salaIluminada(10, 20);

  VistaResultadosVM v;
  v.dameCalificacion().datos.tipoEdificio = "Terciario";
  v.rellenar();
  TforResultadosVM* f = v.dameFormulario();
  // Without "Electricidad" in the standard list the lighting rows say so.
  EXPECT_EQ(celda(f->sgEspaciosEmi, 4, 0), "Iluminación");
  EXPECT_EQ(celda(f->sgEspaciosEmi, 4, 1), "--");
  EXPECT_EQ(celda(f->sgEspaciosEF, 4, 1), " 10.0  ");

  auto* electricidad = new TipoEnergia("Electricidad");
  electricidad->ponAtributoTexto("conversionEmisionesCO2Pen", "1.5");
  electricidad->ponAtributoTexto("conversionEmisionesCO2Ins", "3");
  bdTipoEnergia::dameInstancia(bdLibreria::kEstandar)->anadirHijo(electricidad);
  v.rellenar();
  for (QTableWidget* t : {f->sgEspaciosEF, f->sgEspaciosEP, f->sgEspaciosEmi}) {
    EXPECT_EQ(t->rowCount(), 6);
    EXPECT_EQ(t->height(), 130);
    EXPECT_EQ(celda(t, 5, 0), "Total");
  }
  EXPECT_EQ(celda(f->sgEspaciosEmi, 4, 1), " 15.0  ");
  EXPECT_EQ(celda(f->sgEspaciosEmi, 4, 2), " 30.0  ");
  EXPECT_EQ(celda(f->sgEspaciosDem, 0, 0), "* Demandas (kWh/m2)");
  EXPECT_TRUE(!f->NotaInformativa->isHidden());
  // Off the mainland the second factor.
  v.dameCalificacion().datos.peninsular = false;
  v.rellenar();
  EXPECT_EQ(celda(f->sgEspaciosEmi, 4, 1), " 30.0  ");
}

// The installed database's electricity and the rating take one pair of
// factors: a tertiary building's lighting rows (100 kWh/m² of lighting) by
// the database and its reference hot water (100 kWh/m² of final energy) by
// the rating, each with the territory's factor, the second of each pair off
// the mainland.
TEST_F(VistaResultadosVMTest, FueraDeLaPeninsulaLaBaseYLaCalificacionTomanElSegundoFactor) {
  ASSERT_TRUE(hvac::leerFicheroHVAC(datoInstalado("BDTablasyEquipos.xml"), bdLibreria::kEstandar).leido);
  salaIluminada(100, 100);

  VistaResultadosVM v;
  auto& c = v.dameCalificacion();
  c.datos.tipoEdificio = "Terciario";
  c.datos.superficie = 1;
  // 3600 / (4.182 · 365 · 50) l a day heated from 10 to 60 C: 100 kWh a year.
  const float litros = 3600.0f / (4.182f * 365 * 50) * 100;
  c.datos.sistemasACS = {{0, 1, {{litros, 1, 60, 10}}}};
  struct Caso {
    bool peninsular;
    const char *primaria, *emisiones;
  };
  for (const Caso& k : {Caso{true, " 260.3  ", " 64.9  "}, Caso{false, " 334.7  ", " 98.1  "}}) {
    SCOPED_TRACE(k.peninsular ? "peninsular" : "extrapeninsular");
    c.datos.peninsular = k.peninsular;
    c.calcularACSReferencia();
    v.rellenar();
    TforResultadosVM* f = v.dameFormulario();
    EXPECT_EQ(celda(f->sgEspaciosEF, 3, 2), " 100.0  ");
    EXPECT_EQ(celda(f->sgEspaciosEP, 3, 2), k.primaria);
    EXPECT_EQ(celda(f->sgEspaciosEmi, 3, 2), k.emisiones);
    EXPECT_EQ(celda(f->sgEspaciosEF, 4, 1), " 100.0  ");
    EXPECT_EQ(celda(f->sgEspaciosEP, 4, 1), k.primaria);
    EXPECT_EQ(celda(f->sgEspaciosEmi, 4, 1), k.emisiones);
  }
}

TEST_F(VistaResultadosVMTest, GraficoResidencialConSusDosFlechas) {
  VistaResultadosVM v;
  residencial(v);
  QImage& imagen = v.dameFormulario()->imagen();
  imagen.fill(Qt::black);  // an earlier picture: nothing of it may remain
  v.dibujarGrafico();
  EXPECT_EQ(imagen.pixelColor(700, 200), QColor(Qt::white));
  // The bands in their colours, just inside their tips.
  EXPECT_EQ(imagen.pixelColor(100, 100), QColor(0, 255, 0));
  EXPECT_EQ(imagen.pixelColor(20, 320), QColor(255, 0, 0));
  EXPECT_EQ(imagen.pixelColor(225, 315), QColor(255, 0, 0));
  // Blue grid lines.
  EXPECT_EQ(imagen.pixelColor(370, 200), QColor(0, 0, 255));
  EXPECT_EQ(imagen.pixelColor(600, 80), QColor(0, 0, 255));
  // The object's arrow at index 0.15 on the top edge of "B" (y 125): its
  // guide line from the band's tip, the arrow's body in the band's colour.
  EXPECT_EQ(imagen.pixelColor(300, 125), QColor(Qt::black));
  EXPECT_EQ(imagen.pixelColor(495, 136), QColor(77, 255, 0));
  // The reference's beyond the scale, drawn as 2: "E" at 230 + 0.25 · 120.
  const int cw = (739 - 370) / 2;
  EXPECT_EQ(imagen.pixelColor(300 + cw, 260), QColor(Qt::black));
  EXPECT_EQ(imagen.pixelColor(495 + cw, 271), QColor(255, 178, 0));
}

// What could not be rated is said under the pages, one line each, and
// nothing is said when everything was.
TEST_F(VistaResultadosVMTest, LoQueNoSeCalificaSeDiceBajoLasPaginas) {
  VistaResultadosVM v;
  residencial(v);
  v.rellenar();
  EXPECT_TRUE(v.dameFormulario()->Avisos->isHidden());
  v.dameCalificacion().avisos = {"La localidad \"Bilbao\" no tiene demandas medias de referencia: no se puede calificar.",
                                 "El edificio no tiene superficie: no se puede calificar."};
  v.rellenar();
  EXPECT_FALSE(v.dameFormulario()->Avisos->isHidden());
  EXPECT_EQ(v.dameFormulario()->Avisos->text().toStdString(),
            "La localidad \"Bilbao\" no tiene demandas medias de referencia: no se puede calificar.\n"
            "El edificio no tiene superficie: no se puede calificar.");
}

// Both arrows of one class: the reference's guide line runs under the
// object's arrow, which shows whole as with no reference arrow at all.
TEST_F(VistaResultadosVMTest, LaLineaDeLaReferenciaNoTachaLaFlechaDelObjeto) {
  VistaResultadosVM v;
  residencial(v);
  auto& c = v.dameCalificacion();
  c.totalObjeto = {2.0f, "E"};
  c.emisionesTotales = 11.3f;
  const QImage& imagen = v.dameFormulario()->imagen();
  const int y = static_cast<int>(certificacion::posicionIndicador("E", 2.0f, false).yFlecha);
  auto fila = [&] {
    std::vector<QRgb> f;
    for (int x = 420; x < 500; ++x) f.push_back(imagen.pixel(x, y));
    return f;
  };
  c.totalReferencia = {};
  v.dibujarGrafico();
  const std::vector<QRgb> sola = fila();
  c.totalReferencia = {2.0f, "E"};
  v.dibujarGrafico();
  EXPECT_EQ(fila(), sola);
  // The reference's line is there, left of the object's arrow.
  EXPECT_EQ(imagen.pixelColor(300, y), QColor(Qt::black));
}

TEST_F(VistaResultadosVMTest, GraficoTerciarioSinFlechaDeReferencia) {
  VistaResultadosVM v;
  auto& c = v.dameCalificacion();
  c.datos.tipoEdificio = "Terciario";
  c.totalObjeto = {3.5f, "G"};
  c.totalReferencia = {0.1f, "A"};
  v.dibujarGrafico();
  const QImage& imagen = v.dameFormulario()->imagen();
  EXPECT_EQ(imagen.pixelColor(300, 300), QColor(Qt::black));
  EXPECT_EQ(imagen.pixelColor(495, 311), QColor(255, 0, 0));
  const int cw = (739 - 370) / 2;
  for (int y = 85; y < 340; y += 5) EXPECT_EQ(imagen.pixelColor(495 + cw, y), QColor(Qt::white)) << y;
}

TEST_F(VistaResultadosVMTest, GraficoGuardadoComoJPEG) {
  VistaResultadosVM v;
  residencial(v);
  const std::string ruta = Directorios::dameInstancia()->dameRutaTemporal("graficoEdi.jpg");
  ASSERT_TRUE(v.guardarGrafico("graficoEdi.jpg"));
  QImage leida(QString::fromStdString(ruta));
  ASSERT_FALSE(leida.isNull());
  EXPECT_EQ(leida.size(), QSize(739, 584));
  // JPEG: near the band's green.
  const QColor verde = leida.pixelColor(20, 100);
  EXPECT_LT(verde.red(), 40);
  EXPECT_GT(verde.green(), 215);
}

}  // namespace
