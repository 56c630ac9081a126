#include "library/Hueco.h"

#include "core/Directorios.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "library/Acristalamiento.h"
#include "library/Marco.h"
#include "library/bdAcristalamientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "platform/Avisos.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"
#include "tests/support/TemporalTest.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(Hueco, TransmitanciaYFactorSolar) {
  struct Caso {
    float porcentaje, ug, g, uf, alfa;
    float u, f;
  };
  const Caso casos[] = {
      // 20 % frame: U = 0.8 x 3.0 + 0.2 x 5.0, F = 0.8 x 0.6 + 0.2 x 0.04 x 5.0 x 0.5
      {20, 3.0f, 0.6f, 5.0f, 0.5f, 3.4f, 0.5f},
      {0, 3.0f, 0.6f, 5.0f, 0.5f, 3.0f, 0.6f},     // no frame: the glazing's values
      {100, 3.0f, 0.6f, 5.0f, 0.5f, 5.0f, 0.1f},   // all frame: Uf and 0.04 Uf alpha
      {25, 2.9f, 0.76f, 2.2f, 0.2f, 2.725f, 0.5744f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porcentaje);
    const Hueco::Transmision t = Hueco::calcular(c.porcentaje, c.ug, c.g, c.uf, c.alfa);
    EXPECT_NEAR(t.u, c.u, 1e-6);
    EXPECT_NEAR(t.f, c.f, 1e-6);
  }
  const Hueco::Transmision t = Hueco::calcular(20, 3.0f, 0.6f, 5.0f, 0.5f);
  plataforma::ponSeparadorDecimal('.');
  EXPECT_EQ(plataforma::formatoDecimales(t.u, 2), "3.40");
  EXPECT_EQ(plataforma::formatoDecimales(t.f, 2), "0.50");
}

namespace {

// The standard lists of a small installation, with the log in its
// temporary folder.
class HuecoEnListas : public pruebas::ConCarpetaTemporal {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "TMP = \"tmp\\\"\r\n");
    std::filesystem::create_directory(tmp.ruta() / "tmp");
    Directorios::dameInstanciaEn(tmp.ruta().string());
    FicheroLog::destruirInstancia();
    Acristalamiento::registrar();
    Marco::registrar();
    Hueco::registrar();
    vidrios = bdAcristalamientos::dameInstancia(0);
    marcos = bdMarcos::dameInstancia(0);
    huecos = bdHuecos::dameInstancia(0);
  }
  void TearDown() override {
    bdHuecos::dameInstancia(0)->destruirInstancia();
    bdMarcos::dameInstancia(0)->destruirInstancia();
    bdAcristalamientos::dameInstancia(0)->destruirInstancia();
    FicheroLog::destruirInstancia();
    Directorios::destruirInstancia();
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
  }

  Acristalamiento* vidrio(const std::string& n, float g, float ug) {
    vidrios->crearHijoNombre(n, Acristalamiento::TIPO, false);
    auto* a = dynamic_cast<Acristalamiento*>(vidrios->buscarPorNombre(n));
    a->ponAtributoReal("Factor solar", g);
    a->ponAtributoReal("Conductancia", ug);
    return a;
  }
  Marco* marco(const std::string& n, float uf, float alfa) {
    marcos->crearHijoNombre(n, Marco::TIPO, false);
    auto* m = dynamic_cast<Marco*>(marcos->buscarPorNombre(n));
    m->ponAtributoReal("frameConduct", uf);
    m->ponAtributoReal("frameAbs", alfa);
    return m;
  }
  Hueco* hueco(const std::string& n, const std::string& acristalamiento, const std::string& m,
               const std::string& porcentaje) {
    huecos->crearHijoNombre(n, Hueco::TIPO, false);
    auto* h = dynamic_cast<Hueco*>(huecos->buscarPorNombre(n));
    h->ponAtributoTexto("Acristalamiento", acristalamiento);
    h->ponAtributoTexto("Marco", m);
    h->ponAtributoTexto("Porcentaje", porcentaje);
    return h;
  }
  static std::string valor(const std::vector<std::pair<std::string, std::string>>& filas,
                           const std::string& etiqueta) {
    for (const auto& f : filas)
      if (f.first == etiqueta) return f.second;
    return "(sin fila)";
  }

  plataforma::AvisosGrabados avisos;
  bdAcristalamientos* vidrios = nullptr;
  bdMarcos* marcos = nullptr;
  bdHuecos* huecos = nullptr;
};

}  // namespace

