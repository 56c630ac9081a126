#pragma once
// Fixture of the engine's input readers: writes an input file and a defaults
// file into a temporary folder and creates the run objects the readers use
// (global2, lectorEntrada, defectos, listaSchedules) as a run does.
#include <memory>
#include <string>

#include "tests/support/TemporalTest.h"

namespace motor {
class Global2;
class LeerBDL;
class ValoresPorDefecto;
class ListaSchedule;
}

namespace pruebas {

class EntradaMotor : public ConCarpetaTemporal {
 protected:
  // A defaults file that gives every value the engine needs from it.
  static std::string defectosMinimos();

  // Creates the run objects from the texts, up to the schedules.
  void preparar(const std::string& entrada, const std::string& defectos = defectosMinimos());
  // Creates only the run record and the input reader (no defaults read).
  void prepararSinDefectos(const std::string& entrada);
  void TearDown() override;

  // The text of "Error.log" (the failure that stopped the run).
  std::string registro() const;
  std::string rutaDefectos() const { return tmp.fichero("defectos.inp"); }

  std::unique_ptr<motor::Global2> global_;
  std::unique_ptr<motor::LeerBDL> lector_;
  std::unique_ptr<motor::ValoresPorDefecto> defectos_;
  std::unique_ptr<motor::ListaSchedule> horarios_;
};

// The statement must stop the run, leaving the text in the error log.
#define EXPECT_PARADA(sentencia, texto)                                            \
  do {                                                                             \
    EXPECT_ANY_THROW(sentencia);                                                   \
    EXPECT_NE(registro().find(texto), std::string::npos) << "registro: " << registro(); \
  } while (0)

} // namespace pruebas
