// The results root attaching the load files of the peak-load runs to the
// space results, and the window files to window results, walking the model:
// on files of known content, and on a real run of examples/vivienda.
#include <cstring>
#include <numeric>

#include <QStandardItemModel>

#include "model/conditions/CondicionOperacion.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/ParedExterior.h"
#include "model/building/Planta.h"
#include "model/openings/Ventana.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResVentana.h"
#include "tests/results/FicheroCargasPrueba.h"
#include "tests/results/InstalacionResultados.h"
#include "results/LecturaPlantas.h"
#include "tests/support/Programas.h"

namespace {

namespace fs = std::filesystem;
using S = RegistroDia::Serie;
constexpr int kLocal = 0;
constexpr int kRefTV = 0, kCalTV = 1;

// A model of floors, each of spaces, each with walls of named windows.
struct EspacioModelo {
  std::string nombre;
  std::vector<std::pair<std::string, std::vector<std::string>>> muros;
};
using PlantaModelo = std::pair<std::string, std::vector<EspacioModelo>>;

void crearModelo(const std::vector<PlantaModelo>& plantas) {
  Edificio* edificio = Edificio::dameInstancia();
  for (const auto& [nombrePlanta, espacios] : plantas) {
    auto* planta = new Planta(nombrePlanta);
    edificio->anadirHijo(planta);
    for (const EspacioModelo& e : espacios) {
      auto* espacio = new Espacio(e.nombre);
      planta->anadirHijo(espacio);
      for (const auto& [nombreMuro, ventanas] : e.muros) {
        auto* muro = new ParedExterior(nombreMuro);
        espacio->anadirHijo(muro);
        for (const std::string& v : ventanas) muro->anadirHijo(new Ventana(v));
      }
    }
  }
}

std::string bytesDe(const std::vector<float>& valores) {
  std::string bytes;
  for (float v : valores) pruebas::anadirReal(bytes, v);
  return bytes;
}

// Load file of `espacios` spaces: space e has its heating peak -100 (e + 1)
// x run W on record 10 + e, hour 4, and its cooling peak on record 100 + e.
std::string ficheroCargas(int espacios, int run) {
  std::vector<float> v(static_cast<std::size_t>(espacios) * 168 * 19 * 24, 0.0f);
  for (int e = 0; e < espacios; ++e) {
    const auto en = [&](int r, int s, int h) -> float& {
      return v[(static_cast<std::size_t>(e) * 168 + static_cast<std::size_t>(r)) * 456 +
               static_cast<std::size_t>(s * 24 + h)];
    };
    en(10 + e, S::Q_T, 4) = -100.0f * static_cast<float>((e + 1) * run);
    en(100 + e, S::Q_T, 15) = 100.0f * static_cast<float>((e + 1) * run);
  }
  return bytesDe(v);
}

// A window file whose outdoor temperature at run hour i is i / 24 (the run day).
std::string ficheroVentana(const std::string& nombre, int dias) {
  std::string t = "\"" + nombre + "\" Area: 1.500000 m2\n";
  for (int i = 0; i < dias * 24; ++i) {
    t += std::to_string(i);
    for (int k = 1; k <= 15; ++k) t += plataforma::formatoC(" %f", k == 15 ? i / 24 : 1.0);
    t += " \n";
  }
  return t;
}

// A demand summary of the spaces of the floors given, all values zero.
std::string resumen(const std::vector<PlantaModelo>& plantas) {
  std::string t = "Numero de plantas\n" + std::to_string(plantas.size()) + "\n";
  int zona = 0, total = 0;
  std::string tabla, cal, ref;
  const std::string ceros = "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\n";
  for (const auto& [p, espacios] : plantas) {
    t += "\"" + p + "\"\n\nRESULTADOS A NIVEL DE ZONAS\nNumero de zonas\n" + std::to_string(espacios.size()) + "\n";
    for (const auto& e : espacios) {
      t += "Zona " + std::to_string(++zona) + ", \"" + e.nombre + "\"\n10.0\n";
      t += "Concepto, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n";
      for (int c = 0; c < 9; ++c) t += (c < 8 ? "C" + std::to_string(c) : std::string("TOTAL")) + ", 0, 0, 0, 0, 0, 0\n";
      t += "\nNumero de Componentes\n0\nComponente, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n\n";
      tabla += "\"" + e.nombre + "\", 10.0, 1, 0, 0\n";
      cal += ceros;
      ref += ceros;
      ++total;
    }
  }
  t += "RESULTADOS A NIVEL EDIFICIO\nCalefacción, Refrigeración anual\n0, 0\nCalefacción mensual\n" + ceros +
       "Refrigeración mensual\n" + ceros + "\nNumero de zonas\n" + std::to_string(total) +
       "\nNombre, m2, multiplicador, Calefacción, Refrigeración\n" + tabla + "TOTAL, " +
       std::to_string(10 * total) + ".0, 0, 0\n\nCalefacción mensual por zonas\n" + cal +
       "\nRefrigeración mensual por zonas\n" + ref;
  return t;
}

class LeerCargas : public pruebas::InstalacionResultados {
 protected:
  void TearDown() override {
    Edificio::destruirInstancia();
    if (auto* l = bdCondicionOperacion::existente(bdLibreria::kPrograma)) l->destruirInstancia();
    InstalacionResultados::TearDown();
  }
  plataforma::AvisosGrabados avisos;
};

const std::vector<PlantaModelo> kPlantas = {
    {"P1", {{"A", {{"M1", {"A_V1", "A_V2"}}, {"M2", {}}}}, {"B", {{"M1", {"B_V1"}}}}}},
    {"P2", {{"A", {{"M3", {"C_V1"}}}}}},
};

TEST_F(LeerCargas, EverySpaceGetsItsRunsFilesAndItsWindowsInOrder) {
  ASSERT_TRUE(plataforma::escribirTexto(tmp.fichero("res/Proy.res"), resumen(kPlantas)));
  // Files of three runs, under other letter cases than the program asks.
  for (int run = 1; run <= 3; ++run) {
    tmp.escribir("tmp/CARGAS" + std::to_string(run) + ".tv", ficheroCargas(3, run));
    tmp.escribir("tmp/cargas" + std::to_string(run) + ".Tc", ficheroCargas(3, run));
  }
  int n = 1;
  for (const char* v : {"A_V1", "A_V2", "B_V1", "C_V1"})
    tmp.escribir(plataforma::formatoC("tmp/V%03d.txt", n++), ficheroVentana(v, 168));
  crearModelo(kPlantas);
  // The second floor's space takes the level of its operating condition.
  auto* condicion = new CondicionOperacion("Alta");
  condicion->ponAtributoTexto("Nivel", "3");
  bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma)->anadirHijo(condicion);
  Edificio::dameInstancia()->dameHijo(1)->ponAtributoTexto("Condición operación", "Alta");

