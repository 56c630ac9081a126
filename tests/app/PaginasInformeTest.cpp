// The reports of both examples, calculated with the built engine and
// written by "PDF", looked at page by page as rendered: nothing drawn
// outside the text frame (the compliance chart included), no page without
// content, no heading alone at the foot of a page, and the general data
// naming the locality and zone of the calculation.
// VATRO_PAGINAS=<folder> keeps each report there.
#include <filesystem>
#include <string>

#include "project/Proyecto.h"
#include "report/DocumentoPDFVatro.h"
#include "tests/app/VentanaProgramas.h"
#include "tests/report/PaginasPDF.h"

namespace {

namespace fs = std::filesystem;
constexpr float u = DocumentoPDFVatro::kU;
constexpr float m = DocumentoPDFVatro::kMargen;
// From the page's top: the lower edge of the page header's frame and the
// upper edge of the footer's.
constexpr float kBajoCabecera = 3.2f * u;
constexpr float kSobrePie = 842 - 2.6f * u;

class PaginasInforme : public pruebas::VentanaProgramas, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    VentanaProgramas::SetUp();
    preparar(Version::kVatro);
  }
};

TEST_P(PaginasInforme, CadaPaginaDentroDelMarcoSinTitulosAlPieNiPaginasVacias) {
  if (pruebas::salidaDe("command -v pdftoppm pdftotext").empty()) GTEST_SKIP() << "poppler-utils missing";
  const std::string ejemplo = GetParam();
  TforVentanaPrincipal& v = *ventana;
  v.cargarProyecto(rutaEjemplo(ejemplo));
  ASSERT_EQ(Proyecto::actual().nombre(), ejemplo);
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");  // as the calculation asks
  avisos.olvidar();
  v.btnCalcularClick();
  sinAvisos();
  ASSERT_TRUE(v.resultadosCargados);
  v.btnPDFClick();
  sinAvisos();
  const fs::path pdf = tmp.ruta() / "Documentos" / (ejemplo + ".pdf");
  ASSERT_TRUE(fs::exists(pdf));
  if (const char* k = std::getenv("VATRO_PAGINAS"))
    fs::copy_file(pdf, fs::path(k) / pdf.filename(), fs::copy_options::overwrite_existing);

  const std::vector<pruebas::PaginaPDF> paginas = pruebas::paginasPDF(pdf.string(), tmp.ruta() / "paginas");
  ASSERT_GE(paginas.size(), 5u);
  // The headings are the words as tall as "DATOS" of the first heading.
  float altoTitulo = 0;
  for (const pruebas::PalabraPDF& w : paginas[1].palabras)
    if (w.texto == "DATOS") altoTitulo = w.alto();
  ASSERT_GT(altoTitulo, 0);
  auto esTitulo = [&](const pruebas::PalabraPDF& w) { return std::abs(w.alto() - altoTitulo) < 0.5f; };

  for (std::size_t i = 0; i < paginas.size(); ++i) {
    const pruebas::PaginaPDF& p = paginas[i];
    SCOPED_TRACE("page " + std::to_string(i + 1));
    // A frame of text m wide each side; a point's slack for the lines.
    EXPECT_EQ(p.tinta(0, 842, 0, m - 2), 0);
    EXPECT_EQ(p.tinta(0, 842, 595 - m + 2, 595), 0);
    if (i == 0) continue;  // the cover
    EXPECT_GT(p.tinta(kBajoCabecera + 4, kSobrePie - 4, m, 595 - m), 0) << "no content";
    // Under the lowest heading of the page there is more of its section.
    const pruebas::PalabraPDF* ultimo = nullptr;
    for (const pruebas::PalabraPDF& w : p.palabras)
      if (esTitulo(w) && (!ultimo || w.y1 > ultimo->y1)) ultimo = &w;
    if (!ultimo) continue;
    bool debajo = false;
    for (const pruebas::PalabraPDF& w : p.palabras)
      if (!esTitulo(w) && w.y0 > ultimo->y1 && w.y1 < kSobrePie) debajo = true;
    EXPECT_TRUE(debajo) << "\"" << ultimo->texto << "\" alone at the page's foot";
  }

  // The general data name where and in which zone the building was
  // calculated.
  const std::string texto = pruebas::textoPDF(pdf.string());
  for (const char* t : {"Localidad climática", "Zona climática", "C1", "Bilbao", "País Vasco"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  // The note on dwellings' partitions in the dwelling's report only.
  EXPECT_EQ(texto.find("En el caso de edificios de viviendas") != std::string::npos, ejemplo == "vivienda");
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, PaginasInforme, ::testing::Values("vivienda", "oficina"));

}  // namespace