TEST_F(HuecoEnListas, FilasDeLaJustificacion) {
  plataforma::ponSeparadorDecimal('.');
  vidrio("Doble", 0.6f, 3.0f);
  marco("Aluminio", 5.0f, 0.5f);
  Hueco* h = hueco("V1", "Doble", "Aluminio", "20");
  h->ponAtributoTexto("Permeabilidad", "27");
  EXPECT_TRUE(h->dameFilasJustificacion().empty());  // not used: no rows

  h->ponAtributoLogico("Utilizado", true);
  const auto filas = h->dameFilasJustificacion();
  const std::vector<std::pair<std::string, std::string>> esperadas = {
      {"Nombre", "V1"},           {"Acristalamiento", "Doble"},
      {"Marco", "Aluminio"},      {"% Hueco", "20.00"},
      {"Permeabilidad m³/hm² a 100Pa", "27.00"},
      {"U (W/m²K)", "3.40"},      {"Factor solar", "0.50"},
      {"Justificación", "SI"}};
  EXPECT_EQ(filas, esperadas);
  EXPECT_TRUE(FicheroLog::dameInstancia()->dameErrores().empty());

  // In the report: a separation line before each two-cell row, then one line down.
  plataforma::InformeGrabado informe;
  h->rellenarRejilla(informe);
  const auto& ops = informe.operaciones();
  ASSERT_EQ(ops.size(), 17u);
  EXPECT_EQ(ops[0].tipo, plataforma::InformeGrabado::Tipo::LineaSeparacion);
  EXPECT_EQ(ops[1].tipo, plataforma::InformeGrabado::Tipo::FilaTabla);
  EXPECT_EQ(ops[1].anchos, (std::vector<float>{0.4f, 0.6f}));
  EXPECT_EQ(ops[1].estilos, (std::vector<std::string>{"Black-Izq", "Normal"}));
  EXPECT_EQ(ops[13].textos, (std::vector<std::string>{"Factor solar", "0.50"}));
  EXPECT_EQ(ops[16].tipo, plataforma::InformeGrabado::Tipo::Bajar);

  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  const auto chilenas = h->dameFilasJustificacion();
  ASSERT_EQ(chilenas.size(), 5u);
  EXPECT_EQ(chilenas[3].first, "% Vanos");
  EXPECT_EQ(chilenas[4], (std::pair<std::string, std::string>{"U (W/m²K)", "3.40"}));
}

TEST_F(HuecoEnListas, SinComponenteNoSeJustifica) {
  // A glazing or frame that the lists lack gives no U or F computed from
  // zeros: the log names what is missing and the window type is not justified.
  plataforma::ponSeparadorDecimal('.');
  marco("Aluminio", 5.0f, 0.5f);
  vidrio("Sin factor", -1.0f, 3.0f);
  Hueco* sinVidrio = hueco("V1", "Inexistente", "Aluminio", "20");
  Hueco* sinFactor = hueco("V2", "Sin factor", "Aluminio", "20");
  for (Hueco* h : {sinVidrio, sinFactor}) {
    h->ponAtributoLogico("Utilizado", true);
    const auto filas = h->dameFilasJustificacion();
    EXPECT_EQ(valor(filas, "U (W/m²K)"), "--");
    EXPECT_EQ(valor(filas, "Factor solar"), "--");
    EXPECT_EQ(valor(filas, "Justificación"), "NO");
  }
  FicheroLog* log = FicheroLog::dameInstancia();
  EXPECT_EQ(log->dameEstado(Hueco::TIPO), "mal");
  EXPECT_EQ(log->dameErrores(),
            (std::vector<std::string>{"HUECO: V1: no se encuentra el acristalamiento Inexistente.",
                                      "HUECO: V2: el acristalamiento Sin factor no tiene definido el factor solar."}));
  EXPECT_FALSE(log->esCorrecto());
}

TEST_F(HuecoEnListas, ComprobacionAlEscribir) {
  vidrio("Doble", 0.6f, 3.0f);
  marco("Aluminio", 5.0f, 0.5f);
  FicheroLog* log = FicheroLog::dameInstancia();
  Hueco* bueno = hueco("Bueno", "Doble", "Aluminio", "20");
  bueno->ponAtributoLogico("Utilizado", true);
  std::ostringstream s;
  bueno->escribirBDL(s);
  EXPECT_EQ(log->dameEstado(Hueco::TIPO), "bien");

  Hueco* malo = hueco("Malo", "Ninguno", "", "20");
  malo->escribirBDL(s);  // not used: not checked
  EXPECT_TRUE(log->esCorrecto());
  malo->ponAtributoLogico("Utilizado", true);
  std::ostringstream registro;
  malo->escribirBDL(registro);
  EXPECT_EQ(log->dameEstado(Hueco::TIPO), "mal");
  EXPECT_EQ(log->dameErrores(),
            (std::vector<std::string>{"HUECO: Malo: no tiene definido el acristalamiento.",
                                      "HUECO: Malo: no tiene definido el marco."}));
  EXPECT_NE(registro.str().find("\"Malo\" = GAP"), std::string::npos);  // written all the same
}

