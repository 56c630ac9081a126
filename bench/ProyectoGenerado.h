#pragma once
// Project files of any number of rooms, made from the office example
// (examples/oficina/oficina.CTE: its library, conditions, schedules, bridges
// and locality): one floor of N rooms of 5 x 6 m in a row, as the engine's
// whole-year floors, each with a south wall and its window under an
// overhang, a north wall, a roof and a ground slab; the rooms at the ends
// have their west or east wall outside, every other pair shares an interior
// wall.  The text is the project file as the program writes it (CRLF lines,
// the records' project form), without the code line.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace bench {

inline std::string leerFichero(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

namespace detalle {

inline std::string numero(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%g", v);
  return t;
}

inline std::string poligono(const std::string& nombre, double x0, double y0, double x1, double y1) {
  auto v = [](int i, double x, double y) {
    return "    V" + std::to_string(i) + "   =( " + numero(x) + ", " + numero(y) + " )\r\n";
  };
  return "\"" + nombre + "\" = POLYGON\r\n" + v(1, x0, y0) + v(2, x1, y0) + v(3, x1, y1) + v(4, x0, y1) +
         "    ..\r\n";
}

inline std::string construccion(const std::string& c) {
  return "                  \"" + c + "\" =  CONSTRUCTION\r\n"
         "                        TYPE   = LAYERS  \r\n"
         "                        LAYERS = \"" + c + "\" \r\n"
         "                        ..\r\n";
}

inline std::string exterior(const std::string& nombre, int lado) {
  return "            \"" + nombre + "\" = EXTERIOR-WALL\r\n"
         "                  ABSORPTANCE   =            0.6\r\n"
         "   COMPROBAR-REQUISITOS-MINIMOS = YES\r\n"
         "                  CONSTRUCTION  = \"Fachada\"  \r\n"
         "                  LOCATION      = SPACE-V" + std::to_string(lado) + "  \r\n"
         "                      ..\r\n" + construccion("Fachada");
}

inline std::string ventana(const std::string& nombre) {
  std::string t = "                  \"" + nombre + "\" = WINDOW\r\n";
  for (const char* l : {"X              =              1", "Y              =            0.9",
                        "SETBACK        =            0.1", "HEIGHT         =            1.5",
                        "WIDTH          =              3", "GAP            = \"Doble bajo emisivo\"",
                        "COEFF = ( 1.000000, 1.000000, 1.000000, 1.000000)",
                        "GLASS-TYPE     = \"Doble bajo emisivo\"", "FRAME-WIDTH   =     0.04595479",
                        "FRAME-CONDUCT =            3.2", "FRAME-ABS     =            0.6",
                        "INF-COEF       =             27", "OVERHANG-A     =            0.2",
                        "OVERHANG-B     =            0.2", "OVERHANG-W     =            3.4",
                        "OVERHANG-D     =            0.8", "OVERHANG-ANGLE =              0"})
    t += std::string("                        ") + l + "\r\n";
  return t + "                        ..\r\n";
}

inline std::string espacio(const std::string& e, const std::string& condicion) {
  return "    \"" + e + "\" = SPACE\r\n"
         "             HEIGHT        =            3.5\r\n"
         "            SHAPE             = POLYGON \r\n"
         "            POLYGON           = \"" + e + "_Poligono\"\r\n"
         "            TYPE              = CONDITIONED\r\n"
         "            SPACE-TYPE        = \"" + condicion + "\"\r\n"
         "            SYSTEM-CONDITIONS = \"" + condicion + "\"\r\n"
         "            SPACE-CONDITIONS  = \"" + condicion + "\"\r\n"
         "            FLOOR-WEIGHT      =              0\r\n"
         "            MULTIPLIER        = 1\r\n"
         "            MULTIPLIED        = 0\r\n"
         "            PILLARS-NUMBERS   = 0\r\n"
         "           INTERIOR-RADIATION  = FIXED\r\n"
         "           POWER     = 4.400000\r\n"
         "           VEEI-OBJ  = 7.000000\r\n"
         "           VEEI-REF  = 10.000000\r\n"
         "           AIR-CHANGES/HR        = 1.000000\r\n"
         "            ..\r\n";
}

inline std::size_t buscar(const std::string& t, const std::string& que, std::size_t desde = 0) {
  const std::size_t p = t.find(que, desde);
  if (p == std::string::npos) throw std::runtime_error("the office example lacks " + que);
  return p;
}

}  // namespace detalle

// The project text of `espacios` rooms in a row.
inline std::string proyectoGenerado(int espacios) {
  using namespace detalle;
  const std::string ejemplo = leerFichero(std::filesystem::path(VATRO_SOURCE_DIR) / "examples/oficina/oficina.CTE");
  const std::size_t poligonos = buscar(ejemplo, "\"P01_Poligono\" = POLYGON");
  const std::size_t trasPoligonos = buscar(ejemplo, "\r\n$\r\n$ ---", poligonos);
  const std::size_t planta = buscar(ejemplo, "\"P01\" = FLOOR");
  const std::size_t condiciones = buscar(ejemplo, "$ ------------------------------------------------------------------\r\n$  CONDICIONES");
  const std::size_t codigo = buscar(ejemplo, "\r\n$CODE = ", condiciones);
  const std::size_t inicioCondicion = buscar(ejemplo, "SPACE-CONDITIONS  = \"", planta) + 21;
  const std::string condicion = ejemplo.substr(inicioCondicion, buscar(ejemplo, "\"", inicioCondicion) - inicioCondicion);

  std::string t = ejemplo.substr(0, poligonos);
  t += poligono("P01_Poligono", 0, 0, 5.0 * espacios, 6);
  for (int i = 0; i < espacios; ++i)
    t += poligono("P01_E" + std::to_string(i + 1) + "_Poligono", 5.0 * i, 0, 5.0 * (i + 1), 6);
  t += ejemplo.substr(trasPoligonos, planta - trasPoligonos);
  t += "\"P01\" = FLOOR\r\n"
       "      POLYGON       =  \"P01_Poligono\"\r\n"
       "      FLOOR-HEIGHT  =            3.5\r\n"
       "      SPACE-HEIGHT  =            3.5\r\n"
       "      SHAPE         =  POLYGON\r\n"
       "      PREVIOUS      =  \"\"\r\n"
       "      ..\r\n";
  for (int i = 0; i < espacios; ++i) {
    const std::string e = "P01_E" + std::to_string(i + 1);
    t += espacio(e, condicion);
    t += exterior(e + "_EV1", 1) + ventana(e + "_EV1_V1");
    t += exterior(e + "_EV3", 3);
    if (i == 0) t += exterior(e + "_EV4", 4);
    if (i == espacios - 1) {
      t += exterior(e + "_EV2", 2);
    } else {
      t += "            \"" + e + "_IV2\" = INTERIOR-WALL\r\n"
           "                  INT-WALL-TYPE = STANDARD  \r\n"
           "                  NEXT-TO       = \"P01_E" + std::to_string(i + 2) + "\"  \r\n"
           "   COMPROBAR-REQUISITOS-MINIMOS = NO\r\n"
           "                  CONSTRUCTION  = \"Tabique\"  \r\n"
           "                  LOCATION      = SPACE-V2  \r\n"
           "                      ..\r\n" + construccion("Tabique");
    }
    t += "            \"" + e + "_Cubierta\" = ROOF\r\n"
         "                  CONSTRUCTION  = \"Cubierta\"  \r\n"
         "                  LOCATION      = TOP  \r\n"
         "                      ..\r\n" + construccion("Cubierta");
    t += "            \"" + e + "_Solera\" = UNDERGROUND-WALL\r\n"
         "                  Z-GROUND      =              0\r\n"
         "   COMPROBAR-REQUISITOS-MINIMOS = YES\r\n"
         "                  CONSTRUCTION  = \"Solera\"  \r\n"
         "                  LOCATION      = BOTTOM  \r\n"
         "                      ..\r\n" + construccion("Solera");
  }
  t += ejemplo.substr(condiciones, codigo - condiciones) + "\r\n";
  return t;
}

}  // namespace bench
