// The project report of the main edition written whole from a small model
// of the dwelling (one floor, four spaces), the library of a small database,
// the dwelling's project and reference summaries and a real failing
// requirements log; read back with pdftotext, and through a recording PDF
// for the page breaks.
#include <QApplication>
#include <QStandardItemModel>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "core/FabricaObjetos.h"
#include "core/ObjetosProyecto.h"
#include "library/GestorBD.h"
#include "model/project/Ciudad.h"
#include "model/project/Descripcion.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "model/envelope/PuentesTermicos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "report/DocumentoPDFVatro.h"
#include "report/InformeMurvane.h"
#include "report/InformeProyecto.h"
#include "report/PDFGrabado.h"
#include "results/Resultados.h"
#include "results/compliance/CaleRefri.h"
#include "results/compliance/ResultadosVatro.h"
#include "results/compliance/Veredicto.h"
#include "results/forms/compliance/VistaResultadosVatro.h"
#include "hvac/Climatizacion.h"
#include "hvac/driver/FicherosHVAC.h"
#include "tests/hvac/InstalacionHVAC.h"
#include "tests/model/InstalacionModelo.h"
#include "tests/report/InstalacionInforme.h"

namespace {

namespace fs = std::filesystem;
constexpr float u = DocumentoPDFVatro::kU;

QApplication& aplicacionQt() {
  static int argc = 1;
  static char nombre[] = "test_report";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app = new QApplication(argc, argv);  // lives to the end
  return *app;
}

std::string fuente(const std::string& relativa) {
  return (fs::path(VATRO_SOURCE_DIR) / relativa).string();
}

class InformeProyectoTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    aplicacionQt();
    tmp.escribir("config.ini",
                 "LIB = lib\\\r\nIMG = img\\\r\nTMP = tmp\\\r\nMET = met\\\r\nRES = res\\\r\nDOC = doc\\\r\n"
                 "MINISTERIO-CHILE = \"Ministerio de prueba\"\r\n"
                 "CERTIFICACION-CHILE = \"Certificado de prueba\"\r\n");
    for (const char* c : {"res", "doc"}) fs::create_directory(tmp.ruta() / c);
    Directorios::dameInstanciaEn(tmp.ruta().string());
    Resultados::registrar();
    ResultadosVatro::registrar();
    plataforma::ponSeparadorDecimal('.');
    for (const char* f : {"vivienda.res", "viviendaR.res"}) {
      const std::string destino = std::string(f) == "vivienda.res" ? "res/CasaO.res" : "res/CasaR.res";
      fs::copy_file(fuente(std::string("tests/results/data/") + f), tmp.ruta() / destino);
    }
    for (const char* f : {"VLogo.jpg", "VChile.jpg", "logo.jpg", "Tablas(Chile).dat"})
      fs::copy_file(fuente(std::string("data/Libreria/") + f), tmp.ruta() / "lib" / f);