TEST_F(HuecoEnListas, RegistroGAPIdaYVuelta) {
  vidrio("Doble", 0.6f, 3.0f);
  marco("Aluminio", 5.0f, 0.5f);
  Hueco* h = hueco("V1", "Doble", "Aluminio", "22.5");
  h->ponAtributoTexto("Grupo", "Ventanas");
  h->ponAtributoTexto("Grupo Acristalamiento", "Dobles");
  h->ponAtributoTexto("Grupo Marco", "Metalicos");
  h->ponAtributoTexto("Permeabilidad", "9");
  h->ponAtributoTexto("Factor solar", "0.5");
  h->ponAtributoLogico("esPuerta", true);
  h->ponAtributoLogico("Utilizado", true);
  h->ponLibreria();
  std::ostringstream s;
  h->escribirBDL(s);
  EXPECT_EQ(s.str(),
            "\"V1\" = GAP\n"
            "     GROUP          = \"Ventanas\"\n"
            "     GROUP-GLASS         = \"Dobles\"\n"
            "     GLASS-TYPE          = \"Doble\"\n"
            "     GROUP-FRAME       = \"Metalicos\"\n"
            "     NAME-FRAME        = \"Aluminio\"\n"
            "     PORCENTAGE        = 22.500000\n"
            "     INF-COEF          = 9.000000\n"
            "     NAME_MURVANE      = \"\"\n"
            "     LIBRARY           =  YES\n"
            "     UTIL              =  YES\n"
            "     ISDOOR            =  YES\n"
            "    ..\n");

  huecos->crearHijoNombre("V2", Hueco::TIPO, false);
  auto* leido = dynamic_cast<Hueco*>(huecos->buscarPorNombre("V2"));
  std::string texto = s.str();
  texto.replace(0, 4, "\"V2\"");
  const LeerBDL todo = LeerBDL::desdeTexto(texto);
  LeerBDL uno(todo, "GAP", "V2");
  leido->leerBDL(&uno);
  std::ostringstream otra;
  leido->escribirBDL(otra);
  std::string esperado = s.str();
  esperado.replace(0, 4, "\"V2\"");
  EXPECT_EQ(otra.str(), esperado);
  float factor = 0;
  leido->dameAtributoReal("Factor solar", factor);
  EXPECT_FLOAT_EQ(factor, 0.85f);  // the own glass values are not written

  // Names of any length are written whole.
  const std::string largo(120, 'x');
  h->ponAtributoTexto("Acristalamiento", largo);
  std::ostringstream conLargo;
  h->escribirBDL(conLargo);
  EXPECT_NE(conLargo.str().find("= \"" + largo + "\"\n"), std::string::npos);

  // Without ISDOOR and UTIL: no door, not used.
  huecos->crearHijoNombre("V3", Hueco::TIPO, false);
  auto* corto = dynamic_cast<Hueco*>(huecos->buscarPorNombre("V3"));
  const LeerBDL t3 = LeerBDL::desdeTexto("\"V3\" = GAP\n GLASS-TYPE = \"Doble\"\n ..\n");
  LeerBDL r3(t3, "GAP", "V3");
  corto->leerBDL(&r3);
  EXPECT_FALSE(corto->esPuertaHueco());
  EXPECT_FALSE(corto->esUtilizado());
}

