// Every number of the HVAC files is taken in its field's range, the one its
// setter (and so the editor) applies, and a value within that range but
// outside a building's plant is read and named.  The cases are generated
// from the field tables, from the systems editor's "control.txt" and from
// the table of a building's values, not written one by one.
#include "tests/hvac/InstalacionHVAC.h"

#include "hvac/driver/FicherosHVAC.h"
#include "hvac/driver/ValoresHabituales.h"
#include "hvac/equipment/TiposEquipo.h"
#include "hvac/systems/TiposSistema.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "platform/Codificacion.h"
#include "tests/model/InstalacionModelo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string numero(double v) {
  return plataforma::formatoC("%.9g", v);
}

class RangosHVACTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    tmp.escribir("met/Localidades", "0\n");
    Climatizacion::registrar();
    plataforma::ponSeparadorDecimal('.');
  }
  void TearDown() override {
    pruebas::destruirListasHVAC();
    InstalacionModelo::TearDown();
  }
  // Reads the file made of one item in its container (kind 0 for energy
  // types, which only the database holds) and empties the lists again.
  hvac::LecturaHVAC leer(const std::string& contenedor, const std::string& item) {
    const std::uint8_t tipo = contenedor == "TiposEnergia" ? bdLibreria::kEstandar : bdLibreria::kPrograma;
    const std::string ruta =
        tmp.escribir("f.xml", "<?xml version=\"1.0\"?>\n<D>\n<G nombre=\"x\">\n<Contenedor nombre=\"" +
                                  contenedor + "\">\n" + item + "\n</Contenedor>\n</G>\n</D>\n");
    avisos.olvidar();
    hvac::LecturaHVAC r = hvac::leerFicheroHVAC(ruta, tipo);
    EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
    pruebas::destruirListasHVAC();
    return r;
  }
  static std::string item(const std::string& etiqueta,
                          const std::vector<std::pair<std::string, std::string>>& hijos) {
    std::string t = "<" + etiqueta + " nombre=\"X\">";
    for (const auto& [h, v] : hijos) t += "<" + h + ">" + v + "</" + h + ">";
    return t + "</" + etiqueta + ">";
  }
  static std::string source(const char* ruta) {
    std::string t;
    EXPECT_TRUE(plataforma::leerBytes((fs::path(VATRO_SOURCE_DIR) / ruta).string(), t)) << ruta;
    return t;
  }
};

// One value of one item against its range: the value at each end is read
// (an open minimum is refused at the bound itself), a value beyond either
// end refuses the file naming the item and the value's element.
struct Rango {
  std::string contenedor, etiqueta, elemento;
  double minimo, maximo;
  bool abierto;
  std::vector<std::pair<std::string, std::string>> otros;  // values the case needs beside it
  bool entero = false;                                     // whole numbers (a fraction is cut toward 0)
};

void probarRango(const Rango& r,
                 const std::function<hvac::LecturaHVAC(const std::string&, const std::string&)>& leer) {
  SCOPED_TRACE(r.etiqueta + " " + r.elemento);
  const auto caso = [&](double v, bool leido) {
    SCOPED_TRACE(numero(v));
    auto hijos = r.otros;
    hijos.emplace_back(r.elemento, numero(v));
    std::string texto = "<" + r.etiqueta + " nombre=\"X\">";
    for (const auto& [h, x] : hijos) texto += "<" + h + ">" + x + "</" + h + ">";
    texto += "</" + r.etiqueta + ">";
    const hvac::LecturaHVAC l = leer(r.contenedor, texto);
    EXPECT_EQ(l.leido, leido) << l.error;
    if (!leido) {
      EXPECT_NE(l.error.find(", línea 5: " + r.etiqueta + " \"X\", " + r.elemento), std::string::npos)
          << l.error;
    }
  };
  const double paso = r.entero ? 1.0 : std::max(0.01, std::fabs(r.minimo) * 0.01);
  caso(r.minimo, !r.abierto);
  caso(r.minimo - paso, false);
  if (r.abierto) caso(r.minimo + paso, true);
  // Beyond 1e15 the files' own bound refuses every number.
  if (r.maximo <= 1e15) {
    caso(r.maximo, true);
    caso(r.maximo + (r.entero ? 1.0 : std::max(0.01, r.maximo * 0.01)), false);
  }
}

