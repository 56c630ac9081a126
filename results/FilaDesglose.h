#pragma once
// One row of a demand breakdown, by concept or by envelope component, as the
// demand summary writes it (kWh/m2).  Used by the space results and by the
// space results of the compliance comparison.
#include <array>
#include <string>
#include <vector>

class LectorResultados;

struct FilaDesglose {
  std::string nombre;        // concept label or component name, whole
  float calGanancias = 0.0f;  // "Cal_positivo": heating season, gains
  float calPerdidas = 0.0f;   // "Cal_negativo": heating season, losses
  float calNeto = 0.0f;       // "Cal_neto"
  float refGanancias = 0.0f;  // "Ref_positivo": cooling season, gains
  float refPerdidas = 0.0f;   // "Ref_negativo"
  float refNeto = 0.0f;       // "Ref_neto"

  // Reads one row: a label and exactly six numbers.  False (and the reader
  // failed) on anything else.
  bool leer(LectorResultados& lector);
};

// A space's breakdown block of the demand summary, from the line after the
// space's name: its area, the nine concept rows (the last one "TOTAL") and
// the component rows.  The reader is left after the block's empty closing
// line.  False, with the reader failed, when the block is not whole.
struct DesgloseEspacio {
  float area = 0.0f;
  std::vector<FilaDesglose> conceptos;    // nine rows, "TOTAL" last
  std::vector<FilaDesglose> componentes;

  bool leer(LectorResultados& lector);
};

// Reads a space's block and hands its parts over; nothing changes when the
// block is not whole.
bool leerDesglose(LectorResultados& lector, float& area, std::array<FilaDesglose, 9>& conceptos,
                  std::vector<FilaDesglose>& componentes);
