// The peak-load edition's calculation: its two engine inputs, the weather
// file of the extreme design days with its temperature records, the
// interpolation of a day's series, and the example office calculated by the
// real engine at three design levels.
#include <QStandardItemModel>

#include <array>
#include <cmath>
#include <cstring>
#include <sstream>

#include "app/CalculoCargas.h"
#include "app/CalculoDemanda.h"
#include "app/CodigosInstalacion.h"
#include "app/InformesPelmar.h"
#include "model/project/Descripcion.h"
#include "model/project/DiasExtremos.h"
#include "model/project/Meteorologia.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Dialogos.h"
#include "platform/Procesos.h"
#include "project/Proyecto.h"
#include "results/LecturaPlantas.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/forms/VentanasResultados.h"
#include "results/groups/Agrupaciones.h"
#include "tests/app/EjemplosPrueba.h"
#include "tests/app/InstalacionVentana.h"
#include "tests/report/InstalacionInforme.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lineasDe(const std::string& t) {
  std::vector<std::string> v;
  std::istringstream s(t);
  for (std::string l; std::getline(s, l);) v.push_back(l);
  return v;
}

std::size_t contar(const std::string& t, const std::string& s) {
  std::size_t n = 0;
  for (std::size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) ++n;
  return n;
}

float flotante(const std::string& b, std::size_t i) {
  std::uint32_t u = 0;
  for (int k = 3; k >= 0; --k) u = (u << 8) | static_cast<unsigned char>(b[i * 4 + static_cast<std::size_t>(k)]);
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

TEST(InterpolarSerieDiaria, HourCentredValuesAcrossMidnight) {
  std::array<float, 24> v{};
  for (int i = 0; i < 24; ++i) v[static_cast<std::size_t>(i)] = 10.0f * static_cast<float>(i);
  const struct {
    float t, esperado;
  } casos[] = {
      {0.2f, 69.0f},    // before the first centre: between the last and the first value
      {0.5f, 0.0f},     // on a centre: the value itself
      {12.0f, 115.0f},  // between 11.5 and 12.5
      {23.5f, 230.0f},  // the last centre
      {23.7f, 184.0f},  // after the last centre, toward the first value
      {24.2f, 69.0f},   // past midnight: the same as 0.2
      {-0.3f, 184.0f},  // before midnight: the same as 23.7
  };
  for (const auto& c : casos)
    EXPECT_NEAR(CalculoCargas::interpolarSerieDiaria(c.t, v), c.esperado, 1e-3f) << "t = " << c.t;
}

// Solar time (equation of time, longitude, summer time) and the sun's
// position, against values worked out by hand from Duffie and Beckman
// (equation of time 1.5.3, declination of Cooper).
TEST(Meteorologia, SolarTimeAndSunPosition) {
  const Meteorologia madrid(40.4f, -3.7f, 15.0f, 1.0f);
  EXPECT_NEAR(madrid.horaSolar(21, 6, 12.0f), 9.731f, 0.002f);
  EXPECT_NEAR(madrid.horaSolar(15, 1, 12.0f), 10.609f, 0.002f);
  // Summer time from day 91 to day 304.
  EXPECT_NEAR(madrid.horaSolar(31, 3, 12.0f) - madrid.horaSolar(1, 4, 12.0f), 1.0f, 0.01f);
  EXPECT_NEAR(madrid.horaSolar(1, 11, 12.0f) - madrid.horaSolar(31, 10, 12.0f), 1.0f, 0.01f);
  possol sol;
  float orto = 0, ocaso = 0;
  sol.calcularOrtoOcaso(40.4f, 6, 21, orto, ocaso);
  EXPECT_NEAR(sol.declinacion, 23.45f, 0.01f);
  EXPECT_NEAR(orto, 4.556f, 0.01f);
  EXPECT_NEAR(ocaso, 19.444f, 0.01f);
  sol.calcularOrtoOcaso(80.0f, 12, 21, orto, ocaso);
  EXPECT_EQ(orto, -1.0f);
  EXPECT_EQ(ocaso, -1.0f);
  float azimut = 1, altura = 1, cenit = 0;
  sol.posicionSolar(40.4f, 6, 21, 2.0f, azimut, altura, cenit);
  EXPECT_EQ(sol.solArriba, 0);
  EXPECT_EQ(azimut, 0.0f);
  EXPECT_EQ(cenit, 90.0f);
  // Noon: the sun due south at 90 - latitude + declination; afternoon west.
  sol.posicionSolar(40.4f, 6, 21, 12.0f, azimut, altura, cenit);
  EXPECT_NEAR(azimut, 0.0f, 1e-3f);
  EXPECT_NEAR(altura, 73.05f, 0.05f);
  sol.posicionSolar(40.4f, 6, 21, 15.0f, azimut, altura, cenit);
  EXPECT_GT(azimut, 0.0f);
  EXPECT_NEAR(cenit, 90.0f - altura, 1e-4f);
  EXPECT_EQ(nombreMes(3), "marzo");
  EXPECT_EQ(nombreDiaSemana(0), "martes");
  EXPECT_EQ(nombreMes(13), "Error");
}

class Entorno : public EntornoCalculo {
 public:
  void mostrarErrores() override { ++errores; }
  int errores = 0;
};

class CalculoCargasTest : public pruebas::EjemplosPrueba {
 protected:
  void SetUp() override {
    EjemplosPrueba::SetUp();
    Version::dameInstancia()->ponVersion(Version::kPelmar);
    Resultados::registrar();
    copiarDatos("Libreria", "GDR.TXT", "lib");
    copiarDatos("Meteorologia", "LocalidadesDN", "met");
    calculo = std::make_unique<CalculoCargas>(*fichero, codigos, entorno, resultados, &arbol);
  }
  void TearDown() override {
    calculo.reset();
    resultados.reset();
    EjemplosPrueba::TearDown();
  }
  // The project lists of the peak-load edition: the standard conditions
  // and schedules the project lacks are copied in, as the reader does.
  static void listasProyecto() {
    bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma)
        ->copiarCondiciones(bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar));
    bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)
        ->copiarFaltantes(bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar));
  }
  static ObjetoBase* condicion(const std::string& nombre) {
    return bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma)->buscarPorNombre(nombre);
  }
  std::string dato(const std::string& carpeta, const std::string& f) const { return bytes(ruta(carpeta + "/" + f)); }

  CodigosInstalacion codigos;
  Entorno entorno;
  std::unique_ptr<Resultados> resultados;
  QStandardItemModel arbol;
  std::unique_ptr<CalculoCargas> calculo;
};

