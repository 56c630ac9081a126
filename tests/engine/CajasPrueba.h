#pragma once
// One-zone boxes for the engine's physics tests: a building of independent
// boxes (500 m apart, so that none shades another), run through the built
// ravix in a temporary installation, with each zone's hourly results read
// back from the zone summary file.  Every box is 10 x 10 m with a 3 m storey,
// walls, roof and a floor over outdoor air of one construction, no thermal
// bridges, heating and cooling available all year.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/climate/CorrienteAire.h"
#include "platform/Numeros.h"
#include "tests/support/TemporalTest.h"

namespace pruebas::cajas {

namespace fs = std::filesystem;

// Layers, outside first.  Light: 15 mm gypsum board, 100 mm mineral wool,
// 15 mm gypsum board.  Heavy: 100 mm mineral wool outside 200 mm of concrete.
struct Capa {
  const char* nombre;
  double espesor, conductividad, densidad, calorEspecifico;
};
inline const std::vector<Capa>& capas(bool pesada) {
  static const std::vector<Capa> ligera{{"Yeso", 0.015, 0.25, 900, 1000},
                                        {"Lana", 0.10, 0.04, 30, 1000},
                                        {"Yeso", 0.015, 0.25, 900, 1000}};
  static const std::vector<Capa> pesadaC{{"Lana", 0.10, 0.04, 30, 1000},
                                         {"Hormigon", 0.20, 2.0, 2400, 1000}};
  return pesada ? pesadaC : ligera;
}

constexpr double lado = 10.0, altura = 3.0;

// Hourly day profiles of the boxes' schedules (the same every day).
inline std::vector<double> perfil(const std::string& nombre) {
  std::vector<double> v(24, 0.0);
  for (int h = 0; h < 24; ++h) {
    const bool dia = h >= 7 && h < 18;  // 07:00 to 18:00
    if (nombre == "Siempre") v[h] = 1;
    else if (nombre == "Dia") v[h] = h >= 8 && h < 19 ? 1 : 0;
    else if (nombre == "Noche") v[h] = dia ? 0.04 : 1;  // outdoor air by night
    else if (nombre == "Cal20") v[h] = 20;
    else if (nombre == "Cal20n") v[h] = h >= 7 && h < 23 ? 20 : 15;  // night set-back
    else if (nombre == "Cal18") v[h] = 18;
    else if (nombre == "Ref25") v[h] = 25;
    else if (nombre == "Ref27") v[h] = 27;
    else if (nombre == "Ref27d") v[h] = dia ? 27 : 99;  // cooling by day only
    else if (nombre == "Ref99") v[h] = 99;  // no cooling
    else if (nombre == "Cal-99") v[h] = -99;  // no heating
  }
  return v;
}

struct Caja {
  bool pesada = false;
  double temperaturaReferencia = 21;  // the conditions' TEMPERATURE
  double equipos = 0;                 // W/m2, schedule horarioEquipos
  std::string horarioEquipos = "Dia";
  double renovaciones = 0.5;          // air changes an hour of the clear volume
  std::string horarioAire = "Siempre";
  std::string calefaccion = "Cal20", refrigeracion = "Ref25";
  bool ventana = false;  // 8 x 1.5 m of glazing in the south wall
  // FLOOR-WEIGHT of the space (kg/m2): 0 the zone's own weighting factors,
  // above 0 the fixed class it selects.
  double pesoForjado = 0;
  // MAX-HEAT-RATE and MAX-COOL-RATE (W): by default more than a box ever
  // takes.
  double potenciaCalefaccion = 1000000, potenciaRefrigeracion = 1000000;
};

inline std::string horario(const std::string& nombre) {
  const bool temperatura = nombre.rfind("Cal", 0) == 0 || nombre.rfind("Ref", 0) == 0;
  const char* tipo = temperatura ? "TEMPERATURE" : "FRACTION";
  std::string valores;
  for (double x : perfil(nombre)) valores += (valores.empty() ? "" : ", ") + std::to_string(x);
  std::string dias;
  for (int d = 0; d < 7; ++d) dias += std::string(d ? ", " : "") + "\"" + nombre + " d\"";
  return "\"" + nombre + " d\" = DAY-SCHEDULE-PD\n   TYPE = " + tipo + "\n   VALUES = ( " + valores +
         " )\n   ..\n\"" + nombre + " s\" = WEEK-SCHEDULE-PD\n   TYPE = " + tipo +
         "\n   DAY-SCHEDULES = ( " + dias + " )\n   ..\n\"" + nombre +
         "\" = SCHEDULE-PD\n   TYPE = " + tipo + "\n   MONTH = ( 12 )\n   DAY = ( 31 )\n" +
         "   WEEK-SCHEDULES = ( \"" + nombre + " s\" )\n   ..\n";
}

// Where the boxes stand: the installation's weather file and the site of
// its second line (latitude, longitude east, altitude).
struct Sitio {
  std::string clima = "Bilbao.met";
  double latitud = 43.30, altitud = 39;
  // The site of a weather file of the installation's data.
  static Sitio de(const std::string& clima) {
    std::ifstream f(fs::path(VATRO_SOURCE_DIR) / "data/Meteorologia" / clima, std::ios::binary);
    std::string linea;
    std::getline(f, linea);
    std::getline(f, linea);
    Sitio s;
    s.clima = clima;
    double longitud = 0;
    std::istringstream(linea) >> s.latitud >> longitud >> s.altitud;
    return s;
  }
};

// The input of a building with one box per case.
inline std::string entrada(const std::vector<Caja>& casos, const Sitio& sitio = {}) {
  std::string s = "\"Cajas\" = DESCRIPTION\n   LOCALIDAD = \"Bilbao\"\n   ..\n";
  std::set<std::string> escritos;  // each material once
  for (bool pesada : {false, true}) {
    std::string lista;
    for (const Capa& c : capas(pesada)) {
      lista += std::string(lista.empty() ? "" : ", ") + "\"" + c.nombre + "\"";
      if (!escritos.insert(c.nombre).second) continue;
      s += std::string("\"") + c.nombre + "\" = MATERIAL\n   TYPE = PROPERTIES\n   THICKNESS = " +
           std::to_string(c.espesor) + "\n   CONDUCTIVITY = " + std::to_string(c.conductividad) +
           "\n   DENSITY = " + std::to_string(c.densidad) + "\n   SPECIFIC-HEAT = " +
           std::to_string(c.calorEspecifico) + "\n   ..\n";
    }
    const std::string n = pesada ? "Pesado" : "Ligero";
    s += "\"" + n + "\" = LAYERS\n   MATERIAL = ( " + lista + " )\n   ..\n\"" + n +
         "\" = CONSTRUCTION\n   TYPE = LAYERS\n   LAYERS = \"" + n + "\"\n   ..\n";
  }
  s += "\"Vidrio\" = GLASS-TYPE\n   TYPE = SHADING-COEF\n   SHADING-COEF = 0.69\n"
       "   SHADING-COEF-SUMMER = 0.69\n   GLASS-CONDUCTANCE = 2.8\n   ..\n";
  // The engine's default junction rows replaced by rows without a bridge.
  for (const char* p : {"FRENTE_FORJADO", "UNION_CUBIERTA", "ESQUINA_CONVEXA_FORJADO",
                        "ESQUINA_CONCAVA_CERRAMIENTO", "ESQUINA_CONVEXA_CERRAMIENTO",
                        "UNION_VERTICAL_ENT_EXT", "PILAR", "HUECO_VENTANA", "UNION_SOLERA_PAREDEXT",
                        "BORDE_MURO", "ENTERRADO"})
    s += std::string("\"") + p + "\" = THERMAL-BRIDGE\n   TTL = 0\n   ..\n";
  s += "\"Periodo\" = RUN-PERIOD-PD\n   BEGIN-MONTH = 1\n   BEGIN-DAY = 1\n   END-MONTH = 12\n"
       "   END-DAY = 31\n   ..\n\"Edificio\" = BUILD-PARAMETERS\n   BUILDING-TYPE = OBJETO\n"
       "   AZIMUTH = 0\n   X-REF = 0\n   Y-REF = 0\n   LATITUDE = " + std::to_string(sitio.latitud) +
       "\n   ALTITUDE = " + std::to_string(sitio.altitud) + "\n"
       "   STOP-AFTER-MINIMUM-REQUIREMENTS = NO\n"
       "   HEATING-PERIOD = ( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 )\n"
       "   COOLING-PERIOD = ( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 )\n   ..\n";
  std::vector<std::string> horarios{"Siempre", "Dia", "Cal20", "Ref25"};
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const Caja& c = casos[i];
    const std::string k = std::to_string(i), x0 = std::to_string(500.0 * i),
                      x1 = std::to_string(500.0 * i + lado), L = std::to_string(lado);
    const std::string cons = c.pesada ? "\"Pesado\"" : "\"Ligero\"";
    s += "\"P" + k + "\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = " + std::to_string(altura) +
         "\n   POLYGON = \"P" + k + "_Pol\"\n   MULTIPLIER = 1\n   ..\n\"P" + k +
         "_Pol\" = POLYGON\n   V1 = ( " + x0 + ", 0 )\n   V2 = ( " + x1 + ", 0 )\n   V3 = ( " + x1 +
         ", " + L + " )\n   V4 = ( " + x0 + ", " + L + " )\n   ..\n";
    s += "\"E" + k + "\" = SPACE\n   TYPE = CONDITIONED\n   HEIGHT = " + std::to_string(altura) +
         "\n   POLYGON = \"P" + k + "_Pol\"\n   SPACE-CONDITIONS = \"C" + k +
         "\"\n   SYSTEM-CONDITIONS = \"S" + k +
         "\"\n   MULTIPLIER = 1\n   MULTIPLIED = 0\n   PILLARS-NUMBER = 0\n" +
         (c.pesoForjado > 0 ? "   FLOOR-WEIGHT = " + std::to_string(c.pesoForjado) + "\n" : std::string()) + "   ..\n";
    for (int m = 1; m <= 4; ++m) {
      s += "\"E" + k + "_M" + std::to_string(m) + "\" = EXTERIOR-WALL\n   CONSTRUCTION = " + cons +
           "\n   ABSORPTANCE = 0.6\n   LOCATION = SPACE-V" + std::to_string(m) + "\n   ..\n";
      if (m == 1 && c.ventana)
        s += "\"E" + k + "_V\" = WINDOW\n   GLASS-TYPE = \"Vidrio\"\n   X = 1\n   Y = 0.8\n"
             "   WIDTH = 8\n   HEIGHT = 1.5\n   FRAME-WIDTH = 0\n   FRAME-CONDUCT = 2.8\n"
             "   FRAME-ABS = 0.6\n   INF-COEF = 0\n   ..\n";
    }
    s += "\"E" + k + "_T\" = ROOF\n   CONSTRUCTION = " + cons +
         "\n   ABSORPTANCE = 0.6\n   LOCATION = TOP\n   ..\n\"E" + k +
         "_S\" = EXTERIOR-WALL\n   CONSTRUCTION = " + cons +
         "\n   ABSORPTANCE = 0.6\n   LOCATION = BOTTOM\n   ..\n";
    for (const std::string* h : {&c.horarioAire, &c.horarioEquipos, &c.calefaccion, &c.refrigeracion})
      if (std::find(horarios.begin(), horarios.end(), *h) == horarios.end()) horarios.push_back(*h);
  }
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const Caja& c = casos[i];
    const std::string k = std::to_string(i);
    s += "\"C" + k + "\" = SPACE-CONDITIONS\n   TYPE = RESIDENCIAL\n   TEMPERATURE = " +
         std::to_string(c.temperaturaReferencia) +
         "\n   PEOPLE-SCHEDULE = \"Dia\"\n   AREA/PERSON = 10\n   PEOPLE-HG-SENS = 0\n"
         "   PEOPLE-HG-LAT = 0\n   LIGHTING-SCHEDULE = \"Dia\"\n   LIGHTING-W/AREA = 0\n"
         "   EQUIP-SCHEDULE = \"" + c.horarioEquipos + "\"\n   EQUIPMENT-W/AREA = " +
         std::to_string(c.equipos) + "\n   INF-SCHEDULE = \"" + c.horarioAire +
         "\"\n   AIR-CHANGES/HR = " + std::to_string(c.renovaciones) + "\n   ..\n";
    s += "\"S" + k + "\" = SYSTEM-CONDITIONS\n   ZONAL-ZONE-METHOD = FULLY-MIXED\n"
         "   HEAT-TEMP-SCH = \"" + c.calefaccion + "\"\n   COOL-TEMP-SCH = \"" + c.refrigeracion +
         "\"\n   HEATING-SCHEDULE = \"Siempre\"\n   COOLING-SCHEDULE = \"Siempre\"\n"
         "   FAN-SCHEDULE = \"Siempre\"\n   MAX-HEAT-RATE = " + plataforma::formatoC("%.9g", c.potenciaCalefaccion) +
         "\n   MAX-COOL-RATE = " + plataforma::formatoC("%.9g", c.potenciaRefrigeracion) + "\n   ..\n";
  }
  for (const std::string& h : horarios) s += horario(h);
  std::string crlf;
  for (char ch : s) {
    if (ch == '\n') crlf += '\r';
    crlf += ch;
  }
  return crlf;
}

