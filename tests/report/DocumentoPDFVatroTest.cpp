// The project report's document: page header and footer, reference, row
// styles, page breaks, the library's writers drawing into it, and the
// Chilean verdict kept within its tables.
#include <algorithm>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "library/InformeLibreria.h"
#include "report/DocumentoPDFVatro.h"
#include "tests/report/InstalacionInforme.h"
#include "tests/report/PaginasPDF.h"

namespace {

using pruebas::InstalacionInforme;
constexpr float u = DocumentoPDFVatro::kU;

class DocumentoPDFVatroTest : public InstalacionInforme {
 protected:
  std::unique_ptr<DocumentoPDFVatro> empezado() {
    auto d = documentoGrabado<DocumentoPDFVatro>(g);
    EXPECT_TRUE(d->abrir("Proyecto"));
    d->ponDatosCabecera("Casa", "Madrid", "Madrid");
    d->generarReferencia();
    d->nuevaPagina();
    return d;
  }
  const PDFGrabado::Texto* texto(const std::string& t) const { return g->buscarTexto(t); }
  PDFGrabado* g = nullptr;
};

TEST_F(DocumentoPDFVatroTest, HeaderAndFooterWithDateReferenceAndPage) {
  ponerLogo(informe::kLogoVatro);
  auto d = empezado();
  // 5/3/2026 14:30 sums to 2078; the random numbers are 0x10 and 0x20.
  EXPECT_EQ(d->dameReferencia(), "082E0020");
  for (const char* t : {"Fecha: 05/03/2026", "Ref: 082E0020", "Página: 1", " HE-1", "Opción",
                        "General", "Proyecto", "Casa", "Localidad", "Comunidad"})
    EXPECT_NE(texto(t), nullptr) << t;
  ASSERT_EQ(g->deOperacion("place_image").size(), 1u);
  EXPECT_NEAR(d->dameLimiteInferior(), 155.870f, 1e-3);
  EXPECT_NEAR(d->dameY(), 842 - 4.8f * u, 1e-3);
  d->finPagina();
  d->nuevaPagina();
  EXPECT_NE(texto("Página: 2"), nullptr);
}

TEST_F(DocumentoPDFVatroTest, MissingLogoIsSkipped) {
  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  auto d = empezado();
  EXPECT_TRUE(g->deOperacion("open_JPEG").empty());
  EXPECT_TRUE(g->deOperacion("place_image").empty());
  EXPECT_NE(texto("Comuna"), nullptr);
  EXPECT_NE(texto("Región"), nullptr);
  EXPECT_EQ(texto(" HE-1"), nullptr);
}

TEST_F(DocumentoPDFVatroTest, RowAtTheBottomLimitStaysBelowItBreaks) {
  auto d = empezado();
  const int paginas = g->paginasEmpezadas();
  d->ponYSeccion(d->dameLimiteInferior());
  d->ponY(170);
  d->escribirFilaTabla({"a"}, {1.0f}, {"Normal"});
  EXPECT_EQ(g->paginasEmpezadas(), paginas);
  d->ponYSeccion(d->dameLimiteInferior() - 0.01f);
  d->escribirFilaTabla({"b"}, {1.0f}, {"Normal"});
  EXPECT_EQ(g->paginasEmpezadas(), paginas + 1);
  EXPECT_NEAR(texto("b")->y, 842 - 4.8f * u, 1e-3);
  // A picture breaks below the bottom limit less 60 pt.
  EXPECT_NEAR(d->dameLimiteInferior() - 60, 95.870f, 1e-3);
}

TEST_F(DocumentoPDFVatroTest, StylesChooseFontAndAlignment) {
  auto d = empezado();
  const float x0 = d->dameIndentado();
  const float w = d->dameAnchoTexto();
  d->escribirFilaTabla({"Bold", "Izq", "Dch", "Llano"}, {0.25f, 0.25f, 0.25f, 0.25f},
                       {"Black", "Black-Izq", "Normal-dch", "Normal"});
  EXPECT_EQ(texto("Bold")->fuente, "Helvetica-Bold");
  EXPECT_EQ(texto("Izq")->fuente, "Helvetica-Bold");
  EXPECT_EQ(texto("Dch")->fuente, "Helvetica");
  EXPECT_NEAR(texto("Izq")->x, x0 + 0.25f * w + 0.1f * u, 1e-3);
  PDF& pdf = d->damePDF();
  const float wd = pdf.stringwidth("Dch", pdf.findfont("Helvetica", "winansi", 0), 8);
  EXPECT_NEAR(texto("Dch")->x, x0 + 0.75f * w - wd - 0.2f * u, 1e-3);
  EXPECT_NEAR(texto("Llano")->x, x0 + 0.75f * w + 0.1f * u, 1e-3);
  // In a property row only "Black" keeps its look.
  d->escribirFilaPropiedad({"P1", "P2"}, {0.5f, 0.5f}, {"Black-Izq", "Normal-dch"}, 0.75f);
  EXPECT_EQ(texto("P1")->fuente, "Helvetica");
  EXPECT_NEAR(texto("P2")->x, x0 + 0.5f * w + 0.1f * u, 1e-3);
}

TEST_F(DocumentoPDFVatroTest, HeadingsNumberAndTheSinkWritesAtLevelTwo) {
  auto d = empezado();
  d->escribirTitulo("Datos", 0);
  d->escribirTitulo("Generales", 1);
  plataforma::InformePDF& sink = *d;
  sink.escribirTitulo("Vidrios");
  EXPECT_NE(texto("1. Datos"), nullptr);
  EXPECT_NE(texto("1.1. Generales"), nullptr);
  EXPECT_NE(texto("1.1.1 Vidrios"), nullptr);
  // A new page asked while one is open ends that one first.
  sink.nuevaPagina();
  EXPECT_EQ(g->deOperacion("end_page").size(), 1u);
  EXPECT_NE(texto("Página: 2"), nullptr);
}

TEST_F(DocumentoPDFVatroTest, FolderThatCannotBeWrittenGivesTheMessage) {
  std::filesystem::remove_all(tmp.ruta() / "doc");
  auto d = documentoGrabado<DocumentoPDFVatro>(g);
  EXPECT_FALSE(d->abrir("Proyecto"));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto,
            "No se puede crear la documentación. Puede ser que el fichero ya este abierto\n");
  EXPECT_EQ(avisos.ultimo().icono, plataforma::Icono::Informacion);
}

