// The Chilean edition as its user meets it, with the program's own
// description window over an installation of the built programs and data:
// a project opened (its folder gets only the backup copy), placed in zone 3
// through the description (region, comuna, evaluator), saved, opened again while the zone's weather year is missing
// (it says so at once), then calculated with a weather year in place and
// its report read back as a reader sees it: the zone's limits, the verdict
// and the units.
#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "editors/project/TforVentanaDescripcion.h"
#include "model/building/Edificio.h"
#include "model/project/Descripcion.h"
#include "results/compliance/ResEdificioChileVatro.h"
#include "tests/app/VentanaProgramas.h"
#include "tests/report/PaginasPDF.h"

namespace {

namespace fs = std::filesystem;

// Where each text is found after the one before it (npos once one is
// missing).
std::size_t enOrden(const std::string& texto, const std::vector<std::string>& partes) {
  std::size_t p = 0;
  for (const std::string& t : partes) {
    p = texto.find(t, p);
    if (p == std::string::npos) {
      ADD_FAILURE() << "\"" << t << "\" missing or out of order";
      return p;
    }
    p += t.size();
  }
  return p;
}

// A southern-hemisphere year made from a northern one: every hour takes the
// weather of the hour half a year (182 days) later, so that its winter falls
// in June to August; the sun's azimuth (0 south, east negative) is mirrored
// across the east-west line, since the sun of a southern noon stands in the
// north, and the latitude changes sign.  The first line names it so.
void escribirAnioDelSur(const fs::path& norte, const fs::path& sur) {
  std::ifstream entrada(norte);
  std::string cabecera, posicion, linea;
  std::getline(entrada, cabecera);
  std::getline(entrada, posicion);
  std::vector<std::vector<double>> horas;
  while (std::getline(entrada, linea)) {
    std::istringstream campos(linea);
    std::vector<double> v;
    for (double x; campos >> x;) v.push_back(x);
    if (v.size() == 14) horas.push_back(v);
  }
  ASSERT_EQ(horas.size(), 8760u);
  double latitud = 0, longitud = 0, altitud = 0;
  std::istringstream(posicion) >> latitud >> longitud >> altitud;
  std::ofstream salida(sur, std::ios::binary);
  salida << norte.stem().string() << " desplazado seis meses: año de prueba del hemisferio sur\r\n"
         << -latitud << " " << longitud << " " << altitud << "\r\n";
  for (std::size_t h = 0; h < horas.size(); ++h) {
    std::vector<double> v = horas[(h + 182 * 24) % horas.size()];
    for (int k = 0; k < 3; ++k) v[std::size_t(k)] = horas[h][std::size_t(k)];
    if (v[11] != 0) v[11] = std::copysign(180.0 - std::fabs(v[11]), v[11]);
    for (std::size_t k = 0; k < v.size(); ++k) salida << (k ? " " : "") << (k < 3 ? std::to_string(int(v[k])) : std::to_string(v[k]));
    salida << "\r\n";
  }
}

class EdicionChilena : public pruebas::VentanaProgramas {
 protected:
  void SetUp() override {
    VentanaProgramas::SetUp();
    propias = [this](VentanasEditores& v) { v.descripcion = &descripcion; };
  }
  // A user's pick in a list of the description window.
  static void elegir(QComboBox& c, const QString& texto) {
    const int i = c.findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c.setCurrentIndex(i);
    emit c.activated(i);
  }
  static std::set<std::string> ficheros(const fs::path& carpeta) {
    std::set<std::string> nombres;
    for (const auto& e : fs::directory_iterator(carpeta)) nombres.insert(e.path().filename().string());
    return nombres;
  }
  VistaDescripcion descripcion{[] { return &Proyecto::actual().descripcion(); }, nullptr};
};

TEST_F(EdicionChilena, ProyectoEnLaZonaTresGuardadoCalculadoYSuInforme) {
  if (pruebas::salidaDe("command -v pdftotext").empty()) GTEST_SKIP() << "poppler-utils missing";
  preparar(Version::kVatro, Idioma::kChileno);
  TforVentanaPrincipal& v = *ventana;
  const fs::path meteo = tmp.ruta() / "Meteorologia";
  ASSERT_FALSE(fs::exists(meteo / "zonaChile3.met"));  // none is shipped

  // A dwelling opened, then placed in Santiago through its description.
  // The open changes nothing in the project's folder.
  const std::string original = tmp.leer("proyectos/vivienda.CTE");
  v.cargarProyecto(rutaEjemplo("vivienda"));
  sinAvisos();
  EXPECT_EQ(ficheros(tmp.ruta() / "proyectos"), (std::set<std::string>{"oficina.CTE", "vivienda.CTE"}));
  EXPECT_TRUE(tmp.leer("proyectos/vivienda.CTE") == original);
  v.btnCompararClick();
  TforVentanaDescripcion& d = *descripcion.formulario();
  elegir(*d.cbZonas, "Zona 3");
  EXPECT_EQ(d.CBLocalidad->currentText().toStdString(), "Santiago");
  EXPECT_EQ(d.edLatitud->text().toStdString(), "-33.45");
  // The comuna's missing weather is said as it is chosen.
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("\"zonaChile3.met\""), std::string::npos) << avisos.ultimo().texto;
  avisos.olvidar();
  d.edNombre->setText("Casa en Santiago");
  d.edComunidad->setText("Metropolitana");
  d.edLocalidad->setText("Ñuñoa");
  d.edAutor->setText("Evaluadora de prueba");
  ASSERT_TRUE(d.btnAceptarClick());
  sinAvisos();

