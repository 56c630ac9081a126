#include "library/Libreria.h"

#include "library/Layers.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"
#include "library/bdCerramientos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"

void Libreria::registrar() {
  Material::registrar();
  Layers::registrar();
  PuenteTermico::registrar();
  bdMateriales::registrar();
  bdCerramientos::registrar();
  bdPuentesTermicos::registrar();
}