TEST_F(HuecoEnListas, LaLecturaCompletaLosComponentes) {
  // The components the lists of its kind lack are created there, copied
  // from the component lists when those hold them.
  Contenedor catalogoVidrios("catalogo");
  auto* origen = new Acristalamiento("Bajo emisivo");
  origen->ponAtributoReal("Factor solar", 0.6f);
  origen->ponAtributoReal("Conductancia", 1.6f);
  catalogoVidrios.anadirHijo(origen);

  huecos->crearHijoNombre("V", Hueco::TIPO, false);
  auto* h = dynamic_cast<Hueco*>(huecos->buscarPorNombre("V"));
  h->ponListasComponentes(nullptr, &catalogoVidrios);
  const LeerBDL todo = LeerBDL::desdeTexto(
      "\"V\" = GAP\n GLASS-TYPE = \"Bajo emisivo\"\n NAME-FRAME = \"Ninguno\"\n ..\n");
  LeerBDL uno(todo, "GAP", "V");
  h->leerBDL(&uno);
  auto* copiado = dynamic_cast<Acristalamiento*>(vidrios->buscarPorNombre("Bajo emisivo"));
  ASSERT_NE(copiado, nullptr);
  EXPECT_NE(copiado, origen);
  EXPECT_FLOAT_EQ(copiado->dameFactorSolar(), 0.6f);
  EXPECT_NE(marcos->buscarPorNombre("Ninguno"), nullptr);
}

TEST_F(HuecoEnListas, UtilizadoMarcaSusComponentes) {
  Acristalamiento* a = vidrio("Doble", 0.6f, 3.0f);
  Marco* m = marco("Aluminio", 5.0f, 0.5f);
  Hueco* h = hueco("V1", "Doble", "Aluminio", "20");
  h->ponAtributoLogico("Utilizado", true);
  EXPECT_TRUE(a->esUtilizado());
  EXPECT_TRUE(m->esUtilizado());
  h->ponAtributoLogico("Utilizado", false);
  EXPECT_FALSE(a->esUtilizado());
  EXPECT_FALSE(m->esUtilizado());
}

TEST_F(HuecoEnListas, FormaDelMotor) {
  vidrio("Doble", 0.6f, 3.0f);
  Hueco* h = hueco("V1", "Doble", "Aluminio", "20");
  h->ponListasComponentes(marcos, vidrios);
  std::ostringstream nada;
  h->escribirCalculo(nada);
  EXPECT_EQ(nada.str(), "");  // not used

  h->ponAtributoLogico("Utilizado", true);
  std::ostringstream s;
  h->escribirCalculo(s);
  EXPECT_EQ(s.str().rfind("\"Doble\" = GLASS-TYPE\n", 0), 0u);

  // A glazing the component list lacks, and the glazing "Otro", give the
  // engine the glazing "Otro_<window type>" with the window type's own
  // glass values, which the window record names.
  for (const char* nombre : {"Inexistente", "Otro"}) {
    SCOPED_TRACE(nombre);
    h->ponAtributoTexto("Acristalamiento", nombre);
    h->ponAtributoTexto("Factor solar", "0.7");
    h->ponAtributoTexto("ConductanciaA", "4");
    std::ostringstream propio;
    h->escribirCalculo(propio);
    EXPECT_EQ(propio.str(),
              "\"Otro_V1\" = GLASS-TYPE\n"
              "     TYPE          = SHADING-COEF\n"
              "     SHADING-COEF  =            0.7\n"
              "     GLASS-CONDUCT =              4\n"
              "     ..\n");
  }
}

TEST_F(HuecoEnListas, ValoresTecleados) {
  Hueco* h = hueco("V1", "Doble", "Aluminio", "20");
  struct Caso {
    const char* atributo;
    const char* texto;
    float esperado;
    int estado;
  };
  const Caso casos[] = {
      {"Porcentaje", "120", 10.0f, ESTADO_ERRONEO},
      {"ConductanciaA", "5.81", 5.81f, ESTADO_ENTRADO},
      {"ConductanciaA", "5.82", 5.6f, ESTADO_ERRONEO},
      {"ConductanciaM", "0", 0.6f, ESTADO_ERRONEO},
      {"Permeabilidad", "27", 27.0f, ESTADO_ENTRADO},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.atributo) + " " + c.texto);
    h->ponAtributoTexto(c.atributo, c.texto);
    float v = -1;
    int e = -1;
    h->dameAtributoReal(c.atributo, v);
    h->dameColorAtributo(c.atributo, e);
    EXPECT_FLOAT_EQ(v, c.esperado);
    EXPECT_EQ(e, c.estado);
  }
  int e = -1;
  h->ponAtributoTexto("Marco", "Otro");
  h->dameColorAtributo("Marco", e);
  EXPECT_EQ(e, ESTADO_DEFECTO);
  h->ponAtributoTexto("Acristalamiento", "");
  h->dameColorAtributo("Acristalamiento", e);
  EXPECT_EQ(e, ESTADO_DEFECTO);
  EXPECT_TRUE(h->utilizaElemento("Otro"));
  EXPECT_FALSE(h->utilizaElemento("Doble"));
}
