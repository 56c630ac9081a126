#pragma once
// The project defaults and the user's options of one project.
//
// This is the least the building needs of them: the building rotation last
// applied, which the building's reader records.  The full defaults with
// their record replace it.
#include "core/Contenedor.h"

class Defectos : public Contenedor {
 public:
  static Defectos* dameInstancia();
  static void destruirInstancia();

  // Every field back to its built-in value.
  void ponValoresIniciales();

  // Building azimuth in degrees: the rotation last applied to the building.
  float azimutEdificio = 0;

 private:
  Defectos();
  static Defectos* instancia_;
};
