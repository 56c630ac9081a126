#include "library/Libreria.h"

#include "library/Acristalamiento.h"
#include "library/Caso.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/MarcoK.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"
#include "library/TipoHueco.h"
#include "library/Vidrio.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"

void Libreria::registrar() {
  Material::registrar();
  Layers::registrar();
  PuenteTermico::registrar();
  bdMateriales::registrar();
  bdCerramientos::registrar();
  bdPuentesTermicos::registrar();
  Acristalamiento::registrar();
  Marco::registrar();
  Hueco::registrar();
  TipoHueco::registrar();
  Caso::registrar();
  Vidrio::registrar();
  MarcoK::registrar();
  bdAcristalamientos::registrar();
  bdMarcos::registrar();
  bdHuecos::registrar();
}
