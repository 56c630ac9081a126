#pragma once
// Two spaces side by side on one floor slab, as an engine input whose
// partitions the building may generate, and the building made from it with
// the "Particio.dat" it leaves in the temporary folder.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/building/Edificio.h"
#include "platform/Ficheros.h"
#include "tests/engine/MuroEntrada.h"

namespace pruebas {

// Spaces A (x 0..4, 3 m high) and B (x 4..8, 2.5 m high), y 0..4, each on a
// ground slab under a roof, with exterior walls on their outer edges;
// hygrometry class 3.
inline std::string dosEspacios(const std::string& modo, const std::string& extraA = "",
                        const std::string& cubierta = "\"CU\"") {
  return "INTERNAL-PARTITIONS = " + modo +
         "\n"
         "\"F1\" = FLOOR\n  Z = 0\n  POLYGON = \"PF\"\n  ..\n"
         "\"PF\" = POLYGON\n  V1 = ( 0, 0 )\n  V2 = ( 8, 0 )\n  V3 = ( 8, 4 )\n  V4 = ( 0, 4 )\n  ..\n"
         "\"PA\" = POLYGON\n  V1 = ( 0, 0 )\n  V2 = ( 4, 0 )\n  V3 = ( 4, 4 )\n  V4 = ( 0, 4 )\n  ..\n"
         "\"PB\" = POLYGON\n  V1 = ( 4, 0 )\n  V2 = ( 8, 0 )\n  V3 = ( 8, 4 )\n  V4 = ( 4, 4 )\n  ..\n"
         "\"A\" = SPACE\n  HEIGHT = 3\n  POLYGON = \"PA\"\n  X = 0\n  Y = 0\n  AZIMUTH = 0\n  CLASE-HIGROMETRIA = 3\n"
         "  SPACE-CONDITIONS = \"SIN-FUENTES-INTERNAS-POR-DEFECTO\"\n"
         "  SYSTEM-CONDITIONS = \"NO-ACONDICIONADO-POR-DEFECTO\"\n  ..\n"
         "\"A-S\" = EXTERIOR-WALL\n  LOCATION = SPACE-V1\n  ..\n"
         "\"A-N\" = EXTERIOR-WALL\n  LOCATION = SPACE-V3\n  ..\n"
         "\"A-W\" = EXTERIOR-WALL\n  LOCATION = SPACE-V4\n  ..\n" +
         extraA +
         "\"A-R\" = ROOF\n  LOCATION = TOP\n  ..\n"
         "\"A-F\" = UNDERGROUND-WALL\n  LOCATION = BOTTOM\n  ..\n"
         "\"B\" = SPACE\n  HEIGHT = 2.5\n  POLYGON = \"PB\"\n  X = 0\n  Y = 0\n  AZIMUTH = 0\n  CLASE-HIGROMETRIA = 3\n"
         "  SPACE-CONDITIONS = \"SIN-FUENTES-INTERNAS-POR-DEFECTO\"\n"
         "  SYSTEM-CONDITIONS = \"NO-ACONDICIONADO-POR-DEFECTO\"\n  ..\n"
         "\"B-S\" = EXTERIOR-WALL\n  LOCATION = SPACE-V1\n  ..\n"
         "\"B-E\" = EXTERIOR-WALL\n  LOCATION = SPACE-V2\n  ..\n"
         "\"B-N\" = EXTERIOR-WALL\n  LOCATION = SPACE-V3\n  ..\n"
         "\"B-R\" = ROOF\n  LOCATION = TOP\n  ..\n"
         "\"B-F\" = UNDERGROUND-WALL\n  LOCATION = BOTTOM\n  ..\n"
         "SET-DEFAULT FOR EXTERIOR-WALL\n  CONSTRUCTION = \"CU\"\n  ..\n"
         "SET-DEFAULT FOR ROOF\n  CONSTRUCTION = " + cubierta + "\n  ..\n"
         "SET-DEFAULT FOR INTERIOR-WALL\n  CONSTRUCTION = \"CU\"\n  ..\n"
         "SET-DEFAULT FOR UNDERGROUND-WALL\n  CONSTRUCTION = \"CU\"\n  ..\n"
         "\"CU\" = CONSTRUCTION\n  TYPE = U-VALUE\n  U-VALUE = 0.5\n  ..\n"
         "\"CR\" = CONSTRUCTION\n  TYPE = U-VALUE\n  U-VALUE = 0.3\n  ..\n";
}

inline const std::string esquina =
    "\"ESQUINA\" = THERMAL-BRIDGE\n  TTL = 0.2\n  ANGLE-MIN = 80\n  ANGLE-MAX = 100\n  TYPE = MASONRY\n  ..\n";

class EdificioParticionesPrueba : public MuroEntrada {
 protected:
  std::unique_ptr<motor::Edificio> construir(const std::string& entrada) {
    tmp.escribir("config.ini", "LIB = \"lib/\"\r\nTMP = \"tmp/\"\r\n");
    tmp.escribir("lib/default.bulb", "2\r\n0 0\r\n90 1\r\n");
    std::filesystem::create_directories(tmp.fichero("tmp"));
    instalarCarpetas();
    prepararMuros("NUM-HORAS = 48\n" + entrada, "INDIRECTO", defectosMinimos() + esquina);
    contexto.excitacion = nullptr;
    try {
      return std::make_unique<motor::Edificio>(contexto, "INDIRECTO", "DEMANDA", "");
    } catch (const motor::ParadaMotor& p) {
      ADD_FAILURE() << p.texto();
      return nullptr;
    }
  }
  std::string particio() {
    std::string texto;
    if (!plataforma::leerTexto(tmp.fichero("tmp/Particio.dat"), texto)) return "(none)";
    return texto;
  }
};

} // namespace pruebas