  const std::string guardado = tmp.fichero("proyectos/santiago.CTE");
  dialogos.responder(guardado);
  ASSERT_TRUE(v.btnGuardarClick());
  const std::string fichero = tmp.leer("proyectos/santiago.CTE");
  EXPECT_NE(fichero.find("\"Santiago\""), std::string::npos);
  EXPECT_NE(fichero.find("\"Zona 3\""), std::string::npos);

  // Opened again, the project says at once what "Calcular" would stop on:
  // the zone's weather file, and where it goes.  The description window
  // shows the project's region, comuna and place.
  v.cargarProyecto(guardado);
  EXPECT_EQ(d.cbZonas->currentText().toStdString(), "Zona 3");
  EXPECT_EQ(d.CBLocalidad->currentText().toStdString(), "Santiago");
  EXPECT_EQ(d.edLatitud->text().toStdString(), "-33.45");
  EXPECT_EQ(d.edAltitud->text().toStdString(), "570.00");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("\"zonaChile3.met\""), std::string::npos) << avisos.ultimo().texto;
  EXPECT_NE(avisos.ultimo().texto.find((meteo / "").string()), std::string::npos) << avisos.ultimo().texto;
  avisos.olvidar();

  // With a weather year in that file's place (a Spanish year stands in
  // for the zone's), it calculates and writes its report.
  fs::copy_file(meteo / "Madrid2009.met", meteo / "zonaChile3.met");
  v.cargarProyecto(guardado);
  sinAvisos();
  v.btnCalcularClick();
  sinAvisos();
  ASSERT_TRUE(v.resultadosCargados);
  v.btnPDFClick();
  sinAvisos();
  const fs::path pdf = tmp.ruta() / "Documentos" / "santiago.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  const std::string texto = pruebas::textoPDF(pdf.string());
  if (const char* k = std::getenv("VATRO_INFORME_CHILE")) fs::copy_file(pdf, k, fs::copy_options::overwrite_existing);

  // Zone 3 of the thermal regulation's table: walls 1.9, roofs 0.47 and
  // ventilated floors 0.70 W/m²K; glazing at most 25, 60 and 80 % of the
  // vertical envelope by kind.
  enOrden(texto, {"Exigencias según el Articulo 4.1.10", "Muros", "1.9", "Techumbres", "0.47",
                  "Pisos Ventilados", "0.70", "Vidrios Monolíticos", "25",
                  "Doble Vidriado Hermético(3.6W/m²K >= U > 2.4W/m²K)", "60",
                  "Doble Vidriado Hermético(U <= 2.4W/m²K)", "80"});
  enOrden(texto, {"Casa en Santiago", "Santiago", "Zona 3"});
  // The verdict, whole, over the two tables in kWh.
  const bool cumple = texto.find("El proyecto cumple con el artículo 4.1.10") != std::string::npos;
  EXPECT_NE(cumple, texto.find("El proyecto no cumple con el artículo 4.1.10") != std::string::npos);
  enOrden(texto, {"VERIFICACIÓN DE COMPORTAMIENTO TÉRMICO", "4.1.10 de la Ordenanza General de Urbanismo",
                  "Construcciones de Chile", "acondicionamiento térmico", "viviendas.", "kWh/m² año",
                  "Demanda del proyecto",
                  "Demanda del edificio de Referencia", "kWh/m² año", "Consumo de energía final del proyecto"});
  EXPECT_EQ(texto.find("KWh"), std::string::npos);
  EXPECT_EQ(texto.find("CONFORMIDAD CON LA REGLAMENTACIÓN"), std::string::npos);
}

// Chile heats in its winter: a dwelling in Santiago on a southern year
// (the Madrid year shifted by half a year) has heating demand in June, July
// and August, and so has its reference building; neither heats in the
// southern summer, December to March, when the project cools.
TEST_F(EdicionChilena, ElInviernoDelSurSeCalientaEnJunioJulioYAgosto) {
  preparar(Version::kVatro, Idioma::kChileno);
  TforVentanaPrincipal& v = *ventana;
  const fs::path meteo = tmp.ruta() / "Meteorologia";
  escribirAnioDelSur(meteo / "Madrid2009.met", meteo / "zonaChile3.met");
  v.cargarProyecto(rutaEjemplo("vivienda"));
  v.btnCompararClick();
  TforVentanaDescripcion& d = *descripcion.formulario();
  elegir(*d.cbZonas, "Zona 3");
  ASSERT_EQ(d.CBLocalidad->currentText().toStdString(), "Santiago");
  ASSERT_TRUE(d.btnAceptarClick());
  sinAvisos();
  v.btnCalcularClick();
  sinAvisos();
  ASSERT_TRUE(v.resultadosCargados);
  const ResEdificioChileVatro& r = *v.resultadosVatro()->dameEdificioChile();
  ASSERT_TRUE(r.hayReferencia());
  const char* const meses[] = {"enero", "febrero", "marzo",   "abril",   "mayo",      "junio",
                               "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
  for (const auto& [caso, nombre] : {std::pair{&r.casoO, "proyecto"}, std::pair{&r.casoM, "referencia"}}) {
    for (int m : {5, 6, 7}) EXPECT_LT(caso->calMensual[std::size_t(m)], 0.0f) << nombre << ", " << meses[m];
    for (int m : {0, 1, 2, 11}) EXPECT_EQ(caso->calMensual[std::size_t(m)], 0.0f) << nombre << ", " << meses[m];
    for (int m = 3; m <= 10; ++m) EXPECT_EQ(caso->refMensual[std::size_t(m)], 0.0f) << nombre << ", " << meses[m];
  }
  EXPECT_GT(r.casoO.refMensual[0], 0.0f) << "enero";
}

}  // namespace
