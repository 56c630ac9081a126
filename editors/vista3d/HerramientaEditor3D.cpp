#include "editors/vista3d/HerramientaEditor3D.h"

#include "editors/vista3d/Editor3D.h"

Vedificio* HerramientaEditor3D::escena() const {
  return editor_.edificio3D();
}

ElementoEnMarcadores& HerramientaEditor3D::enCurso() {
  return editor_.enCurso();
}
