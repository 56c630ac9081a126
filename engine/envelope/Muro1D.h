#pragma once
// The engine's opaque one-dimensional wall: every exterior wall, roof and
// interior wall of the input, and every partition that the building generates
// between two zones.  Its layers, conduction series and hourly operations are
// those of MuroCapas; this class reads the wall's record (or builds a
// partition from the defaults) and keeps the attachments a roof or wall may
// carry for the zonal model (roof pond, evaporative tower, air radiator).
#include <string>
#include <vector>

#include "engine/envelope/MuroCapas.h"
#include "engine/zonal/WaterPondSurface.h"

namespace motor {

class Muro1D : public MuroCapas {
 public:
  // Record reader: the EXTERIOR-WALL, ROOF or INTERIOR-WALL named nombre (with
  // its quotes), its connections (areas and codes) and the zone names of the
  // building, indexed by zone.  The first argument is a running number that
  // the wall does not use.
  Muro1D(const ContextoEjecucion& contexto, int numeroEjecucion, const std::string& nombre, int numConexiones,
         const float* areas, const int* conexiones, const std::vector<std::string>& nombresZonas,
         unsigned char marca);
  // Partition between the zones of two connections, from the defaults file.
  Muro1D(const ContextoEjecucion& contexto, int numero, int numConexiones, const float* areas,
         const int* conexiones);
  // Zonal re-reader: a second wall of the same record for the zonal model,
  // with the zone indices of the existing wall's roof pond.
  Muro1D(const ContextoEjecucion& contexto, int numeroEjecucion, const std::string& nombre, int numConexiones,
         const float* areas, const int* conexiones, int numZonasCubierta, const int* zonasCubierta, unsigned char marca);
  ~Muro1D() override;

  // The start-up period is MuroCapas's hours with constant conditions: its
  // key is the common one, the face-1 absorptance's constancy and the series.
  bool claveArranque(int codigoZona, int n, std::string& clave) override;
  // The unit responses' key: the common one and MuroCapas's values.
  bool claveRespuestas(int codigoZona, int n, std::string& clave) const override;

  // Attachments.  The roof pond, the evaporative tower and the air radiator
  // are objects of the zonal model, built by it from these records.
  bool tieneEstanque = false, tieneTorre = false, tieneRadiador = false;
  DatosEstanque estanque;
  std::string nombreTorre, nombreRadiador;  // PDEC and AIR-RADIATOR object names

 private:
  void leerRegistro(const std::string& nombre, int numConexiones, const float* areas,
                    const int* conexiones, const std::vector<std::string>* nombresZonas,
                    int numZonasCubierta, const int* zonasCubierta, unsigned char marca);
  void leerAdjuntos(const LeerBDL& registro, const std::vector<std::string>* nombresZonas,
                    int numZonasCubierta, const int* zonasCubierta);
  void conexiones(int n, const float* areas, const int* codigos);
  bool relectura = false;
};

} // namespace motor
