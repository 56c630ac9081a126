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

#include "editors/planos/LeerDXF.h"
#include "platform/Avisos.h"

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

const Lector kLectores[] = {
    {"dxf",
     [](const std::string& ruta) {
       LeerDXF r;
       if (!r.leerVista3D(ruta, 1.0f)) return false;
       std::cout << r.segmentos().size() << " segmentos, " << r.capas().size() << " capas\n";
       return true;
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
    plataforma::instalarAvisos(&avisos);
    const bool leido = l.leer(argv[2]);
    plataforma::instalarAvisos(nullptr);
    if (leido) return 0;
    return avisos.cuantos > 0 ? 1 : 2;
  }
  std::cerr << "tipo desconocido: " << tipo << "\n";
  return 3;
}