    edificio = Edificio::dameInstancia();
    auto* planta = new Planta("P01");
    edificio->anadirHijo(planta);
    for (const char* n : {"P01_E01", "P01_E02", "P01_E03", "P01_E04"}) {
      auto* e = new Espacio(n);
      planta->anadirHijo(e);
      e->ponAtributoTexto("Altura", "2.6");
    }
    // A space without hygrometric class: its moisture production must be
    // justified.
    planta->dameHijo(2)->ponAtributoLogico("Clase higrometría", false);
    descripcion = std::make_unique<Descripcion>("Casa");
    for (auto [a, v] : {std::pair{"Localidad", "Madrid"}, {"LocalidadDireccion", "Getafe"},
                        {"Direccion", "Calle Mayor 1"}, {"Autor", "Ana Ruiz"},
                        {"AutorCalificacion", "Luis Gil"}, {"CorreoElectronico", "ana@example.org"},
                        {"Comunidad", "Comunidad de Madrid"}, {"Telefono", "910000000"}})
      descripcion->ponAtributoTexto(a, v);
    bd = &GestorBD::delProyecto();
    bd->leerFichero(fuente("tests/library/data/Pequena.bdc"));
    puentes = std::make_unique<PuentesTermicos>("Puentes");
    puentes->ponAtributoLogico("CPil", true);
  }
  void TearDown() override {
    puentes.reset();
    ObjetosProyecto::actual().destruir<GestorBD>();
    descripcion.reset();
    CaleRefri::destruirInstancia();
    Ciudad::liberar();
    InstalacionModelo::TearDown();
  }

  ModeloInforme modelo() const { return {edificio, descripcion.get(), bd, puentes.get()}; }

  // The report of "Casa" with the given run log; its text read back.
  std::string informe(const std::string& log, bool* escrito = nullptr) {
    if (!log.empty()) tmp.escribir("tmp/Casa.log", log);
    ResultadosVatro r;
    EXPECT_TRUE(r.leer("CasaO", "CasaR", "Casa"));
    QStandardItemModel arbol;
    VistaResultadosVatro v(&r, &arbol);
    std::vector<std::string> lineas;
    const bool chile = Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno;
    if (v.leerLog("Casa", lineas)) chile ? v.llenarListasChile(lineas) : v.llenarListas(lineas);
    InformeProyecto informe(modelo());
    const bool ok = informe.escribir("Casa", r, v.veredicto());
    if (escrito) *escrito = ok;
    EXPECT_TRUE(ok);
    EXPECT_EQ(informe.ruta(), (tmp.ruta() / "doc" / "Casa.pdf").string());
    if (const char* k = std::getenv("VATRO_GUARDAR_PDF"))
      fs::copy_file(informe.ruta(), k, fs::copy_options::overwrite_existing);
    return pruebas::textoPDF((tmp.ruta() / "doc" / "Casa.pdf").string());
  }

  static std::string leerLog() {
    std::string bytes;
    EXPECT_TRUE(plataforma::leerBytes(fuente("tests/results/data/requisitos.log"), bytes));
    return bytes;
  }

  // Each text found after the one before it.
  static void enOrden(const std::string& texto, const std::vector<std::string>& partes) {
    std::size_t desde = 0;
    for (const std::string& p : partes) {
      const std::size_t en = texto.find(p, desde);
      ASSERT_NE(en, std::string::npos) << "\"" << p << "\" after position " << desde;
      desde = en + p.size();
    }
  }

  Edificio* edificio = nullptr;
  std::unique_ptr<Descripcion> descripcion;
  GestorBD* bd = nullptr;
  std::unique_ptr<PuentesTermicos> puentes;
};

std::vector<std::string> paginas(const std::string& texto) {
  std::vector<std::string> p;
  std::size_t desde = 0;
  for (std::size_t f; (f = texto.find('\f', desde)) != std::string::npos; desde = f + 1)
    p.push_back(texto.substr(desde, f - desde));
  return p;
}