TEST_F(DocumentoPDFVatroTest, LibraryTablesReadBackFromARealFile) {
  ponerLogo(informe::kLogoVatro);
  {
    DocumentoPDFVatro d;
    d.ponReloj(pruebas::relojFijo());
    ASSERT_TRUE(d.abrir("Proyecto"));
    d.ponDatosCabecera("Vivienda unifamiliar", "Madrid", "Comunidad de Madrid");
    d.generarReferencia();
    d.nuevaPagina();
    d.escribirTitulo("Composición de Cerramientos", 1);
    InformeLibreria::escribirCabeceraCerramientos(d);
    InformeLibreria::escribirTablaCerramiento(d, {"Fachada", "0.52"}, {"Ladrillo", "Aislante"},
                                              {"0.115", "0.040"});
    for (int i = 0; i < 30; ++i) d.escribirFilaTabla({"Fila", "Calefacción"}, {0.5f, 0.5f}, {"Normal", "Normal-dch"});
    d.finPagina();
    ASSERT_TRUE(d.cerrar());
  }
  const std::string ruta = (tmp.ruta() / "doc" / "Proyecto.pdf").string();
  const std::string texto = pruebas::textoPDF(ruta);
  for (const char* t : {"Composición de Cerramientos", "U (W/m²K)", "Ladrillo", "Calefacción",
                        "Página: 1", "Página: 2", "Ref: 082E0020", "Vivienda unifamiliar"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  const std::string info = pruebas::infoPDF(ruta);
  EXPECT_NE(info.find("Title:           VATRO"), std::string::npos);
  EXPECT_NE(info.find("Page    2 size:  595 x 842 pts (A4)"), std::string::npos);
  if (const char* k = std::getenv("VATRO_GUARDAR_PDF"))
    std::filesystem::copy_file(ruta, k, std::filesystem::copy_options::overwrite_existing);
}

// The report's names are whole: the catalogue's long material names in the
// materials table and a construction's layers, smaller or in two lines; a
// vapour-tight material reads "estanco".
TEST_F(DocumentoPDFVatroTest, LongNamesAreWrittenWhole) {
  const std::string largo = "1/2 pie LP métrico o catalán 40 mm < G < 60 mm";
  const std::string muyLargo = "Mortero de cemento o cal para albañilería y para revoco/enlucido 1250 < d < 1450";
  {
    DocumentoPDFVatro d;
    d.ponReloj(pruebas::relojFijo());
    ASSERT_TRUE(d.abrir("Nombres"));
    d.nuevaPagina();
    d.escribirTituloMateriales();
    d.escribirMaterial({largo, "PROPIEDADES", "0.567", "1020.00", "1000.00", "10", "0.00", "SI"});
    d.escribirMaterial({muyLargo, "PROPIEDADES", "0.700", "1350.00", "1000.00", "10", "0.00", "SI"});
    d.escribirMaterial({"Acero", "PROPIEDADES", "50.000", "7800.00", "450.00", "estanco", "0.00", "SI"});
    InformeLibreria::escribirCabeceraCerramientos(d);
    InformeLibreria::escribirTablaCerramiento(d, {"Fachada LP aislada MW", "0.56"}, {largo, muyLargo},
                                              {"0.115", "0.015"});
    d.finPagina();
    ASSERT_TRUE(d.cerrar());
  }
  std::string texto = pruebas::textoPDF((tmp.ruta() / "doc" / "Nombres.pdf").string());
  // pdftotext joins the lines of a name broken in two with its layout:
  // every word of each name is there, in its order.
  for (const std::string& nombre : {largo, muyLargo}) {
    std::size_t desde = 0;
    std::istringstream palabras(nombre);
    for (std::string w; palabras >> w;) {
      const std::size_t p = texto.find(w, desde);
      ASSERT_NE(p, std::string::npos) << w << " of " << nombre << " in\n" << texto;
      desde = p + w.size();
    }
  }
  EXPECT_NE(texto.find(largo), std::string::npos) << texto;  // made smaller, on its line
  EXPECT_NE(texto.find("estanco"), std::string::npos);
  EXPECT_EQ(texto.find("1e+30"), std::string::npos);
}

// The Chilean verdict, either way, is read whole and no word of it runs
// past the right edge of the tables under it.
TEST_F(DocumentoPDFVatroTest, ChileanVerdictStaysWithinItsTables) {
  if (pruebas::salidaDe("command -v pdftoppm pdftotext").empty()) GTEST_SKIP() << "poppler-utils missing";
  {
    DocumentoPDFVatro d;
    d.ponReloj(pruebas::relojFijo());
    ASSERT_TRUE(d.abrir("Chile"));
    d.ponDatosCabecera("Casa", "Santiago", "Metropolitana");
    d.generarReferencia();
    const std::vector<std::string> valores(10, "12.3");
    for (bool cumple : {true, false}) {
      d.nuevaPagina();
      d.escribirVerificacionChile(cumple, valores);
      d.finPagina();
    }
    ASSERT_TRUE(d.cerrar());
  }
  const std::string ruta = (tmp.ruta() / "doc" / "Chile.pdf").string();
  const auto paginas = pruebas::paginasPDF(ruta, tmp.ruta() / "paginas");
  ASSERT_EQ(paginas.size(), 2u);
  const float derecha = DocumentoPDFVatro::kAncho - DocumentoPDFVatro::kMargen - 0.5f * u;
  for (std::size_t i = 0; i < paginas.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "cumple" : "no cumple");
    // The sentence's words: under the heading, over the first table.
    float titulo = -1, tabla = -1;
    for (const pruebas::PalabraPDF& w : paginas[i].palabras) {
      if (w.texto == "VERIFICACIÓN" && titulo < 0) titulo = w.y1;
      if (w.texto == "Calefacción" && tabla < 0) tabla = w.y0;
    }
    ASSERT_GT(titulo, 0);
    ASSERT_GT(tabla, titulo);
    std::string frase;
    for (const pruebas::PalabraPDF& w : paginas[i].palabras) {
      if (w.y0 < titulo || w.y1 > tabla) continue;
      EXPECT_LE(w.x1, derecha + 0.5f) << w.texto;
      frase += w.texto + " ";
    }
    EXPECT_NE(frase.find(std::string(i == 0 ? "El proyecto cumple" : "El proyecto no cumple") +
                         " con el artículo 4.1.10 de la Ordenanza General de Urbanismo y Construcciones de "
                         "Chile, correspondiente a las exigencias de acondicionamiento térmico para viviendas. "),
              std::string::npos)
        << frase;
  }
}

} // namespace
