// The general document: numbering, cells, page breaks, cover and pages,
// through a recording PDF and in real files read back with poppler.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/InformePDF.h"
#include "report/DocumentoPDF.h"
#include "tests/report/InstalacionInforme.h"

namespace {

using pruebas::InstalacionInforme;

class DocumentoPDFTest : public InstalacionInforme {
 protected:
  // An open document with its cover and first content page.
  std::unique_ptr<DocumentoPDF> empezado(const std::string& fichero = "g.pdf") {
    auto d = documentoGrabado<DocumentoPDF>(g);
    EXPECT_TRUE(d->abrir(tmp.fichero(fichero)));
    d->escribirPortada({"Casa", "Demanda"});
    d->nuevaPagina();
    return d;
  }
  // The texts drawn on one page (the cover is page 1).
  std::vector<std::string> textosDePagina(int pagina) const {
    std::vector<std::string> r;
    for (const auto& t : g->textos())
      if (t.pagina == pagina) r.push_back(t.texto);
    return r;
  }
  bool dibujado(const std::string& texto) const { return g->buscarTexto(texto) != nullptr; }

  PDFGrabado* g = nullptr;
};

TEST_F(DocumentoPDFTest, HeadingsNumberInThreeLevels) {
  auto d = empezado();
  d->escribirTitulo("Uno", 0);
  d->escribirTitulo("Dos", 0);
  d->escribirTitulo("Sec", 1);
  for (int i = 0; i < 3; ++i) d->escribirTitulo("Sub", 2);
  EXPECT_TRUE(dibujado("2.1.3. "));
  d->escribirTitulo("Otra", 1);
  EXPECT_TRUE(dibujado("2.2. "));
  d->escribirTitulo("Sub", 2);
  EXPECT_TRUE(dibujado("2.2.1. "));
  // At a position, the third level has no point after its last number.
  d->escribirTituloEn(d->damePDF(), "Tabla", 2, DocumentoPDF::kMargen, 400);
  EXPECT_TRUE(dibujado("2.2.2 "));
  d->escribirTitulo("Tres", 0);
  d->escribirTitulo("Sec", 1);
  EXPECT_TRUE(dibujado("3. "));
  EXPECT_TRUE(dibujado("3.1. "));
}

TEST_F(DocumentoPDFTest, LongHeadingBreaksAtABlank) {
  auto d = empezado();
  const std::string largo =
      "Demanda de calefacción y refrigeración de todos los espacios del edificio por meses";
  const float y0 = d->dameY();
  d->escribirTitulo(largo, 0);
  const auto* num = g->buscarTexto("1. ");
  ASSERT_NE(num, nullptr);
  // Two lines, the second starting at the blank where the first stopped.
  std::vector<PDFGrabado::Texto> partes;
  for (const auto& t : g->textos())
    if (t.fuente == "Helvetica-Bold" && t.tamano == 14 && t.texto != "1. ") partes.push_back(t);
  ASSERT_EQ(partes.size(), 2u);
  EXPECT_EQ(partes[0].texto + partes[1].texto, largo);
  EXPECT_EQ(partes[1].texto.front(), ' ');
  EXPECT_NEAR(partes[0].y - partes[1].y, d->dameAlturaLinea(), 1e-3);
  EXPECT_NEAR(d->dameY(), y0 - d->dameAlturaLinea() - 2.5f * d->dameAlturaLinea(), 1e-3);
}

// Cells shortened against Helvetica's own widths.
TEST_F(DocumentoPDFTest, CellsLoseCharactersUntilTheyFit) {
  auto d = empezado();
  PDF& pdf = d->damePDF();
  const int helvetica = pdf.findfont("Helvetica", "winansi", 0);
  pdf.setfont(helvetica, 8);
  const std::string t = "Calefacción";
  const float w = pdf.stringwidth(t, helvetica, 8);
  // Helvetica at 8 pt: C 722, a 556, l 222, e 556, f 278, a, c 500, c, i 222,
  // ó 556, n 556 thousandths.
  EXPECT_NEAR(w, 8.0f * (722 + 556 + 222 + 556 + 278 + 556 + 500 + 500 + 222 + 556 + 556) / 1000, 1e-3);
  struct Caso {
    float ancho;
    Alineacion alineacion;
    std::string esperado;
  };
  const float w1 = pdf.stringwidth("Calefacció", helvetica, 8);
  const Caso casos[] = {
      {w, Alineacion::Derecha, "Calefacció"},       // exactly as wide: shortened
      {w, Alineacion::Centrado, "Calefacció"},
      {w + 0.5f, Alineacion::Izquierda, t},         // fits, no slack asked
      {w1 + 1, Alineacion::Derecha, "Calefacció"},
      {w1 + 1, Alineacion::Izquierda, "Calefacci"}, // once shortening starts, 2 pt slack
      {2.0f, Alineacion::Derecha, ""},              // not one character fits
  };
  for (const Caso& c : casos) {
    g->olvidar();
    d->escribirTextoCelda(t, 100, 100 + c.ancho, 300, c.alineacion);
    if (c.esperado.empty()) {
      EXPECT_TRUE(g->textos().empty());
      continue;
    }
    ASSERT_EQ(g->textos().size(), 1u);
    EXPECT_EQ(g->textos()[0].texto, c.esperado);
    const float we = pdf.stringwidth(c.esperado, helvetica, 8);
    const float xEsperada = c.alineacion == Alineacion::Derecha    ? 100 + c.ancho - we - 0.2f * DocumentoPDF::kU
                            : c.alineacion == Alineacion::Centrado ? 100 + c.ancho / 2 - we / 2
                                                                   : 100 + 0.1f * DocumentoPDF::kU;
    EXPECT_NEAR(g->textos()[0].x, xEsperada, 1e-3);
  }
}

TEST_F(DocumentoPDFTest, PageBreaksBelowTheirThresholds) {
  auto d = empezado();
  EXPECT_NEAR(d->dameLimiteInferior() - 50, 168.218f, 1e-3);
  const int paginas = g->paginasEmpezadas();
  d->ponY(d->dameLimiteInferior() - 50);
  EXPECT_FALSE(d->saltoPagina());
  d->ponY(d->dameLimiteInferior() - 60);
  EXPECT_FALSE(d->saltoPaginaImagen());
  EXPECT_EQ(g->paginasEmpezadas(), paginas);
  d->ponY(d->dameLimiteInferior() - 60.01f);
  EXPECT_TRUE(d->saltoPaginaImagen());
  d->ponY(d->dameLimiteInferior() - 50.01f);
  EXPECT_TRUE(d->saltoPagina());
  EXPECT_EQ(g->paginasEmpezadas(), paginas + 2);
  // The section y after a break: the page height raised by 0.8 cm.
  EXPECT_FLOAT_EQ(d->dameYSeccion(), 842 + 0.8f * DocumentoPDF::kU);
  EXPECT_FLOAT_EQ(d->dameY(), 842 - 4.3f * DocumentoPDF::kU);
}

TEST_F(DocumentoPDFTest, CoverHasNoPageNumberAndPagesCountFromOne) {
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  ponerLogo(informe::kLogoPortadaPelmar);
  auto d = empezado();
  d->finPagina();
  d->nuevaPagina();
  const auto portada = textosDePagina(1);
  EXPECT_TRUE(std::find(portada.begin(), portada.end(), "Demanda") != portada.end());
  EXPECT_TRUE(std::find(portada.begin(), portada.end(), "Proyecto: Casa") != portada.end());
  EXPECT_TRUE(std::none_of(portada.begin(), portada.end(),
                           [](const std::string& s) { return s.rfind("Página", 0) == 0; }));
  auto p1 = textosDePagina(2), p2 = textosDePagina(3);
  EXPECT_TRUE(std::find(p1.begin(), p1.end(), "Página: 1") != p1.end());
  EXPECT_TRUE(std::find(p2.begin(), p2.end(), "Página: 2") != p2.end());
  EXPECT_TRUE(std::find(p1.begin(), p1.end(), "Pelmar: Demanda") != p1.end());
  EXPECT_TRUE(std::find(p1.begin(), p1.end(), "Fecha: 05/03/2026") != p1.end());
  // The cover's logo is placed; the header's, absent from the library, is not.
  EXPECT_EQ(g->deOperacion("open_JPEG").size(), 1u);
}

TEST_F(DocumentoPDFTest, FiguresNumberWithinTheChapterAndStartAgainWithEachDocument) {
  {
    auto d = empezado("a.pdf");
    d->escribirTitulo("Uno", 0);
    d->escribirTitulo("Dos", 0);
    d->escribirPieFigura("a");
    d->escribirPieFigura("b");
    d->escribirTitulo("Tres", 0);
    d->escribirPieFigura("c");
    EXPECT_TRUE(dibujado("Figura 2.1: a"));
    EXPECT_TRUE(dibujado("Figura 3.3: c"));
    d->finPagina();
    d->cerrar();
  }
  auto d = empezado("b.pdf");
  d->escribirTitulo("Uno", 0);
  d->escribirPieFigura("x");
  EXPECT_TRUE(dibujado("Figura 1.1: x"));
}

TEST_F(DocumentoPDFTest, MissingPictureLeavesTheCursor) {
  auto d = empezado();
  const float y = d->dameY();
  d->escribirImagen(tmp.fichero("no.jpg"), 1.0f);
  EXPECT_EQ(d->dameY(), y);
  EXPECT_TRUE(g->deOperacion("open_JPEG").empty());
}

TEST_F(DocumentoPDFTest, PictureThatDoesNotFitGoesToTheNextPage) {
  ponerLogo(informe::kLogoPortadaPelmar);  // 500 x 300 px
  auto d = empezado();
  d->ponY(300);
  const int paginas = g->paginasEmpezadas();
  d->escribirImagen(tmp.fichero("lib/PELMAR.jpg"), 0.5f);
  EXPECT_EQ(g->paginasEmpezadas(), paginas + 1);
  const auto colocada = g->deOperacion("place_image").back();
  EXPECT_FLOAT_EQ(colocada.numeros[1], 297 - 125);
  EXPECT_FLOAT_EQ(colocada.numeros[2], 842 - 4.3f * DocumentoPDF::kU - 150);
}

TEST_F(DocumentoPDFTest, LandscapeSizeIsSetNotSwapped) {
  auto d = empezado();
  d->finPagina();
  d->girarPagina(true);
  d->girarPagina(true);
  d->nuevaPagina();
  const auto pagina = g->deOperacion("begin_page").back();
  EXPECT_EQ(pagina.numeros, (std::vector<float>{842, 595}));
  EXPECT_FLOAT_EQ(d->dameAnchoTabla(), 842 - 2 * DocumentoPDF::kMargen);
}

TEST_F(DocumentoPDFTest, FileThatCannotBeCreatedGivesTheMessage) {
  auto d = documentoGrabado<DocumentoPDF>(g);
  EXPECT_FALSE(d->abrir(tmp.fichero("no/hay/carpeta.pdf")));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  EXPECT_NE(avisos.ultimo().texto.find("No se puede crear la documentación"), std::string::npos);
  EXPECT_TRUE(g->deOperacion("set_info").empty());
}

TEST_F(DocumentoPDFTest, RealFileReadsBack) {
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  const std::string ruta = tmp.fichero("real.pdf");
  {
    DocumentoPDF d;
    d.ponReloj(pruebas::relojFijo());
    ASSERT_TRUE(d.abrir(ruta));
    d.escribirPortada({"Vivienda", "Informe de demanda"});
    d.nuevaPagina();
    d.escribirTitulo("Calefacción", 0);
    d.escribirCabeceraTabla({"Espacio", "Área (m²)", "Ángulo (º)"}, {0.5f, 0.25f, 0.25f});
    d.escribirFilaTabla({"Salón", "25.00", "90.0"}, {0.5f, 0.25f, 0.25f});
    d.escribirLeyenda("Refrigeración", 0, 0, 1);
    d.finPagina();
    d.girarPagina(true);
    d.nuevaPagina();
    d.escribirLinea("Horario: ", "Residencial", 3, 10);
    d.girarPagina(false);
    d.finPagina();
    ASSERT_TRUE(d.cerrar());
  }
  const std::string texto = pruebas::textoPDF(ruta);
  for (const char* t : {"Calefacción", "m²", "º", "Salón", "Página: 1", "Página: 2",
                        "Proyecto: Vivienda", "Informe de demanda", "Refrigeración", "Residencial"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  const std::string info = pruebas::infoPDF(ruta);
  EXPECT_NE(info.find("Page    1 size:  595 x 842 pts (A4)"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  842 x 595 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           Pelmar"), std::string::npos) << info;
}

TEST_F(DocumentoPDFTest, ModelObjectsWriteThroughTheSink) {
  auto d = empezado();
  plataforma::InformePDF& informe = d->comoInforme();
  informe.escribirTitulo("Horarios ");
  informe.escribirCabeceraTablaAgrupada({"Semana", "Días"}, {0.5f, 0.5f}, {false, true});
  informe.escribirFilaTablaAgrupada({"S1", "1-7"}, {0.5f, 0.5f}, {false, true});
  informe.nuevaPagina();
  EXPECT_TRUE(dibujado("0.1. "));
  EXPECT_TRUE(dibujado("Horarios "));
  EXPECT_TRUE(dibujado("S1"));
  EXPECT_TRUE(dibujado("Página: 2"));
}

} // namespace