TEST_F(InformeProyectoTest, SpanishReportInOrder) {
  const std::string texto = informe(leerLog());
  // The dwelling passes on demand; the failed requirements of the log make
  // it "NO CUMPLE".  Percentages of the demand figures: 82.5 and 113.2, shares
  // 93.3 and 6.7.
  enOrden(texto, {"Código Técnico de la Edificación", "Proyecto: Casa", "Localidad: Getafe",
                  "Comunidad: Comunidad de Madrid",
                  "1. DATOS GENERALES", "Nombre del Proyecto", "Casa", "Localidad", "Comunidad Autónoma",
                  "Getafe", "Comunidad de Madrid", "Dirección del Proyecto",
                  "Calle Mayor 1", "Autor del Proyecto", "Ana Ruiz", "Autor de la Calificación",
                  "Luis Gil", "E-mail de contacto", "Teléfono de contacto",
                  "ana@example.org", "910000000", "Tipo de edificio",
                  "2. CONFORMIDAD CON LA REGLAMENTACIÓN",
                  "El edificio descrito en este informe NO CUMPLE con la reglamentación",
                  "% de la demanda de Referencia", "82.5", "113.2",
                  "Proporción relativa calefacción refrigeración", "93.3", "6.7",
                  "límite de 1,2 W/m²K",
                  "no cumplen los requisitos mínimos.", "P01_E01_EV1_V1", "P01_E01_EV1_V2",
                  "condensaciones superficiales en los siguientes", "P01_E01_EV1", "P01_E01_EV3",
                  "condensaciones intersticiales", "P01_E01_EV1",
                  "factor de temperatura superficial menor", "PILAR",
                  "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", "Espacios", "Planta", "P01_E01", "P01",
                  "P01_E04",
                  "Cerramientos opacos", "Materiales", "Ladrillo perforado", "Poliestireno",
                  "Composición de Cerramientos", "Fachada", "Ladrillo perforado", "0.115",
                  "Cerramientos semitransparentes", "Vidrios", "Doble 4-12-4", "Marcos",
                  "PVC dos camaras", "Huecos", "Puentes Térmicos", "Y W/(mK)", "FRSI", "Pilar",
                  "Resultados", "Resultados por espacios", "% de ref", "P01_E01",
                  "Lista de comprobación", "Tipo", "Nombre", "Material", "Ladrillo perforado",
                  "Acristalamiento", "Doble 4-12-4", "Marco", "PVC dos camaras",
                  "Puentes térmicos", "Pilar",
                  "se debe acreditar la producción de humedad utilizada.", "kg/h", "Tasa",
                  "P01_E03"});
  EXPECT_EQ(texto.find("P01_E04", texto.find("kg/h")), std::string::npos);
  // A material of the library left unused is not listed.
  EXPECT_EQ(texto.find("Mortero"), std::string::npos);
  // The cover has no page number; every content page its number and the
  // reference.
  const std::vector<std::string> p = paginas(texto);
  ASSERT_GE(p.size(), 6u);
  EXPECT_EQ(p[0].find("Página:"), std::string::npos);
  for (std::size_t i = 1; i < p.size(); ++i) {
    EXPECT_NE(p[i].find(plataforma::formatoC("Página: %d", static_cast<int>(i))), std::string::npos) << i;
    EXPECT_NE(p[i].find("Ref: "), std::string::npos) << i;
  }
  // The description starts on its own page after the requirements.
  for (const std::string& pagina : p)
    if (pagina.find("DESCRIPCIÓN GEOMÉTRICA") != std::string::npos) {
      EXPECT_EQ(pagina.find("no cumplen los requisitos"), std::string::npos);
    }
}

TEST_F(InformeProyectoTest, PassingLogSaysCumpleAndHasNoNotices) {
  const std::string texto = informe("CUMPLE\r\n");
  EXPECT_NE(texto.find("El edificio descrito en este informe CUMPLE con"), std::string::npos);
  EXPECT_EQ(texto.find("requisitos mínimos."), std::string::npos);
}

TEST_F(InformeProyectoTest, ChileanReport) {
  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  edificio->ponAtributoTexto("Tipo edificio", "Unifamiliar");
  // The project as the program saves it: its comuna and the zone's name.
  fs::create_directories(tmp.ruta() / "met");
  fs::copy_file(fuente("data/Meteorologia/LocalChile"), tmp.ruta() / "met" / "LocalChile");
  Ciudad::liberar();
  edificio->ponAtributoTexto("Localidad", "Santiago");
  edificio->ponAtributoTexto("Zona", "Zona 3");
  puentes->ponModificados(false);
  std::string zona;
  edificio->dameAtributoTexto("Zona", zona);
  const std::string texto = informe(leerLog());
  enOrden(texto, {"Certificación de Comportamiento", "Térmico de la Edificación", "Comuna: Getafe",
                  "Región: Comunidad de Madrid", "Ministerio de prueba", "DATOS GENERALES",
                  "Comuna", "Región", "Evaluador del Proyecto",
                  "no cumplen los requisitos mínimos.",
                  "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", "Espacios"});
  EXPECT_EQ(texto.find("CONFORMIDAD CON LA REGLAMENTACIÓN"), std::string::npos);
  EXPECT_EQ(texto.find("Clase"), std::string::npos);
  ASSERT_EQ(zona, "Zona 3");
  // Zone 3 of the limit table: walls 1.9, roofs 0.47, floors 0.70,
  // windows 25, 60 and 80 %.
  enOrden(texto, {"Exigencias según el Articulo 4.1.10", "Muros", "1.9", "Techumbres", "0.47",
                  "Pisos Ventilados", "0.70", "Vidrios Monolíticos", "25",
                  "Doble Vidriado Hermético(3.6W/m²K >= U > 2.4W/m²K)", "60",
                  "Doble Vidriado Hermético(U <= 2.4W/m²K)", "80"});
  enOrden(texto, {"Vanos", "Lista de comprobación", "Elementos no certificado",
                  "No existen elementos a Certificar.",
                  "VERIFICACIÓN DE COMPORTAMIENTO TÉRMICO", "El proyecto no cumple con el artículo 4.1.10",
                  "Demanda del proyecto", "Demanda del edificio de Referencia",
                  "Consumo de energía final del proyecto", "Certificado de prueba", "Nombre:", "Fecha:"});
}

