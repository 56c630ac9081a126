#pragma once
// Fixture of the engine's input readers: writes an input file and a defaults
// file into a temporary folder and creates the run objects the readers use
// (run record, input reader, defaults, schedules) in a run context as a
// run does.
#include <memory>
#include <string>

#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ListaSchedule.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/EstadoEjecucion.h"
#include "engine/input/Directorios.h"
#include "engine/base/ParadaMotor.h"
#include "engine/input/ValoresPorDefecto.h"
#include "tests/support/TemporalTest.h"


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

  std::string rutaDefectos() const { return tmp.fichero("defectos.inp"); }
  // The run's folders from the "config.ini" of the temporary folder.
  void instalarCarpetas();

  motor::ContextoEjecucion contexto;
  std::unique_ptr<motor::Directorios> carpetas_;
  motor::EstadoEjecucion estado_;
  std::unique_ptr<motor::Global2> global_;
  std::unique_ptr<motor::LeerBDL> lector_;
  std::unique_ptr<motor::ValoresPorDefecto> defectos_;
  std::unique_ptr<motor::ListaSchedule> horarios_;
};

// The statement must stop the run with a text that holds TEXTO.
#define EXPECT_PARADA(SENTENCIA, TEXTO)                                          \
  do {                                                                           \
    try {                                                                        \
      SENTENCIA;                                                                 \
      ADD_FAILURE() << "the run was not stopped";                               \
    } catch (const motor::ParadaMotor& parada) {                                 \
      EXPECT_NE(parada.texto().find(TEXTO), std::string::npos) << parada.texto(); \
    }                                                                            \
  } while (0)

} // namespace pruebas