TEST_F(RangosHVACTest, CadaNumeroSeTomaEnElRangoDeSuCampo) {
  const auto leer = [this](const std::string& c, const std::string& i) { return this->leer(c, i); };
  std::size_t campos = 0;
  // The equipment and terminal-unit kinds: each number they write and read
  // back, from its field.
  const auto deTabla = [&](const char* contenedor, const char* etiqueta, const std::vector<CampoHVAC>& tabla,
                           const std::vector<const char*>& escritura,
                           const std::vector<const char*>& lectura) {
    for (const CampoHVAC& c : tabla) {
      const auto esta = [&](const std::vector<const char*>& v) {
        return std::any_of(v.begin(), v.end(), [&](const char* k) { return std::strcmp(k, c.clave) == 0; });
      };
      if (c.tipo != CampoHVAC::Tipo::Real || c.sinClave || !esta(escritura) || !esta(lectura)) continue;
      const char* elemento = c.elemento ? c.elemento : c.clave;
      Rango r{contenedor, etiqueta, elemento, c.minimo, c.maximo, c.minimoAbierto, {}};
      if (c.maximoDe >= 0) {
        // Bounded by another field, given here.
        const CampoHVAC& b = tabla[static_cast<std::size_t>(c.maximoDe)];
        r.maximo = 4;
        r.otros = {{b.elemento ? b.elemento : b.clave, "4"}};
      }
      probarRango(r, leer);
      ++campos;
    }
  };
  for (const DescripcionEquipo* d : {&EQ_Caldera::kDescripcion, &EQ_ED_AireAire_BDC::kDescripcion,
                                     &EQ_ED_AireAgua_BDC::kDescripcion, &EQ_ED_AireAire_SF::kDescripcion,
                                     &EQ_RendimientoCte::kDescripcion, &EQ_CalefaccionElectrica::kDescripcion,
                                     &EQ_Acumulador_AC::kDescripcion, &EQ_ED_UnidadExterior::kDescripcion})
    deTabla("Equipos", d->etiqueta, d->campos, d->escritura, d->lectura);
  for (const DescripcionUnidad* d :
       {&UT_AguaCaliente::kDescripcion, &UT_ImpulsionAire::kDescripcion, &UT_ED_UnidadInterior::kDescripcion})
    deTabla("UnidadesTerminales", d->etiqueta, d->campos, d->escritura, d->lectura);
  EXPECT_GE(campos, 40u);

  // The systems: each number of their panels in "control.txt" (format,
  // minimum, maximum, default on the line after the edit box), which the
  // editor holds a typed value to, is the range the file's reader takes.
  const std::string control = plataforma::aTextoInterno(source("data/Libreria/control.txt"));
  std::istringstream lineas(control);
  std::string linea, seccion;
  std::size_t sistemas = 0;
  while (std::getline(lineas, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.rfind('[', 0) == 0) seccion = linea.substr(1, linea.find(']') - 1);
    if (linea.rfind("Edit,", 0) != 0) continue;
    const std::size_t a = linea.find(',', 5) + 1;
    const std::string nombre = linea.substr(a, linea.find(',', a) - a);
    std::getline(lineas, linea);
    std::istringstream limites(linea);
    std::string formato;
    double minimo = 0, maximo = 0;
    limites >> formato >> minimo >> maximo;
    if (formato == "%s") continue;
    const hvac::TipoSistema* tipo = hvac::tipoSistemaPorEtiqueta(seccion);
    for (const hvac::TipoSistema& k : hvac::kTiposSistema)
      if (!tipo && seccion == k.clase) tipo = &k;
    ASSERT_NE(tipo, nullptr) << seccion;
    probarRango({"Sistemas", tipo->etiqueta, nombre, minimo, maximo, false, {}, formato == "%.0f"}, leer);
    ++sistemas;
  }
  EXPECT_GE(sistemas, 20u);

  // The bounds the physics sets, in examples/vivienda's systems file: what
  // the systems engine divides by is never 0, a sensible capacity is part of
  // the total one, a tank's water enters liquid.
  const std::string vivienda = source("examples/vivienda/vivienda.xml");
  struct Caso {
    const char* antes;
    const char* valor;
    const char* falta;
  };
  const Caso casos[] = {
      {"<capNom>24</capNom>", "0",
       "EQ_Caldera \"Caldera\", capNom: 0.000000 <= 0.000000 (mínimo, que no se admite)"},
      {"<renNom>0.930000007152557</renNom>", "0", "EQ_Caldera \"Caldera\", renNom: 0.000000 <= 0.000000"},
      {"<Volumen>150</Volumen>", "0", "EQ_Acumulador_AC \"Acumulador\", Volumen: 0.000000 <= 0.000000"},
      {"<conRefNom>0.970000028610229</conRefNom>", "0",
       "\"BombaCalor_P01_E01\", conRefNom: 0.000000 <= 0.000000"},
      {"<capSenRefNom>2.59999990463257</capSenRefNom>", "3.6",
       "\"BombaCalor_P01_E01\", capSenRefNom: 3.600000 > 3.500000 (máximo)"},
      {"<temperaturaEntrada>15</temperaturaEntrada>", "120",
       "\"Acumulador\", temperaturaEntrada: 120.000000 > 100.000000 (máximo)"},
      // A curve's variable is held between its minimum and its maximum.
      {"<maxVI_1>90</maxVI_1>", "20",
       "CurvaComportamiento \"Caldera condensacion ren_T\", maxVI_1: el máximo (20) es menor que el mínimo (30)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.antes);
    const std::string elemento = std::string(c.antes).substr(1, std::string(c.antes).find('>') - 1);
    std::string texto = vivienda;
    const std::size_t p = texto.find(c.antes);
    ASSERT_NE(p, std::string::npos);
    texto.replace(p, std::strlen(c.antes), "<" + elemento + ">" + c.valor + "</" + elemento + ">");
    const hvac::LecturaHVAC r = hvac::leerFicheroHVAC(tmp.escribir("v.xml", texto), bdLibreria::kPrograma);
    EXPECT_FALSE(r.leido);
    EXPECT_NE(r.error.find(c.falta), std::string::npos) << r.error;
    pruebas::destruirListasHVAC();
  }
}

// A value its field takes but no building's plant has is read and named
// after the read with its line, item and key: each entry of the table just
// beyond each end it has (a ratio through its numerator, the divisor 1),
// and the issue's boiler of 24,000 kW and tank of 0.15 l.  Any number of
// the example's systems file or of the shipped database set to 1e14 is
// refused or named, never taken unsaid.
TEST_F(RangosHVACTest, LoQueNoTieneUnEdificioSeLeeYSeNombra) {
  const auto contenedorDe = [](const std::string& clase) -> std::string {
    if (clase == "DemandaACS") return "DemandasACS";
    if (clase == "TipoEnergia") return "TiposEnergia";
    if (clase.rfind("EQ_", 0) == 0) return "Equipos";
    if (clase.rfind("UT_", 0) == 0) return "UnidadesTerminales";
    return "Sistemas";
  };
  std::size_t fuera = 0;
  for (const hvac::ValorHabitual& h : hvac::kValoresHabituales) {
    SCOPED_TRACE(std::string(h.clase) + " " + h.elemento + (h.divisor ? std::string(" / ") + h.divisor : ""));
    const auto con = [&](double x) {
      std::vector<std::pair<std::string, std::string>> hijos = {{h.elemento, numero(x)}};
      if (h.divisor) hijos.emplace_back(h.divisor, "1");
      return item(h.clase, hijos);
    };
    const std::string contenedor = contenedorDe(h.clase);
    const hvac::LecturaHVAC dentro = leer(contenedor, con((h.minimo + h.maximo) / 2));
    EXPECT_TRUE(dentro.leido) << dentro.error;
    EXPECT_TRUE(dentro.inusuales.empty()) << dentro.inusuales[0];
    std::vector<double> fueras = {h.maximo * 1.5};
    if (h.minimo > 0) fueras.push_back(h.minimo / 2);
    for (double x : fueras) {
      const hvac::LecturaHVAC r = leer(contenedor, con(x));
      // Where a building's range ends at the field's own (an efficiency of
      // 1), beyond it is refused.
      if (!r.leido) {
        EXPECT_TRUE(r.error.find(" (máximo), valor por defecto") != std::string::npos ||
                    r.error.find(" (mínimo), valor por defecto") != std::string::npos)
            << r.error;
        continue;
      }
      // Its line (a value may be beyond its own range and a ratio's).
      const std::string lugar = ", línea 5: " + std::string(h.clase) + " \"X\", " + h.elemento +
                                (h.divisor ? std::string(" / ") + h.divisor : std::string(" = "));
      EXPECT_EQ(std::count_if(r.inusuales.begin(), r.inusuales.end(),
                              [&](const std::string& l) {
                                return l.find(lugar) != std::string::npos &&
                                       l.find("fuera de lo habitual en un edificio (de ") !=
                                           std::string::npos;
                              }),
                1)
          << numero(x) << (r.inusuales.empty() ? "" : "\n" + r.inusuales[0]);
      ++fuera;
    }
  }
  EXPECT_GE(fuera, 40u);

  const std::string vivienda = source("examples/vivienda/vivienda.xml");
  const std::pair<const char*, const char*> issue[] = {
      {"<capNom>24</capNom>", "capNom = 24000 kW, fuera de lo habitual en un edificio (de 1 a 10000 kW)"},
      {"<Volumen>150</Volumen>", "Volumen = 0.15 l, fuera de lo habitual en un edificio (de 5 a 100000 l)"}};
  for (const auto& [antes, aviso] : issue) {
    std::string texto = vivienda;
    const std::size_t p = texto.find(antes);
    ASSERT_NE(p, std::string::npos);
    texto.replace(
        p, std::strlen(antes),
        std::string(antes) == "<capNom>24</capNom>" ? "<capNom>24000</capNom>" : "<Volumen>0.15</Volumen>");
    const std::string ruta = tmp.escribir("v.xml", texto);
    const hvac::LecturaHVAC r = hvac::leerFicheroHVAC(ruta, bdLibreria::kPrograma);
    ASSERT_TRUE(r.leido) << r.error;
    ASSERT_EQ(r.inusuales.size(), 1u);
    EXPECT_NE(r.inusuales[0].find(aviso), std::string::npos) << r.inusuales[0];
    EXPECT_EQ(hvac::avisoInusuales(r, ruta).rfind(
                  "Se ha leído el fichero " + ruta +
                      ", pero estos valores están fuera de lo habitual en un edificio",
                  0),
              0u);
    pruebas::destruirListasHVAC();
  }

  // The shipped files read with nothing to tell; each of their numbers
  // (the correction factors' terms aside, any real number) at 1e14 is
  // refused or told.
  std::size_t numeros = 0;
  for (const auto& [ruta, tipo] : {std::pair{"examples/vivienda/vivienda.xml", bdLibreria::kPrograma},
                                   {"data/Libreria/BDTablasyEquipos.xml", bdLibreria::kEstandar}}) {
    const std::string bueno = source(ruta);
    const hvac::LecturaHVAC r = hvac::leerFicheroHVAC(tmp.escribir("b.xml", bueno), tipo);
    EXPECT_TRUE(r.leido) << r.error;
    EXPECT_TRUE(r.inusuales.empty()) << r.inusuales[0];
    pruebas::destruirListasHVAC();
    const std::size_t desde = bueno.find("</Contenedor>", bueno.find("nombre=\"FactoresDeCorreccion\""));
    for (std::size_t p = bueno.find('>', desde); p != std::string::npos; p = bueno.find('>', p + 1)) {
      const std::size_t fin = bueno.find('<', p);
      double v = 0;
      if (fin == std::string::npos || fin == p + 1 ||
          !plataforma::convertirDecimalC(bueno.substr(p + 1, fin - p - 1), v))
        continue;
      SCOPED_TRACE(std::string(ruta) + ": " + bueno.substr(bueno.rfind('<', p), fin - bueno.rfind('<', p)));
      const hvac::LecturaHVAC m = hvac::leerFicheroHVAC(
          tmp.escribir("m.xml", bueno.substr(0, p + 1) + "1e14" + bueno.substr(fin)), tipo);
      EXPECT_TRUE(!m.leido || !m.inusuales.empty());
      pruebas::destruirListasHVAC();
      ++numeros;
    }
  }
  EXPECT_GE(numeros, 100u);
  for (const auto& v : avisos.vistos()) ADD_FAILURE() << v.texto;
}

}  // namespace