TEST_F(InformeProyectoTest, NameThatIsNoPlainFileNameIsRefused) {
  ResultadosVatro r;
  ASSERT_TRUE(r.leer("CasaO", "CasaR", "Casa"));
  const Veredicto v = Veredicto::de(r, false);
  for (const char* n : {"../Casa", "sub/Casa", "..", "", "a\\b"}) {
    avisos.olvidar();
    InformeProyecto informe(modelo());
    EXPECT_FALSE(informe.escribir(n, r, v)) << n;
    EXPECT_TRUE(informe.ruta().empty());
    EXPECT_EQ(avisos.cuantos(), 1u) << n;
  }
  EXPECT_TRUE(fs::is_empty(tmp.ruta() / "doc"));
  EXPECT_FALSE(fs::exists(tmp.ruta() / "Casa.pdf"));
  EXPECT_TRUE(InformeProyecto::nombreValido("Casa 2 (copia)"));
}

// --- The sibling edition's report -----------------------------------------------------

class InformeMurvaneTest : public InformeProyectoTest {
 protected:
  void SetUp() override {
    InformeProyectoTest::SetUp();
    Climatizacion::registrar();
    fs::create_directories(tmp.ruta() / "tmp");
    ASSERT_TRUE(hvac::leerFicheroHVAC(fuente("examples/vivienda/vivienda.xml"), bdLibreria::kPrograma).leido);
  }
  void TearDown() override {
    pruebas::destruirListasHVAC();
    InformeProyectoTest::TearDown();
  }

  // The chart as the certification window saves it: a JPEG of the name
  // given in the temporary folder, or nothing.
  GuardarGrafico grafico(bool guarda) {
    return [this, guarda](const std::string& nombre) {
      nombres.push_back(nombre);
      if (!guarda) return false;
      fs::copy_file(fuente("data/Libreria/logo.jpg"), tmp.ruta() / "tmp" / nombre);
      return true;
    };
  }
  std::string rutaMUR() const { return (tmp.ruta() / "doc" / "CasaMUR.pdf").string(); }

  // Pictures on each page, as pdfimages lists them.
  static std::vector<int> imagenesPorPagina(const std::string& pdf) {
    std::vector<int> n;
    FILE* f = popen(("pdfimages -list '" + pdf + "' 2>/dev/null").c_str(), "r");
    if (!f) return n;
    char linea[512];
    int numero = 0;
    while (std::fgets(linea, sizeof linea, f))
      if (std::sscanf(linea, "%d", &numero) == 1) {
        if (static_cast<int>(n.size()) < numero) n.resize(static_cast<std::size_t>(numero), 0);
        ++n[static_cast<std::size_t>(numero - 1)];
      }
    pclose(f);
    return n;
  }

  std::vector<std::string> nombres;
};