// --- The engine inputs ----------------------------------------------------------

TEST_F(CalculoCargasTest, DemandAndPeakInputsOfTheSmallProject) {
  construirModelo(false);
  listasProyecto();
  Edificio* ed = Edificio::dameInstancia();
  // S2 takes another condition; S3, a multiplied copy, is left out with its
  // walls.
  ed->dameHijo(0)->dameHijo(1)->ponAtributoTexto("Condicion", "Intensidad Media 12h");
  ed->dameHijo(1)->dameHijo(0)->ponAtributoTexto("Condicion", "Intensidad Alta 12h");
  ed->dameHijo(1)->dameHijo(0)->ponAtributoEntero("Multiplicado", 2);
  for (int horas : {-1, CalculoCargas::kHorasPunta}) {
    SCOPED_TRACE(horas);
    ASSERT_TRUE(fichero->escribirEntradaCargas(horas));
    const std::string nombre = horas == -1 ? "Demanda.inp" : "Punta.inp";
    std::string b = bytes(ruta("dat/" + nombre));
    const std::string carpeta = tmp.ruta().string();
    for (std::size_t p = b.find(carpeta); p != std::string::npos; p = b.find(carpeta, p))
      b.replace(p, carpeta.size(), "@INSTALACION@");
    const fs::path dato = fs::path(VATRO_SOURCE_DIR) / "tests/app/datos" / nombre;
    if (std::getenv("VATRO_REGENERAR_DATOS")) plataforma::escribirBytes(dato.string(), b);
    EXPECT_TRUE(b == bytes(dato.string())) << nombre << " differs from its golden file";

    const std::string t = leido(ruta("dat/" + nombre));
    EXPECT_EQ(t.find("\"S3\" = SPACE"), std::string::npos);
    EXPECT_EQ(t.find("S3_E1"), std::string::npos);
    EXPECT_EQ(t.find("Intensidad Alta 12h"), std::string::npos);
    // Conditions once each, in the order the spaces first use them.
    const std::size_t residencial = t.find("\"Residencial\" = SPACE-CONDITIONS");
    const std::size_t media = t.find("\"Intensidad Media 12h\" = SPACE-CONDITIONS");
    ASSERT_NE(residencial, std::string::npos);
    ASSERT_NE(media, std::string::npos);
    EXPECT_LT(residencial, media);
    EXPECT_EQ(contar(t, "= SPACE-CONDITIONS"), 2u);
    EXPECT_EQ(t.find("$CODE"), std::string::npos);
    EXPECT_EQ(t.find("$#?"), std::string::npos);
    EXPECT_EQ(contar(t, "HEATING-PONDERATION"), horas == -1 ? 0u : 2u);
    EXPECT_NE(t.find(horas == -1 ? "PROGRAM = DEMANDA\n" : "PROGRAM = PUNTA\n"), std::string::npos);
    EXPECT_NE(t.find(horas == -1 ? "  MONTH = ( 3, 10, 12)\n" : "  MONTH = ( 3, 6)\n  DAY   = ( 25, 17)\n"),
              std::string::npos);
  }
  // Any other number of hours: that run length, the annual season schedule
  // and the conditions without their weights.
  ASSERT_TRUE(fichero->escribirEntradaCargas(168));
  const std::string t = leido(ruta("dat/Punta.inp"));
  EXPECT_NE(t.find("NUM-HORAS = 168\n"), std::string::npos);
  EXPECT_NE(t.find("  MONTH = ( 3, 10, 12)\n"), std::string::npos);
  EXPECT_EQ(t.find("HEATING-PONDERATION"), std::string::npos);
}

