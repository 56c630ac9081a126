// The building and library description tables of the general document, for
// a small model: two floors of spaces, closures of three kinds, windows
// with overhangs and louvres, layered constructions and their materials.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report/DocumentoPDF.h"
#include "tests/report/InstalacionInforme.h"

namespace {

using Fila = std::vector<std::string>;
using pruebas::InstalacionInforme;

constexpr float u = DocumentoPDF::kU;

// The rows as the model's row fillers give them.
struct Modelo {
  std::vector<Fila> espacios, exteriores, terreno, interiores, huecos, obstaculos, lamas,
      acristalamientos, marcos, materiales;
  struct Cerramiento {
    Fila cabeza, materiales, espesores;
  };
  std::vector<Cerramiento> cerramientos;
};

Modelo modeloPequeno(int espaciosPorPlanta) {
  Modelo m;
  for (const char* planta : {"P01", "P02"})
    for (int i = 1; i <= espaciosPorPlanta; ++i) {
      const std::string e = std::string(planta) + "_E0" + std::to_string(i);
      m.espacios.push_back({e, planta, "Residencial", "3", "24.50", "2.70"});
      m.exteriores.push_back({e + "_PE001", "Fachada ladrillo", e, "0.60", "18.20", "180.0"});
      m.huecos.push_back({e + "_PE001_V", "Doble 4-6-4", "Metálico", e + "_PE001", "2.25", "180.0"});
      m.obstaculos.push_back({e + "_PE001_V", "0.10", "0.80", "0.00", "0.00"});
    }
  m.espacios.push_back({"Espacio con un nombre larguísimo que no cabe en su columna", "P02",
                        "Residencial", "-", "12.00", "2.70"});
  m.terreno.push_back({"P01_E01_Solera", "Solera", "P01_E01", "24.50"});
  m.lamas.push_back({"P01_E01_PE001_V", "Horizontal", "0.10", "0.08", "45.00", "0.10", "0.30"});
  m.acristalamientos.push_back({"Doble 4-6-4", "Ventana tipo", "3.30", "0.75", "SI"});
  m.acristalamientos.push_back({" -- ", "Ventana sin vidrio", "5.70", "0.85", "--"});
  m.marcos.push_back({"Metálico", "Ventana tipo", "5.70", "--"});
  m.cerramientos.push_back({{"Fachada ladrillo", "0.52", "220.00"},
                            {"Ladrillo perforado", "Aislante", "Yeso"},
                            {"0.115", "0.040", "0.015"}});
  m.materiales.push_back({"Ladrillo perforado", "PROPIEDADES", "0.350", "1020.00", "1000.00", "10", "0.00", "--"});
  m.materiales.push_back({"Cámara de aire", "RESISTENCIA", "0.000", "0.00", "0.00", "1", "0.18", "SI"});
  return m;
}

// The sections in the order the report writes them.
void escribirDescripcion(DocumentoPDF& d, const Modelo& m) {
  d.escribirTituloDescripcion();
  for (const Fila& f : m.espacios) d.escribirEspacios(f);
  d.escribirTituloCerramientosExteriores();
  for (const Fila& f : m.exteriores) d.escribirCerramientosExteriores(f);
  d.escribirTituloCerramientosTerreno();
  for (const Fila& f : m.terreno) d.escribirCerramientosTerreno(f);
  d.escribirTituloCerramientosInteriores();
  for (const Fila& f : m.interiores) d.escribirCerramientosInteriores(f);
  for (std::size_t i = 0; i < m.huecos.size(); ++i) {
    if (i == 0) d.escribirTituloHuecos();
    d.escribirHuecos(m.huecos[i]);
  }
  for (std::size_t i = 0; i < m.obstaculos.size(); ++i) {
    if (i == 0) d.escribirTituloObstaculos();
    d.escribirObstaculos(m.obstaculos[i]);
  }
  for (std::size_t i = 0; i < m.lamas.size(); ++i) {
    if (i == 0) d.escribirTituloLamas();
    d.escribirLamas(m.lamas[i]);
  }
  d.escribirTituloAcristalamientos();
  for (const Fila& f : m.acristalamientos) d.escribirAcristalamientos(f);
  d.escribirTituloMarcos();
  for (const Fila& f : m.marcos) d.escribirMarcos(f);
  d.escribirTituloCerramientos();
  for (const auto& c : m.cerramientos) d.escribirCerramientos(c.cabeza, c.materiales, c.espesores);
  d.escribirTituloMateriales();
  for (const Fila& f : m.materiales) d.escribirMateriales(f);
}

class DescripcionTest : public InstalacionInforme {
 protected:
  std::unique_ptr<DocumentoPDF> empezado() {
    auto d = documentoGrabado<DocumentoPDF>(g);
    EXPECT_TRUE(d->abrir(tmp.fichero("descripcion.pdf")));
    d->escribirPortada({"Casa", "Demanda"});
    d->nuevaPagina();
    return d;
  }
  int paginaDe(const std::string& texto) const {
    const auto* t = g->buscarTexto(texto);
    return t ? t->pagina : 0;
  }
  int cuantas(const std::string& texto) const {
    const auto v = g->soloTextos();
    return static_cast<int>(std::count(v.begin(), v.end(), texto));
  }
  PDFGrabado* g = nullptr;
};

TEST_F(DescripcionTest, HeadingsOfEveryTableInOrder) {
  auto d = empezado();
  escribirDescripcion(*d, modeloPequeno(2));
  const std::vector<std::string> esperados = {
      "1. ", "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", "1.1. ", "Espacios",
      "1.2. ", "Cerramientos exteriores", "1.3. ", "Cerramientos en contacto con el terreno",
      "1.4. ", "Cerramientos interiores", "1.5. ", "Huecos",
      "1.5.1 ", "Obstáculos de fachada", "1.5.2 ", "Lamas",
      "1.5.3 ", "Acristalamientos", "1.5.4 ", "Marcos",
      "1.6. ", "Composición de Cerramientos", "1.7. ", "Materiales"};
  std::vector<std::string> titulos;
  for (const auto& t : g->textos())
    if (t.fuente == "Helvetica-Bold" && t.tamano == 14) titulos.push_back(t.texto);
  EXPECT_EQ(titulos, esperados);
}

TEST_F(DescripcionTest, HeaderIsRepeatedAfterAPageBreak) {
  auto d = empezado();
  escribirDescripcion(*d, modeloPequeno(12));
  // The spaces table fills the first content page and goes on with its
  // header on the next one.
  EXPECT_EQ(paginaDe("P01_E01"), 2);
  EXPECT_EQ(paginaDe("P02_E09"), 3);
  // The fourth column holds the space's hygrometry class, and says so.
  EXPECT_EQ(cuantas("Multiplicador"), 0);
  EXPECT_GE(cuantas("higrometría"), 2);
  int cabecerasPagina3 = 0;
  for (const auto& t : g->textos())
    if (t.pagina == 3 && t.texto == "higrometría") ++cabecerasPagina3;
  EXPECT_EQ(cabecerasPagina3, 1);
  // The repeated header stands at the top of the new page, its first row
  // directly under it.
  const auto* cabecera = &*std::find_if(g->textos().begin(), g->textos().end(), [](const auto& t) {
    return t.pagina == 3 && t.texto == "Planta";
  });
  EXPECT_NEAR(cabecera->y, 842 - 4.3f * u + 0.3f * u, 1e-3);
  const auto* primera = &*std::find_if(g->textos().begin(), g->textos().end(),
                                       [](const auto& t) { return t.pagina == 3 && t.fuente == "Helvetica" && t.tamano == 8; });
  EXPECT_NEAR(primera->y, 842 - 4.3f * u - 0.8f * u + 0.3f * u, 1e-3);
  // Every row stays above the break threshold of its page.
  for (const auto& t : g->textos())
    if (t.fuente == "Helvetica" && t.tamano == 8) {
      EXPECT_GT(t.y, 168.218f - 0.8f * u) << t.texto;
    }
}

TEST_F(DescripcionTest, LongCellsAreWrittenWholeAndSpecialNamesJoined) {
  auto d = empezado();
  escribirDescripcion(*d, modeloPequeno(1));
  // A name too long for its column is written whole in two lines, each
  // within the column (from the indent to 11 cm from the right edge).
  const auto largo = std::find_if(g->textos().begin(), g->textos().end(),
                                  [](const auto& t) { return t.texto.rfind("Espacio con un", 0) == 0; });
  ASSERT_NE(largo, g->textos().end());
  ASSERT_NE(std::next(largo), g->textos().end());
  EXPECT_EQ(largo->texto + " " + std::next(largo)->texto, "Espacio con un nombre larguísimo que no cabe en su columna");
  EXPECT_LT(std::next(largo)->y, largo->y);
  for (const auto* t : {&*largo, &*std::next(largo)}) {
    const float ancho = d->damePDF().stringwidth(t->texto, d->damePDF().findfont("Helvetica", "winansi", 0), t->tamano);
    EXPECT_LT(ancho, (595 - 2 * (DocumentoPDF::kMargen + 0.5f * u)) - 11 * u - 2) << t->texto;
  }
  // A glazing without a name of its own shows the window type's.
  EXPECT_NE(g->buscarTexto(" -- Ventana sin vidrio"), nullptr);
  // Materials by their properties and by their resistance.
  EXPECT_NE(g->buscarTexto("0.350"), nullptr);
  EXPECT_NE(g->buscarTexto("0.18"), nullptr);
}

TEST_F(DescripcionTest, ConstructionBlockContinuesOnTheNextPage) {
  // Where the block's first row stands (its cursor above the break
  // threshold): a first row below the bottom limit takes the whole block
  // to the next page, the construction's cells once; one above it keeps
  // the block here and goes on, with the construction's cells again, on
  // the next page.
  const struct {
    float y;
    int muros, paginaMuro, paginaA, paginaB;
  } casos[] = {{200, 1, 3, 3, 3}, {240, 2, 2, 2, 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.y);
    auto d = empezado();
    d->ponYSeccion(d->dameY() + 1.5f * u);
    d->escribirTituloCerramientos();
    d->ponYSeccion(c.y + 0.8f * u);
    d->ponY(c.y);
    d->escribirCerramientos({"Muro", "0.40", "300.00"}, {"A", "B", "C", "D"},
                            {"0.100", "0.050", "0.100", "0.015"});
    EXPECT_EQ(paginaDe("Composición de Cerramientos"), 2);
    EXPECT_EQ(cuantas("Muro"), c.muros);
    EXPECT_EQ(paginaDe("Muro"), c.paginaMuro);
    EXPECT_EQ(paginaDe("A"), c.paginaA);
    EXPECT_EQ(paginaDe("B"), c.paginaB);
    EXPECT_EQ(paginaDe("D"), 3);
  }
}

TEST_F(DescripcionTest, AHeadingAtThePagesFootGoesOnWithItsTable) {
  // The constructions' heading where its header and the first block's
  // first row would not fit above the bottom limit: all three begin the
  // next page, and no heading stands alone at a page's foot.
  auto d = empezado();
  d->ponYSeccion(280);
  d->ponY(280);
  d->escribirTituloCerramientos();
  d->escribirCerramientos({"Muro", "0.40", "300.00"}, {"A", "B"}, {"0.100", "0.050"});
  EXPECT_EQ(paginaDe("Composición de Cerramientos"), 3);
  EXPECT_EQ(paginaDe("Espesor"), 3);
  EXPECT_EQ(cuantas("Muro"), 1);
  EXPECT_EQ(paginaDe("Muro"), 3);
}

TEST_F(DescripcionTest, RealFileReadsBack) {
  const std::string ruta = tmp.fichero("real.pdf");
  {
    DocumentoPDF d;
    d.ponReloj(pruebas::relojFijo());
    ASSERT_TRUE(d.abrir(ruta));
    d.escribirPortada({"Casa", "Demanda"});
    d.nuevaPagina();
    escribirDescripcion(d, modeloPequeno(12));
    d.finPagina();
    ASSERT_TRUE(d.cerrar());
  }
  const std::string texto = pruebas::textoPDF(ruta);
  if (const char* k = std::getenv("VATRO_GUARDAR_PDF")) std::filesystem::copy_file(ruta, k, std::filesystem::copy_options::overwrite_existing);
  for (const char* t : {"1. DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", "1.5.1 Obstáculos de fachada",
                        "1.5.2 Lamas", "Composición de Cerramientos", "(m²)", "(kg/m³)", "Ángulo",
                        "P02_E012_PE001_V", "Cámara de aire", "Página: 3"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  EXPECT_NE(texto.find("no cabe en su columna"), std::string::npos);
}

} // namespace