TEST_F(InformeMurvaneTest, TertiaryReportInOrderWithLightingAndChart) {
  edificio->ponAtributoTexto("Tipo edificio", "Terciario");
  // The project report of the same project stays as it was.
  informe("CUMPLE\r\n");
  std::string antes, despues;
  ASSERT_TRUE(plataforma::leerBytes((tmp.ruta() / "doc" / "Casa.pdf").string(), antes));

  InformeMurvane m(modelo());
  ASSERT_TRUE(m.escribir("Casa", grafico(true)));
  EXPECT_EQ(m.ruta(), rutaMUR());
  EXPECT_EQ(nombres, std::vector<std::string>{"graficoEdi.jpg"});
  ASSERT_TRUE(plataforma::leerBytes((tmp.ruta() / "doc" / "Casa.pdf").string(), despues));
  EXPECT_EQ(antes, despues);

  const std::string texto = pruebas::textoPDF(rutaMUR());
  enOrden(texto, {"Proyecto: Casa", "1. DATOS GENERALES", "Nombre del Proyecto", "Casa",
                  "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", "Espacios", "P01_E01", "P01_E04",
                  "Cerramientos opacos", "Materiales", "Ladrillo perforado",
                  "Cerramientos semitransparentes", "Vidrios", "Huecos", "Sistemas", "Iluminacion",
                  "Nombre", "Pot. Iluminación", "VEEIObj", "VEEIRef", "P01_E01", "P01_E04", "Equipos",
                  "Justificación", "Resultados"});
  // The demand verdict and the space results are the project report's.
  EXPECT_EQ(texto.find("CONFORMIDAD CON LA REGLAMENTACIÓN"), std::string::npos);
  EXPECT_EQ(texto.find("Resultados por espacios"), std::string::npos);
  // The chart stands alone on the last page, which ends the report.
  const std::vector<std::string> p = paginas(texto);
  ASSERT_FALSE(p.empty());
  EXPECT_NE(p.back().find("Resultados"), std::string::npos);
  EXPECT_EQ(p.back().find("Justificación"), std::string::npos);
  // One picture more than a page with the header alone.
  std::vector<int> imagenes = imagenesPorPagina(rutaMUR());
  imagenes.resize(p.size(), 0);
  ASSERT_GE(p.size(), 3u);
  EXPECT_EQ(imagenes.back(), imagenes[1] + 1);
}

// A dwelling has no lighting section; a chart that cannot be saved leaves
// the section without a picture, never the one of an earlier report.
TEST_F(InformeMurvaneTest, DwellingWithoutLightingAndNoStaleChart) {
  edificio->ponAtributoTexto("Tipo edificio", "Unifamiliar");
  fs::copy_file(fuente("data/Libreria/logo.jpg"), tmp.ruta() / "tmp" / "graficoEdi.jpg");
  InformeMurvane m(modelo());
  ASSERT_TRUE(m.escribir("Casa", grafico(false), {"La localidad \"Bilbao\" no tiene demandas medias de referencia"}));
  const std::string texto = pruebas::textoPDF(rutaMUR());
  // What the rating could not rate is said under the results.
  enOrden(texto, {"Huecos", "Sistemas", "Equipos", "Justificación", "Resultados",
                  "La localidad \"Bilbao\" no tiene demandas medias de referencia"});
  EXPECT_EQ(texto.find("Iluminacion"), std::string::npos);
  EXPECT_FALSE(fs::exists(tmp.ruta() / "tmp" / "graficoEdi.jpg"));
  const std::vector<std::string> p = paginas(texto);
  std::vector<int> imagenes = imagenesPorPagina(rutaMUR());
  imagenes.resize(p.size(), 0);
  ASSERT_GE(p.size(), 3u);
  EXPECT_EQ(imagenes.back(), imagenes[1]);
  EXPECT_FALSE(fs::exists(tmp.ruta() / "doc" / "Casa.pdf"));
  // No page holds its header and footer alone (the windows' table ends low
  // on its page, which its last line breaks, before the systems' page).
  for (std::size_t i = 1; i < p.size(); ++i) {
    std::istringstream lineas(p[i]);
    bool contenido = false;
    for (std::string l; std::getline(lineas, l);) {
      if (l.find_first_not_of(" \t\r") == std::string::npos) continue;
      bool cabecera = false;
      for (const char* t : {"Proyecto", "HE-1", "Casa", "Opción", "Localidad", "General", "Getafe", "Fecha:"})
        cabecera = cabecera || l.find(t) != std::string::npos;
      contenido = contenido || !cabecera;
    }
    EXPECT_TRUE(contenido) << "página " << i + 1;
  }
}

// --- Page breaks, through a recording PDF ---------------------------------------------