// What the zone summary holds of one zone.
struct Zona {
  double area = 0;
  std::vector<float> carga, temperatura;  // W (positive when cooling), C
  double calefaccion() const {  // kWh, positive
    double s = 0;
    for (float q : carga) s -= q < 0 ? q : 0;
    return s / 1000;
  }
  double refrigeracion() const {
    double s = 0;
    for (float q : carga) s += q > 0 ? q : 0;
    return s / 1000;
  }
};

// The text of a weather file of the installation's data.
inline std::string textoClima(const std::string& nombre) {
  std::ifstream f(fs::path(VATRO_SOURCE_DIR) / "data/Meteorologia" / nombre, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The weather file with a constant outdoor and sky temperature and no sun
// (and, when given, a constant humidity ratio; else Bilbao's, at most what
// air holds at that temperature).
inline std::string climaConstante(double temperatura, const char* humedad = nullptr) {
  std::ifstream f(fs::path(VATRO_SOURCE_DIR) / "data/Meteorologia/Bilbao.met", std::ios::binary);
  std::string linea, salida;
  int n = 0;
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", temperatura);
  const double ps = motor::CorrienteAire::presionSaturacion(static_cast<float>(temperatura));
  const double saturada = 0.621945 * ps / (101325.0 - ps);
  while (std::getline(f, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (n++ >= 2) {
      std::istringstream in(linea);
      std::vector<std::string> w;
      for (std::string x; in >> x;) w.push_back(x);
      if (w.size() >= 14) {
        w[3] = w[4] = t;         // dry bulb and sky
        w[5] = w[6] = "0.0";     // direct and diffuse horizontal
        if (humedad) {
          w[7] = humedad;
        } else if (double v = 0; plataforma::convertirDecimalC(w[7], v) && v > saturada) {
          char x[32];
          std::snprintf(x, sizeof x, "%.6f", saturada);
          w[7] = x;
        }
        linea.clear();
        for (const auto& x : w) linea += (linea.empty() ? "" : " ") + x;
      }
    }
    salida += linea + "\r\n";
  }
  return salida;
}

// A temporary installation of ravix with the given weather file.
class Instalacion {
 public:
  // clima: the text of the weather file; Bilbao's when empty.
  explicit Instalacion(const std::string& clima = {}) {
    const fs::path r = carpeta.ruta();
    fs::copy_file(fs::path(VATRO_BIN_DIR) / "ravix", r / "ravix");
    carpeta.escribir("config.ini", "DAT = Datos\\\r\nMET = Meteorologia\\\r\nTMP = Temporal\\\r\n"
                                   "RES = Resultados\\\r\nLIB = Libreria\\\r\n");
    for (const char* c : {"Datos", "Meteorologia", "Temporal", "Resultados", "Libreria"})
      fs::create_directories(r / c);
    if (clima.empty())
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Meteorologia/Bilbao.met", r / "Meteorologia/Clima.met");
    else
      carpeta.escribir("Meteorologia/Clima.met", clima);
    for (const char* f : {"defectos.inp", "Tablas(Dunar).dat", "default.bulb"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Libreria" / f, r / "Libreria" / f);
    carpeta.escribir("Libreria/BDCatalogo.bdc", "$ catalogo\r\n");
  }

  // Runs the boxes for a year; returns the zones in input order (empty when
  // the run failed, with the reason added to the test's failures).
  // The boxes stand at the site of the installation's weather file.
  std::vector<Zona> ejecutar(const std::vector<Caja>& casos, const Sitio& sitio = {}) {
    std::vector<Zona> zonas;
    if (!correr(entrada(casos, sitio))) return zonas;
    return leerResumen(casos.size());
  }

  // Runs the input text as "Cajas.inp"; false (with the reason added to the
  // test's failures) when ravix did not end with exit code 0.
  bool correr(const std::string& texto) {
    if (codigo(texto) != 0) {
      ADD_FAILURE() << "ravix failed: " << carpeta.leer("Temporal/Error.log");
      return false;
    }
    return true;
  }

  // Runs the input text as "Cajas.inp"; ravix's exit code (-1 when it did
  // not start or end).
  int codigo(const std::string& texto) {
    carpeta.escribir("Datos/Cajas.inp", texto);
    const std::string programa = (carpeta.ruta() / "ravix").string();
    std::vector<std::string> a{programa, "Cajas.inp", "Clima.met", "C1", "rr", "Tablas(Dunar).dat"};
    std::vector<char*> argv;
    for (auto& x : a) argv.push_back(x.data());
    argv.push_back(nullptr);
    char* envp[] = {nullptr};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addchdir_np(&acciones, carpeta.ruta().c_str());
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), envp);
    posix_spawn_file_actions_destroy(&acciones);
    int estado = -1;
    if (rc == 0) waitpid(pid, &estado, 0);
    return rc == 0 && WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }

  // The zones of the zone summary of the last run.
  std::vector<Zona> leerResumen(std::size_t casos) {
    std::vector<Zona> zonas;
    const std::string b = carpeta.leer("Temporal/ResumenRCC.bin");
    constexpr std::size_t registro = 285896, series = 5576, horas = 8760;
    std::int32_t n = 0;
    if (b.size() >= 4) std::memcpy(&n, b.data(), 4);
    if (b.size() != 4 + static_cast<std::size_t>(n) * registro || n != static_cast<int>(casos)) {
      ADD_FAILURE() << "zone summary of " << b.size() << " bytes";
      return zonas;
    }
    for (int z = 0; z < n; ++z) {
      const char* r = b.data() + 4 + static_cast<std::size_t>(z) * registro;
      Zona zona;
      float area = 0;
      std::memcpy(&area, r + 52, 4);
      zona.area = area;
      zona.carga.resize(horas);
      zona.temperatura.resize(horas);
      std::memcpy(zona.carga.data(), r + series + 2 * horas * 4, horas * 4);
      std::memcpy(zona.temperatura.data(), r + series + 4 * horas * 4, horas * 4);
      zonas.push_back(std::move(zona));
    }
    return zonas;
  }

  std::string leer(const std::string& nombre) const { return carpeta.leer(nombre); }

  CarpetaTemporal carpeta;
};

} // namespace pruebas::cajas