  QStandardItemModel arbol;
  Resultados r(pruebas::arbolDe(arbol));
  ASSERT_TRUE(r.leerDemanda("Proy"));
  r.numCalculosPunta = 3;
  ASSERT_TRUE(r.leerCargas());
  EXPECT_EQ(avisos.cuantos(), 0u);
  for (const auto& f : r.ficherosCargas) EXPECT_NE(f, nullptr);

  QStandardItem* edificio = arbol.item(0);
  struct Esperado { int planta, espacio, run; std::vector<std::string> ventanas; };
  const Esperado esperados[] = {{0, 0, 1, {"A_V1", "A_V2"}}, {0, 1, 1, {"B_V1"}}, {1, 0, 3, {"C_V1"}}};
  int indice = 0;
  for (const Esperado& e : esperados) {
    QStandardItem* nodo = edificio->child(e.planta)->child(e.espacio);
    auto* res = dynamic_cast<ResEspacio*>(r.dameObjeto(arbol::nodo(nodo)));
    ASSERT_NE(res, nullptr);
    ASSERT_TRUE(res->puntasTV && res->puntasTC);
    EXPECT_EQ(res->diasPunta[kLocal][kCalTV][12], 10 + indice);
    EXPECT_FLOAT_EQ(res->puntas[kLocal][kCalTV].desglose.valores[DesglosePunta::local][2],
                    -100.0f * static_cast<float>((indice + 1) * e.run));
    ASSERT_EQ(nodo->rowCount(), static_cast<int>(e.ventanas.size()));
    for (std::size_t v = 0; v < e.ventanas.size(); ++v) {
      QStandardItem* nv = nodo->child(static_cast<int>(v));
      EXPECT_EQ(nv->text().toStdString(), e.ventanas[v]);
      auto* rv = dynamic_cast<ResVentana*>(r.dameObjeto(arbol::nodo(nv)));
      ASSERT_NE(rv, nullptr);
      ASSERT_TRUE(rv->inviernoLeido && rv->veranoLeido);
      // The window's days are its space's peaks: outdoor temperature = run day.
      EXPECT_FLOAT_EQ(ResVentana::temperaturaExterior(rv->invierno, 0), static_cast<float>(10 + indice));
      EXPECT_FLOAT_EQ(ResVentana::temperaturaExterior(rv->verano, 0), static_cast<float>(100 + indice));
    }
    ++indice;
  }
}

