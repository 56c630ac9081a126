#include "engine/output/PostproNBE.h"

#include <gtest/gtest.h>

#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"
#include "tests/engine/EdificioPrueba.h"
#include "tests/engine/Parada.h"
#include "tests/support/TemporalTest.h"

using motor::PostproNBE;

namespace {

class PostproNBETest : public pruebas::ConCarpetaTemporal {
 protected:
  PostproNBETest() : registro("Error.log") {
    contexto.global2 = &registro;
    registro.programa = "VATRO";
    registro.mesesCalefaccion = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    registro.mesesRefrigeracion = {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    edificio.plantas = {"\"P01\""};
    edificio.carpeta = tmp.ruta().string();
  }
  motor::ContextoEjecucion contexto;

  // Hour h of zone z: its system state and exterior-wall component.
  static void hora(motor::BalanceZona& z, int h, int sistema, float c0) {
    z.registrosHora[static_cast<std::size_t>(h)].controlada = sistema;
    z.registrosHora[static_cast<std::size_t>(h)].valores[0] = c0;
  }
  // Runs the post-processing and returns the summary's text (as written).
  std::string resumen() {
    std::string ruta = tmp.fichero("newBDL.inp");
    PostproNBE post(contexto, ruta, edificio);
    EXPECT_EQ(ruta, tmp.fichero("newBDL.res"));
    post.calcular();
    ultimo = {post.zonaCalefaccion, post.zonaRefrigeracion};
    return tmp.leer("newBDL.res");
  }
  static bool contiene(const std::string& texto, const std::string& parte) {
    return texto.find(parte) != std::string::npos;
  }

  motor::Global2 registro;
  pruebas::EdificioPrueba edificio;
  std::pair<std::vector<std::array<float, 13>>, std::vector<std::array<float, 13>>> ultimo;
};

} // namespace

TEST_F(PostproNBETest, AMonthOfBothSeasonsSharesItsFreeHoursAndEachElementCountsOnce) {
  registro.numeroHoras = 744;
  registro.mesesRefrigeracion[0] = 1;  // January in both seasons
  auto& z1 = edificio.anadirZona("\"Z1\"", 0, 2.0f, 744);
  auto& z2 = edificio.anadirZona("\"Z2\"", 0, 5.0f, 744);
  z2.acondicionado = false;  // habitable, does not take part
  for (int h = 0; h < 744; ++h) hora(z1, h, 1, 0.0f);
  for (int h = 0; h < 3; ++h) hora(z1, h, 1, -10000.0f);  // calor = -30000
  hora(z1, 3, 1, 10000.0f);                                // frio = 10000
  hora(z1, 4, 0, 4000.0f);                                 // libre = 4000
  auto& muro = edificio.anadirElemento(z1, "\"M1\"", 0, 0, z1.codigo, 2.0f);
  auto& hueco = edificio.anadirElemento(z1, "\"V-interior\"", 4, z1.codigo, z2.codigo, 2.0f);
  hueco.clase = "window";
  muro.cargaA.assign(744, 0.0f);
  hueco.cargaA.assign(744, 5.0f);
  hueco.cargaVentana1.assign(744, 0.0f);
  hueco.cargaVentana2.assign(744, 0.0f);
  for (int h = 0; h < 3; ++h) {
    muro.cargaA[static_cast<std::size_t>(h)] = -10000.0f;
    hueco.cargaVentana1[static_cast<std::size_t>(h)] = -100.0f;
  }
  muro.cargaA[3] = 10000.0f;
  muro.cargaA[4] = 4000.0f;

  const std::string texto = resumen();
  // Shares 0.75 / 0.25: heating -30000 + 0.75 x 4000, cooling 10000 + 0.25 x 4000.
  EXPECT_FLOAT_EQ(ultimo.first[0][1], -27000.0f);
  EXPECT_FLOAT_EQ(ultimo.second[0][1], 11000.0f);
  EXPECT_EQ(texto.rfind("Numero de plantas\r\n1\r\n\"P01\"\r\n\r\nRESULTADOS A NIVEL DE ZONAS\r\nNumero de zonas\r\n1\r\n"
                        "Zona 1, \"Z1\"\r\n2.000000\r\n",
                        0),
            0u)
      << texto;
  EXPECT_TRUE(contiene(texto, "Paredes Exteriores, 3.000000, -30.000000, -27.000000, 11.000000, 0.000000, 11.000000\r\n"));
  EXPECT_TRUE(contiene(texto, "TOTAL, 3.000000, -30.000000, -27.000000, 11.000000, 0.000000, 11.000000\r\n"));
  EXPECT_TRUE(contiene(texto, "\r\nNumero de Componentes\r\n2\r\n"));
  // The wall's heating losses, and the interior window's solar series once
  // (its conduction between two habitable zones is not its own).
  EXPECT_TRUE(contiene(texto, "\"M1\", 3.000000, -30.000000, -27.000000, 11.000000, 0.000000, 11.000000\r\n"));
  EXPECT_TRUE(contiene(texto, "\"V-interior\", 0.000000, -0.300000, -0.300000, 0.000000, 0.000000, 0.000000\r\n"));
  EXPECT_TRUE(contiene(texto, "RESULTADOS A NIVEL EDIFICIO\r\nCalefacci\xf3n, Refrigeraci\xf3n anual\r\n-27.000000, 11.000000\r\n"));
  EXPECT_TRUE(contiene(texto, "\"Z1\", 2.000000, 1.000000, -27.000000, 11.000000\r\nTOTAL, 2.000000, -27.000000, 11.000000\r\n"));
}

TEST_F(PostproNBETest, MonthsBelowTheMinimumDemandsAreDroppedAndClearedInTheZoneSeries) {
  registro.numeroHoras = 5088;  // to the end of July
  struct Caso {
    float enero, julio, eneroQueda, julioQueda;
  } casos[] = {{-1000.0f, 1499.9f, 0.0f, 0.0f}, {-1300.0f, 1500.0f, -1300.0f, 1500.0f}};
  for (const Caso& c : casos) {
    edificio.anadirZona("\"Z\"", 0, 1.0f, 5088);
    auto& z = *edificio.zonas.back();
    for (int h = 0; h < 5088; ++h) hora(z, h, 1, 0.0f);
    hora(z, 10, 1, c.enero);
    hora(z, 4400, 1, c.julio);
    std::fill(std::begin(z.resumen->calefaccionDisponible), std::end(z.resumen->calefaccionDisponible), 1);
    std::fill(std::begin(z.resumen->refrigeracionDisponible), std::end(z.resumen->refrigeracionDisponible), 1);
  }
  resumen();
  for (std::size_t k = 0; k < 2; ++k) {
    const Caso& c = casos[k];
    SCOPED_TRACE(c.enero);
    const auto& r = *edificio.zonas[k]->resumen;
    EXPECT_FLOAT_EQ(ultimo.first[k][1], c.eneroQueda);
    EXPECT_FLOAT_EQ(ultimo.second[k][7], c.julioQueda);
    EXPECT_FLOAT_EQ(ultimo.first[k][0], c.eneroQueda);
    const int calor = c.eneroQueda == 0.0f ? 0 : 1;
    const int frio = c.julioQueda == 0.0f ? 0 : 1;
    EXPECT_EQ(r.calefaccionDisponible[0], calor);
    EXPECT_EQ(r.calefaccionDisponible[743], calor);
    EXPECT_EQ(r.refrigeracionDisponible[4344], frio);
    EXPECT_EQ(r.refrigeracionDisponible[5087], frio);
    // February has no demand at all: dropped in both series.
    EXPECT_EQ(r.calefaccionDisponible[744], 0);
    EXPECT_EQ(r.refrigeracionDisponible[744], 0);
  }
}

TEST_F(PostproNBETest, EachZoneIsSummarisedOnceInItsOwnFloor) {
  registro.numeroHoras = 48;
  edificio.plantas = {"\"P01\"", "\"P02\""};
  edificio.anadirZona("\"A\"", 0, 1.0f, 48);
  edificio.anadirZona("\"B\"", 1, 1.0f, 48);
  edificio.anadirZona("\"zonal\"", 0, 1.0f, 48);
  edificio.tipos = {0, 0, 1};  // a zone of another kind: no summary of its own
  const std::string texto = resumen();
  EXPECT_EQ(texto.find("Zona 1, \"A\""), texto.rfind("Zona 1, \"A\""));
  EXPECT_NE(texto.find("Zona 1, \"A\""), std::string::npos);
  EXPECT_NE(texto.find("Zona 2, \"B\""), std::string::npos);
  EXPECT_EQ(texto.find("Zona 3"), std::string::npos);
  EXPECT_TRUE(contiene(texto, "Numero de zonas\r\n2\r\nNombre, m2"));
}

TEST_F(PostproNBETest, ZoneFilesAreReadAndAShortOrUnreadableOneStopsTheRun) {
  registro.programa = "DEMANDA";
  registro.numeroHoras = 3;
  edificio.anadirZona("\"Z\"", 0, 1.0f, 3);
  const std::string cabecera = "\"Z\" Area: 1.000000 m2";
  const std::string linea = " 1 1 -500 0 0 0 0 0 0 0 0 0 1200 0.001 0";
  tmp.escribir("E001.txt", cabecera + "\n0" + linea + "\n1" + linea + "\n2" + linea);
  resumen();
  EXPECT_FLOAT_EQ(ultimo.first[0][0], -1500.0f);  // the run's last month closes with its last hour
  EXPECT_TRUE(std::filesystem::exists(tmp.ruta() / "E001.txt"));

  struct Caso {
    const char* que;
    std::string fichero;
  } casos[] = {{"short", cabecera + "\n0" + linea + "\n1" + linea},
               {"unreadable", cabecera + "\n0" + linea + "\n1 1 1 x\n2" + linea},
               // the next line's numbers do not make up for those missing
               {"a line short of numbers", cabecera + "\n0" + linea + "\n1 1 1 -500\n2" + linea + "\n3" + linea},
               {"hours out of order", cabecera + "\n0" + linea + "\n2" + linea + "\n1" + linea}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    tmp.escribir("E001.txt", c.fichero);
    EXPECT_PARADA(resumen(), "E001.txt");
  }
  std::filesystem::remove(tmp.ruta() / "E001.txt");
  EXPECT_PARADA(resumen(), "E001.txt");
}

// The months are the calendar's whatever the run period: a run that starts
// after the first of January puts each hour's demand in the month the hour
// lies in (it went to the month as far from the run's start: February's to
// January, December's to November), and a run that ends before a month
// ends keeps that month's demand (it was lost).  The months dropped below
// the minimum demands clear the hours of their own month.
TEST_F(PostproNBETest, MonthsAreTheCalendarsWhateverTheRunPeriod) {
  struct Hora {
    int hora;  // of the year
    float carga;
  };
  struct Caso {
    const char* que;
    int primera, N;
    std::vector<Hora> horas;
    std::array<float, 13> calor, frio;
  } casos[] = {
      {"the 1st of February to the 31st of December", 744, 8016,
       {{744 + 10, -2000.0f}, {8759, -1500.0f}, {4400, 1600.0f}, {5087, 100.0f}},
       {-3500.0f, 0, -2000.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1500.0f},
       {1700.0f, 0, 0, 0, 0, 0, 0, 1700.0f, 0, 0, 0, 0, 0}},
      {"February alone", 744, 672, {{744 + 10, -2000.0f}}, {-2000.0f, 0, -2000.0f}, {}},
      {"two days of January", 0, 48, {{5, -1300.0f}}, {-1300.0f, -1300.0f}, {}},
      {"the 10th of July to the 20th of August", 4560, 1008, {{4600, 1600.0f}, {5200, 1700.0f}},
       {}, {3300.0f, 0, 0, 0, 0, 0, 0, 1600.0f, 1700.0f}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    edificio.zonas.clear();
    edificio.plantaDe.clear();
    edificio.multiplicadores.clear();
    registro.primeraHora = c.primera;
    registro.numeroHoras = c.N;
    auto& z = edificio.anadirZona("\"Z\"", 0, 1.0f, c.N);
    for (int h = 0; h < c.N; ++h) hora(z, h, 1, 0.0f);
    for (const Hora& x : c.horas) hora(z, x.hora - c.primera, 1, x.carga);
    std::fill(std::begin(z.resumen->calefaccionDisponible), std::end(z.resumen->calefaccionDisponible), 1);
    std::fill(std::begin(z.resumen->refrigeracionDisponible), std::end(z.resumen->refrigeracionDisponible), 1);
    resumen();
    for (std::size_t m = 0; m <= 12; ++m) {
      SCOPED_TRACE(m);
      EXPECT_FLOAT_EQ(ultimo.first[0][m], c.calor[m]);
      EXPECT_FLOAT_EQ(ultimo.second[0][m], c.frio[m]);
    }
    // Each run hour's heating is kept or cleared with its own month.
    const auto& r = *z.resumen;
    for (int h = 0; h < c.N; ++h) {
      int mes = 0;
      while (h + c.primera >= motor::Global2::finMes[static_cast<std::size_t>(mes)] * 24) ++mes;
      ASSERT_EQ(r.calefaccionDisponible[h], c.calor[static_cast<std::size_t>(mes + 1)] != 0.0f ? 1 : 0) << h;
      ASSERT_EQ(r.refrigeracionDisponible[h], c.frio[static_cast<std::size_t>(mes + 1)] != 0.0f ? 1 : 0) << h;
    }
  }
}

TEST_F(PostproNBETest, ABuildingWithoutAHabitableConditionedZoneStops) {
  registro.numeroHoras = 24;
  edificio.anadirZona("\"Z\"", 0, 1.0f, 24).habitable = false;
  EXPECT_PARADA(resumen(), "No existen espacios habitables en el edificio");
}

// Records taken zone by zone as the building makes them final, in any order
// and let go right after, give the summary, the zones' months and their
// cleared months that reading them all at the end gives, byte for byte; a
// zone the summary leaves out, or one taken already, is not taken.
TEST_F(PostproNBETest, RecordsTakenEarlyGiveTheSameSummary) {
  registro.numeroHoras = 8760;
  const auto llenar = [](pruebas::EdificioPrueba& ed) {
    ed.plantas = {"\"P01\"", "\"P02\""};
    struct Zona {
      const char* nombre;
      int planta;
      float area, multiplicador;
    } zonas[] = {{"\"A\"", 1, 12.5f, 2.0f}, {"\"B\"", 0, 30.0f, 1.0f}, {"\"C\"", 1, 7.25f, 3.0f}, {"\"D\"", 0, 9.0f, 1.0f}};
    for (const Zona& d : zonas) {
      auto& z = ed.anadirZona(d.nombre, d.planta, d.area, 8760, d.multiplicador);
      auto& muro = ed.anadirElemento(z, std::string(d.nombre) + "_M", 0, 0, z.codigo, 0.4f * d.area);
      muro.cargaA.resize(8760);
      for (int h = 0; h < 8760; ++h) {
        const float fase = static_cast<float>((h * 7 + z.codigo * 131) % 97) - 48.0f;
        auto& r = z.registrosHora[static_cast<std::size_t>(h)];
        r.controlada = (h / 5) % 3 != 0;
        for (int k = 0; k < 10; ++k) r.valores[k] = fase * (0.3f + 0.11f * static_cast<float>(k)) * d.area;
        muro.cargaA[static_cast<std::size_t>(h)] = fase * 1.7f;
      }
      std::fill(z.resumen->calefaccionDisponible.begin(), z.resumen->calefaccionDisponible.end(), 1);
      std::fill(z.resumen->refrigeracionDisponible.begin(), z.resumen->refrigeracionDisponible.end(), 1);
    }
    ed.zonas[3]->habitable = false;  // no summary of its own
  };
  llenar(edificio);
  const std::string todoAlFinal = resumen();
  const auto meses = ultimo;

  pruebas::EdificioPrueba temprano;
  temprano.carpeta = edificio.carpeta;
  llenar(temprano);
  std::string ruta = tmp.fichero("newBDL.inp");
  PostproNBE post(contexto, temprano);
  for (int z : {2, 3, 0, 1}) {
    EXPECT_EQ(post.tomarRegistros(z), z != 3) << z;
    if (z != 3) std::vector<motor::RegistroHora>().swap(temprano.zonas[static_cast<std::size_t>(z)]->registrosHora);
  }
  EXPECT_FALSE(post.tomarRegistros(0));
  post.ponRuta(ruta);
  EXPECT_EQ(ruta, tmp.fichero("newBDL.res"));
  post.calcular();
  EXPECT_EQ(tmp.leer("newBDL.res"), todoAlFinal);
  EXPECT_EQ(post.zonaCalefaccion, meses.first);
  EXPECT_EQ(post.zonaRefrigeracion, meses.second);
  for (std::size_t z = 0; z < 4; ++z) {
    EXPECT_EQ(temprano.zonas[z]->resumen->calefaccionDisponible, edificio.zonas[z]->resumen->calefaccionDisponible) << z;
    EXPECT_EQ(temprano.zonas[z]->resumen->refrigeracionDisponible, edificio.zonas[z]->resumen->refrigeracionDisponible)
        << z;
  }
}

// An element's line is its own hours' alone: the same whether the zone has
// it alone or among others of every kind, wherever it stands among them,
// and whether its series run the whole year or stop where they turn zero.
TEST_F(PostproNBETest, AnElementsLineIsItsOwnAmongAnyNeighbours) {
  registro.numeroHoras = 8760;
  registro.mesesRefrigeracion[4] = 1;  // May in both seasons
  registro.mesesCalefaccion[4] = 1;
  struct Elemento {
    const char* nombre;
    int clase;
    bool ventana;
    int semilla;
  };
  const Elemento todos[] = {{"\"M1\"", 0, false, 3}, {"\"V1\"", 4, true, 5},   {"\"C1\"", 2, false, 11},
                            {"\"V2\"", 4, true, 17}, {"\"S1\"", 3, false, 23}, {"\"M2\"", 0, false, 29}};
  const auto valor = [](int semilla, int h) {
    return static_cast<float>((h * semilla + semilla * 37) % 101 - 50) * 0.37f;
  };
  // The target's line in a zone with the elements given; the target's
  // values zero from hour `corte` on, its series `largo` hours long.
  const auto linea = [&](std::vector<int> cuales, int objetivo, int corte, int largo) {
    pruebas::EdificioPrueba ed;
    ed.plantas = {"\"P01\""};
    ed.carpeta = edificio.carpeta;
    auto& z = ed.anadirZona("\"Z\"", 0, 20.0f, 8760);
    for (int h = 0; h < 8760; ++h) {
      auto& r = z.registrosHora[static_cast<std::size_t>(h)];
      r.controlada = (h / 7) % 4 != 0;
      for (int k = 0; k < 10; ++k) r.valores[k] = valor(k + 2, h) * 10.0f;
    }
    for (int i : cuales) {
      const Elemento& d = todos[i];
      auto& e = ed.anadirElemento(z, d.nombre, d.clase, 0, z.codigo, 3.0f);
      if (d.ventana) e.clase = "window";
      const int fin = i == objetivo ? corte : 8760;
      const int n = i == objetivo ? largo : 8760;
      for (auto* serie : {&e.cargaA, &e.cargaVentana1, &e.cargaVentana2})
        serie->assign(static_cast<std::size_t>(d.ventana || serie == &e.cargaA ? n : 0), 0.0f);
      for (int h = 0; h < fin; ++h) {
        e.cargaA[static_cast<std::size_t>(h)] = valor(d.semilla, h);
        if (!d.ventana) continue;
        e.cargaVentana1[static_cast<std::size_t>(h)] = valor(d.semilla + 1, h);
        e.cargaVentana2[static_cast<std::size_t>(h)] = valor(d.semilla + 2, h);
      }
    }
    std::string ruta = tmp.fichero("newBDL.inp");
    PostproNBE post(contexto, ruta, ed);
    post.calcular();
    const std::string texto = tmp.leer("newBDL.res");
    const std::size_t desde = texto.find(std::string("\r\n") + todos[objetivo].nombre + ", ");
    EXPECT_NE(desde, std::string::npos) << texto;
    return texto.substr(desde, texto.find("\r\n", desde + 2) - desde);
  };
  for (int objetivo = 0; objetivo < 6; ++objetivo) {
    SCOPED_TRACE(todos[objetivo].nombre);
    const std::string solo = linea({objetivo}, objetivo, 8760, 8760);
    EXPECT_EQ(linea({0, 1, 2, 3, 4, 5}, objetivo, 8760, 8760), solo);
    EXPECT_EQ(linea({5, 4, 3, 2, 1, 0}, objetivo, 8760, 8760), solo);
    EXPECT_EQ(linea({objetivo, (objetivo + 1) % 6, (objetivo + 2) % 6}, objetivo, 8760, 8760), solo);
    // Zero from a day in a month both seasons share, and from a month's end:
    // the series stopping there or running on with zeros.
    for (int corte : {3000, 5088}) {
      const std::string ceros = linea({objetivo}, objetivo, corte, 8760);
      EXPECT_NE(ceros, solo);
      EXPECT_EQ(linea({0, 1, 2, 3, 4, 5}, objetivo, corte, 8760), ceros) << corte;
      EXPECT_EQ(linea({0, 1, 2, 3, 4, 5}, objetivo, corte, corte), ceros) << corte;
      EXPECT_EQ(linea({objetivo}, objetivo, corte, corte), ceros) << corte;
    }
  }
}
