#pragma once
// One design-day record of a load file of a peak-load run, and the load file
// itself.
//
// A load file has no header: space after space, in the order of the demand
// summary, 168 day records (84 heating design days, then 84 cooling design
// days, seven a month); a record is 19 hourly series of 24 little-endian
// 32-bit floats, series after series (1824 bytes).
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

struct RegistroDia {
  static constexpr int kSeries = 19;
  static constexpr int kHoras = 24;
  static constexpr std::size_t kBytes = kSeries * kHoras * 4;  // 1824

  // The series, in the order of the record.
  enum Serie {
    Q_T = 0,   // total load of the room, sensible and latent (W)
    Q_L,       // latent load of the room (W)
    ME,        // exterior walls (W)
    CU,        // roofs (W)
    SU,        // floors (W)
    CV,        // conduction through windows (W)
    RV,        // solar radiation through windows (W)
    Ocu_S,     // occupants, sensible (W)
    Ocu_L,     // occupants, latent (W)
    Ilu,       // lighting (W)
    Equ_S,     // equipment, sensible (W)
    Equ_L,     // equipment, latent (W)
    Inf_S,     // infiltration, sensible (W)
    Inf_L,     // infiltration, latent (W)
    Ven_S,     // ventilation, sensible (W)
    Ven_L,     // ventilation, latent (W)
    T,         // room air temperature (C)
    PT,        // thermal bridges, included in Q_T (W)
    MI         // interior walls (W)
  };

  float valor(int serie, int hora) const { return valores[static_cast<std::size_t>(serie * kHoras + hora)]; }

  // The 48 hourly load curves of the results views (W): group 0 sensible,
  // 1 latent, 2 total; within a group: room total, exterior walls, interior
  // walls, roofs, floors, window conduction, total conduction, window
  // radiation, infiltration, total external loads, occupants, lighting,
  // equipment, total internal loads, ventilation, coil.
  static constexpr int kCurvasGrupo = 16;
  float curva(int grupo, int i, int hora) const;

  std::array<float, kSeries * kHoras> valores{};
  // False when the record could not be read (no file, or the file ends
  // before it): its values are then all 0 and show no result.
  bool leido = false;
};

// An open load file, read by record number.  Every read positions the file
// itself, so that the space results that share it rely on no position.
class FicheroCargas {
 public:
  // Null when the file can't be opened (found without regard to case).
  static std::unique_ptr<FicheroCargas> abrir(const std::string& ruta);

  // Record `numero` from the start of the file; not read (zeros) when the
  // file ends before the record does.
  RegistroDia leer(std::uint64_t numero);

 private:
  std::ifstream fichero_;
};