class SeccionesInforme : public pruebas::InstalacionInforme {
 protected:
  std::unique_ptr<DocumentoPDFVatro> empezado() {
    auto d = documentoGrabado<DocumentoPDFVatro>(g);
    EXPECT_TRUE(d->abrir("Proyecto"));
    d->ponDatosCabecera("Casa", "Madrid", "Madrid");
    d->nuevaPagina();
    return d;
  }
  // The pages on which a text was drawn.
  std::vector<int> paginasDe(const std::string& t) const {
    std::vector<int> p;
    for (const PDFGrabado::Texto& x : g->textos())
      if (x.texto == t) p.push_back(x.pagina);
    return p;
  }
  PDFGrabado* g = nullptr;
};

// A construction is never split across pages while a page can hold it; a
// longer one goes on under a repeated header, with its name and U again.
TEST_F(SeccionesInforme, ConstructionKeptOnOnePageOrGoesOnUnderRepeatedHeader) {
  struct Caso {
    int capas;
    std::vector<int> paginasNombre, paginasCabecera;
    int primeraCapa;
  };
  for (const Caso& c : {Caso{8, {2}, {2}, 2}, Caso{26, {1, 2}, {1, 2}, 1}}) {
    SCOPED_TRACE(c.capas);
    auto d = empezado();
    d->ponYSeccion(d->dameLimiteInferior() + 6.5f * d->dameAlturaLinea());
    d->ponY(d->dameYSeccion());
    std::vector<std::string> materiales, espesores;
    for (int i = 0; i < c.capas; ++i) {
      materiales.push_back("Capa " + std::to_string(i));
      espesores.push_back("0.010");
    }
    d->escribirCabeceraCerramientos();
    d->escribirCerramiento({"Fachada larga", "0.42"}, materiales, espesores);
    EXPECT_EQ(paginasDe("Fachada larga"), c.paginasNombre);
    EXPECT_EQ(paginasDe("0.42"), c.paginasNombre);
    EXPECT_EQ(paginasDe("Espesor"), c.paginasCabecera);
    EXPECT_EQ(paginasDe("Capa 0"), (std::vector<int>{c.primeraCapa}));
    EXPECT_EQ(paginasDe("Capa " + std::to_string(c.capas - 1)), (std::vector<int>{2}));
    // Every layer once, above the bottom limit.
    for (int i = 0; i < c.capas; ++i) EXPECT_EQ(paginasDe("Capa " + std::to_string(i)).size(), 1u) << i;
    for (const PDFGrabado::Texto& t : g->textos())
      if (t.texto.rfind("Capa", 0) == 0) {
        EXPECT_GE(t.y, d->dameLimiteInferior()) << t.texto;
      }
    d->cerrar();
  }
}

// A heading near the foot of a page moves to the next one with what follows
// it, whatever its level; one with room below it stays.
TEST_F(SeccionesInforme, HeadingsNeverStandLastOnAPage) {
  using Escribir = void (*)(DocumentoPDFVatro&);
  struct Caso {
    const char* texto;
    Escribir escribir;
  };
  const Caso casos[] = {
      {"1. Nivel cero", [](DocumentoPDFVatro& d) { d.escribirTitulo("Nivel cero", 0); }},
      {"0.0.1 Nivel dos", [](DocumentoPDFVatro& d) { d.escribirTitulo("Nivel dos", 2); }},
      {"0.0.1 Materiales", [](DocumentoPDFVatro& d) { d.escribirTituloMateriales(); }},
      {"0.0.1 Vidrios", [](DocumentoPDFVatro& d) { d.escribirTituloVidrios(); }},
      {"0.1. Resultados por espacios", [](DocumentoPDFVatro& d) { d.escribirTituloResultadosEspacios(); }},
      {"Los espacios que se indican, se debe acreditar la producción de humedad utilizada.",
       [](DocumentoPDFVatro& d) { d.escribirAvisoHigrometria(); }},
  };
  for (const Caso& c : casos)
    for (const float lineas : {3.0f, 9.0f}) {
      SCOPED_TRACE(std::string(c.texto) + " at " + std::to_string(lineas) + " lines");
      auto d = empezado();
      d->ponYSeccion(d->dameLimiteInferior() + lineas * d->dameAlturaLinea());
      d->ponY(d->dameYSeccion());
      c.escribir(*d);
      const std::vector<int> p = paginasDe(c.texto);
      ASSERT_EQ(p.size(), 1u);
      EXPECT_EQ(p[0], lineas < 5 ? 2 : 1);
      d->cerrar();
    }
}

