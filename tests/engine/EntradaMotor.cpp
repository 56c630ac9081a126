#include "tests/engine/EntradaMotor.h"

#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ListaSchedule.h"
#include "engine/input/ValoresPorDefecto.h"

namespace pruebas {

std::string EntradaMotor::defectosMinimos() {
  return "ROCP = 1210.0\n"
         "DELTAT = 3600\n"
         "FURN-CP = 1600.0\n"
         "FURN-FRACTION = 0.5\n"
         "FURN-WEIGHT = 10.0\n"
         "MAX-DEN = 4\nMIN-NUM = 3\nMAX-NUM = 24\n"
         "HCINT = 3.0\nHRINT = 5.0\nHCINT-HOR = 2.0\nHRINT-HOR = 5.5\n"
         "HPINT = 0.002\nHPOUT = 0.016\n"
         "NINT-WF = 200\n"
         "NUM-HORAS = 8760\nNUM-PUN-VEN = 5\nNUM-PUN-MUR = 3\n"
         "HCEXT = 20.0\nFF-SKY-C = 0.5\n"
         "DISCR-FI = 11\nDISCR-TE = 7\n"
         "GROUND-REFLECTANCE = 0.2\n"
         "SPACER-TYPE = ALUMINIUM\nFRAME-WIDTH = 0.06\nFRAME-ABS = 0.7\nFRAME-CONDUCT = 5.7\n"
         "RH-MAX = 70.0\nRH-MIN = 30.0\n"
         "JET-PARTITION = 2\nCROSS-PARTITION = 2\nAIR-TEMPERATURE = 293.15\n"
         "X-PARTITION = 3\nY-PARTITION = 4\nZ-PARTITION = 5\n"
         "PILARES-POR-ZONA = 1\n"
         "LINEAR-THERMAL-TRANSMITTANCE = 0.25\n"
         "ANCHO-P = 0.8\nANCHO-V = 1.0\nALTO-P = 2.1\nALTO-V = 1.2\nCD-P = 0.6\nCD-V = 0.61\n"
         "H0 = 0.5\nARF-P = 0.1\nARF-V = 0.2\n"
         "LONG-LEAK = 1.5\nC-LEAK = 0.0001\nN-LEAK = 0.65\nH-LEAK = 0.3\n"
         "SUP-CR = 0.01\nC-CR = 0.0002\nN-CR = 0.66\nH-CR = 0.4\n";
}

void EntradaMotor::instalarCarpetas() {
  carpetas_ = std::make_unique<motor::Directorios>(tmp.ruta());
  contexto.directorios = carpetas_.get();
}

void EntradaMotor::prepararSinDefectos(const std::string& entrada) {
  contexto.estado = &estado_;
  if (carpetas_) contexto.directorios = carpetas_.get();
  tmp.escribir("NewBDL.inp", entrada);
  global_ = std::make_unique<motor::Global2>(tmp.fichero("Error.log"));
  contexto.global2 = global_.get();
  lector_ = std::make_unique<motor::LeerBDL>(tmp.fichero("NewBDL.inp"));
  // As a run reads its input: every number through its key's entry.
  lector_->ponFichero(clavesMotor::Fichero::Entrada);
  contexto.lectorEntrada = lector_.get();
}

void EntradaMotor::preparar(const std::string& entrada, const std::string& defectos) {
  prepararSinDefectos(entrada);
  tmp.escribir("defectos.inp", defectos);
  defectos_ = std::make_unique<motor::ValoresPorDefecto>(rutaDefectos());
  contexto.defectos = defectos_.get();
  global_->leerParametros(*lector_, tmp.fichero("NewBDL.inp"), defectos_.get());
  horarios_ = std::make_unique<motor::ListaSchedule>(*lector_, *global_);
  contexto.listaSchedules = horarios_.get();
  global_->ponPrograma("DEMANDA");
}

void EntradaMotor::TearDown() {
  contexto = motor::ContextoEjecucion{};
  horarios_.reset();
  defectos_.reset();
  lector_.reset();
  global_.reset();
  carpetas_.reset();
}

} // namespace pruebas