TEST_F(LeerCargas, MissingSpacesAndShortFilesAreNamedOnceTheRestKeepTheirPeaks) {
  ASSERT_TRUE(plataforma::escribirTexto(tmp.fichero("res/Proy.res"), resumen(kPlantas)));
  // One run; its files end inside the third space's block.
  std::string tv = ficheroCargas(3, 1), tc = ficheroCargas(3, 1);
  tv.resize(tv.size() - 1824);
  tmp.escribir("tmp/Cargas1.TV", tv);
  tmp.escribir("tmp/Cargas1.TC", tc);
  tmp.escribir("tmp/Cargas2.TV", ficheroCargas(3, 2));  // not asked for
  tmp.escribir("tmp/V001.txt", ficheroVentana("A_V1", 168));
  // The model lacks space B: its window would be numbered, the others not.
  std::vector<PlantaModelo> modelo = kPlantas;
  modelo[0].second.erase(modelo[0].second.begin() + 1);
  crearModelo(modelo);

  QStandardItemModel arbol;
  Resultados r(pruebas::arbolDe(arbol));
  ASSERT_TRUE(r.leerDemanda("Proy"));
  r.numCalculosPunta = 1;
  EXPECT_FALSE(r.leerCargas());
  EXPECT_NE(r.ficherosCargas[0], nullptr);
  EXPECT_EQ(r.ficherosCargas[2], nullptr);
  ASSERT_EQ(avisos.cuantos(), 1u);
  const std::string texto = avisos.ultimo().texto;
  EXPECT_NE(texto.find("\nB"), std::string::npos) << texto;
  EXPECT_NE(texto.find("\nA"), std::string::npos) << texto;  // the second floor's A, cut short

  QStandardItem* edificio = arbol.item(0);
  auto* a = dynamic_cast<ResEspacio*>(r.dameObjeto(arbol::nodo(edificio->child(0)->child(0))));
  auto* b = dynamic_cast<ResEspacio*>(r.dameObjeto(arbol::nodo(edificio->child(0)->child(1))));
  auto* c = dynamic_cast<ResEspacio*>(r.dameObjeto(arbol::nodo(edificio->child(1)->child(0))));
  EXPECT_TRUE(a->puntasTV && a->puntasTC);
  EXPECT_EQ(a->diasPunta[kLocal][kRefTV][12], 100);
  EXPECT_FALSE(b->puntasTV || b->puntasTC);
  EXPECT_EQ(b->mesPunta[kLocal][kCalTV], -1);
  EXPECT_FALSE(c->puntasTV);
  EXPECT_TRUE(c->puntasTC);
  // A's windows: the first file read, the second missing; C's window gets
  // the next number, not B's.
  ASSERT_EQ(edificio->child(0)->child(0)->rowCount(), 2);
  EXPECT_TRUE(dynamic_cast<ResVentana*>(r.dameObjeto(arbol::nodo(edificio->child(0)->child(0)->child(0))))->veranoLeido);
  EXPECT_FALSE(dynamic_cast<ResVentana*>(r.dameObjeto(arbol::nodo(edificio->child(0)->child(0)->child(1))))->inviernoLeido);
  EXPECT_EQ(edificio->child(0)->child(1)->rowCount(), 0);
  ASSERT_EQ(edificio->child(1)->child(0)->rowCount(), 1);
  EXPECT_FALSE(dynamic_cast<ResVentana*>(r.dameObjeto(arbol::nodo(edificio->child(1)->child(0)->child(0))))->inviernoLeido);
}

