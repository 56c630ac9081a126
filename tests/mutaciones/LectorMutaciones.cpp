// A reader of the suite run on one file, for the mutation run
// (scripts/mutaciones): `lector_mutaciones KIND FILE`.  Every message the
// reader shows goes to standard error, one line each; the exit code says
// how the read ended:
//   0  read (standard output says what was read)
//   1  refused, with at least one message
//   2  refused without a word (itself a fault)
//   3  unknown kind or missing arguments
// A kind is one entry of kLectores: add a reader there.
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

#include <vtkPolyData.h>

#include "core/Directorios.h"
#include "core/FabricaObjetos.h"
#include "core/Poligono.h"
#include "library/Libreria.h"
#include "model/Modelo.h"
#include "editors/planos/LeerDXF.h"
#include "hvac/Climatizacion.h"
#include "hvac/driver/FicherosHVAC.h"
#include "library/bdLibreria.h"
#include "model/conditions/LibreriaCondiciones.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"

#include <filesystem>

namespace {

class AvisosImpresos : public plataforma::Avisos {
 public:
  void mensaje(const std::string& texto, const std::string& titulo, plataforma::Icono) override {
    std::cerr << titulo << ": " << texto << "\n";
    ++cuantos;
  }
  plataforma::Respuesta pregunta(const std::string& texto, const std::string& titulo, plataforma::Botones b,
                                 plataforma::Icono) override {
    std::cerr << titulo << " (pregunta): " << texto << "\n";
    ++cuantos;
    return plataforma::respuestaPorDefecto(b);
  }
  int cuantos = 0;
};

struct Lector {
  const char* tipo;
  // True when the file was read; what was read on standard output.
  std::function<bool(const std::string& ruta)> leer;
};

// The HVAC file into the lists of its kind; what it passed over is said on
// standard output (the file was still read).
bool leerHVAC(const std::string& ruta, std::uint8_t lista) {
  FabricaObjetos::vaciar();
  Climatizacion::registrar();
  const hvac::LecturaHVAC r = hvac::leerFicheroHVAC(ruta, lista);
  if (!r.leido) {
    plataforma::mostrarMensaje(r.error, "Error", plataforma::Icono::Error);
    return false;
  }
  for (const std::string& o : r.omitidos) std::cout << "pasado por alto: " << o << "\n";
  std::cout << "leído\n";
  return true;
}

AvisosImpresos* gAvisos = nullptr;

// The installation of the current folder (its config.ini names the library
// folder where the file stands), with the model's kinds as the program has
// them.
void instalacionAqui() {
  Directorios::dameInstanciaEn(std::filesystem::current_path().string());
  FabricaObjetos::vaciar();
  Libreria::registrar();
  Poligono::registrar();
  Modelo::registrar();
}

// A user store of the library folder, read as the schedule windows read it:
// read whole when it said nothing.
template <class Lista>
bool leerAlmacen(const std::string&) {
  instalacionAqui();
  Lista* l = Lista::dameListaUsuario();
  l->leerUsuario();
  if (gAvisos->cuantos > 0) return false;
  std::cout << l->dameNumeroHijos() << " horarios\n";
  return true;
}

const Lector kLectores[] = {
    {"hvac-bd", [](const std::string& ruta) { return leerHVAC(ruta, bdLibreria::kEstandar); }},
    {"hvac-sistemas", [](const std::string& ruta) { return leerHVAC(ruta, 3); }},
    {"dxf",
     [](const std::string& ruta) {
       LeerDXF r;
       if (!r.leerVista3D(ruta, 1.0f)) return false;
       std::cout << r.segmentos().size() << " segmentos, " << r.capas().size() << " capas\n";
       return true;
     }},
    {"horarios-diarios", leerAlmacen<bdHorariosDiarios>},
    {"horarios-anuales", leerAlmacen<bdHorariosAnuales>},
    {"condiciones",
     [](const std::string& ruta) {
       instalacionAqui();
       const std::string aviso = condiciones::leerLibreriaEstandar(ruta);
       if (!aviso.empty()) plataforma::mostrarMensaje(aviso, "Información", plataforma::Icono::Informacion);
       return aviso.empty();
     }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "uso: lector_mutaciones TIPO FICHERO\n";
    return 3;
  }
  const std::string tipo = argv[1];
  for (const Lector& l : kLectores) {
    if (tipo != l.tipo) continue;
    AvisosImpresos avisos;
    gAvisos = &avisos;
    plataforma::instalarAvisos(&avisos);
    const bool leido = l.leer(argv[2]);
    plataforma::instalarAvisos(nullptr);
    if (leido) return 0;
    return avisos.cuantos > 0 ? 1 : 2;
  }
  std::cerr << "tipo desconocido: " << tipo << "\n";
  return 3;
}