TEST_F(SeccionesInforme, LongTablesRepeatTheirHeaders) {
  auto d = empezado();
  d->ponYSeccion(d->dameY());
  d->escribirTituloDescripcion();
  for (int i = 0; i < 40; ++i)
    d->escribirEspacios({"E" + std::to_string(i), "P01", "Residencial", "3", "20.00", "2.60"});
  const std::vector<int> altura = paginasDe("Altura");
  ASSERT_EQ(altura.size(), 2u);
  EXPECT_EQ(altura, (std::vector<int>{1, 2}));
  EXPECT_EQ(paginasDe("E39"), (std::vector<int>{2}));
  // Every row lies above the bottom limit.
  for (const PDFGrabado::Texto& t : g->textos())
    if (t.texto.rfind("E", 0) == 0 && t.tamano == 8) {
      EXPECT_GE(t.y, 5.5f * u - d->dameAlturaLinea()) << t.texto;
    }

  ListasTabla l;
  for (int i = 0; i < 40; ++i) {
    l[0].push_back("R" + std::to_string(i));
    for (std::size_t k = 1; k < 7; ++k) l[k].push_back("1.0");
  }
  d->finPagina();
  d->nuevaPagina();
  d->escribirTituloResultados();
  d->escribirTituloResultadosEspacios();
  d->escribirResultadosEspacios(l);
  EXPECT_EQ(paginasDe("Espacios").size(), 2u);  // the header on each page
  EXPECT_EQ(paginasDe("R39"), (std::vector<int>{4}));
}

TEST_F(SeccionesInforme, CheckListShowsEachKindOnceAndFlaggedEntriesOnly) {
  auto d = empezado();
  d->escribirTituloMateriales();
  d->escribirMaterial({"Ladrillo", "PROPIEDADES", "0.350", "1020.00", "1000.00", "10", "0.00", "SI"});
  d->escribirMaterial({"Camara", "RESISTENCIA", "0.000", "0.00", "0.00", "1", "0.18", "--"});
  d->escribirMaterial({"EPS", "PROPIEDADES", "0.037", "20.00", "1450.00", "60", "0.00", "SI"});
  d->escribirVidrio({"Doble", "2.80", "0.75", "SI"});
  d->escribirMarco({"PVC", "2.20", "SI"});
  EXPECT_EQ(d->dameNombresEntradas(), (std::vector<std::string>{"Ladrillo", "EPS", "Doble", "PVC"}));
  EXPECT_EQ(d->dameTiposEntradas(),
            (std::vector<std::string>{"Material", "Material", "Acristalamiento", "Marco"}));
  // A resistance material: dashes for K, e and cp, its R; a property
  // material: a dash for R.
  g->olvidar();
  d->escribirListaComprobacion({"Pilar"});
  EXPECT_EQ(paginasDe("Material").size(), 1u);
  EXPECT_EQ(paginasDe("Acristalamiento").size(), 1u);
  EXPECT_EQ(paginasDe("Camara").size(), 0u);
  EXPECT_EQ(paginasDe("Puentes térmicos").size(), 1u);
  EXPECT_EQ(paginasDe("Pilar").size(), 1u);
}

TEST_F(SeccionesInforme, MaterialCellsByTypology) {
  auto d = empezado();
  d->escribirTituloMateriales();
  g->olvidar();
  d->escribirMaterial({"Ladrillo", "PROPIEDADES", "0.350", "1020.00", "1000.00", "10", "0.00", "SI"});
  std::vector<std::string> propiedades = g->soloTextos();
  EXPECT_EQ(propiedades, (std::vector<std::string>{"Ladrillo", "0.350", "1020.00", "1000.00", "-", "10", "SI"}));
  g->olvidar();
  d->escribirMaterial({"Camara", "RESISTENCIA", "0.000", "0.00", "0.00", "1", "0.18", "--"});
  EXPECT_EQ(g->soloTextos(), (std::vector<std::string>{"Camara", "-", "-", "-", "0.18", "-", "--"}));
}

} // namespace