TEST_F(LeerCargas, ARealPeakRunOfTheHouseOver4032Hours) {
  pruebas::CarpetaTemporal ins;
  const fs::path bin(VATRO_BIN_DIR);
  fs::copy_file(bin / "ravix", ins.ruta() / "ravix");
  fs::copy_file(bin / "config.ini", ins.ruta() / "config.ini");
  for (const char* c : {"Libreria", "Meteorologia"}) fs::copy(bin / c, ins.ruta() / c, fs::copy_options::recursive);
  for (const char* c : {"Datos", "Temporal", "Resultados"}) fs::create_directory(ins.ruta() / c);
  std::string entrada;
  ASSERT_TRUE(plataforma::leerBytes((fs::path(VATRO_SOURCE_DIR) / "examples/vivienda/NewBDL.inp").string(), entrada));
  const std::vector<std::string> orden{(ins.ruta() / "ravix").string(), "NewBDL.inp", "Bilbao.met", "C1",
                                      "ejemplo.txt", "Tablas(Dunar).dat"};
  // The demand run, then the peak-load run over the 168 design days.
  ins.escribir("Datos/NewBDL.inp", entrada);
  ASSERT_EQ(pruebas::ejecutarPrograma(orden, ins.ruta(), ins.fichero("salida.txt")), 0) << ins.leer("salida.txt");
  // The driver reads the demand before the peak-load runs, which delete it.
  Directorios::dameInstanciaEn(ins.ruta().string());
  QStandardItemModel arbol;
  Resultados r(pruebas::arbolDe(arbol));
  ASSERT_TRUE(r.leerDemanda("NewBDL"));
  for (auto [de, a] : {std::pair{"$PROGRAM = VATRO", "$PROGRAM = PUNTA"}, {"END-MONTH = 12", "END-MONTH = 6"},
                       {"END-DAY = 31", "END-DAY = 17"}}) {
    const auto p = entrada.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    entrada.replace(p, std::strlen(de), a);
  }
  ins.escribir("Datos/NewBDL.inp", entrada);
  ASSERT_EQ(pruebas::ejecutarPrograma(orden, ins.ruta(), ins.fichero("salida.txt")), 0) << ins.leer("salida.txt");
  // What the driver does: the run's files renamed for run 1.
  const fs::path temporal = ins.ruta() / "Temporal";
  EXPECT_EQ(fs::file_size(temporal / "cargas.TV"), 4u * 168 * 1824);
  EXPECT_EQ(fs::file_size(temporal / "cargas.TC"), 4u * 168 * 1824);
  fs::rename(temporal / "cargas.TV", temporal / "Cargas1.TV");
  fs::rename(temporal / "cargas.TC", temporal / "Cargas1.TC");

  std::vector<PlantaModelo> plantas;
  for (const char* p : {"P01", "P02"}) {
    PlantaModelo planta{p, {}};
    for (const char* e : {"_E01", "_E02"}) {
      const std::string n = std::string(p) + e;
      planta.second.push_back({n, {{n + "_EV1", {n + "_EV1_V1", n + "_EV1_V2"}}, {n + "_EV3", {n + "_EV3_V1"}}}});
    }
    plantas.push_back(planta);
  }
  crearModelo(plantas);
  r.numCalculosPunta = 1;
  ASSERT_TRUE(r.leerCargas());
  EXPECT_EQ(avisos.cuantos(), 0u);
  int ventanas = 0, conGanancias = 0;
  for (ResEspacio* e : lectura::espacios<ResEspacio>(*r.dameEdificio())) {
    ASSERT_TRUE(e->puntasTV && e->puntasTC) << e->dameNombre();
    EXPECT_LT(e->puntas[kLocal][kCalTV].desglose.valores[DesglosePunta::local][0], 0.0f);
    EXPECT_LT(e->diasPunta[kLocal][kCalTV][12], 84);
    EXPECT_GE(e->diasPunta[kLocal][kRefTV][12], 84);
    ASSERT_EQ(e->dameNumeroHijos(), 3);
    for (int v = 0; v < 3; ++v, ++ventanas) {
      auto* rv = dynamic_cast<ResVentana*>(e->dameHijo(v));
      ASSERT_TRUE(rv && rv->inviernoLeido && rv->veranoLeido) << e->dameNombre() << " " << v;
      float frio = 0.0f, calor = 0.0f;
      for (int h = 0; h < 24; ++h) {
        frio += ResVentana::temperaturaExterior(rv->invierno, h);
        calor += ResVentana::temperaturaExterior(rv->verano, h);
      }
      EXPECT_LT(frio, calor) << rv->dameNombre();
      // The sun the glass and the frame absorb, by day only.
      float vidrio = 0.0f, marco = 0.0f;
      for (int h = 0; h < 24; ++h) {
        vidrio = std::max(vidrio, ResVentana::curva(rv->verano, 4, h));
        marco = std::max(marco, ResVentana::curva(rv->verano, 5, h));
        EXPECT_GE(ResVentana::curva(rv->verano, 4, h), 0.0f);
      }
      EXPECT_EQ(ResVentana::curva(rv->verano, 4, 0), 0.0f);
      if (vidrio > 0.0f && marco > 0.0f) ++conGanancias;
      EXPECT_GT(rv->area, 1.0f);
    }
  }
  EXPECT_EQ(ventanas, 12);
  EXPECT_EQ(conGanancias, 12);
  // The building's aggregate of all spaces.
  EXPECT_EQ(r.dameEdificio()->todosEspacios.miembros.size(), 4u);
  Directorios::dameInstanciaEn(tmp.ruta().string());
}

}  // namespace