TEST_F(CalculoCargasTest, ABuildingWithoutFloorsHasEveryBannerAndNoGeometry) {
  ASSERT_TRUE(fichero->escribirEntradaCargas(CalculoCargas::kHorasPunta));
  const std::string t = leido(ruta("dat/Punta.inp"));
  for (const char* s : {"$ Fichero de Cálculo de Cálculo de Cargas\n", "$          Datos Generales\n",
                        "$         Sombras exteriores\n", "$      Datos de Base de Datos\n", "$             POLIGONOS\n",
                        "$ DATOS GEOMÉTRICOS \n", "= BUILD-PARAMETERS\n", "$  CONDICIONES OPERACIONALES \n",
                        "\"SSHA\" = SCHEDULE-PD\n", "$             HORARIOS\n", "$  DESCRIPCIÓN DE CONDICIONES\n",
                        "$          Puentes Térmicos\n", "$ Final del fichero \n", "$      Fin del Fichero de Datos\n"})
    EXPECT_NE(t.find(s), std::string::npos) << s;
  EXPECT_EQ(t.find("= FLOOR"), std::string::npos);
  EXPECT_EQ(t.find("= SPACE\n"), std::string::npos);
}

// --- The extreme-day weather file ------------------------------------------------

TEST_F(CalculoCargasTest, ExtremeDayFileAndItsTemperatureRecords) {
  ASSERT_TRUE(calculo->escribirDiaExtremo("Bilbao", 99, 1, -2.93f, 15, 43.26f));
  const std::string crudo = dato("met", "Extremo.ext");
  EXPECT_EQ(crudo.rfind("D\xED" "a extremo generado para la ciudad de Bilbao, para programa C\xE1" "lculo de Cargas\r\n", 0), 0u);
  const std::vector<std::string> l = lineasDe(leido(ruta("met/Extremo.ext")));
  ASSERT_EQ(l.size(), 2u + 4032u);
  EXPECT_EQ(l[1], "43.259998 -2.930000 15.000000");

  // January's heating design day, computed on its own.
  DiasExtremos temporada;
  ASSERT_TRUE(temporada.calcularDias("BILBAO", 99, 1, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                                     {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0}, 1, 7));
  DiasExtremos enero;
  const std::array<int, 12> soloEnero{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(enero.calcularDias("BILBAO", (1 - temporada.probabilidadMesCalefaccion) * 100,
                                 (1 - temporada.probabilidadMesRefrigeracion) * 100, soloEnero, soloEnero, 1, 1));
  const Meteorologia solar(43.26f, -2.93f, 15.0f, 1.0f);

  double invierno = 0, verano = 0;
  for (int k = 0; k < 4032; ++k) {
    const std::string& linea = l[static_cast<std::size_t>(k) + 2];
    ASSERT_EQ(linea.back(), ' ') << k;
    std::istringstream s(linea);
    std::vector<double> v;
    for (double x; s >> x;) v.push_back(x);
    ASSERT_EQ(v.size(), 14u) << linea;
    const int bloque = k % 2016, mes = bloque / 168 + 1, dia = bloque % 168 / 24 + 1, hora = k % 24 + 1;
    ASSERT_EQ(v[0], mes) << k;
    ASSERT_EQ(v[1], dia) << k;
    ASSERT_EQ(v[2], hora) << k;
    EXPECT_EQ(v[9], 0);
    EXPECT_EQ(v[10], 0);
    EXPECT_EQ(v[13], 0);
    EXPECT_GT(v[7], 0.0);  // humidity ratio in kg/kg
    EXPECT_LT(v[7], 0.03);
    EXPECT_GE(v[5], 0.0);
    EXPECT_LE(v[12], 90.0);
    // The seven days of a month are one day.
    if (dia > 1) {
      const std::string anterior = l[static_cast<std::size_t>(k - 24) + 2];
      EXPECT_EQ(linea.substr(linea.find(' ', linea.find(' ') + 1)), anterior.substr(anterior.find(' ', anterior.find(' ') + 1)));
    }
    (k < 2016 ? invierno : verano) += v[3];
    if (k < 24) {
      float t = solar.horaSolar(15, 1, static_cast<float>(k) + 0.5f);
      if (t < 0) t += 24;
      EXPECT_NEAR(v[3], CalculoCargas::interpolarSerieDiaria(t, enero.temperaturaCalefaccion), 1e-5) << k;
      EXPECT_NEAR(v[7], CalculoCargas::interpolarSerieDiaria(t, enero.humedadAbsolutaCalefaccion) * 0.001, 1e-6);
    }
  }
  EXPECT_LT(invierno / 2016, verano / 2016 - 10.0) << "the winter days are the cold ones";

  // 168 records of 24 little-endian floats: the raw day temperatures.
  const std::string t = dato("tmp", "Tempera.e");
  ASSERT_EQ(t.size(), 168u * 96u);
  for (int d = 0; d < 7; ++d)
    for (int h = 0; h < 24; ++h)
      EXPECT_EQ(flotante(t, static_cast<std::size_t>(d * 24 + h)), enero.temperaturaCalefaccion[static_cast<std::size_t>(h)]);
  EXPECT_GT(flotante(t, 84 * 24 + 14), flotante(t, 14));

  // A locality the design-day statistics lack: its message, nothing new.
  std::error_code e;
  fs::remove(ruta("met/Extremo.ext"), e);
  EXPECT_FALSE(calculo->escribirDiaExtremo("Cuenca", 99, 1, -2.1f, 15, 40.1f));
  EXPECT_GE(avisos.cuantos(), 1u);
  EXPECT_FALSE(fs::exists(ruta("met/Extremo.ext")));
}

TEST_F(CalculoCargasTest, LoadFilesMoveToTheLevelsNames) {
  const fs::path t = fs::path(ruta("tmp"));
  tmp.escribir("tmp/cargas.TV", "tv");
  tmp.escribir("tmp/cargas.TC", "tc");
  tmp.escribir("tmp/Cargas2.tv", "viejo");
  CalculoCargas::moverCargas(2);
  EXPECT_EQ(bytes((t / "Cargas2.TV").string()), "tv");
  EXPECT_EQ(bytes((t / "Cargas2.TC").string()), "tc");
  EXPECT_FALSE(fs::exists(t / "cargas.TV"));
  EXPECT_FALSE(fs::exists(t / "Cargas2.tv"));
}

// --- The example office with the real engine ---------------------------------------

class CalculoCargasMotor : public CalculoCargasTest {
 protected:
  void SetUp() override {
    CalculoCargasTest::SetUp();
    const fs::path bin(VATRO_BIN_DIR);
    const fs::path exe = plataforma::rutaLocal(Directorios::dameInstancia()->dameRutaEjecutables());
    fs::copy_file(bin / "ravix", exe / "ravix");
    for (const char* f : {"Tablas(Dunar).dat", "default.bulb"}) copiarDatos("Libreria", f, "lib");
    construirOficina();
    listasProyecto();
    // Three design levels, one condition each: the two rooms on the south
    // front at level 1, the north-west room at 2, the north-east one at 3.
    Edificio* ed = Edificio::dameInstancia();
    ed->ponAtributoTexto("SpaceCondition", "Intensidad Media 12h");
    Planta* planta = dynamic_cast<Planta*>(ed->dameHijo(0));
    planta->dameHijo(2)->ponAtributoTexto("Condicion", "Intensidad Baja 12h");
    planta->dameHijo(3)->ponAtributoTexto("Condicion", "Intensidad Alta 12h");
    condicion("Intensidad Baja 12h")->ponAtributoTexto("Nivel", "2");
    condicion("Intensidad Alta 12h")->ponAtributoTexto("Nivel", "3");
    Descripcion& d = Proyecto::actual().descripcion();
    d.nivel2 = d.nivel3 = true;
    d.inviernoNivel2 = 97.5f;
    d.veranoNivel2 = 2.5f;
    d.inviernoNivel3 = 95;
    d.veranoNivel3 = 5;
  }
};

TEST_F(CalculoCargasMotor, TheOfficeAtThreeLevelsHasCoolingLoadsOnEverySummerDesignDay) {
  ASSERT_TRUE(calculo->calcularDemandaCargas())
      << (avisos.cuantos() ? avisos.ultimo().texto : std::string()) << leido(ruta("tmp/RoreRoz.log"));
  ASSERT_TRUE(resultados && resultados->dameEdificio());
  ASSERT_EQ(arbol.rowCount(), 2);
  EXPECT_EQ(arbol.item(1)->text().toStdString(), "Agrupaciones");
  ASSERT_TRUE(calculo->calcularPuntas()) << (avisos.cuantos() ? avisos.ultimo().texto : std::string());
  EXPECT_EQ(resultados->numCalculosPunta, 3);
  EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;

  // Each space's 168 day records of 456 floats in its run's file; a
  // record's first 24 floats are the room's hourly load, cooling positive.
  const fs::path temporal(ruta("tmp"));
  const auto maximoDia = [](const std::string& b, int espacio, int dia) {
    const std::size_t base = (static_cast<std::size_t>(espacio) * 168 + static_cast<std::size_t>(dia)) * 456;
    float maximo = -1e30f;
    for (int h = 0; h < 24; ++h) maximo = std::max(maximo, flotante(b, base + static_cast<std::size_t>(h)));
    return maximo;
  };
  const int nivelEspacio[4] = {1, 1, 2, 3};
  for (int nivel = 1; nivel <= 3; ++nivel) {
    for (const char* e : {"TV", "TC"}) {
      const std::string f = "Cargas" + std::to_string(nivel) + "." + e;
      SCOPED_TRACE(f);
      const std::string b = bytes((temporal / f).string());
      ASSERT_EQ(b.size(), 4u * 168 * 1824);
      for (int dia = 84; dia < 168; ++dia) {
        // The building cools on every summer design day (records 84-167),
        // those of March to May among them...
        float edificio = -1e30f;
        for (int espacio = 0; espacio < 4; ++espacio) edificio = std::max(edificio, maximoDia(b, espacio, dia));
        EXPECT_GT(edificio, 0.0f) << "day " << dia;
        // ... and from March to October every room of the level does.
        const int mes = (dia - 84) / 7 + 1;
        for (int espacio = 0; espacio < 4; ++espacio) {
          if (nivelEspacio[espacio] == nivel && mes >= 3 && mes <= 10) {
            EXPECT_GT(maximoDia(b, espacio, dia), 0.0f) << "space " << espacio << " day " << dia;
          }
        }
      }
      // The building heats on the winter design days of November to April.
      for (int dia = 0; dia < 84; ++dia) {
        if (dia / 7 + 1 > 4 && dia / 7 + 1 < 11) continue;
        float minimo = 1e30f;
        for (int espacio = 0; espacio < 4; ++espacio)
          for (int h = 0; h < 24; ++h)
            minimo = std::min(minimo, flotante(b, (static_cast<std::size_t>(espacio) * 168 + static_cast<std::size_t>(dia)) * 456 +
                                                      static_cast<std::size_t>(h)));
        EXPECT_LT(minimo, 0.0f) << "day " << dia;
      }
    }
  }
  EXPECT_FALSE(fs::exists(temporal / "cargas.TV"));
  // Every space's peaks were read from its level's files.
  for (ResEspacio* e : lectura::espacios<ResEspacio>(*resultados->dameEdificio())) {
    EXPECT_TRUE(e->puntasTV && e->puntasTC) << e->dameNombre();
    EXPECT_GE(e->diasPunta[0][static_cast<int>(CasoPunta::refrigeracionTV)][12], 84) << e->dameNombre();
  }
}

TEST_F(CalculoCargasMotor, APeakRunThatFailsKeepsTheLevelsBefore) {
  Defectos::dameInstancia()->calDemanda = false;
  plataforma::ProcesosGrabados hijos;
  // Without the demand run the summary of an earlier one is read: none.
  EXPECT_FALSE(calculo->calcularDemandaCargas());
  EXPECT_TRUE(hijos.pedidos().empty());
  // Without "calPunta" the peak-load step does nothing and succeeds.
  Defectos::dameInstancia()->calPunta = false;
  EXPECT_TRUE(calculo->calcularPuntas());
  EXPECT_TRUE(hijos.pedidos().empty());
}

TEST_F(CalculoCargasMotor, BothReportsOfTheOfficeFollowTheSwitches) {
  pruebas::aplicacionQt();
  // A group of the two south rooms, "Máximo de la suma".
  auto grupo = std::make_unique<UnionResEspacio>();
  grupo->nombre = "Fachada sur";
  grupo->tipoUnion = UnionResEspacio::kMaximoDeLaSuma;
  grupo->nombresMiembros = {"P01_E01", "P01_E02"};
  grupo->plantasMiembros = {"P01", "P01"};
  Agrupaciones agrupaciones(Proyecto::actual().grupos());
  agrupaciones.anadir(std::move(grupo));
  ASSERT_TRUE(calculo->calcularDemandaCargas());
  ASSERT_TRUE(calculo->calcularPuntas());
  Edificio::dameInstancia()->marcarUtilizados();
  VentanasResultados formularios(nullptr);
  formularios.instalar();
  InformesPelmar informes({Edificio::dameInstancia(), &Proyecto::actual().descripcion(), &GestorBD::delProyecto(), resultados.get(), &arbol,
                           &agrupaciones, &formularios});
  plataforma::DialogosGrabados dialogos;
  plataforma::ProcesosGrabados abiertos;
  const auto texto = [](const std::string& ruta) { return pruebas::textoPDF(ruta); };

  // The shipped switches: both reports, general data and description, no
  // per-space part in the demand report.
  dialogos.responder(ruta("demanda"));
  dialogos.responder(ruta("punta.pdf"));
  informes.generarInformesPelmar();
  ASSERT_EQ(abiertos.pedidos().size(), 2u);
  EXPECT_EQ(abiertos.pedidos()[0].programa, ruta("demanda.pdf"));
  const std::string demanda = texto(ruta("demanda.pdf")), punta = texto(ruta("punta.pdf"));
  for (const char* t : {"Informe de Demanda Energética", "Datos Generales", "Oficina Bilbao",
                        "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", "Cerramientos exteriores",
                        "Cerramientos en contacto con el terreno", "Cerramientos interiores", "Huecos",
                        "Obstáculos de fachada", "Acristalamientos", "Marcos", "Composición de Cerramientos",
                        "Materiales", "Condiciones Operacionales", "Intensidad Alta 12h", "Horarios",
                        "Resultados Para el Edificio", "P01_E01_EV1_V1", "Fachada", "Lana mineral"})
    EXPECT_NE(demanda.find(t), std::string::npos) << t;
  for (const char* t : {"Resultados por Espacios", "Resultados Para las Uniones de Espacios"})
    EXPECT_EQ(demanda.find(t), std::string::npos) << t;
  for (const char* t : {"Informe de Cargas Punta", "Datos Generales", "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA",
                        "Resultados por Espacios", "P01_E01", "P01_E04", "Resultados Para las Uniones de Espacios",
                        "Fachada sur"})
    EXPECT_NE(punta.find(t), std::string::npos) << t;
  EXPECT_EQ(punta.find("Resultados Para el Edificio"), std::string::npos);
  EXPECT_EQ(punta.find("Obstáculos de fachada"), punta.rfind("Obstáculos de fachada"));

  // The per-space part of the demand report with its groups; no general
  // data and no description; the peak-load report switched off.
  Defectos* defectos = Defectos::dameInstancia();
  defectos->cbResEsp = true;
  defectos->cbDatosGeneralesD = false;
  defectos->cbCarConst = false;
  defectos->cbInformePunta = false;
  dialogos.responder(ruta("demanda2.pdf"));
  informes.generarInformesPelmar();
  ASSERT_EQ(abiertos.pedidos().size(), 3u);
  const std::string segundo = texto(ruta("demanda2.pdf"));
  for (const char* t : {"Resultados por Espacios", "P01_E03", "Resultados Para las Uniones de Espacios", "Fachada sur"})
    EXPECT_NE(segundo.find(t), std::string::npos) << t;
  for (const char* t : {"Datos Generales", "DESCRIPCIÓN GEOMÉTRICA"}) EXPECT_EQ(segundo.find(t), std::string::npos) << t;

  // The demand calculation switched off: its box, then the peak-load
  // report; a cancelled dialog writes nothing.
  defectos->calDemanda = false;
  defectos->cbInformePunta = true;
  avisos.olvidar();
  informes.generarInformesPelmar();  // the dialog is cancelled (no answer left)
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede generar un informe sin haber calculado los resultados antes");
  EXPECT_EQ(abiertos.pedidos().size(), 3u);
}

}  // namespace
